/*
 * Carries the program from one scene to the next behind a transition. Create stores the target id
 * and makes the control object, whose Start runs the LoadScene routine. That routine blocks touch,
 * plays the transition in, clears and unloads the old scene, loads the new one, waits for its
 * set-up if asked, may show an interstitial ad, and plays the transition out. It ends by
 * destroying its own object, so each control serves one switch.
 */
#include "studio/core/WeppSceneSwitch.h"

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppGlobalData.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppPublishing.h"
#include "studio/core/WeppStartModule.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppSceneSwitchControl, Engine::Component>
    s_type("WeppSceneSwitchControl", [](Engine::TypeBuilder<WeppSceneSwitchControl>& t) {
        t.Field("unloadAssetsAfterLoadEmptyScene", &WeppSceneSwitchControl::unloadAssetsAfterLoadEmptyScene);
    });

void SetTouch(bool enable)
{
    if (WeppMainController* controller = WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

} // namespace

WeppSceneSwitchControl* WeppSceneSwitchControl::Create(Game::WeppSceneID id, const std::string& transitionAssetPath)
{
    const std::string path = transitionAssetPath.empty() ? DEFAULT_TRANSITION_ASSET_PATH : transitionAssetPath;
    // Set before the object is made, so the id is in place when its routine reads it.
    m_EnterSceneID = id;
    return WeppLoad::InstantiateOrCreate<WeppSceneSwitchControl>(path, nullptr, WeppLoad::TransStayOption::Non);
}

void WeppSceneSwitchControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(GlobalData)(SceneInitFinishSignal)(SceneLoadingFinishSignal)(SceneLoadingStartSignal)(StartModule);
}

void WeppSceneSwitchControl::AddListeners()
{
    GameView::AddListeners();
    if (SceneInitFinishSignal)
        m_initConnection = SceneInitFinishSignal->AddListener(*this, [this](bool value) { SceneInitFinish(value); });
}

void WeppSceneSwitchControl::RemoveListeners()
{
    m_initConnection.Disconnect();
    GameView::RemoveListeners();
}

void WeppSceneSwitchControl::Start()
{
    GameView::Start();
    // Has to precede PlayLoadScene, which tests m_Transition; with no transition found, the switch
    // runs without either animation.
    m_Transition = GetSceneObject()->GetComponentInChildren<WeppSceneTransitionBase>();
    PlayLoadScene();
}

void WeppSceneSwitchControl::PlayLoadScene()
{
    StartRoutine(LoadScene(Engine::Ref<WeppSceneSwitchControl>(this)), "LoadScene");
}

Engine::Routine WeppSceneSwitchControl::LoadScene(Engine::Ref<WeppSceneSwitchControl> self)
{
    // A local copy keeps one target for the whole run, even if m_EnterSceneID is set again while
    // the routine is suspended.
    const Game::WeppSceneID target = m_EnterSceneID;
    // The routine runs on this object, which therefore has to outlive the scene it unloads.
    Engine::Runtime::Current().DontDestroyOnLoad(self->GetSceneObject());
    SetTouch(false);
    WeppMainController::SetCanvas_UI(nullptr);
    WeppMainController::SetUICamera(nullptr);
    WeppGlobalData::EnterSceneID = target;
    if (self->SceneLoadingStartSignal)
        self->SceneLoadingStartSignal->Dispatch(target);
    if (self->m_Transition)
        co_yield self->m_Transition->TransitionInAsync();
    co_yield Engine::WaitForEndOfFrame{};

    WeppStartModule* start = self->StartModule.Get();
    if (start)
        co_yield start->ClearCurrSceneAsync();
    co_yield Engine::WaitForEndOfFrame{};
    // Fetched anew after each suspension, since the module may have changed or gone in the
    // meantime.
    if ((start = self->StartModule.Get()))
        start->UnloadCurrScene();
    // Placed between unloading the old scene and loading the new one, so that assets of the new
    // scene are not yet involved.
    if (self->unloadAssetsAfterLoadEmptyScene) {
        co_yield Engine::WaitForEndOfFrame{};
        Engine::Resources::UnloadUnusedAssets();
        co_yield Engine::WaitForEndOfFrame{};
    }
    Engine::Time::SetTimeScale(1);
    co_yield Engine::WaitForSeconds{0.5f};

    if (self->GlobalData)
        self->GlobalData->SetCurSceneID(target);
    if ((start = self->StartModule.Get()))
        start->LoadScene(target);
    // The engine applies a scene load after the frame's end-of-frame routines.
    co_yield nullptr;
    co_yield Engine::WaitForEndOfFrame{};
    // Without a start module, or for a scene that needs no waiting, the flag is true at once and
    // the loop is skipped.
    self->m_SceneInitFinished = !((start = self->StartModule.Get()) && start->GetSceneWaitInit(target));
    while (!self->m_SceneInitFinished)
        co_yield Engine::WaitForEndOfFrame{};

    // Shared with the ad callbacks, which may keep the flags beyond this routine. `done` starts
    // true so that the later wait passes at once when no ad is started.
    auto shown = std::make_shared<bool>(false);
    auto done = std::make_shared<bool>(true);
    WeppAdsControl* ads = WeppMainController::AdsControl();
    if (ads && self->GlobalData &&
        self->GlobalData->CanShowInterstitialBetweenScene(self->GlobalData->FrontSceneID(), target)) {
        *done = false;
        self->StartRoutine(ads->ShowInterstitial([shown] { *shown = true; }, [done] { *done = true; }));
        // Either flag ends the wait, so an ad that finishes without ever being shown does not hold
        // up the switch.
        while (!*shown && !*done)
            co_yield nullptr;
    }
    if (self->m_Transition) {
        if (*shown)
            co_yield Engine::WaitForSeconds{0.5f};
        co_yield self->m_Transition->TransitionOutAsync();
        Engine::Transform& transform = self->GetTransform();
        // Hides the first child, as this object stays alive until the ad is done.
        if (transform.ChildCount() > 0)
            transform.GetChild(0)->SetLocalScale(Engine::Vector3(0, 0, 0));
    }
    // The transition may already be out while the ad is still open; touch stays blocked until the
    // ad reports its end.
    while (!*done)
        co_yield nullptr;

    SetTouch(true);
    if (self->SceneLoadingFinishSignal)
        self->SceneLoadingFinishSignal->Dispatch();
    // Dropped before the object is destroyed, so the main controller does not keep a control that
    // is going away.
    WeppMainController::SetSceneSwitchControl(nullptr);
    WeppMainController::CleanResources();
    Engine::Object::Destroy(self->GetSceneObject());
}

} // namespace Quorvane
