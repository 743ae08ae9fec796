#pragma once

// Platform tests of the publishing layer.

#include "engine/core/Application.h"

namespace Vostrel::Publishing {

class ApplicationExtensions {
public:
    // True for the macOS and Windows desktop players, where no publisher SDK runs. The Linux player
    // this build is runs the plug-in layer without a device, on its editor implementation.
    static bool IsStandalone(Engine::RuntimePlatform platform)
    {
        return platform == Engine::RuntimePlatform::OSXPlayer || platform == Engine::RuntimePlatform::WindowsPlayer;
    }
};

} // namespace Vostrel::Publishing
