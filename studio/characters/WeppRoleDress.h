#pragma once

// The dress of a character. It loads the role's skeleton, binds every skinned renderer of every
// dress item to that skeleton by bone name, and puts items on and takes them off by id under the
// rules of the dress data; the worn set is saved under the character's dress key when the
// character records its dress. Listeners hear of every renderer that comes or goes.
//
// Layout: the skeleton model (named "<bone item id>_0") under the character's object, every worn
// renderer a direct child of the skeleton root on its layer; dress objects under the character.
// Only one change runs at a time: a change asked while `DressIsLoading` is dropped, and its end
// action is never called.

#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleDressData.h"
#include "studio/resources/WeppDressItemLoader.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane {

class WeppDressItemLoader;
class WeppDressStateModel;
class WeppRoleDressHolder;
class WeppRoleDressSceneHolder;

class WeppRoleDress : public WeppRoleUnitBase, public IWeppRoleBodyProvider {
public:
    using ModelSet = std::shared_ptr<WeppDressItemModelSet>;
    using AddListAction = std::function<void(const WeppDressItemModelSetList&)>;
    using AddAction = std::function<void(const ModelSet&)>;
    using RemoveAction = std::function<void()>;
    using ResetListAction = std::function<void(const std::vector<WeppDressItemHolder*>&)>;
    using ResetAction = std::function<void(WeppDressItemHolder*)>;

    std::shared_ptr<WeppDressStateModel> dressStateModel;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Init(WeppRoleEntity* owner) override;

    WeppRoleDressHolder* DressHolder() const { return m_DressHolder; }
    bool IsReady() const { return m_IsReady; }
    bool DressIsLoading() const { return m_DressIsLoading; }
    WeppRoleDressData* DressData() const { return m_DressData.get(); }
    Engine::SceneObject* RootBone() const { return m_RootBone.Get(); }

    Engine::Transform* GetBone(const std::string& boneName) const override;
    Engine::SkinnedMeshRenderer* GetRenderer(const std::string& rendererName) const override;
    RendererChangedSignal& OnRendererChanged() override { return m_OnRendererChanged; }

    void RebindModelBone(Engine::SceneObject* model);
    void RebindSmrBone(Engine::SkinnedMeshRenderer* renderer);
    WeppRoleDressSceneHolder* GetDressSceneHolder(const std::string& sceneId) const;

    void AddDressItem(const std::vector<std::string>& itemIds, AddListAction endAction);
    // The end action gets the first worn item of the change, or null.
    void AddDressItem(const std::string& itemId, AddAction endAction);
    void RemoveDressItem(const std::vector<std::string>& itemIds, RemoveAction endAction);
    void RemoveDressItem(const std::string& itemId, RemoveAction endAction);
    void RemoveDressItemByCategory(const std::string& categoryId);
    // Loads worn items anew and replaces their renderers; the list must not name an item twice.
    void ResetDressItem(const std::vector<std::string>& itemIds, ResetListAction endAction);
    void ResetDressItem(const std::string& itemId, ResetAction endAction);

    bool ItemIsDressed(const std::string& itemId) const;
    ModelSet GetDressItem(const std::string& itemId) const;
    WeppDressItemModelSetList GetDressItemsByCategory(const std::string& categoryId) const;
    std::vector<std::string> GetDressIdsByCategory(const std::string& categoryId) const;
    WeppDressItemModelSetList GetAllDressItems() const;
    std::vector<std::string> GetAllDressIds() const;
    std::vector<std::string> GetAllNonMainItemIds() const;
    std::vector<std::string> GetDressItemIdsByCoverLayer(Game::WeppDressCoverLayer coverLayer) const;
    WeppDressItemModelSetList GetDressItemsByCoverLayer(Game::WeppDressCoverLayer coverLayer) const;

    void SetDressItemsActive(const std::string& itemId, bool active);
    void SetDressItemsActiveByCategory(const std::string& categoryId, bool active);
    void SetDressItemsActiveByCoverLayer(Game::WeppDressCoverLayer coverLayer, bool active);

    // False when the id is in use.
    bool AddDressObject(const std::string& id, Engine::SceneObject* object);
    bool AddDressObject(const std::string& id, const std::string& assetPath);
    Engine::SceneObject* GetDressObject(const std::string& id) const;
    bool RemoveDressObject(const std::string& id, bool destoryGo);

    // The saved list of the character's dress key, or none when the character does not record.
    std::optional<std::vector<std::string>> GetRecordDressItems() const;
    void RecordDressItems();

private:
    void InitLoader();
    void LoadSkeleton();
    void InitBoneDic(Engine::SceneObject* root);
    void AddDressModelSet(WeppDressItemHolder* itemHolder, const std::vector<Engine::SceneObject*>& models);
    void RemoveDressModelSet(const std::string& itemId);
    void AddDressModelSets(const std::vector<std::string>& loadedIds,
                           const std::map<WeppDressItemHolder*, std::vector<Engine::SceneObject*>>& models,
                           const std::vector<WeppDressItemConflictData>& conflicts);

    WeppRoleDressHolder* m_DressHolder = nullptr;
    Engine::Ref<WeppDressItemLoader> m_ItemLoader;
    std::unique_ptr<WeppRoleDressData> m_DressData;
    bool m_IsReady = false;
    Engine::Ref<Engine::SceneObject> m_RootBone;
    std::map<std::string, Engine::Ref<Engine::SceneObject>> m_BoneDic;
    RendererChangedSignal m_OnRendererChanged;
    bool m_DressIsLoading = false;
    std::map<std::string, Engine::Ref<Engine::SceneObject>> m_DressObjectDic;
};

} // namespace Quorvane
