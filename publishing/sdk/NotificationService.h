#pragma once

// Notifications of the publisher's SDK, started by the start chain; nothing in the game schedules
// one. The notification record and its signals serve the notification services.

#include "framework/kernel/ServiceResolver.h"
#include "platform/ioc/Signal.h"

#include <map>
#include <string>
#include <vector>

namespace Vostrel::Publishing {

struct NotificationData {
    std::string title;
    std::string text;
    int id = 0;
    std::map<std::string, std::string> userData;
};
class NotificationClickedSignal : public Platform::Ioc::Signal<NotificationData> {};
class NotificationsReceivedSignal : public Platform::Ioc::Signal<std::vector<NotificationData>> {};

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual bool IsInitialised() const = 0;
    // Starts the service; the answer is not used by the start chain.
    virtual bool Initialize() = 0;
    virtual void PostNotification(const std::string& title, const std::string& text, int id,
                                  const std::string& notificationProfile) = 0;
    virtual void ScheduleNotification(const std::string& triggerDateTime, const std::string& title,
                                      const std::string& text, int id, const std::string& notificationProfile) = 0;
    virtual void ScheduleNotificationRepeating(const std::string& firstTriggerDateTime, int intervalSeconds,
                                               const std::string& title, const std::string& text, int id,
                                               const std::string& notificationProfile) = 0;
    virtual bool NotificationsEnabled() const = 0;
    virtual void SetNotificationsEnabled(bool enabled) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void HideNotification(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void HideAllNotifications() = 0;
    virtual int GetBadge() const = 0;
    virtual void SetBadge(int badge) = 0;
};

// Base of the null services: initialised at once.
class NullService : public virtual IService {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override;
};

// Writes one console line per call; notifications count as enabled until switched off.
class NullNotificationService : public NullService, public INotificationService {
public:
    bool IsInitialised() const override { return true; }
    bool Initialize() override;
    void PostNotification(const std::string&, const std::string&, int, const std::string&) override;
    void ScheduleNotification(const std::string&, const std::string&, const std::string&, int,
                              const std::string&) override;
    void ScheduleNotificationRepeating(const std::string&, int, const std::string&, const std::string&, int,
                                       const std::string&) override;
    bool NotificationsEnabled() const override { return notificationsEnabled; }
    void SetNotificationsEnabled(bool enabled) override { notificationsEnabled = enabled; }
    void CancelNotification(int id) override;
    void HideNotification(int id) override;
    void CancelAllNotifications() override;
    void HideAllNotifications() override;
    int GetBadge() const override { return 0; }
    void SetBadge(int) override {}

    bool notificationsEnabled = true;
};

} // namespace Vostrel::Publishing
