#pragma once

// The cover shoot's scene signals, bound by its scene module for as long as the scene is open:
// CSCoverShowSingal (the photo slots' capture signal, with them) and three the shoot itself sends
// none of, bound for the scene's views: CSStartSelectedSingal (a stage index), CSRetrySingal and
// CSCreateStarSignal (two counts and an answer callback).

#include "game/scenes/covershoot/CSCoverShowSingal.h"
#include "platform/ioc/Signal.h"

#include <functional>

namespace Game {

class CSStartSelectedSingal : public Platform::Ioc::Signal<int> {};
class CSRetrySingal : public Platform::Ioc::Signal<> {};
class CSCreateStarSignal : public Platform::Ioc::Signal<int, int, std::function<void(int)>> {};

} // namespace Game
