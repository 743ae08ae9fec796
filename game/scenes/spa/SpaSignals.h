#pragma once

// The spa's two step signals, bound by the spa's scene module for as long as the scene is open.
// SpaCategorySignal: the step controller changed the current step to the carried one (the tool
// holder and the water nozzle follow it). SpaNextSignal: the carried step is done (the tools and
// the nozzle report it; the step controller moves on).

#include "game/model/spa/SpaCategory.h"
#include "platform/ioc/Signal.h"

namespace Game {

class SpaCategorySignal : public Platform::Ioc::Signal<SpaCategory> {};
class SpaNextSignal : public Platform::Ioc::Signal<SpaCategory> {};

} // namespace Game
