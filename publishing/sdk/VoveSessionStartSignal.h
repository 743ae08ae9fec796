#pragma once

// Sent when the player starts to play (the first tap of the cover page's start button); the
// publishing layer starts its play session.

#include "platform/ioc/Signal.h"

namespace Vostrel::Publishing {

class VoveSessionStartSignal : public Platform::Ioc::Signal<> {};

} // namespace Vostrel::Publishing
