#pragma once

// The map scene's signals, bound as single instances in the map's scene context by
// GameMapSceneModule, and the map's delegate types.

#include "engine/core/Math.h"
#include "game/model/missions/GameMissionSignals.h"
#include "platform/ioc/Signal.h"

#include <functional>
#include <string>

namespace Game {

// After each change of the cupid's dress; every dress item refreshes its selection mark.
class GameCupidDuDressSignal : public Platform::Ioc::Signal<> {};
// A letter balloon was tapped.
class MissionBalloonClickSignal : public Platform::Ioc::Signal<> {};
// The level-up or gift sequence ended.
class CupidLevelUpAnimEndSignal : public Platform::Ioc::Signal<> {};
// A dress item was tapped: its item id.
class CupidDuItemClickSignal : public Platform::Ioc::Signal<std::string> {};
// The dress-panel tween ended: whether the panel is now shown.
class CupidMapDuTweenEnd : public Platform::Ioc::Signal<bool> {};
// The mission popup opened on a task with a child task: the guide position.
class MissionPopupOpenWithSubTask : public Platform::Ioc::Signal<Engine::Vector3> {};
// A gift box's rewarded video was watched; the map UI opens the box.
class OnRvReleasedSignal : public Platform::Ioc::Signal<> {};

using DGetMissionButtonPosition = std::function<Engine::Vector3()>;
using CheckCupidDuAction = std::function<bool()>;
using DCheckItemDressed = std::function<bool(const std::string& id)>;

} // namespace Game
