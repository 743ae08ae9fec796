#pragma once

// A fresh engine for each test: an empty temporary data folder, the repository's assets folder,
// a new runtime, and a capture of the console log. Frames are stepped at a fixed 60 fps.

#include "engine/core/Debug.h"
#include "engine/scene/Runtime.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace Testing {

// An empty folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

class EngineTest : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    void SetUp() override { StartRuntime(); }
    void TearDown() override { StopRuntime(); }

    void StartRuntime();
    void StopRuntime();
    // Ends the runtime and starts a new one on the same data folder, as a process restart would.
    void Restart();

    void Step(int frames = 1) { m_runtime->StepFrames(frames, FrameTime); }
    Engine::Runtime& Runtime() { return *m_runtime; }
    const std::filesystem::path& DataDir() const { return m_data.Path(); }
    Engine::LogCapture& Log() { return *m_log; }

private:
    TempFolder m_data;
    std::unique_ptr<Engine::LogCapture> m_log;
    std::unique_ptr<Engine::Runtime> m_runtime;
};

} // namespace Testing
