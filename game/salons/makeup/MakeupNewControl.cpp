/*
 * Registers the paint control and describes three of its references to the type registry: the
 * screen, the guide and the clear effects' parent.
 */
#include "game/salons/makeup/MakeupNewControl.h"

#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/salons/makeup/GameMakeupUIControl.h"
#include "game/salons/makeup/MakeupGuideControl.h"
#include "game/shell/data/GameRoleDB.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<MakeupNewControl, Engine::Component>
    s_type("MakeupNewControl", [](Engine::TypeBuilder<MakeupNewControl>& t) {
        // The strings are the names the registry knows the fields by; renaming a member does not
        // change them.
        t.Field("m_UIControl", &MakeupNewControl::m_UIControl);
        t.Field("m_GuideControl", &MakeupNewControl::m_GuideControl);
        t.Field("clearEffects", &MakeupNewControl::clearEffects);
    });
} // namespace

void MakeupNewControl::OnMakeupItemClick(MakeupItemButton* /*button*/, bool /*showEffect*/) {}

void MakeupNewControl::Paint(const std::shared_ptr<Quorvane::WeppMakeupItemData>& /*item*/) {}

// This overload is chosen by the argument type alone: a saved entry comes here, shared item data
// goes to the other.
void MakeupNewControl::Paint(const GameCharacterMakeupData& /*entry*/) {}

void MakeupNewControl::SetSelectButton(MakeupItemButton* /*button*/) {}

} // namespace Game
