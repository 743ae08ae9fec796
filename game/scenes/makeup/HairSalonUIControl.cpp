/*
 * Answers the base screen's questions about when the bar drops, which categories it holds and
 * which choices mark an item; the base class does the building and marking.
 */
#include "game/scenes/makeup/HairSalonUIControl.h"

#include "engine/scene/TypeRegistry.h"
#include "game/model/record/GameGlobalData.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<HairSalonUIControl, Engine::Component, GameMakeupUIControl>
    s_type("HairSalonUIControl", [](Engine::TypeBuilder<HairSalonUIControl>& t) { t.FieldsOf<GameMakeupUIControl>(); });
} // namespace

bool HairSalonUIControl::LowersCategoryBar() const { return GameGlobalData::IsIphoneX(); }

bool HairSalonUIControl::ShowsCategory(Category category, bool /*girl*/) const
{
    return category == Category::Hair || category == Category::GirlHairColor || category == Category::Accessories;
}

std::vector<int> HairSalonUIControl::ChosenIndicesFor(const Quorvane::WeppMakeupItemData& item, Category category,
                                                      const std::vector<int>& chosen)
{
    // The accessories grid mixes kinds, so the item's own category is looked up: with glasses 2
    // chosen, hat 2 stays unmarked.
    return category == Category::Accessories ? GetItemIndexs(item.Category) : chosen;
}

} // namespace Game
