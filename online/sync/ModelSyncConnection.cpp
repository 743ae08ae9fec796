#include "online/sync/ModelSyncService.h"

#include "engine/core/Application.h"
#include "framework/kernel/MirlSettingsData.h"

namespace Vostrel {

void ModelSyncService::Init() { m_initialised = true; }

Platform::Promise<> ModelSyncService::TryConnectToServer()
{
    const bool editorOffline = Engine::Application::IsEditor() && !MirlSettingsData::Instance().IsConnectionEnabled();
    if (!m_initialised || IsUploadScene() || editorOffline || m_syncType == SyncType::Off)
        return Platform::Promise<>::Resolved();
    return m_firstPlayerData;
}

} // namespace Vostrel
