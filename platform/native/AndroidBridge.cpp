/*
 * Answers bridge calls from one process-wide state held in memory, so no Android API is reached.
 * Setters write scripted values into that state; the calls that stand for device features read
 * them back, and many also append what was asked to a log that an accessor exposes. The two calls
 * that take callbacks run them before returning, so a handler executes inside the call that
 * triggered it. A script must therefore be set before the call it should affect.
 */
#include "platform/native/AndroidBridge.h"

#include <map>
#include <set>

namespace Platform::Native {
namespace {

// The member initialisers are the defaults that Reset restores, so a new field with an initialiser
// here needs no extra code there.
struct State {
    std::string platformId = AndroidBridge::DefaultPlatformId;
    std::string deviceModel = AndroidBridge::DefaultDeviceModel;
    std::string deviceLanguage = AndroidBridge::DefaultDeviceLanguage;
    std::map<std::string, PermissionAnswer> answers;
    // One entry per single permission asked, including those split out of a joined request, while
    // permissionRequests keeps the joined text. Asking for "A;B" adds two entries here and one
    // there.
    std::vector<std::string> requested;
    std::vector<std::string> permissionRequests;
    bool currentActivity = true;
    bool studioPlugin = true;
    // Holds only the exceptions, so an unscripted class counts as makeable. installedApps works
    // the other way round: an unscripted package counts as not installed.
    std::set<std::string> unmakeableJavaClasses;
    std::set<std::string> installedApps;
    std::vector<std::string> opened;
    std::map<std::string, bool> rationales;
    // Empty means the alert is cancelled instead of a button being clicked.
    std::string alertAnswer;
    std::vector<AndroidBridge::Alert> alerts;
    int alertTheme = 0;
    bool textToSpeech = false;
    int sdkLevel = AndroidBridge::DefaultSdkLevel;
    std::string packageName = AndroidBridge::DefaultPackageName;
    std::vector<Intent> activities;

    bool gallerySaveAnswer = true;
    std::vector<AndroidBridge::GallerySave> gallerySaves;
    std::vector<std::string> toasts;
    bool online = true;
};

State& Current()
{
    // Built on the first call, so it is ready even when another static initialiser uses the
    // bridge.
    static State state;
    return state;
}

} // namespace

std::string AndroidBridge::PlatformId() { return Current().platformId; }
void AndroidBridge::SetPlatformId(std::string id) { Current().platformId = std::move(id); }
std::string AndroidBridge::DeviceModel() { return Current().deviceModel; }
void AndroidBridge::SetDeviceModel(std::string model) { Current().deviceModel = std::move(model); }
std::string AndroidBridge::DeviceLanguage() { return Current().deviceLanguage; }
void AndroidBridge::SetDeviceLanguage(std::string language) { Current().deviceLanguage = std::move(language); }

void AndroidBridge::SetPermissionAnswer(const std::string& permission, PermissionAnswer answer)
{
    Current().answers[permission] = answer;
}

bool AndroidBridge::HasPermission(const std::string& permission)
{
    // Looked up with find because operator[] would insert a missing permission with the enum's
    // zero value, which is Granted. Refused and Pending both give false here.
    auto found = Current().answers.find(permission);
    return found != Current().answers.end() && found->second == PermissionAnswer::Granted;
}

PermissionAnswer AndroidBridge::RequestPermission(const std::string& permission)
{
    // Recorded on every ask, so repeats add duplicates. Asking never changes the scripted answer.
    Current().requested.push_back(permission);
    auto found = Current().answers.find(permission);
    return found == Current().answers.end() ? PermissionAnswer::Refused : found->second;
}

// Refers to the live log: later requests show up in it and Reset empties it, so copy it to keep a
// snapshot.
const std::vector<std::string>& AndroidBridge::RequestedPermissions() { return Current().requested; }

void AndroidBridge::SetShowRationale(const std::string& permission, bool show)
{
    Current().rationales[permission] = show;
}

bool AndroidBridge::ShouldShowRationale(const std::string& permission)
{
    auto found = Current().rationales.find(permission);
    return found != Current().rationales.end() && found->second;
}

void AndroidBridge::SetAlertAnswer(std::string button) { Current().alertAnswer = std::move(button); }

void AndroidBridge::ShowAlert(Alert alert, const std::function<void(const std::string&)>& clicked,
                              const std::function<void()>& cancelled)
{
    // Recorded before any handler runs, so a handler that reads ShownAlerts or shows another alert
    // finds this one already in the log.
    Current().alerts.push_back(std::move(alert));
    // Copied: the handler may script the next answer.
    const std::string answer = Current().alertAnswer;
    // The answer is passed on without being matched against the alert's buttons, and it stays in
    // force for later alerts until it is replaced or Reset runs. When it is set but `clicked` is
    // empty, nothing is called; `cancelled` is not a fallback.
    if (!answer.empty()) {
        if (clicked)
            clicked(answer);
    } else if (cancelled) {
        cancelled();
    }
}

const std::vector<AndroidBridge::Alert>& AndroidBridge::ShownAlerts() { return Current().alerts; }
void AndroidBridge::SetAlertTheme(int theme) { Current().alertTheme = theme; }
int AndroidBridge::AlertTheme() { return Current().alertTheme; }
void AndroidBridge::InitTextToSpeech() { Current().textToSpeech = true; }
bool AndroidBridge::IsTextToSpeechReady() { return Current().textToSpeech; }

int AndroidBridge::SdkLevel() { return Current().sdkLevel; }
void AndroidBridge::SetSdkLevel(int level) { Current().sdkLevel = level; }

void AndroidBridge::OpenUrl(const std::string& url) { Current().opened.push_back(url); }

const std::vector<std::string>& AndroidBridge::OpenedUrls() { return Current().opened; }

std::string AndroidBridge::PackageName() { return Current().packageName; }
void AndroidBridge::SetPackageName(std::string name) { Current().packageName = std::move(name); }
void AndroidBridge::StartActivity(Intent intent) { Current().activities.push_back(std::move(intent)); }
const std::vector<Intent>& AndroidBridge::StartedActivities() { return Current().activities; }

bool AndroidBridge::SaveImageToGallery(const std::string& path, const std::string& title)
{
    // Recorded whatever the scripted answer is, so a save that reports failure still appears in
    // GallerySaves.
    Current().gallerySaves.push_back({path, title});
    return Current().gallerySaveAnswer;
}

void AndroidBridge::SetGallerySaveAnswer(bool succeeds) { Current().gallerySaveAnswer = succeeds; }

const std::vector<AndroidBridge::GallerySave>& AndroidBridge::GallerySaves() { return Current().gallerySaves; }

void AndroidBridge::ShowToast(const std::string& text, bool /*longDuration*/) { Current().toasts.push_back(text); }

const std::vector<std::string>& AndroidBridge::Toasts() { return Current().toasts; }

bool AndroidBridge::IsOnline() { return Current().online; }
void AndroidBridge::SetOnline(bool online) { Current().online = online; }

void AndroidBridge::RequestPermissions(const std::string& joinedPermissions,
                                       const std::function<void(const std::string&)>& results)
{
    Current().permissionRequests.push_back(joinedPermissions);
    std::string message;
    size_t start = 0;
    // For "A;B" (size 3) the names are cut at 0 to 1 and 2 to 3, then start becomes 4 and the loop
    // ends. The `<=` also admits an empty name after a trailing ";" and one for an empty input,
    // whose message is ";False".
    while (start <= joinedPermissions.size()) {
        size_t end = joinedPermissions.find(';', start);
        if (end == std::string::npos)
            end = joinedPermissions.size();
        const std::string name = joinedPermissions.substr(start, end - start);
        // Goes through RequestPermission so that each name also lands in the single-permission
        // log.
        const bool granted = RequestPermission(name) == PermissionAnswer::Granted;
        // The separator is left out only before the first entry. With A granted and B pending,
        // "A;B" gives "A;True;B;False".
        message += (message.empty() ? "" : ";") + name + (granted ? ";True" : ";False");
        start = end + 1;
    }
    // Called once, after every name has been asked, so the handler sees complete logs.
    if (results)
        results(message);
}

const std::vector<std::string>& AndroidBridge::PermissionRequests() { return Current().permissionRequests; }
bool AndroidBridge::HasCurrentActivity() { return Current().currentActivity; }
void AndroidBridge::SetHasCurrentActivity(bool has) { Current().currentActivity = has; }
bool AndroidBridge::CanMakeJavaObject(const std::string& className)
{
    return !Current().unmakeableJavaClasses.contains(className);
}
void AndroidBridge::SetJavaObjectMakeable(const std::string& className, bool makeable)
{
    if (makeable)
        Current().unmakeableJavaClasses.erase(className);
    else
        Current().unmakeableJavaClasses.insert(className);
}
bool AndroidBridge::HasStudioPlugin() { return Current().studioPlugin; }
void AndroidBridge::SetHasStudioPlugin(bool has) { Current().studioPlugin = has; }
bool AndroidBridge::IsAppInstalled(const std::string& packageName)
{
    return Current().installedApps.count(packageName) > 0;
}
void AndroidBridge::SetAppInstalled(const std::string& packageName, bool installed)
{
    if (installed)
        Current().installedApps.insert(packageName);
    else
        Current().installedApps.erase(packageName);
}

// Assigns over the same object, so references from the accessors still refer to the logs, now
// empty, but references to their elements are invalid.
void AndroidBridge::Reset() { Current() = State{}; }

} // namespace Platform::Native
