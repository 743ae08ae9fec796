#pragma once

// Local notifications: the application object's notification service for the whole run.

#include "framework/kernel/KernelServices.h"

namespace Vostrel::Publishing {

// Does nothing; activated at once.
class NullNotifications : public ILocalNotificationServices {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override;
};

} // namespace Vostrel::Publishing
