#pragma once

// The one gesture controller of the game, a component of the main controller's template. When it
// registers it puts one set of recognizers on its own object (tap, swipe, one- and two-finger
// drag, pinch, twist, finger down and up) and turns every recognised gesture into its studio
// signal, but only while gestures are allowed: not while a modal is on the stack, not while touch
// is off, and not after a scene switched them off with EnableFingerGestureSignal. ForceEnable lets
// everything through.

#include "framework/kernel/GameView.h"
#include "framework/kernel/KernelServices.h"
#include "platform/gestures/GestureRecognizers.h"
#include "studio/core/WeppGestureSignals.h"

#include <memory>

namespace Quorvane {

class WeppFingerGestureController : public Vostrel::GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;
    void OnUnRegister() override;

    bool EnableGesture() const;
    void EnableGestureSignalEvent(bool enable) { m_EnableGestures = enable; }

    void OnSceneTap(const Platform::Gestures::TapGesture& gesture);
    void OnSceneDrag(const Platform::Gestures::DragGesture& gesture);
    void OnScenePinch(const Platform::Gestures::PinchGesture& gesture);
    void OnSceneSwipe(const Platform::Gestures::SwipeGesture& gesture);
    void OnSceneTwoFingerDrag(const Platform::Gestures::DragGesture& gesture);
    void OnSceneTwist(const Platform::Gestures::TwistGesture& gesture);
    void OnSceneDown(const Platform::Gestures::FingerDownEvent& gesture);
    void OnSceneUp(const Platform::Gestures::FingerUpEvent& gesture);

    Engine::Ref<Platform::Gestures::TapRecognizer> mTapRecognizer;
    Engine::Ref<Platform::Gestures::DragRecognizer> mDragRecognizer;
    Engine::Ref<Platform::Gestures::DragRecognizer> mTwoFingerDragRecognizer;
    Engine::Ref<Platform::Gestures::PinchRecognizer> mPinchRecognizer;
    Engine::Ref<Platform::Gestures::SwipeRecognizer> mSwipeRecognizer;
    Engine::Ref<Platform::Gestures::TwistRecognizer> mTwistRecognizer;
    Engine::Ref<Platform::Gestures::FingerDownDetector> mFingeDown;
    Engine::Ref<Platform::Gestures::FingerUpDetector> mFingeUp;

    std::shared_ptr<TapGestureSignal> tapGestureSignal;
    std::shared_ptr<DragGestureSignal> dragGestureSignal;
    std::shared_ptr<PinchGestureSignal> pinchGestureSignal;
    std::shared_ptr<SwipeGestureSignal> swipeGestureSignal;
    std::shared_ptr<TwoFingerDragGestureSignal> twoFingerDragGestureSignal;
    std::shared_ptr<TwistGestureSignal> twistGestureSignal;
    std::shared_ptr<DownEventSignal> m_DownSingal;
    std::shared_ptr<UpEventSignal> m_UpSingal;
    std::shared_ptr<EnableFingerGestureSignal> enableGestureController;
    Vostrel::IModalityManager* modalityManager = nullptr;

    bool m_EnableGestures = true;
    // Not set by the game; for tools that need gestures whatever the state.
    bool ForceEnable = false;

private:
    template <class TSignal, class Record> void Pass(const std::shared_ptr<TSignal>& signal, const Record& record)
    {
        if (signal && EnableGesture())
            signal->Dispatch(record);
    }

    Platform::Ioc::Connection m_enableConnection;
    // Listener ids on the recognizers, in subscription order.
    int m_tapListener = 0;
    int m_dragListener = 0;
    int m_pinchListener = 0;
    int m_swipeListener = 0;
    int m_twoFingerDragListener = 0;
    int m_twistListener = 0;
    int m_downListener = 0;
    int m_upListener = 0;
};

} // namespace Quorvane
