#pragma once

// Saving a picture to the device's photo gallery. SaveImageSignal carries the image file's path
// and a callback told whether the save succeeded; a module that wants the feature binds the
// signal to SaveImageCommand. The command keeps itself alive and runs its routine on the studio
// main controller (so it survives scene loads): it asks for the storage permission, waiting a
// bounded time for it, hands the file to the native utility plug-in, shows a localized toast,
// deletes the file and reports the outcome. Without a device (the editor, a desktop player) the
// save counts as done after a second. A refused permission (logged), or one still not granted
// after ten seconds, ends the save as a failure, as does a file that is gone when the save starts;
// the file is deleted after a failure as after a success, and the outcome is logged with the
// notice shown. Saves do not wait for each other.

#include "engine/routine/Routine.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/Signal.h"

#include <functional>
#include <memory>
#include <string>

namespace Quorvane {

class SaveImageSignal : public Platform::Ioc::Signal<std::string, std::function<void(bool)>> {};

class SaveImageCommand : public Platform::Ioc::Command {
public:
    enum class ProcessResult : int { None = 0, ProcessSucceed = 1, ProcessFailed = 2, ProcessCancelled = 3 };

    static constexpr const char* StoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* SucceedKey = "txt_prompt_info_share_photo_album_succeed";
    static constexpr const char* FailedKey = "txt_prompt_info_share_photo_album_failed";
    // How long the routine waits for a permission that is not granted yet, and how often it asks.
    static constexpr float PermissionWaitSeconds = 10.0f;
    static constexpr float PermissionPollSeconds = 0.5f;

    // Localized text for a key; without a lookup installed the localization tables answer.
    using TextLookup = std::function<std::string(const std::string& key)>;
    static void SetTextLookup(TextLookup lookup);

    void DeclareInjections(Platform::Ioc::Injections& in) { in(ImagePath)(endAction); }
    void Execute() override;

    // Result callbacks for a plug-in that answers later; the routine takes the save's answer itself.
    void PhotoAlbumSaveImageSucceed();
    void PhotoAlbumSaveImageFailed(const std::string& pError);
    void ShowPromptMessage(const std::string& pMsg, float pDuration);

    ProcessResult Result() const { return mProcessResult; }

    std::string ImagePath;
    std::function<void(bool)> endAction;

private:
    static Engine::Routine PhotoAlbumSaveImage(std::shared_ptr<SaveImageCommand> self);
    void Finish();

    ProcessResult mProcessResult = ProcessResult::None;
    std::string mProcessResultInfo;
};

// The game's gallery save: the same path-and-callback signal, bound by the game start module to
// the same command.
class SaveImageSignalModified : public Platform::Ioc::Signal<std::string, std::function<void(bool)>> {};
class SaveImageCommandModified : public SaveImageCommand {};

} // namespace Quorvane
