#pragma once

// Pictures from the network with a copy of each kept in the persistent data folder, so that a
// later request for the same address is read from the file. A picture is named by a full address
// or by a path inside the game's storage bucket. The copy of an address is the file named by the
// hex SHA-256 of the whole address, written through a temporary file renamed into place, and only
// for a download that reads as a picture; there is no index and no expiry. Only https addresses, or http on 127.0.0.1,
// are fetched: any other scheme, a "file://" address from outside data included, and a placeholder host fail at once.

#include "engine/routine/Routine.h"
#include "framework/data/SharedRecords.h"
#include "framework/kernel/Logger.h"
#include "framework/kernel/MirlSettingsData.h"
#include "framework/kernel/RoutineRunner.h"
#include "platform/ioc/InjectionBinder.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class WebRequest;
class Texture2D;
} // namespace Engine

namespace Vostrel {

class RemoteImageService {
public:
    static constexpr const char* Tag = "RemoteImageService";
    static constexpr const char* configBucketId = "storageBucketId";

    void DeclareInjections(Platform::Ioc::Injections& in) { in(routineRunner)(logger); }
    void PostConstruct() { Init(); }
    // Reads the bucket name from the "connection" configuration.
    void Init();
    // The same with the bucket given instead of read (empty: none).
    void Init(std::string bucket) { bucketId = std::move(bucket); }

    // The storage server's base address and the bucket; the base alone, with an error line, when
    // no bucket is configured.
    std::string StorageUrl() const;
    std::shared_ptr<Engine::WebRequest> LoadRemoteImage(const AssetData& assetData);
    // The transfer of the picture, already sent: from the cache file when there is one, else from
    // the address. Its finishing routine runs on the routine runner.
    std::shared_ptr<Engine::WebRequest> getCachedWWW(const std::string& url);
    // Waits for the transfer, then writes the cache file after a download or drops a cache file
    // that could not be read.
    Engine::Routine doLoad(std::shared_ptr<Engine::WebRequest> www, std::string filePath, bool web);

    // The cache file of an address: the persistent data folder and the address's digest.
    static std::string CacheFilePath(std::string_view url);
    // Whether an address may be fetched: https, or http on 127.0.0.1, and not a placeholder host.
    static bool IsFetchable(std::string_view url);
    // The picture of a finished transfer; null when it failed or is not an image.
    static std::shared_ptr<Engine::Texture2D> TextureOf(const Engine::WebRequest& www);

    // The storage server's base address, without a trailing "/". Tests point it at a loopback
    // server; the built-in one reaches nothing.
    std::string storageServer = MirlConstants::StorageServer;
    std::string bucketId;

    // Injected.
    std::shared_ptr<IRoutineRunner> routineRunner;
    std::shared_ptr<ILogger> logger;

private:
    ILogger& Logger() const;
};

} // namespace Vostrel
