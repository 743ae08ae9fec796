/*
 * Gives each test its own data folder and engine, and fixes the order in which log capture and
 * runtime come and go.
 */
#include "tests/support/EngineTest.h"

#include <atomic>
#include <random>
#include <unistd.h>

namespace Testing {

TempFolder::TempFolder()
{
    static std::atomic<int> counter{0};
    std::random_device rd;
    m_path = std::filesystem::temp_directory_path() / ("house-test-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(counter++) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void EngineTest::StartRuntime()
{
    m_log = std::make_unique<Engine::LogCapture>();
    m_runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{m_data.Path() / "data", AssetsDir()});
}

void EngineTest::StopRuntime()
{
    // Runtime first, so the capture outlives its shutdown.
    m_runtime.reset();
    m_log.reset();
}

void EngineTest::Restart()
{
    // Reset before constructing, or both runtimes would briefly share the data folder.
    m_runtime.reset();
    m_runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{m_data.Path() / "data", AssetsDir()});
}

} // namespace Testing
