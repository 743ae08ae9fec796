#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/core/EnumerableAction.h"
#include "publishing/sdk/AppInfo.h"
#include "publishing/sdk/NotificationService.h"
#include "publishing/sdk/RateUsService.h"
#include "publishing/sdk/ShareService.h"

namespace Vostrel::Publishing {

using Engine::Debug::Log;

// Wraps an empty action in a task, so the null services go through start-up like real ones. The
// resolver must be able to supply a task factory, because it is used at once.
std::shared_ptr<ITask> NullService::GetInitializer(IServiceResolver& resolver)
{
    return resolver.TaskFactory()->FromEnumerableAction(&EnumerableAction::NullAction);
}

bool NullNotificationService::Initialize()
{
    // Only logs; IsInitialised is already true before this call.
    Log("Init Notification Service");
    return true;
}

void NullNotificationService::PostNotification(const std::string&, const std::string&, int, const std::string&)
{
    Log("post Notification");
}

void NullNotificationService::ScheduleNotification(const std::string&, const std::string&, const std::string&, int,
                                                   const std::string&)
{
    // Nothing is queued and notificationsEnabled is not consulted, so the line appears even when
    // notifications are switched off.
    Log("schedule Notification");
}

void NullNotificationService::ScheduleNotificationRepeating(const std::string&, int, const std::string&,
                                                            const std::string&, int, const std::string&)
{
    Log("schedule repeating Notification");
}

// The id is only printed, never looked up, so any value is accepted.
void NullNotificationService::CancelNotification(int id) { Log("cancel Notification id: " + std::to_string(id)); }

void NullNotificationService::HideNotification(int id) { Log("hide Notification id: " + std::to_string(id)); }

void NullNotificationService::CancelAllNotifications() { Log("cancel all Notifications"); }

void NullNotificationService::HideAllNotifications() { Log("hide all Notifications"); }

// False here and in the next two methods tells the caller that no rating dialog is due.
bool NullRateUsService::SmallSatisfactionPointReached()
{
    Log("NullRateUsService : SmallSatisfactionPointReached");
    return false;
}

bool NullRateUsService::LargeSatisfactionPointReached()
{
    Log("NullRateUsService : LargeSatisfactionPointReached");
    return false;
}

bool NullRateUsService::ShouldShowRateUs()
{
    Log("NullRateUsService : ShouldShowRateUs");
    return false;
}

void NullRateUsService::Init() {}

// True agrees with the false from ShouldShowRateUs: whichever of the two a caller asks, the answer
// is not to prompt.
bool NullRateUsService::NeverShow() { return true; }

// The argument is ignored and no state is kept, so activating the service does not change its
// later answers.
void NullRateUsService::SetActive(bool) { Log("NullRateUsService : SetActive"); }

void NullRateUsService::Show(bool) { Log("NullRateUsService : Show"); }

void NullRateUsService::DialogResultEvent(int, bool, bool) { Log("Obsolete function call"); }

void NullShareServiceProvider::Init() { Log("NullShareServiceProvider - Initialisaion complete"); }

void NullShareServiceProvider::ShareWithImage(const std::string&, const std::string&, const std::string&,
                                              const std::string&)
{
    Log("NullShareServiceProvider - Sharing an image");
}

void ShareService::Init() { Log("ShareService : Init"); }

// Shares nothing and ignores its arguments. Unlike the null provider it logs an error, so
// remaining callers stand out in the log.
void ShareService::ShareWithImage(const std::string&, const std::string&, const std::string&, const std::string&)
{
    Engine::Debug::LogError(
        "ShareWithImage is deprecated. Please use ShareVideo, ShareImage or ShareLink according to your need.");
}

std::string AppInfoService::ApplicationId() const { return Engine::Application::Identifier(); }

// Returns the same engine value as ApplicationId, so the two cannot differ.
std::string AppInfoService::BundleIdentifier() const { return Engine::Application::Identifier(); }

std::string AppInfoService::BundleVersion() const { return Engine::Application::Version(); }

} // namespace Vostrel::Publishing
