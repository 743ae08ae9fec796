#include "framework/scenes/BackButtonService.h"
#include "framework/scenes/KestroAssetManager.h"
#include "framework/scenes/KestroSceneManager.h"
#include "framework/scenes/NullServices.h"
#include "framework/scenes/ObjectPool.h"

#include "engine/core/Debug.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/kernel/ServiceDefaults.h"

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<KestroSceneManager, ISceneManager, IService> s_sceneManager("KestroSceneManager");
const Engine::TypeRegistrar<KestroAssetManager, IAssetManager, IService> s_assetManager("KestroAssetManager");
const Engine::TypeRegistrar<NullGeneralDialogService, IGeneralDialogService, IService> s_dialogs(
    "NullGeneralDialogService");
const Engine::TypeRegistrar<NullBackButtonService, IBackButtonService, IService> s_nullBack("NullBackButtonService");
const Engine::TypeRegistrar<NullModalityManager, IModalityManager, IService> s_modality("NullModalityManager");
const Engine::TypeRegistrar<BackButtonService, Engine::Component, IBackButtonService, IService> s_back(
    "BackButtonService");
const Engine::TypeRegistrar<ObjectPool, Engine::Component> s_pool("ObjectPool");

const bool s_defaults = [] {
    ServiceDefaults::Register<KestroSceneManager>(
        "KestroSceneManager", [](ICoroutineFactory&) { return std::make_shared<KestroSceneManager>(); });
    ServiceDefaults::Register<KestroAssetManager>("KestroAssetManager", [](ICoroutineFactory& routines) {
        return std::make_shared<KestroAssetManager>(&routines);
    });
    ServiceDefaults::Register<NullBackButtonService>(
        "NullBackButtonService", [](ICoroutineFactory&) { return std::make_shared<NullBackButtonService>(); });
    ServiceDefaults::Register<NullGeneralDialogService>(
        "NullGeneralDialogService", [](ICoroutineFactory&) { return std::make_shared<NullGeneralDialogService>(); });
    ServiceDefaults::Register<NullModalityManager>(
        "NullModalityManager", [](ICoroutineFactory&) { return std::make_shared<NullModalityManager>(); });
    return true;
}();

} // namespace

KestroSceneManager::KestroSceneManager() = default;

KestroSceneManager::~KestroSceneManager()
{
    if (m_listener && Engine::Runtime::Exists())
        Engine::Runtime::Current().RemoveSceneLoadedListener(m_listener);
}

void KestroSceneManager::SwitchScene(const std::string& sceneName)
{
    if (Engine::SceneManager::BuildIndexOf(sceneName) < 0 && sceneName != "Empty") {
        Engine::Debug::LogError("KestroSceneManager: no scene " + sceneName + " in the build; staying where we are");
        return;
    }
    if (!m_listener && Engine::Runtime::Exists())
        m_listener = Engine::Runtime::Current().AddSceneLoadedListener([this](Engine::Scene& scene, bool) {
            if (scene.Name() != m_pending)
                return;
            m_pending.clear();
            std::string name = scene.Name();
            m_loaded.Fire(name);
        });
    m_pending = sceneName;
    m_loadStarted.Fire(sceneName);
    Engine::SceneManager::LoadScene(sceneName);
}

} // namespace Vostrel

namespace Vostrel {

std::shared_ptr<IModalHandle> NullModalityManager::Add(std::shared_ptr<IModalHandle> handle, bool isOverriding,
                                                      bool isStacking)
{
    Engine::Debug::Log("NullModalityManager: not showing " + (handle ? handle->ToString() : std::string("null")) +
                       (isOverriding ? ", overriding" : "") + (isStacking ? ", stacking" : ""));
    return handle;
}

} // namespace Vostrel
