/*
 * Dresses a character by loading item models, binding their skinned renderers to one shared
 * skeleton and moving them under it. Init prepares the dress data and the loader, then loads the
 * skeleton; its callback indexes the bones and puts on the first items. Later changes go through a
 * prepare step in m_DressData, which yields the ids to load and the conflicts to take off, and
 * then through AddDressModelSets, which applies them and records the result. m_DressIsLoading lets
 * one load run at a time, and calls to add, remove or reset made meanwhile are dropped. Renderer
 * listeners are told of arrivals and departures one renderer at a time.
 */
#include "studio/characters/WeppRoleDress.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/ioc/InjectionBinder.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/resources/WeppDressItemLoader.h"
#include "studio/resources/WeppDressState.h"
#include "studio/resources/WeppRoleHolders.h"

namespace Quorvane {

namespace {
const Engine::TypeRegistrar<WeppRoleDress, Engine::Component> s_type("WeppRoleDress");

std::vector<Engine::SkinnedMeshRenderer*> SkinnedRenderersOf(Engine::SceneObject* object)
{
    return object->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true);
}
} // namespace

void WeppRoleDress::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppRoleUnitBase::DeclareInjections(in);
    in(dressStateModel);
}

// Without a dress holder this stops before m_DressData is made, which is why the public methods
// test that pointer and then act as if nothing were worn.
void WeppRoleDress::Init(WeppRoleEntity* owner)
{
    WeppRoleUnitBase::Init(owner);
    WeppRoleHolder* roleHolder = owner ? owner->RoleHolder() : nullptr;
    m_DressHolder = roleHolder ? roleHolder->DressHolder() : nullptr;
    if (!m_DressHolder) {
        Engine::Debug::LogError(LogPrefix() + "Init: dress holder NOT exists!");
        return;
    }
    auto* config = dynamic_cast<WeppAssetConfigHolder*>(m_DressHolder->ParentHolder());
    m_DressData = std::make_unique<WeppRoleDressData>(config ? &config->ItemHolderDic() : nullptr);
    // LoadSkeleton asks m_DressData for the bone item and the basic items and uses m_ItemLoader,
    // so it has to come last.
    m_DressData->InitBasicCoverItemDic(roleHolder->boneItemId, roleHolder->basicItemIds);
    InitLoader();
    LoadSkeleton();
}

// Without an injection context the loader and the state model come from the character's control.
void WeppRoleDress::InitLoader()
{
    auto* loader = WeppLoad::GetOrAddComponent<WeppDressItemLoader>(GetSceneObject());
    m_ItemLoader = loader;
    WeppRoleControl* control = Owner() ? Owner()->roleControl.Get() : nullptr;
    if (!control)
        return;
    if (!dressStateModel)
        dressStateModel = control->DressStateModel;
    WeppAssetControl* assets = control->assetControl.Get();
    // The two signals are taken together with the control, so that requests and their answers run
    // over the signals of the same asset control. A loader that already has a control is left
    // alone.
    if (!loader->dressHolderControl && assets) {
        loader->dressHolderControl = assets;
        loader->dressRequestItemHolderSignal = assets->dressRequestItemHolderSignal;
        loader->dressRequestItemHolderFinishSignal = assets->dressRequestItemHolderFinishSignal;
    }
}

void WeppRoleDress::LoadSkeleton()
{
    // The load may finish after this component is gone, so the callbacks hold a Ref and test it
    // instead of capturing this.
    Engine::Ref<WeppRoleDress> self = this;
    m_ItemLoader->LoadItemModel(m_DressData->BoneItemId(), [self](Engine::SceneObject* model) {
        WeppRoleDress* dress = self.Get();
        if (!dress)
            return;
        if (!model) {
            Engine::Debug::LogError(dress->LogPrefix() + "LoadSkeleton: bone item [" +
                                    dress->m_DressData->BoneItemId() + "] NOT loaded!");
            return;
        }
        // The bone table must be filled before the first items go on, because RebindSmrBone
        // resolves their bones by name from it.
        dress->InitBoneDic(model);
        // Recording switched off (no value) and nothing saved (an empty list) both lead to the
        // basic items.
        std::optional<std::vector<std::string>> recorded = dress->GetRecordDressItems();
        std::vector<std::string> first =
            recorded && !recorded->empty() ? *recorded : dress->m_DressData->BasicItemIds();
        // m_IsReady is set only when the first items are on. If the skeleton doesn't load, the
        // early return above leaves the flag as it was.
        dress->AddDressItem(first, [self](const WeppDressItemModelSetList& modelSets) {
            if (WeppRoleDress* ready = self.Get()) {
                ready->m_DressData->InitRendererDic(modelSets);
                ready->m_IsReady = true;
            }
        });
    });
}

// Walks the hierarchy depth first with an explicit stack. Children are pushed last to first, so
// they are popped in sibling order: a root with children A (child A1) and B is visited as root, A,
// A1, B. On a duplicate name the first bone visited keeps the entry and the later one is only
// logged.
void WeppRoleDress::InitBoneDic(Engine::SceneObject* root)
{
    m_RootBone = root;
    m_BoneDic.clear();
    std::vector<Engine::Transform*> open = {&root->GetTransform()};
    while (!open.empty()) {
        Engine::Transform* bone = open.back();
        open.pop_back();
        const std::string& name = bone->GetSceneObject().Name();
        if (!m_BoneDic.try_emplace(name, &bone->GetSceneObject()).second)
            Engine::Debug::LogError(LogPrefix() + "InitBoneDic: duplicate bone [" + name + "] in " + root->Name());
        for (int i = bone->ChildCount() - 1; i >= 0; --i)
            open.push_back(bone->GetChild(i));
    }
}

Engine::Transform* WeppRoleDress::GetBone(const std::string& boneName) const
{
    auto found = m_BoneDic.find(boneName);
    Engine::SceneObject* bone = found == m_BoneDic.end() ? nullptr : found->second.Get();
    return bone ? &bone->GetTransform() : nullptr;
}

Engine::SkinnedMeshRenderer* WeppRoleDress::GetRenderer(const std::string& rendererName) const
{
    return m_DressData ? m_DressData->GetRenderer(rendererName) : nullptr;
}

WeppRoleDressSceneHolder* WeppRoleDress::GetDressSceneHolder(const std::string& sceneId) const
{
    return m_DressHolder ? m_DressHolder->GetSceneHolder(sceneId) : nullptr;
}

// Points a renderer at the shared skeleton by bone name. The new list keeps the length and order
// of BoneNames, because skin weights refer to bones by index; a missing bone therefore leaves a
// null in its place instead of shortening the list.
void WeppRoleDress::RebindSmrBone(Engine::SkinnedMeshRenderer* renderer)
{
    if (!renderer)
        return;
    const std::vector<std::string> names = renderer->BoneNames();
    std::vector<Engine::Transform*> bones(names.size(), nullptr);
    for (size_t i = 0; i < names.size(); ++i) {
        bones[i] = GetBone(names[i]);
        if (!bones[i])
            Engine::Debug::LogError(LogPrefix() + "RebindSmrBone: missing bone [" + names[i] + "] for " +
                                    renderer->GetSceneObject()->Name());
    }
    renderer->SetBones(bones);
    Engine::Transform* root = renderer->RootBone();
    Engine::Transform* bound = root ? GetBone(root->GetSceneObject().Name()) : nullptr;
    // If the renderer has no root bone, or the skeleton has none of that name, the skeleton's top
    // object stands in.
    renderer->SetRootBone(bound ? bound : (m_RootBone ? &m_RootBone->GetTransform() : nullptr));
    renderer->SetUpdateWhenOffscreen(true);
}

// Strips a model down to its skinned renderers. Suppose it holds "Rig" and "Group/Hat", with the
// renderer on Hat: Hat is bound to the shared bones and lifted directly under the model, then Rig
// and Group are destroyed.
void WeppRoleDress::RebindModelBone(Engine::SceneObject* model)
{
    if (!model)
        return;
    const auto renderers = SkinnedRenderersOf(model);
    if (renderers.empty())
        Engine::Debug::LogError(LogPrefix() + "RebindModelBone: missing smrs for model " + model->Name());
    // Binding and lifting come before the clean-up below. The renderer's old root bone is still
    // needed for its name, and a renderer left under a group would be destroyed with that group.
    for (auto* renderer : renderers) {
        RebindSmrBone(renderer);
        renderer->GetTransform().SetParent(&model->GetTransform(), false);
    }
    Engine::Transform& root = model->GetTransform();
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (int i = root.ChildCount() - 1; i >= 0; --i) {
        Engine::SceneObject& child = root.GetChild(i)->GetSceneObject();
        if (!child.GetComponent<Engine::SkinnedMeshRenderer>())
            Engine::Object::Destroy(&child);
    }
}

// Takes over freshly loaded models: their renderers move under the skeleton and into one model set
// for the item, and the emptied models are destroyed. Null models are skipped, so a set may end up
// with no renderers.
void WeppRoleDress::AddDressModelSet(WeppDressItemHolder* itemHolder, const std::vector<Engine::SceneObject*>& models)
{
    auto modelSet = std::make_shared<WeppDressItemModelSet>(itemHolder);
    Engine::SceneObject* root = m_RootBone.Get();
    for (Engine::SceneObject* model : models) {
        if (!model)
            continue;
        RebindModelBone(model);
        for (auto* renderer : SkinnedRenderersOf(model)) {
            if (root) {
                // Moving the renderer out of the model keeps it alive when the model is destroyed
                // below. The layer is copied so that it matches the skeleton's.
                renderer->GetTransform().SetParent(&root->GetTransform(), false);
                renderer->GetSceneObject()->SetLayer(root->Layer());
            }
            modelSet->ItemRenderers.emplace_back(renderer);
            // The set enters m_DressData only after the loop, so a listener should use the
            // renderer it is handed rather than look it up by name.
            m_OnRendererChanged.Dispatch(renderer, true);
        }
        Engine::Object::Destroy(model);
    }
    m_DressData->AddDress(std::move(modelSet));
}

// An id that isn't worn is ignored.
void WeppRoleDress::RemoveDressModelSet(const std::string& itemId)
{
    ModelSet modelSet = m_DressData->GetDress(itemId);
    if (!modelSet)
        return;
    for (const auto& renderer : modelSet->ItemRenderers) {
        auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer.Get());
        if (!skinned)
            continue;
        // Sent before Destroy because listeners still read the renderer; WeppRoleBody looks up its
        // slot by the name of the renderer's object.
        m_OnRendererChanged.Dispatch(skinned, false);
        Engine::Object::Destroy(skinned->GetSceneObject());
    }
    m_DressData->RemoveDress(itemId);
}

// The loaded items go on in the order of `loadedIds`, so the worn order does not depend on the
// loader's map.
void WeppRoleDress::AddDressModelSets(const std::vector<std::string>& loadedIds, const WeppDressItemInstances& models,
                                      const std::vector<WeppDressItemConflictData>& conflicts)
{
    // Conflicts come off before anything goes on. WeppRoleBody tracks renderers by name, so a
    // removal signalled after the addition of a same-named renderer would blank the new one's
    // slot.
    for (const auto& conflict : conflicts)
        if (conflict.itemHolder)
            RemoveDressModelSet(conflict.itemHolder->id);
    // An id that the loader returned no models for is passed over. The worn check keeps an id that
    // occurs twice in the list from being put on twice.
    for (const std::string& id : loadedIds)
        for (const auto& [holder, instances] : models)
            if (holder && holder->id == id && !m_DressData->ItemIsDressed(id))
                AddDressModelSet(holder, instances);
    // Runs even when all three arguments are empty; ResetDressItem relies on that to record and
    // unload after its own swaps.
    RecordDressItems();
    Engine::Resources::UnloadUnusedAssets();
}

// Puts on the items not yet worn and reports the model sets. During another load, or without dress
// data, the call is dropped and endAction is not called. The result lists sets already worn first:
// with b worn, a request for a, b yields b, then a if it loads. Items that fail to load are
// missing from it, so callers shouldn't match results to requests by position.
void WeppRoleDress::AddDressItem(const std::vector<std::string>& itemIds, AddListAction endAction)
{
    if (m_DressIsLoading || !m_DressData)
        return;
    WeppDressItemModelSetList result;
    std::vector<std::string> toAdd;
    for (const std::string& id : itemIds) {
        if (ModelSet worn = m_DressData->GetDress(id))
            result.push_back(worn);
        else
            toAdd.push_back(id);
    }
    // With nothing to load, endAction runs before this call returns.
    if (toAdd.empty()) {
        if (endAction)
            endAction(result);
        return;
    }
    // Set before the load starts because the callback clears it; if the loader answered at once,
    // setting it afterwards would block all later changes.
    m_DressIsLoading = true;
    std::vector<WeppDressItemConflictData> conflicts;
    std::vector<std::string> prepared = m_DressData->PrepareAddDressItems(toAdd, conflicts);
    Engine::Ref<WeppRoleDress> self = this;
    // The lambda copies the lists because the locals are gone by the time a deferred load
    // finishes. It is mutable so that it can append to its own copy of result.
    m_ItemLoader->LoadItemDict(
        prepared, [self, prepared, conflicts, result, endAction](const WeppDressItemInstances& models) mutable {
            WeppRoleDress* dress = self.Get();
            if (!dress)
                return;
            dress->AddDressModelSets(prepared, models, conflicts);
            // Cleared before endAction, so that endAction can start the next change. Renderer
            // listeners run earlier, while the flag is still set, and a change they request is
            // dropped.
            dress->m_DressIsLoading = false;
            for (const std::string& id : prepared)
                if (ModelSet worn = dress->m_DressData->GetDress(id))
                    result.push_back(worn);
            if (endAction)
                endAction(result);
        });
}

// Hands over the first set of the list version's result, or null when nothing was put on. A
// dropped call stays silent here too.
void WeppRoleDress::AddDressItem(const std::string& itemId, AddAction endAction)
{
    AddDressItem(std::vector<std::string>{itemId}, [endAction](const WeppDressItemModelSetList& modelSets) {
        if (endAction)
            endAction(modelSets.empty() ? nullptr : modelSets.front());
    });
}

// Ids that aren't worn are filtered out first. What comes off is decided by the conflicts that
// PrepareRemoveDressItems fills in, and the ids it returns are loaded and put on in the same step,
// after the conflicts are off.
void WeppRoleDress::RemoveDressItem(const std::vector<std::string>& itemIds, RemoveAction endAction)
{
    if (m_DressIsLoading || !m_DressData)
        return;
    std::vector<std::string> worn;
    for (const std::string& id : itemIds)
        if (m_DressData->ItemIsDressed(id))
            worn.push_back(id);
    if (worn.empty()) {
        if (endAction)
            endAction();
        return;
    }
    std::vector<WeppDressItemConflictData> conflicts;
    std::vector<std::string> toLoad = m_DressData->PrepareRemoveDressItems(worn, conflicts);
    // Nothing has to be loaded, so the change is applied at once, without setting
    // m_DressIsLoading.
    if (toLoad.empty()) {
        AddDressModelSets({}, {}, conflicts);
        if (endAction)
            endAction();
        return;
    }
    m_DressIsLoading = true;
    Engine::Ref<WeppRoleDress> self = this;
    m_ItemLoader->LoadItemDict(toLoad, [self, toLoad, conflicts, endAction](const WeppDressItemInstances& models) {
        WeppRoleDress* dress = self.Get();
        if (!dress)
            return;
        dress->AddDressModelSets(toLoad, models, conflicts);
        dress->m_DressIsLoading = false;
        if (endAction)
            endAction();
    });
}

void WeppRoleDress::RemoveDressItem(const std::string& itemId, RemoveAction endAction)
{
    RemoveDressItem(std::vector<std::string>{itemId}, std::move(endAction));
}

void WeppRoleDress::RemoveDressItemByCategory(const std::string& categoryId)
{
    if (m_DressData)
        RemoveDressItem(m_DressData->GetDressIdsByCategory(categoryId), nullptr);
}

// Replaces worn items with freshly loaded instances, going by their holders and without a prepare
// step, so no conflicts are worked out. Ids that aren't worn are skipped.
void WeppRoleDress::ResetDressItem(const std::vector<std::string>& itemIds, ResetListAction endAction)
{
    if (m_DressIsLoading || !m_DressData)
        return;
    std::vector<WeppDressItemHolder*> holders;
    for (const std::string& id : itemIds)
        if (ModelSet worn = m_DressData->GetDress(id))
            holders.push_back(worn->ItemHolder());
    m_DressIsLoading = true;
    Engine::Ref<WeppRoleDress> self = this;
    m_ItemLoader->LoadItemDict(holders, [self, holders, endAction](const WeppDressItemInstances& models) {
        WeppRoleDress* dress = self.Get();
        if (!dress)
            return;
        for (WeppDressItemHolder* holder : holders) {
            auto loaded = models.find(holder);
            // The old set is removed only when its replacement has arrived, so an item that fails
            // to load stays on. It is still among the holders passed to endAction.
            if (loaded == models.end())
                continue;
            dress->RemoveDressModelSet(holder->id);
            dress->AddDressModelSet(holder, loaded->second);
        }
        // The empty lists change nothing that is worn; the call is made for the recording and
        // unloading at its end.
        dress->AddDressModelSets({}, {}, {});
        dress->m_DressIsLoading = false;
        if (endAction)
            endAction(holders);
    });
}

void WeppRoleDress::ResetDressItem(const std::string& itemId, ResetAction endAction)
{
    ResetDressItem(std::vector<std::string>{itemId}, [endAction](const std::vector<WeppDressItemHolder*>& holders) {
        if (endAction)
            endAction(holders.empty() ? nullptr : holders.front());
    });
}

bool WeppRoleDress::ItemIsDressed(const std::string& itemId) const
{
    return m_DressData && m_DressData->ItemIsDressed(itemId);
}

WeppRoleDress::ModelSet WeppRoleDress::GetDressItem(const std::string& itemId) const
{
    return m_DressData ? m_DressData->GetDress(itemId) : nullptr;
}

WeppDressItemModelSetList WeppRoleDress::GetDressItemsByCategory(const std::string& categoryId) const
{
    return m_DressData ? m_DressData->GetDressItemsByCategory(categoryId) : WeppDressItemModelSetList{};
}

std::vector<std::string> WeppRoleDress::GetDressIdsByCategory(const std::string& categoryId) const
{
    return m_DressData ? m_DressData->GetDressIdsByCategory(categoryId) : std::vector<std::string>{};
}

WeppDressItemModelSetList WeppRoleDress::GetAllDressItems() const
{
    return m_DressData ? m_DressData->GetAllDressItems() : WeppDressItemModelSetList{};
}

std::vector<std::string> WeppRoleDress::GetAllDressIds() const
{
    return m_DressData ? m_DressData->GetAllDressIds() : std::vector<std::string>{};
}

std::vector<std::string> WeppRoleDress::GetAllNonMainItemIds() const
{
    return m_DressData ? m_DressData->GetAllNonMainItemIds() : std::vector<std::string>{};
}

// Picks items whose cover layer overlaps the requested one, so an exact match isn't required.
std::vector<std::string> WeppRoleDress::GetDressItemIdsByCoverLayer(Game::WeppDressCoverLayer coverLayer) const
{
    std::vector<std::string> ids;
    for (const ModelSet& modelSet : GetAllDressItems())
        if (Game::Overlaps(modelSet->ItemHolder()->CoverLayer(), coverLayer))
            ids.push_back(modelSet->ItemHolder()->id);
    return ids;
}

WeppDressItemModelSetList WeppRoleDress::GetDressItemsByCoverLayer(Game::WeppDressCoverLayer coverLayer) const
{
    WeppDressItemModelSetList items;
    for (const ModelSet& modelSet : GetAllDressItems())
        if (Game::Overlaps(modelSet->ItemHolder()->CoverLayer(), coverLayer))
            items.push_back(modelSet);
    return items;
}

// Only switches the set's active state: the item stays in m_DressData, no renderer signal is sent
// and nothing is recorded.
void WeppRoleDress::SetDressItemsActive(const std::string& itemId, bool active)
{
    if (ModelSet modelSet = GetDressItem(itemId))
        modelSet->SetIsActive(active);
}

void WeppRoleDress::SetDressItemsActiveByCategory(const std::string& categoryId, bool active)
{
    for (const ModelSet& modelSet : GetDressItemsByCategory(categoryId))
        modelSet->SetIsActive(active);
}

void WeppRoleDress::SetDressItemsActiveByCoverLayer(Game::WeppDressCoverLayer coverLayer, bool active)
{
    for (const ModelSet& modelSet : GetDressItemsByCoverLayer(coverLayer))
        modelSet->SetIsActive(active);
}

// Binds an extra object to the skeleton outside m_DressData, so it is neither recorded nor
// announced to renderer listeners. On false the object is left untouched with the caller. An id
// whose object is gone can be used again, since GetDressObject then gives null.
bool WeppRoleDress::AddDressObject(const std::string& id, Engine::SceneObject* object)
{
    if (!object || GetDressObject(id))
        return false;
    WeppLoad::SetParent(object, &GetTransform(), WeppLoad::TransStayOption::Non);
    RebindModelBone(object);
    m_DressObjectDic[id] = object;
    return true;
}

bool WeppRoleDress::AddDressObject(const std::string& id, const std::string& assetPath)
{
    // Checked before instantiating, because the overload called below would refuse a taken id and
    // leave the new object without an owner.
    if (GetDressObject(id))
        return false;
    Engine::SceneObject* object = WeppLoad::Instantiate(assetPath, &GetTransform(), WeppLoad::TransStayOption::Non);
    return AddDressObject(id, object);
}

Engine::SceneObject* WeppRoleDress::GetDressObject(const std::string& id) const
{
    auto found = m_DressObjectDic.find(id);
    return found == m_DressObjectDic.end() ? nullptr : found->second.Get();
}

// True means the id was registered, even if its object no longer exists. With destoryGo false the
// object stays in the scene, still under its parent, and the caller has to look after it.
bool WeppRoleDress::RemoveDressObject(const std::string& id, bool destoryGo)
{
    auto found = m_DressObjectDic.find(id);
    if (found == m_DressObjectDic.end())
        return false;
    Engine::SceneObject* object = found->second.Get();
    m_DressObjectDic.erase(found);
    if (destoryGo && object)
        Engine::Object::Destroy(object);
    return true;
}

// Keeps two cases apart: no value when recording is off or there is no owner or state model, and
// an empty list when recording is on but nothing is saved.
std::optional<std::vector<std::string>> WeppRoleDress::GetRecordDressItems() const
{
    WeppRoleEntity* owner = Owner();
    if (!owner || !owner->IsDressRecordActive() || !dressStateModel)
        return std::nullopt;
    const std::vector<std::string>* saved = dressStateModel->GetRoleDressItems(owner->DressRecordKey());
    return saved ? std::optional<std::vector<std::string>>(*saved) : std::vector<std::string>{};
}

// Passes on the full list of worn ids, not just the change. It also runs when the first items go
// on, so a new character's basic items are recorded without a change by the player.
void WeppRoleDress::RecordDressItems()
{
    WeppRoleEntity* owner = Owner();
    if (owner && owner->IsDressRecordActive() && dressStateModel && m_DressData)
        dressStateModel->UpdateRoleDressItems(owner->DressRecordKey(), m_DressData->GetAllDressIds());
}

} // namespace Quorvane
