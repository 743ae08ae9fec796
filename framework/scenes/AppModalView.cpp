/*
 * Runs a modal view through the states Closed, Opening, Open and Closing, switching its scene
 * object on and off and firing an event at the steps. Open and Close start a change and leave the
 * visible part to OnOpen and OnClose; OnOpenComplete and OnCloseComplete finish it.
 * AnimatorModalView fills in the visible part with animator triggers and finishes when its
 * animation-complete methods are called.
 */
#include "framework/scenes/AppModalView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UIEvent.h"

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<AppModalView, Engine::Component> s_view("AppModalView", [](auto&) {
    Engine::UIEventMethods::Register("Open", &AppModalView::Open);
    Engine::UIEventMethods::Register("Close", &AppModalView::Close);
});
const Engine::TypeRegistrar<AnimatorModalView, AppModalView, Engine::Component>
    s_animator("AnimatorModalView", [](Engine::TypeBuilder<AnimatorModalView>& t) {
        t.Field("_openTrigger", &AnimatorModalView::_openTrigger)
            .Field("_closeTrigger", &AnimatorModalView::_closeTrigger);
        Engine::UIEventMethods::Register("OnOpenAnimationComplete", &AnimatorModalView::OnOpenAnimationComplete);
        Engine::UIEventMethods::Register("OnCloseAnimationComplete", &AnimatorModalView::OnCloseAnimationComplete);
    });

} // namespace

void AppModalView::Open()
{
    if (m_state == States::Opening || m_state == States::Open)
        return;
    // Activation precedes the state change, so an OnEnable run from here does not see Opening and
    // set the open trigger a second time.
    GetSceneObject()->SetActive(true);
    m_state = States::Opening;
    m_openEvent.Fire();
    OnOpen();
}

void AppModalView::Close()
{
    switch (m_state) {
    case States::Closed:
    case States::Closing:
        return;
    case States::Opening:
        // A view still opening is closed at once, without its closing animation.
        OnCloseComplete();
        return;
    case States::Open:
        m_state = States::Closing;
        // A view in the background is inactive and could not play the animation, so the close
        // completes directly.
        if (m_isInBackground)
            OnCloseComplete();
        else
            OnClose();
        return;
    }
}

void AppModalView::MoveToBackground()
{
    // Deactivating the object would cut the closing animation short of its end, so the close is
    // completed now.
    if (m_state == States::Closing) {
        OnCloseComplete();
        return;
    }
    m_isInBackground = true;
    GetSceneObject()->SetActive(false);
}

void AppModalView::RetunToForeground()
{
    if (m_state == States::Closing)
        return;
    m_isInBackground = false;
    GetSceneObject()->SetActive(true);
}

void AppModalView::OnOpenComplete()
{
    m_state = States::Open;
    m_openCompleteEvent.Fire();
}

void AppModalView::OnCloseComplete()
{
    m_state = States::Closed;
    GetSceneObject()->SetActive(false);
    // The event comes last, so listeners find the view closed and hidden, and nothing here touches
    // the object after they have run.
    m_closeCompleteEvent.Fire();
}

void AnimatorModalView::Awake() { m_animator = GetComponent<Engine::Animator>(); }

void AnimatorModalView::OnEnable()
{
    // Covers a view sent to the background while opening: coming back enables it again, and the
    // open trigger is set anew.
    if (State() == States::Opening)
        OnOpen();
}

void AnimatorModalView::Open(const std::string& trigger)
{
    // The trigger given replaces the stored one and so also serves later calls without an
    // argument.
    _openTrigger = trigger;
    Open();
}

void AnimatorModalView::Close(const std::string& trigger)
{
    _closeTrigger = trigger;
    Close();
}

void AnimatorModalView::OnOpenAnimationComplete() { AppModalView::OnOpenComplete(); }

void AnimatorModalView::OnOpen()
{
    if (m_animator)
        m_animator->SetTrigger(_openTrigger);
}

void AnimatorModalView::OnClose()
{
    // The state stays Closing until OnCloseAnimationComplete is called or the view is moved to the
    // background.
    if (m_animator)
        m_animator->SetTrigger(_closeTrigger);
}

} // namespace Vostrel
