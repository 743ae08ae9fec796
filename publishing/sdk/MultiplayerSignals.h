#pragma once

// Requests of the multiplayer buttons; nothing in the game answers them.

#include "platform/ioc/Signal.h"

namespace Vostrel::Publishing {

class RequestMultiplayerQuickMatchSignal : public Platform::Ioc::Signal<> {};
class RequestMultiplayerInviteSignal : public Platform::Ioc::Signal<> {};
class RequestMultiplayerWaitingRoomSignal : public Platform::Ioc::Signal<> {};

// The turn-based match manager of the multiplayer services; it has no members in this game.
class TurnedBasedMatchManager {};

} // namespace Vostrel::Publishing
