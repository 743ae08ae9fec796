#pragma once

// The framework's signal vocabulary for the application's life cycle and for scenes. The root
// context binds most of them as single instances visible in every context; those that nothing in
// the framework dispatches are there for games to bind and dispatch.

#include "platform/ioc/Signal.h"

#include <string>

namespace Vostrel {

// Runs the start command chain; sent once, at the end of the frame the root context was made.
class StartSignal : public Platform::Ioc::Signal<> {};
// Sent by a context when the component that anchors it is destroyed.
class OnDestroySignal : public Platform::Ioc::Signal<> {};
// The start chain has initialised the framework's services.
class InitDoneSignal : public Platform::Ioc::Signal<> {};
// A scene reports that it has started: the scene name.
class StartSceneSignal : public Platform::Ioc::Signal<std::string> {};
// A scene was loaded: its name.
class SceneLoadedSignal : public Platform::Ioc::Signal<std::string> {};
// The scene manager loaded its first scene: its name. Sent once per run.
class FirstSceneLoadedSignal : public Platform::Ioc::Signal<std::string> {};
class GamePausedSignal : public Platform::Ioc::Signal<> {};
class GameQuitSignal : public Platform::Ioc::Signal<> {};
// Seconds the pause lasted.
class GameResumedSignal : public Platform::Ioc::Signal<float> {};
class FocusLostSignal : public Platform::Ioc::Signal<> {};
class FocusGainedSignal : public Platform::Ioc::Signal<> {};
// True when paused.
class OnApplicationPauseSignal : public Platform::Ioc::Signal<bool> {};
// A timer loop completed: the timer's id.
class TimerLoopCompleteSignal : public Platform::Ioc::Signal<std::string> {};
class VibrationSignal : public Platform::Ioc::Signal<> {};

// Scene and download progress, for games to dispatch: the scene name or the download's id.
class SceneRequestedSignal : public Platform::Ioc::Signal<std::string> {};
class SceneLoadStartedSignal : public Platform::Ioc::Signal<std::string> {};
class SceneTransitionOutStartedSignal : public Platform::Ioc::Signal<std::string> {};
class SceneTransitionOutEndedSignal : public Platform::Ioc::Signal<std::string> {};
class SceneTransitionInStartedSignal : public Platform::Ioc::Signal<std::string> {};
class SceneTransitionInEndedSignal : public Platform::Ioc::Signal<std::string> {};
class DownloadStartedSignal : public Platform::Ioc::Signal<std::string> {};
class DownloadFinishedSignal : public Platform::Ioc::Signal<std::string> {};
class DownloadAbortedSignal : public Platform::Ioc::Signal<std::string> {};
class ParentalGateClosedSignal : public Platform::Ioc::Signal<> {};
// The sample shop button asks for the shop.
class ExampleRequestOpenShopSignal : public Platform::Ioc::Signal<> {};

} // namespace Vostrel
