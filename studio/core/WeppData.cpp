/*
 * Whole-file reading and replace-by-rename writing, on which the JSON templates of the header
 * rest.
 */
#include "studio/core/WeppData.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Quorvane {

std::optional<std::string> WeppData::ReadFile(const std::string& fullPath)
{
    // An empty file gives an empty string; only a file that cannot be opened gives nullopt.
    std::ifstream in(fullPath, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WeppData::WriteFileAtomically(const std::string& fullPath, const std::string& text)
{
    namespace fs = std::filesystem;
    const fs::path target(fullPath);
    std::error_code ec;
    // A failure to make the folders is not reported here; it shows up as a failed open below.
    if (target.has_parent_path() && !fs::exists(target.parent_path(), ec))
        fs::create_directories(target.parent_path(), ec);
    fs::path temporary = target;
    temporary += ".tmp";
    {
        // The inner scope closes the stream before the rename, and the flush brings buffered write
        // errors out before the test.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            Engine::Debug::LogError("WeppData->SaveToJsonFile: can NOT write [" + fullPath + "]");
            fs::remove(temporary, ec);
            return false;
        }
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        Engine::Debug::LogError("WeppData->SaveToJsonFile: can NOT write [" + fullPath + "]: " + ec.message());
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace Quorvane
