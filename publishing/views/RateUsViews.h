#pragma once

// The rate-us popup and the share button. `ShowRateUsCommand` opens "GamePopups/RateUsModal"
// when the rate-us service allows it (no signal of the code binds it; configuration rows may);
// `RateUsView`, on that popup, hands the player's answer to the service and closes the popup;
// `ShareButtonView` shares the configured texts, or shows the no-connection popup when offline.

#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/RateUsStateModel.h"
#include "framework/kernel/GameView.h"
#include "framework/kernel/KernelServices.h"
#include "platform/ioc/Command.h"
#include "publishing/sdk/RateUsService.h"
#include "publishing/sdk/ShareService.h"
#include "publishing/views/ConnectionCheck.h"

#include <functional>
#include <memory>

namespace Engine {
class Toggle;
}

namespace Vostrel::Publishing {

class ShowRateUsCommand : public Platform::Ioc::Command {
public:
    static constexpr const char* PopupName = "GamePopups/RateUsModal";

    void DeclareInjections(Platform::Ioc::Injections& in) { in(modalityManager)(rateUsService); }
    void Execute() override;

    IModalityManager* modalityManager = nullptr;
    std::shared_ptr<IRateUsService> rateUsService;
};

// The popup's view: the close button answers `Close` and "later" `Later`, both with the never-show
// toggle's state; "rate" answers `Rate` with never-show set. Each answer closes the popup.
class RateUsView : public GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;

    void OnCloseClick();
    void OnLaterClick();
    void OnRateClick();

    Engine::Ref<Engine::Toggle> NeverShowToggle;
    std::shared_ptr<IRateUsService> rateUsService;
    std::shared_ptr<RateUsStateModel> rateUsModel;
    // The local time (the device's clock when empty).
    std::function<DateTime()> clock;

private:
    void Answer(RateUsDialogResult result, bool never);
    bool NeverShowChecked() const;
    bool m_answered = false;
};

class ShareButtonView : public MainView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    // Offline: the no-connection popup. Online: shares "ShareSubject", "ShareBodyText", the store
    // link of the platform ("iOSAppStoreUrl" on iOS, else "GooglePlayAppStoreUrl") and
    // "ShareHeadLine" (general parameters, empty when missing).
    void OnClick();

    std::shared_ptr<IShareService> shareService;
    std::shared_ptr<GeneralParameterConfigModel> generalParameterConfigModel;
    std::shared_ptr<IConnectionCheck> networkCheck;
};

} // namespace Vostrel::Publishing
