/*
 * Passes a popup's listener to the back-key service for adding or removal; a null service makes
 * either call do nothing.
 */
#include "studio/ui/PopupInput.h"

namespace Quorvane::PopupInput {

void SubscribeToBackButton(Vostrel::BackButtonService* service, Vostrel::IBackButtonListener* listener)
{
    if (service)
        service->AddListener(listener);
}

void UnSubscribeFromBackButton(Vostrel::BackButtonService* service, Vostrel::IBackButtonListener* listener)
{
    if (service)
        service->RemoveListener(listener);
}

} // namespace Quorvane::PopupInput
