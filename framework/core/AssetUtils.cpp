/*
 * Copies a shipped file by one of two routes, picked from the look of its path: a WebRequest
 * polled on the calling thread, or a plain disk read. Both hold the whole file in memory before
 * writing, so a failed read leaves the destination untouched. Static initialisation also registers
 * StringListAsset and its strings field.
 */
#include "framework/core/AssetUtils.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/web/WebRequest.h"

#include <chrono>
#include <thread>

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
        const std::string source = Engine::Files::Combine(Engine::Application::StreamingAssetsPath(),
                                                          std::string(streamingAssetsfileRelativePath));
        // A path such as /data/list.txt holds neither marker and takes the disk route below.
        if (source.find("jar:file") != std::string::npos || source.find("://") != std::string::npos) {
            // Inside the application package or behind an address: downloaded, blocking this
            // thread for at most 8 seconds.
            auto request = Engine::WebRequest::Get(source);
            request->SendWebRequest();
            Engine::Debug::Log("trying to read file: " + source);
            const auto start = std::chrono::steady_clock::now();
            while (true) {
                // The loop occupies the thread, so it cannot count on the once-a-frame hook to
                // take over the finished transfer.
                request->Poll();
                if (request->IsDone())
                    break;
                // Tested after IsDone, so an answer taken over by the last poll still counts even
                // at 8 seconds.
                if (std::chrono::steady_clock::now() - start >= std::chrono::seconds(8))
                    return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // Also catches a status of 400 or more, whose kept body would otherwise be written out
            // as the file.
            if (!request->Error().empty())
                return false;
            return Engine::Files::WriteAllBytes(std::string(destinationFilePath), request->Data());
        }
        if (!Engine::Files::Exists(source))
            return false;
        std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadAllBytes(source);
        // Tests the optional, not the vector: an empty vector would still be written, as an empty
        // file.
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
