/*
 * Feeds touch input from recognizers on this component's own object into injected signals.
 * OnRegister creates the recognizers and subscribes a lambda to each; the lambda calls its OnScene
 * method, which hands the record to Pass, and Pass asks EnableGesture at that moment before it
 * dispatches. Refusal does not pause the recognizers: a refused record is dropped, not queued.
 * OnUnRegister depends on the refs and listener ids stored by OnRegister to take the lambdas off
 * again.
 */
#include "studio/core/WeppFingerGestureController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppMainController.h"

namespace Quorvane {
namespace {

using namespace Platform::Gestures;

const Engine::TypeRegistrar<WeppFingerGestureController, Engine::Component> s_type("WeppFingerGestureController");

// A recognizer that reports only through its listeners and only with exactly its finger count.
template <class T> T* AddRecognizer(Engine::SceneObject& object, int fingers = 0)
{
    T* recognizer = object.AddComponent<T>();
    // With 0 the recognizer keeps the finger count it was created with.
    if (fingers > 0)
        recognizer->SetRequiredFingerCount(fingers);
    recognizer->SetUseSendMessage(false);
    recognizer->SetExclusive(true);
    return recognizer;
}

// The member pointer lets one helper serve OnGesture, OnFingerDown and OnFingerUp. Get() is tested
// because the component can be gone before the controller unregisters, and then there is nothing
// to remove from.
template <class T, class Event> void RemoveListener(const Engine::Ref<T>& recognizer, Event T::*event, int id)
{
    if (T* r = recognizer.Get())
        (r->*event).RemoveListener(id);
}

} // namespace

void WeppFingerGestureController::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(tapGestureSignal)(dragGestureSignal)(pinchGestureSignal)(swipeGestureSignal)(twoFingerDragGestureSignal)(twistGestureSignal)(m_DownSingal)(m_UpSingal)(enableGestureController)(modalityManager);
}

void WeppFingerGestureController::OnRegister()
{
    GameView::OnRegister();
    // Without this signal there is no subscription, and m_EnableGestures stays at its initial true
    // unless it is set directly.
    if (enableGestureController)
        m_enableConnection =
            enableGestureController->AddListener(*this, [this](bool enable) { EnableGestureSignalEvent(enable); });

    Engine::SceneObject& object = *GetSceneObject();
    auto* tap = AddRecognizer<TapRecognizer>(object);
    auto* swipe = AddRecognizer<SwipeRecognizer>(object);
    auto* drag = AddRecognizer<DragRecognizer>(object);
    // A second DragRecognizer on the same object: the count of 2 tells it from the one above, and
    // a lookup by type alone could not.
    auto* twoFingerDrag = AddRecognizer<DragRecognizer>(object, 2);
    auto* pinch = AddRecognizer<PinchRecognizer>(object);
    auto* twist = AddRecognizer<TwistRecognizer>(object);
    auto* down = object.AddComponent<FingerDownDetector>();
    auto* up = object.AddComponent<FingerUpDetector>();
    mTapRecognizer = tap;
    mSwipeRecognizer = swipe;
    mDragRecognizer = drag;
    mTwoFingerDragRecognizer = twoFingerDrag;
    mPinchRecognizer = pinch;
    mTwistRecognizer = twist;
    mFingeDown = down;
    mFingeUp = up;

    // The lambdas hold a bare this, so the ids must be kept: OnUnRegister needs them to remove
    // each lambda before the controller goes away.
    m_tapListener = tap->OnGesture.AddListener([this](const TapGesture& g) { OnSceneTap(g); });
    m_dragListener = drag->OnGesture.AddListener([this](const DragGesture& g) { OnSceneDrag(g); });
    m_pinchListener = pinch->OnGesture.AddListener([this](const PinchGesture& g) { OnScenePinch(g); });
    m_swipeListener = swipe->OnGesture.AddListener([this](const SwipeGesture& g) { OnSceneSwipe(g); });
    m_twoFingerDragListener =
        twoFingerDrag->OnGesture.AddListener([this](const DragGesture& g) { OnSceneTwoFingerDrag(g); });
    m_twistListener = twist->OnGesture.AddListener([this](const TwistGesture& g) { OnSceneTwist(g); });
    m_downListener = down->OnFingerDown.AddListener([this](const FingerDownEvent& e) { OnSceneDown(e); });
    m_upListener = up->OnFingerUp.AddListener([this](const FingerUpEvent& e) { OnSceneUp(e); });
}

void WeppFingerGestureController::OnUnRegister()
{
    m_enableConnection.Disconnect();
    RemoveListener(mTapRecognizer, &TapRecognizer::OnGesture, m_tapListener);
    RemoveListener(mDragRecognizer, &DragRecognizer::OnGesture, m_dragListener);
    RemoveListener(mPinchRecognizer, &PinchRecognizer::OnGesture, m_pinchListener);
    RemoveListener(mSwipeRecognizer, &SwipeRecognizer::OnGesture, m_swipeListener);
    RemoveListener(mTwoFingerDragRecognizer, &DragRecognizer::OnGesture, m_twoFingerDragListener);
    RemoveListener(mTwistRecognizer, &TwistRecognizer::OnGesture, m_twistListener);
    RemoveListener(mFingeDown, &FingerDownDetector::OnFingerDown, m_downListener);
    RemoveListener(mFingeUp, &FingerUpDetector::OnFingerUp, m_upListener);
    GameView::OnUnRegister();
}

// ForceEnable decides alone; after it a single refusal is enough. A missing modality manager or
// main controller counts as no objection, so with m_EnableGestures on and both absent the result
// is true.
bool WeppFingerGestureController::EnableGesture() const
{
    if (ForceEnable)
        return true;
    if (!m_EnableGestures || (modalityManager && modalityManager->IsModalPresent()))
        return false;
    WeppMainController* controller = WeppMainController::Instance();
    return !controller || controller->TouchEnable();
}

// With ForceEnable off, a tap under an open modal still arrives here, but EnableGesture returns
// false and no signal is dispatched.
void WeppFingerGestureController::OnSceneTap(const TapGesture& gesture) { Pass(tapGestureSignal, gesture); }
void WeppFingerGestureController::OnSceneDrag(const DragGesture& gesture) { Pass(dragGestureSignal, gesture); }
void WeppFingerGestureController::OnScenePinch(const PinchGesture& gesture) { Pass(pinchGestureSignal, gesture); }
void WeppFingerGestureController::OnSceneSwipe(const SwipeGesture& gesture) { Pass(swipeGestureSignal, gesture); }
void WeppFingerGestureController::OnSceneTwoFingerDrag(const DragGesture& gesture)
{
    Pass(twoFingerDragGestureSignal, gesture);
}
void WeppFingerGestureController::OnSceneTwist(const TwistGesture& gesture) { Pass(twistGestureSignal, gesture); }
// Down and up are checked separately, so if gestures are switched off between them a scene gets
// the down without its up.
void WeppFingerGestureController::OnSceneDown(const FingerDownEvent& gesture) { Pass(m_DownSingal, gesture); }
void WeppFingerGestureController::OnSceneUp(const FingerUpEvent& gesture) { Pass(m_UpSingal, gesture); }

} // namespace Quorvane
