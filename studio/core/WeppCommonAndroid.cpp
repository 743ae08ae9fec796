/*
 * Both queries go through HasPlugin, which remembers the outcome of a single look-up, so the
 * bridge is asked for data only after a positive answer.
 */
#include "studio/core/WeppCommonAndroid.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "platform/native/AndroidBridge.h"

#include <optional>

namespace Quorvane {

using Platform::Native::AndroidBridge;

namespace {

// Three states: empty means not looked up yet, which is what Reset restores; false is a remembered
// failure, so the error is logged once.
std::optional<bool>& PluginFound()
{
    static std::optional<bool> found;
    return found;
}

} // namespace

bool WeppCommonAndroid::HasPlugin()
{
    // Tested before the cache, so other platforms neither look up nor log anything.
    if (Engine::Application::Platform() != Engine::RuntimePlatform::Android)
        return false;
    std::optional<bool>& found = PluginFound();
    if (!found) {
        found = AndroidBridge::HasStudioPlugin();
        if (!*found)
            Engine::Debug::LogError(std::string("WeppCommonAndroid: the plug-in class ") + PluginClass +
                                    " cannot be reached; the defaults answer");
    }
    return *found;
}

std::string WeppCommonAndroid::GetCurrentLanguage()
{
    return HasPlugin() ? AndroidBridge::DeviceLanguage() : DefaultLanguage;
}

bool WeppCommonAndroid::IsAppInstalled(const std::string& pAppPackageName)
{
    return HasPlugin() && AndroidBridge::IsAppInstalled(pAppPackageName);
}

void WeppCommonAndroid::Reset() { PluginFound().reset(); }

} // namespace Quorvane
