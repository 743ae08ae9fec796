#pragma once

// A scriptable stand-in for the Android runtime as the game reaches it through the engine's bridge:
// the platform id, the device model, the device language, answers to permission requests, native
// alerts, the SDK level, opening a web address and starting an activity from an intent. A static
// facade over one state: tests script the answers, and every request, alert, intent and opened
// address is recorded for them to read. Reset restores the defaults. Main thread only.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Native {

// Pending: the request shows the system dialog and the player has not answered yet.
enum class PermissionAnswer { Granted, Refused, Pending };

// An intent as the game builds it: an action name and a data address.
struct Intent {
    std::string action;
    std::string data;
    friend bool operator==(const Intent&, const Intent&) = default;
};

class AndroidBridge {
public:
    static constexpr const char* DefaultPlatformId = "android";
    static constexpr const char* DefaultDeviceModel = "Headless";
    static constexpr const char* DefaultDeviceLanguage = "en";

    static std::string PlatformId();
    static void SetPlatformId(std::string id);
    static std::string DeviceModel();
    static void SetDeviceModel(std::string model);
    // The device's language as the native "getCurrentLanguage" call answers it: the language code
    // and, for Chinese, "_" and the region ("en", "fr", "zh_CN", "zh_HK").
    static std::string DeviceLanguage();
    static void SetDeviceLanguage(std::string language);

    // The answer the device gives for `permission` from now on; an unscripted permission is refused.
    static void SetPermissionAnswer(const std::string& permission, PermissionAnswer answer);
    static bool HasPermission(const std::string& permission);
    // Asks for `permission`: the request is recorded and answered at once with the scripted answer
    // (Pending until a later script answers; the permission is held only once Granted).
    static PermissionAnswer RequestPermission(const std::string& permission);
    static const std::vector<std::string>& RequestedPermissions();
    // The permissions package's request of several permissions at once, joined by ";": the text is
    // recorded, each permission is asked as above, and the results message ("name;True;name;False",
    // Pending counting as not granted) is handed to `results` at once.
    static void RequestPermissions(const std::string& joinedPermissions,
                                   const std::function<void(const std::string&)>& results);
    static const std::vector<std::string>& PermissionRequests();
    // Whether the engine's Android player has a current activity (true unless set).
    static bool HasCurrentActivity();
    static void SetHasCurrentActivity(bool has);
    // Whether a Java class (or a proxy of a Java interface) of that name can be made (true unless set).
    static bool CanMakeJavaObject(const std::string& className);
    static void SetJavaObjectMakeable(const std::string& className, bool makeable);
    // The studio's own Android plug-in: whether its class is reachable (true unless set) and the
    // packages it reports installed (none unless set).
    static bool HasStudioPlugin();
    static void SetHasStudioPlugin(bool has);
    static bool IsAppInstalled(const std::string& packageName);
    static void SetAppInstalled(const std::string& packageName, bool installed);
    // Whether the system asks to explain `permission` before requesting it (unscripted: no).
    static void SetShowRationale(const std::string& permission, bool show);
    static bool ShouldShowRationale(const std::string& permission);

    // A native alert with one or two buttons. It is recorded and answered at once: `clicked` with
    // the scripted button's text, or `cancelled` when the script names no button (the default).
    struct Alert {
        std::string title, message;
        std::vector<std::string> buttons;
    };
    static void SetAlertAnswer(std::string button);
    static void ShowAlert(Alert alert, const std::function<void(const std::string&)>& clicked,
                          const std::function<void()>& cancelled);
    static const std::vector<Alert>& ShownAlerts();
    static void SetAlertTheme(int theme);
    static int AlertTheme();
    static void InitTextToSpeech();
    static bool IsTextToSpeechReady();

    // The Android SDK level ("android.os.Build$VERSION" SDK_INT).
    static constexpr int DefaultSdkLevel = 30;
    static int SdkLevel();
    static void SetSdkLevel(int level);

    // Records the address; nothing is opened.
    static void OpenUrl(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();

    // The value of Settings.ACTION_APPLICATION_DETAILS_SETTINGS.
    static constexpr const char* ActionApplicationDetailsSettings = "android.settings.APPLICATION_DETAILS_SETTINGS";
    static constexpr const char* DefaultPackageName = "com.headless.game";
    // The current activity's package name.
    static std::string PackageName();
    static void SetPackageName(std::string name);
    // Records the intent; nothing is started.
    static void StartActivity(Intent intent);
    static const std::vector<Intent>& StartedActivities();
    // The utility plug-in's gallery save: the file and its title are recorded, and the scripted
    // answer (true unless set) is returned; nothing is copied.
    static bool SaveImageToGallery(const std::string& path, const std::string& title);
    static void SetGallerySaveAnswer(bool succeeds);
    struct GallerySave {
        std::string path;
        std::string title;
    };
    static const std::vector<GallerySave>& GallerySaves();
    // The utility plug-in's toast: recorded, nothing is shown.
    static void ShowToast(const std::string& text, bool longDuration);
    static const std::vector<std::string>& Toasts();
    // Whether the device has a network connection (true unless set).
    static bool IsOnline();
    static void SetOnline(bool online);

    static void Reset();
};

} // namespace Platform::Native
