#pragma once

// Turns dress item ids into fresh scene objects. A request asks, by signal, for the items' assets
// to be loaded; when the answer for its request id comes back the loader instantiates every model
// of every item under its own object (named "<item id>_<index>"), applies the models' materials,
// lets the holders drop their assets, and hands the instances to the caller by item holder.
// Refused requests (no items, a repeated id) are answered at once with an empty map; every
// request is answered once unless cancelled. With the asset control the answer comes inside the
// requesting call.

#include "framework/kernel/GameView.h"
#include "studio/resources/WeppAssetControl.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Renderer;
class Material;
class SceneObject;
} // namespace Engine

namespace Quorvane {

// One worn item with its renderers.
class WeppDressItemModelSet {
public:
    explicit WeppDressItemModelSet(WeppDressItemHolder* itemHolder) : m_ItemHolder(itemHolder) {}
    WeppDressItemHolder* ItemHolder() const { return m_ItemHolder; }
    std::vector<Engine::Ref<Engine::Renderer>> ItemRenderers;

    bool IsActive() const { return m_IsActive; }
    // Shows or hides every renderer's object on a change.
    void SetIsActive(bool value);

private:
    WeppDressItemHolder* m_ItemHolder;
    bool m_IsActive = true;
};

using WeppDressItemInstances = std::map<WeppDressItemHolder*, std::vector<Engine::SceneObject*>>;

class WeppDressItemLoader : public Vostrel::GameView {
public:
    using FinishAction = std::function<void(const WeppDressItemInstances&)>;

    std::shared_ptr<WeppAssetRequestDressItemHolderSignal> dressRequestItemHolderSignal;
    std::shared_ptr<WeppAssetRequestDressItemHolderFinishSignal> dressRequestItemHolderFinishSignal;
    Engine::Ref<WeppAssetControl> dressHolderControl;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void ListenRequestFinish();
    void CancelListenRequestFinish();

    bool HasProcessingRequest() const { return !m_ProcessingRequestDic.empty(); }
    bool RequestIsProcessing(const std::string& requestId) const { return m_ProcessingRequestDic.contains(requestId); }
    static int NextAnonymousRequestId() { return ++_anonymousRequestId; }

    // The request id in use, or "" when the request was refused.
    std::string LoadItemDict(const std::vector<std::string>& itemIds, FinishAction finishAction,
                             const std::string& requestId = {});
    std::string LoadItemDict(const WeppDressItemHolderList& itemHolders, FinishAction finishAction,
                             const std::string& requestId = {});
    std::string LoadItemModelList(const std::string& itemId,
                                  std::function<void(const std::vector<Engine::SceneObject*>*)> finishAction,
                                  const std::string& requestId = {});
    std::string LoadItemModel(const std::string& itemId, std::function<void(Engine::SceneObject*)> finishAction,
                              const std::string& requestId = {});
    void CancelRequest(const std::string& requestId) { m_ProcessingRequestDic.erase(requestId); }

    // Every renderer of the instance's hierarchy gets the loaded materials of the model holder,
    // trimmed to its mesh's sub-mesh count when the holder asks; renderers the holder's target
    // names leave out are destroyed. Nothing changes on a model without loaded materials.
    static void LoadModelMaterials(Engine::SceneObject* instance, const WeppAssetModelHolder& modelHolder);
    static void UpdateRendererMaterials(Engine::Renderer& renderer,
                                        const std::vector<std::shared_ptr<Engine::Material>>& materials,
                                        bool trimMaterials);

private:
    void OnDressRequestItemFinish(WeppDressItemHolderList holders, std::string requestId);
    std::vector<Engine::SceneObject*> LoadItemModels(WeppDressItemHolder& holder);
    WeppAssetConfigHolder* Config() const;
    std::string LogPrefix() const;

    bool m_RequestFinishIsListening = false;
    std::map<std::string, FinishAction> m_ProcessingRequestDic;
    static inline int _anonymousRequestId = -1;
    Platform::Ioc::ScopedConnection m_finishConnection;
};

} // namespace Quorvane
