/*
 * Keeps one scratch folder and one log capture for the whole process, both as function-local
 * statics built on first use.
 */
#include "fuzz/FuzzSupport.h"

#include <memory>
#include <random>
#include <string>
#include <unistd.h>

namespace Fuzz {
namespace {

struct Scratch {
    Scratch()
    {
        std::random_device random;
        // The process id and a random number keep fuzzers running side by side in separate
        // folders.
        path = std::filesystem::temp_directory_path() /
               ("house-fuzz-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(path);
    }
    ~Scratch()
    {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::filesystem::path path;
};

Engine::LogCapture& Capture()
{
    static Engine::LogCapture capture;
    return capture;
}

// Quiet from the first input on, not only from the first Forget.
const bool s_quietFromTheStart = (Capture(), true);

} // namespace

const std::filesystem::path& ScratchFolder()
{
    static Scratch scratch;
    return scratch.path;
}

void QuietLog::Forget() { Capture().Clear(); }

} // namespace Fuzz
