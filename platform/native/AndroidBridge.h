#pragma once

// A scriptable stand-in for the Android runtime as the game reaches it through the engine's bridge:
// the platform id, the device model, the device language, answers to permission requests and
// opening a web address. A static facade over one state: tests script the answers, and every
// request and opened address is recorded for them to read. Reset restores the defaults. Main
// thread only.

#include <string>
#include <vector>

namespace Platform::Native {

// Pending: the request shows the system dialog and the player has not answered yet.
enum class PermissionAnswer { Granted, Refused, Pending };

class AndroidBridge {
public:
    static constexpr const char* DefaultPlatformId = "android";
    static constexpr const char* DefaultDeviceModel = "Headless";
    static constexpr const char* DefaultDeviceLanguage = "en";

    static std::string PlatformId();
    static void SetPlatformId(std::string id);
    static std::string DeviceModel();
    static void SetDeviceModel(std::string model);
    // The device's language code ("en", "fr").
    static std::string DeviceLanguage();
    static void SetDeviceLanguage(std::string language);

    // The answer the device gives for `permission` from now on; an unscripted permission is refused.
    static void SetPermissionAnswer(const std::string& permission, PermissionAnswer answer);
    static bool HasPermission(const std::string& permission);
    // Asks for `permission`: the request is recorded and answered at once with the scripted answer
    // (Pending until a later script answers; the permission is held only once Granted).
    static PermissionAnswer RequestPermission(const std::string& permission);
    static const std::vector<std::string>& RequestedPermissions();

    // Records the address; nothing is opened.
    static void OpenUrl(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();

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

    static void Reset();
};

} // namespace Platform::Native
