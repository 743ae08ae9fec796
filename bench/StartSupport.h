#pragma once

// The game's start as the benchmarks and their children step it: frames of a fixed length from the
// bootstrap scene until the cover page is active. It needs no benchmark library, so that a child
// program that only starts the game links what the game links.

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

#include <filesystem>
#include <string>

namespace BenchSupport {

inline constexpr float FrameTime = 1.0f / 60.0f;
// Bounds a start-up that hangs; the start-up reads files beside the frame loop, so its frames vary.
inline constexpr int FrameCap = 5000;

inline std::filesystem::path Assets() { return std::filesystem::path(HOUSE_SOURCE_DIR) / "assets"; }

inline bool SceneIsActive(const std::string& name)
{
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    return active && active->Name() == name;
}

// Steps a runtime with the bootstrap scene loaded until the cover page is active; the frames it
// took, or -1 when it did not open.
inline int StartToCoverPage(Engine::Runtime& runtime)
{
    Engine::SceneManager::LoadScene(0);
    int frames = 0;
    while (!SceneIsActive("CoverPage") && frames < FrameCap && !runtime.QuitRequested()) {
        runtime.Step(FrameTime);
        ++frames;
    }
    return SceneIsActive("CoverPage") ? frames : -1;
}

} // namespace BenchSupport
