/*
 * Fetches pictures by address and keeps downloads as files for later requests. LoadRemoteImage
 * turns an asset into an address, and getCachedWWW picks the file or the network, sends the
 * transfer and returns it at once. The doLoad routine then waits for that same transfer and
 * settles what happens to the cache file. Callers wait for the transfer themselves and pass it to
 * TextureOf for the picture.
 */
#include "online/liveops/RemoteImageService.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/ContentHash.h"
#include "engine/web/WebRequest.h"
#include "framework/core/DataPrimitve.h"
#include "framework/data/ApplicationConfiguration.h"
#include "framework/kernel/Logger.h"
#include "framework/kernel/RoutineRunner.h"
#include "online/sync/ServerProtocol.h"

namespace Vostrel {

void RemoteImageService::Init()
{
    // Cleared first, so a repeated Init without the key does not keep the earlier bucket.
    bucketId.clear();
    Data::DataElementPtr config = Data::ApplicationConfiguration("connection");
    if (config && !config->IsNull() && config->ContainsKey(configBucketId))
        bucketId = Data::ToText(config->Get(configBucketId));
}

ILogger& RemoteImageService::Logger() const { return logger ? *logger : *EngineLogger::Default(); }

std::string RemoteImageService::StorageUrl() const
{
    if (bucketId.empty()) {
        Logger().LogError(Tag, "Cannot fetch image from storage, bucket Id is not defined");
        return storageServer;
    }
    return storageServer + "/" + bucketId;
}

std::shared_ptr<Engine::WebRequest> RemoteImageService::LoadRemoteImage(const AssetData& assetData)
{
    std::string url;
    switch (assetData.assetType) {
    case AssetType::Image:
        url = assetData.value;
        break;
    case AssetType::ServerImage:
        url = StorageUrl() + "/" + assetData.value;
        break;
    // The address stays empty but still goes to getCachedWWW, so the caller gets a request object
    // here too, not null.
    default:
        Logger().LogError(Tag, "Attempting to loading remote image which is not of ServerImage type");
        break;
    }
    return getCachedWWW(url);
}

std::string RemoteImageService::CacheFilePath(std::string_view url)
{
    return Engine::Application::PersistentDataPath() + "/" + Engine::ContentHash::Sha256Hex(url);
}

bool RemoteImageService::IsFetchable(std::string_view url)
{
    return Server::IsAllowedServerAddress(url) && !Server::IsPlaceholderAddress(url);
}

std::shared_ptr<Engine::WebRequest> RemoteImageService::getCachedWWW(const std::string& url)
{
    const std::string filePath = CacheFilePath(url);
    std::shared_ptr<Engine::WebRequest> www;
    bool web = true;
    if (!IsFetchable(url)) {
        // Fails at once: an empty address is no address. Nothing is read or written.
        Logger().LogError(Tag, "refused picture address \"" + url +
                                   "\": only https, or http on 127.0.0.1, is fetched, from a reachable host");
        www = Engine::WebRequest::Get(std::string());
        www->SendWebRequest();
        return www;
    }
    if (Engine::Files::Exists(filePath)) {
        const std::string fileUrl = "file://" + filePath;
        Logger().Log("RemoteImageService - TRYING FROM CACHE " + url + "  file " + fileUrl);
        www = Engine::WebRequest::Get(fileUrl);
        // Tells doLoad that the bytes came from the cache: it then writes nothing, and deletes the
        // file if the read fails.
        web = false;
    } else {
        www = Engine::WebRequest::Get(url);
    }
    www->SendWebRequest();
    // The caller gets the transfer whether or not the routine runs; only the cache upkeep depends
    // on it. Until the file is written, a second request for the same address downloads again.
    if (routineRunner)
        routineRunner->StartCoroutine(doLoad(www, filePath, web));
    else
        Logger().LogError(Tag, "no routine runner: the picture of " + url + " is not cached");
    return www;
}

// The parameters are taken by value because the routine outlives getCachedWWW's locals; references
// would dangle after the wait.
Engine::Routine RemoteImageService::doLoad(std::shared_ptr<Engine::WebRequest> www, std::string filePath, bool web)
{
    // Only locals after the wait: the service may be gone by the time the transfer ends.
    std::shared_ptr<ILogger> log = logger ? logger : std::shared_ptr<ILogger>(EngineLogger::Default());
    std::shared_ptr<Engine::AsyncOperation> sending = www->SendWebRequest();
    co_yield sending;
    if (!www->Error().empty()) {
        // Dropping the unreadable file lets the next request go to the network; this one still
        // ends in its error. After a failed download there is nothing to drop.
        if (!web)
            Engine::Files::Delete(filePath);
        log->Log("RemoteImageService - WWW ERROR " + www->Error());
        co_return;
    }
    if (web) {
        // A body that is no picture (an empty answer, a network's sign-in page) would be served
        // from the cache for good; it is not kept, so the next request downloads again.
        if (!Engine::ImageCodec::Decode(www->Data())) {
            log->LogError(Tag, "the download of " + www->Url() + " is not a picture; it is not cached");
            co_return;
        }
        log->Log("RemoteImageService - SAVING DOWNLOAD  " + www->Url() + " to " + filePath);
        std::string failure;
        if (!Engine::Files::WriteAtomically(filePath, std::span<const uint8_t>(www->Data()), &failure)) {
            log->LogError(Tag, "cannot write the picture of " + www->Url() + ": " + failure);
            co_return;
        }
        log->Log("RemoteImageService - SAVING DONE  " + www->Url() + " to " + filePath);
    } else {
        log->Log("RemoteImageService - SUCCESS CACHE LOAD OF " + www->Url());
    }
}

std::shared_ptr<Engine::Texture2D> RemoteImageService::TextureOf(const Engine::WebRequest& www)
{
    // A transfer still under way also gives null, so null alone does not mean failure; ask again
    // once it is done.
    if (!www.IsDone() || www.Result() != Engine::WebRequestResult::Success)
        return nullptr;
    auto texture = std::make_shared<Engine::Texture2D>(2, 2);
    if (!texture->LoadImage(www.Data()))
        return nullptr;
    return texture;
}

} // namespace Vostrel
