#include "framework/core/AssetUtils.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/scene/TypeRegistry.h"

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<StringListAsset, Engine::SettingsAsset> s_type("StringListAsset", [](auto& type) {
    type.Field("strings", &StringListAsset::strings);
});

} // namespace

bool AssetUtils::CopyStreamingAssetsFile(std::string_view streamingAssetsfileRelativePath,
                                         std::string_view destinationFilePath)
{
    try {
        const std::string source =
            Engine::Files::Combine(Engine::Application::StreamingAssetsPath(), std::string(streamingAssetsfileRelativePath));
        if (source.find("jar:file") != std::string::npos || source.find("://") != std::string::npos) {
            Engine::Debug::Log("trying to read file: " + source);
            // FIXME: read packaged and remote files through the engine's web request (polled for
            // at most 8 seconds) once the engine offers one; until then they cannot be copied.
            Engine::Debug::LogWarning("packaged file " + source + " cannot be read on this platform");
            return false;
        }
        if (!Engine::Files::Exists(source))
            return false;
        std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadAllBytes(source);
        if (!bytes)
            return false;
        return Engine::Files::WriteAllBytes(std::string(destinationFilePath), *bytes);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e, "CopyStreamingAssetsFile");
        return false;
    } catch (...) {
        Engine::Debug::LogError("CopyStreamingAssetsFile: " + Engine::Debug::DescribeCurrentException());
        return false;
    }
}

} // namespace Vostrel
