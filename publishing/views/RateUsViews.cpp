/*
 * Decides whether the rate-us popup opens, passes on the player's answer, and sends the share
 * texts. The command asks the service first and then adds the popup to the modal stack. The view
 * on that popup stamps the display time in Start and sends its three buttons through Answer, which
 * reports once and closes. The share button is independent of both and checks the connection
 * before it reads its texts.
 */
#include "publishing/views/RateUsViews.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "framework/core/CoreLogger.h"
#include "framework/scenes/AppModalHandle.h"
#include "framework/scenes/AppModalView.h"

namespace Vostrel::Publishing {
namespace {

const Engine::TypeRegistrar<RateUsView, Engine::Component>
    s_rateUsView("RateUsView", [](Engine::TypeBuilder<RateUsView>& t) {
        t.Field("NeverShowToggle", &RateUsView::NeverShowToggle);
        Engine::UIEventMethods::Register("OnCloseClick", &RateUsView::OnCloseClick);
        Engine::UIEventMethods::Register("OnLaterClick", &RateUsView::OnLaterClick);
        Engine::UIEventMethods::Register("OnRateClick", &RateUsView::OnRateClick);
    });
const Engine::TypeRegistrar<ShareButtonView, Engine::Component> s_shareView("ShareButtonView", [](auto&) {
    Engine::UIEventMethods::Register("OnClick", &ShareButtonView::OnClick);
});

} // namespace

void ShowRateUsCommand::Execute()
{
    CoreLogger::LogDebug("ShowRateUsCommand", "Execute");
    // A missing service counts as a refusal, so no popup opens.
    if (!rateUsService || !rateUsService->ShouldShowRateUs())
        return;
    if (!modalityManager) {
        CoreLogger::LogWarning("ShowRateUsCommand", std::string("no modality manager to show ") + PopupName);
        return;
    }
    modalityManager->Add(std::make_shared<AppModalHandle>(PopupName, IModalMaskType::Masked), true, false);
}

void RateUsView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(rateUsService)(rateUsModel);
}

// Stamps the time as soon as the view starts, so a popup left without an answer still counts as
// displayed.
void RateUsView::Start()
{
    GameView::Start();
    if (rateUsModel)
        rateUsModel->SetLastDisplayed(clock ? clock() : DateTime::Now());
}

// A toggle that is not set counts as unchecked.
bool RateUsView::NeverShowChecked() const
{
    const Engine::Toggle* toggle = NeverShowToggle.Get();
    return toggle && toggle->IsOn();
}

void RateUsView::OnCloseClick() { Answer(RateUsDialogResult::Close, NeverShowChecked()); }

void RateUsView::OnLaterClick() { Answer(RateUsDialogResult::Later, NeverShowChecked()); }

void RateUsView::OnRateClick() { Answer(RateUsDialogResult::Rate, true); }

void RateUsView::Answer(RateUsDialogResult result, bool never)
{
    // One answer per popup: a second press while it closes is not a second rating.
    if (m_answered)
        return;
    // Set before the service call and not cleared afterwards, so a press that arrives during that
    // call is dropped too.
    m_answered = true;
    if (rateUsService)
        rateUsService->DialogResultEvent(static_cast<int>(result), never, false);
    else
        CoreLogger::LogWarning(Tag(), "no rate-us service is bound; the answer is not kept");
    // Runs even when no service took the answer, so the player is not held in the popup. The
    // AppModalView must sit on this same object.
    if (auto* modal = GetSceneObject()->GetComponent<AppModalView>())
        modal->Close();
}

void ShareButtonView::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(shareService)(generalParameterConfigModel)(networkCheck);
}

void ShareButtonView::OnClick()
{
    CoreLogger::LogDebug(Tag(), "OnClick");
    // A missing network check blocks sharing just as being offline does, but then there is nothing
    // to show the popup with, so it is logged instead.
    if (!networkCheck || !networkCheck->HasInternetConnection()) {
        if (networkCheck)
            networkCheck->ShowNoConnectionPopup();
        else
            CoreLogger::LogWarning(Tag(), "no network check is bound; sharing needs a connection");
        return;
    }
    // A missing model gives empty text, so the share still goes ahead with blank parts.
    auto parameter = [this](const char* id) {
        return generalParameterConfigModel ? generalParameterConfigModel->GetString(id, "") : std::string();
    };
    const bool ios = Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer;
    const std::string subject = parameter("ShareSubject");
    const std::string body = parameter("ShareBodyText");
    const std::string store = parameter(ios ? "iOSAppStoreUrl" : "GooglePlayAppStoreUrl");
    const std::string headline = parameter("ShareHeadLine");
    if (shareService)
        shareService->ShareWithImage(subject, body, store, headline);
}

} // namespace Vostrel::Publishing
