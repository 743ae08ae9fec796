/*
 * Builds a one-button message box and hands it to the general dialog service.
 */
#include "app/compose/NoConnectionDialog.h"

#include "engine/core/Debug.h"
#include "framework/scenes/GeneralDialogService.h"

namespace Vostrel {

void NoConnectionDialog::Show(const std::string& title, const std::string& message)
{
    // The error carries the message text, so the log still shows what the player was not told.
    if (!generalDialog) {
        Engine::Debug::LogError("NetworkCheck: no general dialog to show \"" + message + "\"");
        return;
    }
    auto data = std::make_shared<GeneralDialogData>();
    data->title = title;
    data->message = message;
    data->hasCloseButton = false;
    data->buttons.push_back(std::make_shared<BasicDialogButtonData>("OK"));
    generalDialog->Show(std::move(data), true, false, false);
}

} // namespace Vostrel
