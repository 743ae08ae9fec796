#pragma once

// The studio's small bridge to the device, a component of the main controller's template: the
// privacy-policy and terms-of-use pages, which camera preview axes to mirror on a few device
// models, the application's system settings page, a two-button alert on the modal stack, and the
// request for the game's local notifications whenever the application goes to the background or
// quits.
//
// One alert at a time: its result lives in `clickOne` and `processing`. The alert hears only the
// key buttons of its own view, and closes once a choice is made.

#include "engine/routine/Routine.h"
#include "framework/kernel/GameView.h"
#include "framework/kernel/KernelServices.h"
#include "studio/core/WeppLanguageSetting.h"
#include "studio/core/WeppNotificationSignals.h"
#include "studio/core/WeppSignals.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vostrel {
class AppModalHandle;
}

namespace Quorvane {

class WeppPluginManager : public Vostrel::GameView {
public:
    using EndAction = std::function<void(bool)>;

    static constexpr const char* PERMISSION_READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* PERMISSION_WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* PERMISSION_CAMERA = "android.permission.CAMERA";
    // The alert template and the keys of its two buttons.
    static constexpr const char* AlertViewPath = "GamePopups/WeppUIAlertView";
    static constexpr const char* AlertButtonOneKey = "ShowAlertViewOne";
    static constexpr const char* AlertButtonTwoKey = "ShowAlertViewTwo";
    // Between the tap on an alert button and the end of the alert, in seconds of game time.
    static constexpr float AlertClickDelay = 0.3f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;
    void OnUnRegister() override;

    // Opens the address on Android; elsewhere does nothing.
    static void ShowURL(const std::string& url);
    static void showPrivacyPolicy() { ShowURL(m_PrivacyPolicyURL); }
    static void showTermsOfUse() { ShowURL(m_TermsOfUseURL); }

    // Kept for older callers: the language is WeppLanguageSetting's.
    static Game::WeppLanguage Language() { return WeppLanguageSetting::Language(); }

    // 1 keeps a camera preview axis, -1 mirrors it, for the device model the engine reports.
    float FrontCamScaleXReverse() const;
    float FrontCamScaleYReverse() const;
    float BackCamScaleXReverse() const;
    float BackCamScaleYReverse() const;

    // Logs the request and answers false at the end of the frame; no request reaches the system.
    Engine::Routine RequestPermission(std::string pPermission, std::string pRequestRationale, EndAction pEndAction);
    // Shows the alert and waits for a tap on one of its buttons; `pEndAction` (when given) hears
    // whether it was the first. With an empty second text the alert has one button. Start the
    // routine on this manager (or on anything that lives as long as the alert).
    Engine::Routine ShowAlert(std::string pTitle, std::string pMessage, std::string pButtonOne, std::string pButtonTwo,
                              EndAction pEndAction);
    // Opens the system settings page of this application (Android).
    void OpenAppSettings();
    void RegisterNotifications() {}
    void ClearLocalNotifications() {}

    static inline std::string m_PrivacyPolicyURL = "https://example.com/privacy-policy";
    static inline std::string m_TermsOfUseURL = "https://example.com/terms-of-use";

    std::vector<std::string> listFrontCamScaleXReverseDevices;
    std::vector<std::string> listFrontCamScaleYReverseDevices;
    std::vector<std::string> listBackCamScaleXReverseDevices;
    std::vector<std::string> listBackCamScaleYReverseDevices;
    std::shared_ptr<RequestGeneralLocalNotificationSignal> requestGeneralLocalNotificationSignal;
    Vostrel::IModalityManager* modalityManager = nullptr;
    bool clickOne = false;
    bool processing = true;

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static Engine::Routine PermissionRoutine(std::string permission, std::string rationale, EndAction endAction);
    static Engine::Routine AlertRoutine(Engine::Ref<WeppPluginManager> self, std::string title, std::string message,
                                        std::string buttonOne, std::string buttonTwo, EndAction endAction);
    static Engine::Routine waitForTimeClickEvent(Engine::Ref<WeppPluginManager> self, std::string key);
    void clickEvent(IWeppUIButton* button);
    bool OpenAlert(const std::string& title, const std::string& message, const std::string& buttonOne,
                   const std::string& buttonTwo);
    void EndAlert();
    void RequestNotifications();

    std::shared_ptr<Vostrel::AppModalHandle> m_alertHandle;
    Platform::Ioc::Connection m_clickConnection;
};

} // namespace Quorvane
