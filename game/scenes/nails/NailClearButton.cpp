/*
 * Turns a click on the clear button into the removal of its category's items. The click runs
 * through the shared item handling first, then goes out again as index -1, and then the nail
 * control takes the items off. The clean signal comes last and is sent even when no nail control
 * is set.
 */
#include "game/scenes/nails/NailClearButton.h"

#include "engine/scene/TypeRegistry.h"
#include "game/scenes/nails/QzNailControl.h"
#include "studio/characters/WeppMakeupSceneModule.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<NailClearButton, Engine::Component, NailItemButton>
    s_type("NailClearButton", NailItemButton::DescribeItemFields<NailClearButton>);

} // namespace

void NailClearButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    NailItemButton::DeclareInjections(in);
    in(cleanSignal);
}

void NailClearButton::OnClick()
{
    NailItemButton::OnClick();
    if (!HasData())
        return;
    const NailCategory category = Data().category;
    // Item buttons of the category compare this index with their own texture index, so -1
    // unselects them. It has to follow the base click, which may already have sent this button's
    // own index.
    if (nailItemClickSingal)
        nailItemClickSingal->Dispatch(static_cast<int32_t>(category), -1);
    if (QzNailControl* control = m_NailControl) {
        switch (category) {
        // Clearing a shape means setting shape 1, not removing anything.
        case NailCategory::Shape:
            for (int finger : FingerOrAll())
                control->SetShape(finger, 1, true);
            break;
        case NailCategory::Pattern:
            for (int finger : FingerOrAll())
                control->RemovePattern(finger);
            break;
        case NailCategory::Rhinestone:
            for (int finger : FingerOrAll())
                control->RemoveRhinestone(finger);
            break;
        // The ring button picks its finger at random, so the chosen finger does not tell where the
        // ring sits.
        case NailCategory::Ring:
            for (int finger = 1; finger <= 5; ++finger)
                control->RemoveRing(finger);
            break;
        case NailCategory::Bracelets:
            control->RemoveItem(NailCategory::Bracelets, 0);
            break;
        default:
            for (int finger : FingerOrAll())
                control->RemovePolish(finger);
            break;
        }
    }
    if (cleanSignal)
        cleanSignal->Dispatch();
}

} // namespace Game
