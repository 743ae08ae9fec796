/*
 * Connects modal contents to the AppModalView on the same object and provides two small components
 * that switch scene objects on and off. Both modal views fetch that AppModalView in Awake and
 * subscribe to its open and close events while their listeners are attached. BaseModalView turns
 * the events into signals and back key handling, while GameModalView turns opening into an
 * animation and closes the modal when the closing animation reports its end.
 */
#include "framework/scenes/ModalViews.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "framework/core/EngineExtensions.h"

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<BaseModalView, Engine::Component> s_base("BaseModalView");
const Engine::TypeRegistrar<GameModalView, Engine::Component> s_game("GameModalView", [](auto&) {
    Engine::UIEventMethods::Register("Close", &GameModalView::Close);
    Engine::UIEventMethods::Register("OnCloseAnimationComplete", &GameModalView::OnCloseAnimationComplete);
});
const Engine::TypeRegistrar<ViewToggle, Engine::Component>
    s_viewToggle("ViewToggle", [](Engine::TypeBuilder<ViewToggle>& t) {
        t.Field("views", &ViewToggle::views);
        // OpenView is overloaded, so the cast is needed to pick the version taking an index.
        Engine::UIEventMethods::Register("OpenView", static_cast<void (ViewToggle::*)(int)>(&ViewToggle::OpenView));
    });
const Engine::TypeRegistrar<GoToggle, Engine::Component> s_goToggle("GoToggle", [](Engine::TypeBuilder<GoToggle>& t) {
    // The registered isOn is only the starting value that Start applies; the live state is m_isOn.
    t.Field("selected", &GoToggle::selected).Field("unSelected", &GoToggle::unSelected).Field("isOn", &GoToggle::isOn);
    Engine::UIEventMethods::Register("DoOnClick", &GoToggle::DoOnClick);
});

} // namespace

void BaseModalView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(backButtonService)(modalClosedSignal)(modalOpenedSignal);
}

void BaseModalView::Awake()
{
    // Taken before registration: AddListeners subscribes to it.
    _appModalView = GetComponent<AppModalView>();
    GameView::Awake();
}

void BaseModalView::AddListeners()
{
    GameView::AddListeners();
    AppModalView* view = _appModalView.Get();
    if (!view)
        return;
    // The back key is taken before the opened signal goes out, so code reacting to the signal
    // finds this view already listening. Closing likewise gives the key up before the closed
    // signal.
    m_openSubscription = view->OpenCompleteEvent().Subscribe([this] {
        SubscribeToBackButtonEvent();
        OnModalOpenComplete();
    });
    m_closeSubscription = view->CloseCompleteEvent().Subscribe([this] {
        UnSubscribeFromBackButtonEvent();
        OnModalCloseComplete();
    });
}

void BaseModalView::RemoveListeners()
{
    GameView::RemoveListeners();
    if (AppModalView* view = _appModalView.Get()) {
        view->OpenCompleteEvent().Unsubscribe(m_openSubscription);
        view->CloseCompleteEvent().Unsubscribe(m_closeSubscription);
    }
}

void BaseModalView::SubscribeToBackButtonEvent()
{
    if (backButtonService)
        backButtonService->AddListener(this);
}

void BaseModalView::UnSubscribeFromBackButtonEvent()
{
    if (backButtonService)
        backButtonService->RemoveListener(this);
}

// Only asks the modal to close; the back key listener is dropped later, when CloseCompleteEvent
// fires.
bool BaseModalView::HandleBackButtonPress()
{
    CloseModalView();
    return true;
}

void BaseModalView::OnModalOpenComplete()
{
    if (modalOpenedSignal)
        modalOpenedSignal->Dispatch(GetId());
}

void BaseModalView::OnModalCloseComplete()
{
    if (modalClosedSignal)
        modalClosedSignal->Dispatch(GetId());
}

// Both signals carry this value, so an override changes the two together. Modals whose objects
// share a name cannot be told apart by it.
std::string BaseModalView::GetId() const { return GetSceneObject()->Name(); }

void BaseModalView::CloseModalView()
{
    // Looked up anew rather than read from _appModalView, so this does not depend on Awake having
    // run.
    if (auto* view = GetComponent<AppModalView>())
        view->Close();
}

void GameModalView::Awake()
{
    // Must be set before OnRegister, because AddListeners gives up when it is null.
    _appModalView = GetComponent<AppModalView>();
    _animator = GetComponent<Engine::Animator>();
    MainView::Awake();
}

void GameModalView::OnRegister()
{
    AddListeners();
    SetTag();
}

void GameModalView::OnUnRegister()
{
    RemoveListeners();
    MainView::OnUnRegister();
}

void GameModalView::AddListeners()
{
    AppModalView* view = _appModalView.Get();
    // A nonzero id means already subscribed. A second pass would otherwise add duplicate handlers
    // and lose the first ids.
    if (!view || m_openSubscription)
        return;
    m_closeSubscription = view->CloseCompleteEvent().Subscribe([this] { OnCloseComplete(); });
    m_openSubscription = view->OpenCompleteEvent().Subscribe([this] { OnOpenComplete(); });
}

void GameModalView::RemoveListeners()
{
    if (AppModalView* view = _appModalView.Get()) {
        view->CloseCompleteEvent().Unsubscribe(m_closeSubscription);
        view->OpenCompleteEvent().Unsubscribe(m_openSubscription);
    }
    // Zero reopens the guard in AddListeners, so a view registered again can subscribe again.
    m_openSubscription = m_closeSubscription = 0;
}

void GameModalView::OnOpenComplete()
{
    if (_animator)
        _animator->SetTrigger(OPEN_TRIGGER);
}

// Starts the closing animation only; the modal stays open until OnCloseAnimationComplete is
// called.
void GameModalView::Close()
{
    if (_animator)
        _animator->SetTrigger(CLOSE_TRIGGER);
}

void GameModalView::OnCloseAnimationComplete()
{
    if (AppModalView* view = _appModalView.Get())
        view->Close();
}

void ViewToggle::Awake()
{
    // Starts with every listed panel hidden, which matches the empty _activeView; empty entries
    // are skipped.
    for (auto& view : views)
        if (view)
            view->SetActive(false);
    _activeView.Reset();
}

void ViewToggle::OpenView(int viewIndex)
{
    // Indexes outside the list are ignored: with three views, 0 to 2 pass while -1 and 3 do
    // nothing. The size is cast to int so that the comparison stays signed.
    if (viewIndex >= 0 && viewIndex < static_cast<int>(views.size()))
        ToggleView(views[static_cast<size_t>(viewIndex)].Get());
}

void ViewToggle::ToggleView(Engine::SceneObject* view)
{
    // Hiding comes before showing, so opening the panel that is already active leaves it visible.
    // A null view just hides the current one.
    if (Engine::SceneObject* active = _activeView.Get())
        active->SetActive(false);
    _activeView = view;
    if (view)
        view->SetActive(true);
}

void GoToggle::Awake()
{
    // Only one click source is hooked, with the button preferred. Hooking both could flip the
    // toggle twice per click and leave it unchanged.
    if (auto* button = GetComponent<Engine::Button>())
        button->OnClick().AddListener([this] { DoOnClick(); });
    else if (auto* trigger = GetComponent<Engine::EventTrigger>())
        EventTriggerExtensions::AddTriggertListener(*trigger, Engine::EventTriggerType::PointerClick,
                                                    [this](Engine::BaseEventData&) { DoOnClick(); });
}

// Raises no event, so Start and other code can set the state without notifying listeners.
void GoToggle::SetIsOn(bool on)
{
    m_isOn = on;
    if (Engine::SceneObject* object = selected.Get())
        object->SetActive(on);
    if (Engine::SceneObject* object = unSelected.Get())
        object->SetActive(!on);
}

void GoToggle::DoOnClick()
{
    // The state changes before the event, so listeners read the new value: a click while off
    // reports IsOn() as true.
    SetIsOn(!m_isOn);
    m_toggleEvent.Fire(this);
}

} // namespace Vostrel
