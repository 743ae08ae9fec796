#pragma once

// Local notifications: the application object's notification service for the whole run. In this
// game nothing delivers them: the null service keeps what is scheduled, in order, and the scene
// component does the same through a null service of its own.

#include "engine/scene/Component.h"
#include "framework/kernel/KernelServices.h"

#include <memory>
#include <string>
#include <vector>

namespace Vostrel::Publishing {

class LocalGameNotification : public ILocalGameNotifiation {
public:
    LocalGameNotification(std::string title, std::string body, std::string image, DateTime time)
        : _body(std::move(body)), _title(std::move(title)), _image(std::move(image)), _time(time)
    {
    }
    const std::string& Title() const override { return _title; }
    const std::string& Body() const override { return _body; }
    const std::string& Image() const override { return _image; }
    const DateTime& Time() const override { return _time; }

private:
    std::string _body;
    std::string _title;
    std::string _image;
    DateTime _time;
};

// Keeps every scheduled notification and never fires one; activated at once.
class NullNotifications : public ILocalNotificationServices {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override;
    std::shared_ptr<ILocalGameNotifiation> Schedule(const std::string& title, const std::string& body,
                                                    const std::string& image, const DateTime& time) override;
    std::vector<std::shared_ptr<ILocalGameNotifiation>> Pending() const override;

private:
    std::vector<std::shared_ptr<LocalGameNotification>> _pending;
};

// The same operations on a scene object, forwarded to a null service of its own.
class KestroNotifications : public Engine::Component, public ILocalNotificationServices {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override;
    std::shared_ptr<ILocalGameNotifiation> Schedule(const std::string& title, const std::string& body,
                                                    const std::string& image, const DateTime& time) override
    {
        return _null.Schedule(title, body, image, time);
    }
    std::vector<std::shared_ptr<ILocalGameNotifiation>> Pending() const override { return _null.Pending(); }

private:
    NullNotifications _null;
};

} // namespace Vostrel::Publishing
