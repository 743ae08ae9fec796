/*
 * Widens the base paint control's answers about categories to cover pieces the girl wears. Each
 * override asks the base class first and joins its own categories with an or, so a category the
 * base accepts is accepted here too. The overrides keep no state of their own.
 */
#include "game/scenes/makeup/HairSalonNewControl.h"

#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/scenes/makeup/GameMakeupUIControl.h"
#include "game/scenes/makeup/MakeupEffectControl.h"
#include "game/scenes/makeup/MakeupGuideControl.h"

namespace Game {
namespace {

using C = Quorvane::WeppMakeupCategory;
using Base = MakeupNewControl;

// The scene fields are the make-up control's, listed here as well: the two registrations may run in
// either order.
const Engine::TypeRegistrar<HairSalonNewControl, Engine::Component, Quorvane::WeppMakeupControl, MakeupNewControl>
    s_type("HairSalonNewControl", [](Engine::TypeBuilder<HairSalonNewControl>& t) {
        t.Field<Engine::Ref<GameMakeupUIControl>>("m_UIControl", &Base::m_UIControl);
        t.Field<Engine::Ref<MakeupGuideControl>>("m_GuideControl", &Base::m_GuideControl);
        t.Field<Engine::Ref<Engine::Transform>>("clearEffects", &Base::clearEffects);
        t.Field<Engine::Ref<MakeupEffectControl>>("m_EffectControl", &Base::m_EffectControl);
    });

// Shared by all three overrides, so a category added here changes every one of them at once.
bool GirlsPiece(C category) { return category == C::GirlNecklace || category == C::GirlEarring; }

} // namespace

bool HairSalonNewControl::KeepsEarlierMarks(C category) const
{
    // The hat is named in this test alone; in the other two it counts just when the base class
    // accepts it.
    return MakeupNewControl::KeepsEarlierMarks(category) || category == C::GirlHat || GirlsPiece(category);
}

bool HairSalonNewControl::WearsNextDressId(C category) const
{
    return MakeupNewControl::WearsNextDressId(category) || GirlsPiece(category);
}

bool HairSalonNewControl::TakesOffWithHairMorph(C category) const
{
    return MakeupNewControl::TakesOffWithHairMorph(category) || GirlsPiece(category);
}

} // namespace Game
