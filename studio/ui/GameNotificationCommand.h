#pragma once

// The game's name for the local-notification request command; it adds nothing of its own.

#include "studio/core/WeppNotificationSignals.h"

namespace Quorvane {

class GameNotificationCommand : public RequestGeneralLocalNotificationCommand {};

} // namespace Quorvane
