#include "studio/core/SaveImageCommand.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "platform/native/AndroidBridge.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppMainController.h"

#include <filesystem>

namespace Quorvane {
namespace {

using Platform::Native::AndroidBridge;
using Platform::Native::PermissionAnswer;

SaveImageCommand::TextLookup& Lookup()
{
    static SaveImageCommand::TextLookup lookup;
    return lookup;
}

// The game's localized text; a key without a row reads as itself.
std::string Localized(const std::string& key)
{
    return Lookup() ? Lookup()(key) : Localization::WeppLocalization::Get(key);
}

} // namespace

void SaveImageCommand::SetTextLookup(TextLookup lookup) { Lookup() = std::move(lookup); }

void SaveImageCommand::Execute()
{
    WeppMainController* controller = WeppMainController::Instance();
    if (!controller) {
        Engine::Debug::LogError("SaveImageCommand->Execute: no main controller; [" + ImagePath + "] is not saved");
        mProcessResult = ProcessResult::ProcessFailed;
        Engine::Files::Delete(ImagePath);
        if (endAction)
            endAction(false);
        return;
    }
    Retain();
    controller->StartRoutine(PhotoAlbumSaveImage(std::static_pointer_cast<SaveImageCommand>(shared_from_this())));
}

Engine::Routine SaveImageCommand::PhotoAlbumSaveImage(std::shared_ptr<SaveImageCommand> self)
{
    self->mProcessResult = ProcessResult::None;
    self->mProcessResultInfo.clear();
    // Without a device (the editor, a desktop player) there is no gallery: the save counts as done
    // after a second.
    if (!Engine::Application::IsMobilePlatform()) {
        co_yield Engine::WaitForSeconds{1.0f};
        self->mProcessResult = ProcessResult::ProcessSucceed;
        self->Finish();
        co_return;
    }

    // The device answers the request at once; a granted permission may still take a moment to be
    // reported, so the routine asks every half second, up to a bound.
    // A refusal ends the save at once; an answer still to come is awaited for a bounded time.
    const bool allowed = AndroidBridge::RequestPermission(StoragePermission) != PermissionAnswer::Refused;
    bool granted = false;
    for (float waited = 0; allowed && !granted && waited < PermissionWaitSeconds; waited += PermissionPollSeconds) {
        const bool answer = AndroidBridge::HasPermission(StoragePermission);
        co_yield Engine::WaitForSecondsRealtime{PermissionPollSeconds};
        granted = answer;
    }
    if (!granted) {
        Engine::Debug::LogWarning("SaveImageCommand: the storage permission was refused; [" + self->ImagePath +
                                  "] is not saved to the gallery");
        self->mProcessResult = ProcessResult::ProcessFailed;
        self->mProcessResultInfo = "storage permission refused";
        self->Finish();
        co_return;
    }

    // The plug-in would hand the gallery nothing: a file that is gone is a failed save.
    if (!Engine::Files::Exists(self->ImagePath)) {
        Engine::Debug::LogError("SaveImageCommand: no image file [" + self->ImagePath + "] to save");
        self->mProcessResult = ProcessResult::ProcessFailed;
        self->mProcessResultInfo = "no image file";
        self->Finish();
        co_return;
    }
    const std::string title = std::filesystem::path(self->ImagePath).stem().string();
    const bool saved = AndroidBridge::SaveImageToGallery(self->ImagePath, title);
    self->mProcessResult = saved ? ProcessResult::ProcessSucceed : ProcessResult::ProcessFailed;
    self->Finish();
}

void SaveImageCommand::Finish()
{
    const bool succeeded = mProcessResult == ProcessResult::ProcessSucceed;
    const std::string notice = succeeded ? Localized(SucceedKey) : Localized(FailedKey) + "\n" + mProcessResultInfo;
    Engine::Debug::Log("SaveImageCommand: [" + ImagePath + "] " + (succeeded ? "saved: " : "not saved: ") + notice);
    ShowPromptMessage(notice, 2.0f);
    Engine::Files::Delete(ImagePath);
    // The routine holds this command, so it outlives its release.
    Release();
    if (endAction)
        endAction(succeeded);
}

void SaveImageCommand::PhotoAlbumSaveImageSucceed()
{
    Engine::Debug::Log("GamePluginManager->PhotoAlbumSaveImageSucceed. ");
    mProcessResult = ProcessResult::ProcessSucceed;
}

void SaveImageCommand::PhotoAlbumSaveImageFailed(const std::string& pError)
{
    Engine::Debug::Log("GamePluginManager->PhotoAlbumSaveImageFailed: " + pError);
    mProcessResult = ProcessResult::ProcessFailed;
    mProcessResultInfo = pError;
}

// The notice is a short toast whatever the duration asked.
void SaveImageCommand::ShowPromptMessage(const std::string& pMsg, float /*pDuration*/)
{
    AndroidBridge::ShowToast(pMsg, false);
}

} // namespace Quorvane
