/*
 * Turns a make-up category into an effect state and plays the first gathered item with that state.
 * Start must have run before Play, as the list is empty until then and Play finds nothing.
 */
#include "game/scenes/makeup/MakeupEffectControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<MakeupEffectControl, Engine::Component> s_type("MakeupEffectControl");

} // namespace

std::optional<MakeupEffectState> MakeupEffectControl::EffectStateOf(Quorvane::WeppMakeupCategory category)
{
    using C = Quorvane::WeppMakeupCategory;
    switch (category) {
    case C::Eyebrow:
        return MakeupEffectState::Girleyebrow;
    case C::Eyecolor:
    case C::Eyelash:
    case C::Eyeline:
    case C::Eyeshadow:
        return MakeupEffectState::GirlEye;
    case C::Cheek:
        return MakeupEffectState::GirlFace;
    case C::Eyecolor_Boy:
    case C::boy_earring:
    case C::boy_eyebrow:
        return MakeupEffectState::BoyEye;
    // Categories such as Lipstick have no state, so Play leaves without touching the items.
    default:
        return std::nullopt;
    }
}

void MakeupEffectControl::Start()
{
    // Emptied first, so that a repeated Start does not list an item twice.
    m_MakeupEffectItem.clear();
    // The state is copied here; changing an item's state afterwards does not affect which
    // categories play it.
    for (MakeupEffectItem* item : GetSceneObject()->GetComponentsInChildren<MakeupEffectItem>())
        m_MakeupEffectItem.push_back({item, item->state});
}

void MakeupEffectControl::Play(Quorvane::WeppMakeupCategory category)
{
    const std::optional<MakeupEffectState> state = EffectStateOf(category);
    if (!state)
        return;
    for (const Entry& entry : m_MakeupEffectItem) {
        if (entry.state != *state)
            continue;
        if (entry.item)
            entry.item->Play();
        return;
    }
}

} // namespace Game
