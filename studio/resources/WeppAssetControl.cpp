#include "studio/resources/WeppAssetControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/ioc/InjectionBinder.h"

namespace Quorvane {

namespace {
const Engine::TypeRegistrar<WeppAssetControl, Engine::Component> s_type("WeppAssetControl");
} // namespace

void WeppAssetControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(dressLoadConfigHolderSignal)(dressLoadConfigHolderFinishSignal)(dressRequestItemHolderSignal)(dressRequestItemHolderFinishSignal);
}

void WeppAssetControl::AddListeners()
{
    GameView::AddListeners();
    if (dressLoadConfigHolderSignal)
        m_loadConnection = dressLoadConfigHolderSignal->AddListener(this, &WeppAssetControl::OnLoadConfig);
    if (dressRequestItemHolderSignal)
        m_requestConnection = dressRequestItemHolderSignal->AddListener(this, &WeppAssetControl::OnRequestItemHolder);
}

void WeppAssetControl::RemoveListeners()
{
    m_loadConnection.Disconnect();
    m_requestConnection.Disconnect();
    GameView::RemoveListeners();
}

std::string WeppAssetControl::LogPrefix() const
{
    const auto* object = GetSceneObject();
    return "[" + (object ? object->Name() : std::string()) + "<" + Platform::Ioc::SimpleTypeName(typeid(*this)) +
           ">]->";
}

void WeppAssetControl::LoadConfigData(const std::string& path)
{
    if (m_ConfigIsReady) {
        OnConfigHolderLoadFinish(true);
        return;
    }
    OnConfigHolderLoadFinish(LoadConfigHolder(path));
}

bool WeppAssetControl::LoadConfigHolder(const std::string& path)
{
    const std::string configPath = path.empty() ? DEFAULT_CONFIG_FILE_PATH : path;
    m_ConfigHolder.reset();
    auto text = ResourceManagement::ResourceManager::Load<Engine::TextAsset>(configPath);
    if (!text) {
        Engine::Debug::LogError("GLOBAL CONFIG LOAD FAILED: config data NOT exists in path: [" + configPath + "].");
        return false;
    }
    auto holder = std::make_shared<WeppAssetConfigHolder>();
    if (!Platform::Json::FromJson(text->Text(), *holder)) {
        Engine::Debug::LogError("GLOBAL CONFIG LOAD FAILED: config data parse failed!");
        return false;
    }
    m_ConfigHolder = std::move(holder);
    return true;
}

void WeppAssetControl::OnConfigHolderLoadFinish(bool success)
{
    if (m_ConfigHolder) {
        m_ConfigHolder->LoadAsset();
        // A tree that does not link (a missing document, a repeated id) is dropped, so that a
        // later request reads the configuration again.
        if (!m_ConfigHolder->LinkParent(nullptr)) {
            success = false;
            m_ConfigHolder.reset();
        }
    }
    success = success && m_ConfigHolder;
    if (!success)
        Engine::Debug::LogError(LogPrefix() + "OnConfigHolderLoadFinish: FAILED !");
    m_ConfigIsReady = success;
    if (dressLoadConfigHolderFinishSignal)
        dressLoadConfigHolderFinishSignal->Dispatch(success);
}

void WeppAssetControl::LoadItemHolderAssets(const WeppDressItemHolderList& holders, const std::string& requestId)
{
    for (auto* holder : holders)
        if (holder)
            holder->LoadAsset();
    if (dressRequestItemHolderFinishSignal)
        dressRequestItemHolderFinishSignal->Dispatch(holders, requestId);
}

} // namespace Quorvane
