#pragma once

// Raised by a photo slot around its capture: true just before the screen is read, false once
// the photo is stored, so the scene can hide what must not be in the picture.

#include "platform/ioc/Signal.h"

namespace Game {

class CSCoverShowSingal : public Platform::Ioc::Signal<bool> {};

} // namespace Game
