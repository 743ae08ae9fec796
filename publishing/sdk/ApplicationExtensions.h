#pragma once

// Platform tests of the publishing layer.

#include "engine/core/Application.h"

namespace Vostrel::Publishing {

class ApplicationExtensions {
public:
    // True for the desktop players (macOS, Windows and the Linux player this build is), where no
    // publisher SDK runs.
    static bool IsStandalone(Engine::RuntimePlatform platform)
    {
        return platform == Engine::RuntimePlatform::OSXPlayer || platform == Engine::RuntimePlatform::WindowsPlayer ||
               platform == Engine::RuntimePlatform::LinuxPlayer;
    }
};

} // namespace Vostrel::Publishing
