#pragma once

// Starts a sync of the outdated models with the game server.

namespace Vostrel {

class ISyncService {
public:
    virtual ~ISyncService() = default;
    virtual void SyncData() = 0;
};

} // namespace Vostrel
