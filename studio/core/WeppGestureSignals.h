#pragma once

// The studio's touch-gesture and touch-event signals: every gesture the one gesture controller
// lets through reaches scenes as one of these, carrying the recognizer's record unchanged.
// EnableFingerGestureSignal is how a scene switches scene gestures off and on again.

#include "platform/gestures/Gesture.h"
#include "platform/ioc/Signal.h"

namespace Quorvane {

class TapGestureSignal : public Platform::Ioc::Signal<Platform::Gestures::TapGesture> {};
// One finger.
class DragGestureSignal : public Platform::Ioc::Signal<Platform::Gestures::DragGesture> {};
class TwoFingerDragGestureSignal : public Platform::Ioc::Signal<Platform::Gestures::DragGesture> {};
class PinchGestureSignal : public Platform::Ioc::Signal<Platform::Gestures::PinchGesture> {};
class SwipeGestureSignal : public Platform::Ioc::Signal<Platform::Gestures::SwipeGesture> {};
class TwistGestureSignal : public Platform::Ioc::Signal<Platform::Gestures::TwistGesture> {};
class DownEventSignal : public Platform::Ioc::Signal<Platform::Gestures::FingerDownEvent> {};
class UpEventSignal : public Platform::Ioc::Signal<Platform::Gestures::FingerUpEvent> {};
// Whether scene gestures are allowed.
class EnableFingerGestureSignal : public Platform::Ioc::Signal<bool> {};

} // namespace Quorvane
