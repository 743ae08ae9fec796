#pragma once

// A request to schedule the game's local notifications. Its command does nothing in this game.

#include "platform/ioc/Command.h"
#include "platform/ioc/Signal.h"

namespace Quorvane {

class RequestGeneralLocalNotificationSignal : public Platform::Ioc::Signal<> {};

class RequestGeneralLocalNotificationCommand : public Platform::Ioc::Command {
public:
    void Execute() override {}

    bool IsTestMode = false;
};

} // namespace Quorvane
