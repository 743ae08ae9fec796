#pragma once

// The social side's picture cache (friends' photos) is the game's remote image service: a
// picture asked for is fetched into the shared cache, or read from it.

#include "online/liveops/RemoteImageService.h"
#include "online/social/SocialCommands.h"
#include "platform/ioc/InjectionBinder.h"

#include <memory>
#include <string>

namespace Vostrel {

class SocialImageCache : public ISocialImageCache {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(remoteImageService); }
    void CacheImage(const std::string& url) override
    {
        if (remoteImageService)
            remoteImageService->getCachedWWW(url);
    }

    std::shared_ptr<RemoteImageService> remoteImageService;
};

} // namespace Vostrel
