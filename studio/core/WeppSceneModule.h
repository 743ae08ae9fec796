#pragma once

// A scene module exists exactly while its scene is open and carries that scene's bindings; its
// record in the scene table names the engine scene, the module's class (a registered type name,
// empty for the plain base) and its template.

#include "studio/core/WeppIds.h"
#include "studio/core/WeppModuleBase.h"

#include <string>

namespace Quorvane {

class WeppGenericSceneBase;

struct WeppSceneModuleData {
    WeppSceneModuleData(Game::WeppSceneID id, std::string name, std::string type = {}, std::string path = {})
        : sceneId(id), sceneName(std::move(name)), moduleType(std::move(type)), moduleAssetPath(std::move(path))
    {
    }

    Game::WeppSceneID sceneId;
    std::string sceneName;
    std::string moduleType;
    std::string moduleAssetPath;
    // The scene switch waits for the scene to report its set-up done.
    bool waitInit = false;
};

class WeppSceneModuleBase : public WeppModuleBase {
public:
    // The scene's controller, set when it registers; null before that or once it is gone.
    WeppGenericSceneBase* SceneManager() const;
    void SetSceneManager(WeppGenericSceneBase* sceneManager);
    const WeppSceneModuleData* Data() const { return m_hasData ? &m_Data : nullptr; }
    void SetData(const WeppSceneModuleData& data)
    {
        m_Data = data;
        m_hasData = true;
    }

private:
    Engine::Ref<Engine::Component> m_SceneManager;
    WeppSceneModuleData m_Data{Game::WeppSceneID::None, {}};
    bool m_hasData = false;
};

} // namespace Quorvane
