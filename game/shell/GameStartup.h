#pragma once

// The component of the bootstrap scene, the first scene the engine opens: it fixes the default
// culture, hides its progress panel and, after two frame ends, loads build scene 1, where the
// application starts. While it runs, the Android back key quits the game.
//
// It also offers run-time permission requests (with a rationale alert and a stored record of
// refusals in "PermissionRequestFlag") and the download of the store's expansion file with a
// progress display; the start-up does not call them. Callers run InitPermissionFlagMapping before a request, since the
// request reads the map. Alerts share clickOne and processing, so one alert runs at a time.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/native/ObbDownloader.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Game {

class GameStartup : public Engine::Component {
public:
    std::shared_ptr<Platform::Native::ObbDownloader> m_ObbDownloader;
    Engine::Ref<Engine::Text> m_ProcressText;
    Engine::Ref<Engine::Text> m_SeverState;
    Engine::Ref<Engine::Image> m_ProcressImage;
    Engine::Ref<Engine::SceneObject> progressPanel;

    static constexpr const char* PERMISSION_READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* PERMISSION_WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* PERMISSION_CAMERA = "android.permission.CAMERA";

    std::map<std::string, int> mPermissionFlagsMapping;
    std::string mPermissionRequestFlag = "PermissionRequestFlag";
    bool clickOne = false;
    bool processing = true;

    // Loads build scene 1 after the end of this frame and of the next.
    Engine::Routine Startup();
    void InitPermissionFlagMapping();
    // Ends with pEndAction(true) when the permission is held afterwards; a permission outside the
    // map ends at once with false. A refusal is stored in "PermissionRequestFlag"; after one, the
    // player is offered the settings page, and cancelling quits the game.
    Engine::Routine RequestPremission(std::string pPermission, std::string pRequestRationale,
                                      std::function<void(bool)> pEndAction);
    // One button when pButtonTwo is empty; ends with pEndAction(true) when the first was pressed.
    Engine::Routine ShowAlert(std::string pTitle, std::string pMessage, std::string pButtonOne, std::string pButtonTwo,
                              std::function<void(bool)> pEndAction);
    void OpenAppSettings();
    // Makes sure the main expansion file is on the device, fetching it when needed, then calls
    // OnloadFinish; without a downloader it shows "Connecting server failed..." and never calls it.
    Engine::Routine DownLoadObb(std::function<void()> OnloadFinish);
    // Resumes a paused download, also over networks other than Wi-Fi.
    void ResumeDownLoad();
    // A byte count in steps of 1000, rounded to the nearest whole number (ties to even): "2KB".
    static std::string HumanReadableFilesize(float size);

    void Start() override;
    void Update() override;
};

} // namespace Game
