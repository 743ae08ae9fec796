#include "online/sync/ModelSyncService.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Vostrel {

bool ModelSyncService::IsUploadScene()
{
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return Engine::Application::IsEditor() && scene && scene->Name().find("Upload") != std::string::npos;
}

namespace {
Engine::Routine Nothing() { co_return; }
} // namespace

Engine::Routine ModelSyncService::UploadWhenAllowed(std::function<Engine::Routine()> send)
{
    if (!IsUploadScene()) {
        Engine::Debug::LogError("Uploading is only allowed from upload scene & in kestro editor");
        co_return;
    }
    Engine::Routine sending = send();
    co_yield std::move(sending);
}

Engine::Routine ModelSyncService::SendUploadConfig(const std::string& tableName, const std::string& body)
{
    Engine::Debug::LogWarning("ModelSyncService: no game-server link; upload to " + tableName + " not sent (" +
                              std::to_string(body.size()) + " bytes)");
    return Nothing();
}

} // namespace Vostrel
