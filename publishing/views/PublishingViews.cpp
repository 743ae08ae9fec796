/*
 * Keeps three pieces of publishing UI in step with the services behind them. Each view lists its
 * dependencies in DeclareInjections and sets its first state in OnRegister or Start. The more-apps
 * button and the banner lift then follow signals, whose connections they drop in OnDestroy; the
 * rewarded button does not update again. Injected pointers may be null: a null service is read as
 * not ready, offline or not showing, and a null signal is skipped.
 */
#include "publishing/views/PublishingViews.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <sstream>

namespace Vostrel::Publishing {
namespace {

// Constructing these constants registers the views during static initialisation, with no call from
// elsewhere. The strings are the registered names and do not follow a renamed C++ member.
const Engine::TypeRegistrar<MoreAppsButtonView, Engine::Component>
    s_moreApps("MoreAppsButtonView", [](Engine::TypeBuilder<MoreAppsButtonView>& t) {
        t.Field("hideIfNotReady", &MoreAppsButtonView::hideIfNotReady)
            .Field("checkShowAvailabilityLoopLength", &MoreAppsButtonView::checkShowAvailabilityLoopLength)
            .Field("keepChecking", &MoreAppsButtonView::keepChecking);
        Engine::UIEventMethods::Register("OnClick", &MoreAppsButtonView::OnClick);
    });
const Engine::TypeRegistrar<RewardedAdsButtonView, Engine::Component>
    s_rewarded("RewardedAdsButtonView", [](Engine::TypeBuilder<RewardedAdsButtonView>& t) {
        t.Field("rewardType", &RewardedAdsButtonView::rewardType)
            .Field("key", &RewardedAdsButtonView::key)
            .Field("amount", &RewardedAdsButtonView::amount)
            .Field("hideIfNoVideosAvalable", &RewardedAdsButtonView::hideIfNoVideosAvalable);
        Engine::UIEventMethods::Register("OnClick", &RewardedAdsButtonView::OnClick);
    });
const Engine::TypeRegistrar<AdjustToBannersHeightView, Engine::Component> s_banner("AdjustToBannersHeightView");

} // namespace

// ---- MoreAppsButtonView ----

void MoreAppsButtonView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(requestAppShelfSignal)(networkCheck)(locationManager)(locationClosedSignal);
}

void MoreAppsButtonView::OnRegister()
{
    GameView::OnRegister();
    // The routine below waits a full interval before its own first refresh, so without this call
    // the button would keep its initial look until then.
    RefreshButtonVisibility();
    if (checkShowAvailabilityLoopLength > 0)
        StartRoutine(CheckAvailability(), "MoreAppsButtonView.CheckAvailability");
    if (locationClosedSignal)
        m_closedConnection = locationClosedSignal->AddListener(
            *this, [this](const LocationResult& result) { OnLocationClosed(result); });
}

// Each pass waits first, then refreshes. The counter is raised before it is compared, so with a
// limit of 3 the counts 1, 2 and 3 go on and 4 stops: four timed refreshes, at about 2, 4, 6 and 8
// seconds with the default interval. No method of this view sets keepChecking again.
Engine::Routine MoreAppsButtonView::CheckAvailability()
{
    int refreshes = 0;
    while (keepChecking) {
        co_yield Engine::WaitForSeconds{checkShowAvailabilityLoopLength};
        // Torn down while waiting.
        if (!keepChecking)
            co_return;
        RefreshButtonVisibility();
        if (++refreshes > MaxRefreshAttempts)
            keepChecking = false;
    }
}

void MoreAppsButtonView::OnDestroy()
{
    keepChecking = false;
    m_closedConnection.Disconnect();
    GameView::OnDestroy();
}

void MoreAppsButtonView::OnClick()
{
    if (requestAppShelfSignal)
        requestAppShelfSignal->Dispatch();
}

void MoreAppsButtonView::OnLocationClosed(const LocationResult& result)
{
    if (result.location == ApplicationLocation::MoreApps())
        return;
    Engine::Debug::Log("MoreAppsButtonView.OnLocationClosed " + result.location.Name() +
                       " - Refreshing more apps button visibility");
    RefreshButtonVisibility();
}

void MoreAppsButtonView::OnApplicationFocus(bool focused)
{
    if (focused)
        ShowWhenOnline();
}

void MoreAppsButtonView::OnApplicationPause(bool paused)
{
    if (!paused)
        ShowWhenOnline();
}

// Goes by the connection alone, not by the location's readiness. Offline it leaves the current
// look as it is. Focus and resume may both lead here; the second run just sets the same values.
void MoreAppsButtonView::ShowWhenOnline()
{
    if (networkCheck && networkCheck->HasInternetConnection())
        Show();
}

void MoreAppsButtonView::RefreshButtonVisibility()
{
    if (locationManager && locationManager->IsReady(ApplicationLocation::MoreApps())) {
        Show();
    } else if (hideIfNotReady) {
        Hide();
        Engine::Debug::Log("MoreAppsButtonView - Hiding more apps since it is not ready");
    } else {
        SetNonInteractable();
        Engine::Debug::Log("MoreAppsButtonView - More apps set to non-interactable since it is not ready");
    }
}

// Finds or adds the canvas group on first need and keeps it, so callers get a reference they need
// not check.
Engine::CanvasGroup& MoreAppsButtonView::Group()
{
    if (!m_canvasGroup) {
        Engine::CanvasGroup* group = GetSceneObject()->GetComponent<Engine::CanvasGroup>();
        m_canvasGroup = group ? group : GetSceneObject()->AddComponent<Engine::CanvasGroup>();
    }
    return *m_canvasGroup;
}

void MoreAppsButtonView::Show()
{
    Engine::CanvasGroup& group = Group();
    group.SetAlpha(1);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
}

// Works through transparency and leaves the object active. With raycasts unblocked, a press on the
// invisible button reaches whatever lies beneath it.
void MoreAppsButtonView::Hide()
{
    Engine::CanvasGroup& group = Group();
    group.SetAlpha(0);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
}

// Raycasts stay blocked, unlike in Hide, so a press on the visible but disabled button does not
// fall through to the UI behind it.
void MoreAppsButtonView::SetNonInteractable()
{
    Engine::CanvasGroup& group = Group();
    group.SetAlpha(1);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(true);
}

// ---- RewardedAdsButtonView ----

void RewardedAdsButtonView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(rewardedAds)(requestRewardedAdsSignal);
}

// A missing ad service counts as no video. Hiding switches off the whole object, so the Button is
// touched just in the other case; an object without one is left as it is.
void RewardedAdsButtonView::OnRegister()
{
    GameView::OnRegister();
    if (rewardedAds && rewardedAds->IsAdReady())
        return;
    if (hideIfNoVideosAvalable) {
        GetSceneObject()->SetActive(false);
        return;
    }
    if (auto* button = GetSceneObject()->GetComponent<Engine::Button>())
        button->SetInteractable(false);
}

void RewardedAdsButtonView::OnClick()
{
    if (requestRewardedAdsSignal)
        requestRewardedAdsSignal->Dispatch(GameElementData(rewardType, key, amount));
}

// ---- AdjustToBannersHeightView ----

void AdjustToBannersHeightView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(bannerAds)(bannerAdsShownSignal)(bannerAdsHiddenSignal);
}

void AdjustToBannersHeightView::Start()
{
    GameView::Start();
    // Must be read before the first UpdatePosition, which moves the object; read later, it could
    // already include a lift.
    originalY = GetSceneObject()->GetTransform().Position().y;
    LogPosition("original");
    UpdatePosition();
    if (bannerAdsShownSignal)
        m_shownConnection = bannerAdsShownSignal->AddListener(*this, [this] { UpdatePosition(); });
    if (bannerAdsHiddenSignal)
        m_hiddenConnection = bannerAdsHiddenSignal->AddListener(*this, [this] { UpdatePosition(); });
}

void AdjustToBannersHeightView::OnDestroy()
{
    m_shownConnection.Disconnect();
    m_hiddenConnection.Disconnect();
    GameView::OnDestroy();
}

void AdjustToBannersHeightView::UpdatePosition()
{
    LogPosition("before");
    Engine::Transform& transform = GetSceneObject()->GetTransform();
    Engine::Vector3 position = transform.Position();
    float lift = 0;
    if (bannerAds && bannerAds->IsShowing())
        lift = bannerAds->GetAdHeightInPercentage() * static_cast<float>(Engine::Screen::Height());
    position.y = originalY + lift;
    transform.SetPosition(position);
    LogPosition("after");
}

void AdjustToBannersHeightView::LogPosition(const char* stage) const
{
    if (!Engine::Application::IsDebugBuild())
        return;
    const Engine::Vector3 p = GetSceneObject()->GetTransform().Position();
    std::ostringstream line;
    line << "adjust to banner - " << GetSceneObject()->Name() << " ; position " << stage << " : (" << p.x << "," << p.y
         << "," << p.z << ")";
    Engine::Debug::Log(line.str());
}

} // namespace Vostrel::Publishing
