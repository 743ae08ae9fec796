#pragma once

// How a popup hears its input while it shows, for the game's generic popup base and the views not
// built on it: the back key through the back-key service (without a service bound, nothing is
// subscribed), and the studio's button clicks routed to the popup's handler for the button's id
// or key.

#include "engine/scene/SceneObject.h"
#include "framework/scenes/BackButtonService.h"
#include "studio/core/WeppSignals.h"

namespace Quorvane::PopupInput {

// On top of the back key's listeners; nothing without a service.
void SubscribeToBackButton(Vostrel::BackButtonService* service, Vostrel::IBackButtonListener* listener);
void UnSubscribeFromBackButton(Vostrel::BackButtonService* service, Vostrel::IBackButtonListener* listener);

// A click reaches a popup that is active in the hierarchy: by id when the button uses ids, else by
// its key. A null button is ignored.
template <class Popup> void RouteButtonClick(Popup& popup, IWeppUIButton* button)
{
    if (!button || !popup.GetSceneObject()->ActiveInHierarchy())
        return;
    if (button->UseButtonID())
        popup.OnButtonClickWithButtonId(button->ButtonID());
    else
        popup.OnButtonClickWithButtonName(button->ButtonKey());
}

} // namespace Quorvane::PopupInput
