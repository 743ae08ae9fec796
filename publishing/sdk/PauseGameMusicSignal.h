#pragma once

// Sent by the SDK's ad locations when the game should silence its music around an advert (true)
// and when it may play again (false).

#include "platform/ioc/Signal.h"

namespace Vostrel::Publishing {

class PauseGameMusicSignal : public Platform::Ioc::Signal<bool> {};

} // namespace Vostrel::Publishing
