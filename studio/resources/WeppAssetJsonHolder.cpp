#include "studio/resources/WeppAssetJsonHolder.h"

#include "engine/core/Files.h"
#include "studio/resources/ResourceConfig.h"

#include <filesystem>

namespace Quorvane::detail {

bool IsContainedDocumentPath(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.front() == '\\' || std::filesystem::path(path).is_absolute())
        return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == "..")
            return false;
    return path.find("..\\") == std::string::npos;
}

std::string JoinDocumentPath(const std::string& rootDirectory, const std::string& path)
{
    return ResourceManagement::ResourceSettings::Join(rootDirectory, path);
}

std::optional<std::string> ReadDocumentFile(const std::string& fullPath)
{
    if (!Engine::Files::Exists(fullPath))
        return std::nullopt;
    return Engine::Files::ReadAllText(fullPath);
}

bool SaveToJsonFile(const std::string& text, const std::string& fullPath, const std::string& className)
{
    if (text.empty()) {
        Engine::Debug::LogError("WeppData->SaveToJsonFile: object [" + fullPath + "<" + className +
                                ">] convert to json failed!");
        return false;
    }
    if (Engine::Files::Exists(fullPath))
        Engine::Files::Delete(fullPath);
    const auto folder = std::filesystem::path(fullPath).parent_path();
    if (!folder.empty() && !Engine::Files::DirectoryExists(folder))
        Engine::Files::CreateDirectories(folder);
    return Engine::Files::WriteAllText(fullPath, text);
}

} // namespace Quorvane::detail
