#pragma once

// The mission panel's signals that the game start module binds for every scene: the scene base
// hides its mission popup on HideMissionPopupSignal; the panel raises TaskCompleteAnimSignal with
// the world position of the icon of the task just completed.

#include "engine/core/Math.h"
#include "platform/ioc/Signal.h"

#include <string>

namespace Game {

class HideMissionPopupSignal : public Platform::Ioc::Signal<> {};
class TaskCompleteAnimSignal : public Platform::Ioc::Signal<Engine::Vector3> {};
// The debug level popup unlocked every item; the map rebuilds its dress items.
class GetAllDressItemSignal : public Platform::Ioc::Signal<> {};
class ShowTaskTextSignal : public Platform::Ioc::Signal<std::string> {};
// The item-click signal of the dress-up and salon lists: the item id.
class OnItemClickSignal : public Platform::Ioc::Signal<std::string> {};

} // namespace Game
