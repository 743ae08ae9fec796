#pragma once

// The asset preparation before the application starts. GameAssetHelperSample reads the resource
// configuration and loads every configured location and asset bundle by group (or the dress
// configuration through the asset control); each step runs once per process, and a failed read
// lets a later Init try again. GameAssetPreInitSample runs these steps as a pre-initialisation
// component of the first scene, with a progress bar: 0.1 once the configuration is read, up to
// 0.7 over the locations and up to 1 over the bundles. It reports Done(false) only when the
// configuration cannot be read; errors of the groups are shown on its info text.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/GameInitializer.h"
#include "studio/resources/LoadRequest.h"

#include <memory>
#include <string>

namespace Game {

class GameAssetHelperSample {
public:
    static GameAssetHelperSample& Instance();

    bool IsInited = false;
    bool IsDressConfigLoaded = false;

    Engine::Routine Init();
    std::shared_ptr<Quorvane::ResourceManagement::LoadRequest> LoadAllLocationsAsync();
    std::shared_ptr<Quorvane::ResourceManagement::LoadRequest> LoadAllAssetBundlesAsync();
    Engine::Routine LoadDressConfig();
};

class GameAssetPreInitSample : public Engine::Component, public Vostrel::IApplicationPreInit {
public:
    Vostrel::Event<bool>& Done() override { return m_done; }
    void Init() override;
    std::shared_ptr<Vostrel::ITask> GetInitializer(Vostrel::IServiceResolver& resolver) override;

    Engine::Routine InitAsync();
    Engine::Routine RunLoadRequest(std::shared_ptr<Quorvane::ResourceManagement::LoadRequest> request,
                                   float startProgress, float stepProgress);
    void UpdateLoadingProgress(float progress);
    void UpdateLoadingProgress(float progress, float start, float step);
    void AddLoadingInfo(const std::string& text);

    // Set in the scene.
    Engine::Ref<Engine::Image> _loadingBar;
    Engine::Ref<Engine::Text> _loadingInfo;

private:
    Vostrel::Event<bool> m_done;
};

} // namespace Game
