/*
 * Sends requests for dress items and turns each answer into scene objects. LoadItemModel and
 * LoadItemModelList only narrow the result; they pass through LoadItemDict by ids, which finds the
 * holders in the configuration and calls the holder overload. That overload stores the finish
 * action under the request id and dispatches the request signal. OnDressRequestItemFinish matches
 * the answer to m_ProcessingRequestDic by the same id, builds the instances and calls the action.
 * The map, the listening flag and the connection are the state these steps share.
 */
#include "studio/resources/WeppDressItemLoader.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/ioc/InjectionBinder.h"

namespace Quorvane {

namespace {
const Engine::TypeRegistrar<WeppDressItemLoader, Engine::Component> s_type("WeppDressItemLoader");
} // namespace

void WeppDressItemModelSet::SetIsActive(bool value)
{
    // The set starts active, so SetIsActive(true) on a new set touches no renderer. Renderers
    // added after a change keep their own state until the next change.
    if (m_IsActive == value)
        return;
    m_IsActive = value;
    for (const auto& renderer : ItemRenderers)
        if (auto* live = renderer.Get())
            live->GetSceneObject()->SetActive(value);
}

void WeppDressItemLoader::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(dressRequestItemHolderSignal)(dressRequestItemHolderFinishSignal)(dressHolderControl);
}

void WeppDressItemLoader::AddListeners()
{
    GameView::AddListeners();
    ListenRequestFinish();
}

void WeppDressItemLoader::RemoveListeners()
{
    // Undone in the reverse order of AddListeners: the finish connection goes first, then the base
    // listeners.
    CancelListenRequestFinish();
    GameView::RemoveListeners();
}

void WeppDressItemLoader::ListenRequestFinish()
{
    // The flag keeps a second call from connecting twice, since both AddListeners and LoadItemDict
    // come here. Without a signal the flag stays false, so a later call can still connect.
    if (m_RequestFinishIsListening || !dressRequestItemHolderFinishSignal)
        return;
    m_finishConnection =
        dressRequestItemHolderFinishSignal->AddListener(this, &WeppDressItemLoader::OnDressRequestItemFinish);
    m_RequestFinishIsListening = true;
}

void WeppDressItemLoader::CancelListenRequestFinish()
{
    if (!m_RequestFinishIsListening)
        return;
    m_finishConnection.Disconnect();
    m_RequestFinishIsListening = false;
}

WeppAssetConfigHolder* WeppDressItemLoader::Config() const
{
    auto* control = dressHolderControl.Get();
    return control ? control->ConfigHolder().get() : nullptr;
}

std::string WeppDressItemLoader::LogPrefix() const
{
    // typeid of the object itself gives its runtime type, so a subclass logs under its own name. A
    // loader without a scene object logs an empty object name.
    const auto* object = GetSceneObject();
    return "[" + (object ? object->Name() : std::string()) + "<" + Platform::Ioc::SimpleTypeName(typeid(*this)) +
           ">]->";
}

std::string WeppDressItemLoader::LoadItemDict(const std::vector<std::string>& itemIds, FinishAction finishAction,
                                              const std::string& requestId)
{
    WeppDressItemHolderList holders;
    // Without a configuration the list stays empty, and the holder overload then refuses the
    // request but still answers the action.
    if (auto* config = Config())
        holders = config->GetItemHolders(itemIds);
    return LoadItemDict(holders, std::move(finishAction), requestId);
}

std::string WeppDressItemLoader::LoadItemDict(const WeppDressItemHolderList& itemHolders, FinishAction finishAction,
                                              const std::string& requestId)
{
    if (itemHolders.empty()) {
        Engine::Debug::LogError(LogPrefix() + "LoadItems: item holders is EMPTY !");
        if (finishAction)
            finishAction({});
        return {};
    }
    // Anonymous ids count up from "0" in a counter shared by all loaders, so two loaders never
    // draw the same one. A caller's own "3" can still meet an anonymous "3" in this loader's map.
    const std::string id = requestId.empty() ? std::to_string(NextAnonymousRequestId()) : requestId;
    // emplace would leave the pending entry as it is, so without this check the second action
    // would be dropped and never called.
    if (m_ProcessingRequestDic.contains(id)) {
        Engine::Debug::LogError(LogPrefix() + "LoadItems: request id [" + id + "] ALREADY exists!");
        if (finishAction)
            finishAction({});
        return {};
    }
    // Listening and storing the action both come before the dispatch, because the answer may
    // arrive inside Dispatch; stored later, the action would not be found. For the same reason the
    // returned id may belong to a request that is already finished.
    ListenRequestFinish();
    m_ProcessingRequestDic.emplace(id, std::move(finishAction));
    if (dressRequestItemHolderSignal)
        dressRequestItemHolderSignal->Dispatch(itemHolders, id);
    return id;
}

std::string
WeppDressItemLoader::LoadItemModelList(const std::string& itemId,
                                       std::function<void(const std::vector<Engine::SceneObject*>*)> finishAction,
                                       const std::string& requestId)
{
    return LoadItemDict(
        std::vector<std::string>{itemId},
        [finishAction](const WeppDressItemInstances& instances) {
            // The list belongs to the map of the running answer, so the pointer holds only during
            // the call. Null means a refused or empty answer; an item whose models all failed
            // gives a pointer to an empty list.
            if (finishAction)
                finishAction(instances.empty() ? nullptr : &instances.begin()->second);
        },
        requestId);
}

std::string WeppDressItemLoader::LoadItemModel(const std::string& itemId,
                                               std::function<void(Engine::SceneObject*)> finishAction,
                                               const std::string& requestId)
{
    return LoadItemModelList(
        itemId,
        [finishAction](const std::vector<Engine::SceneObject*>* instances) {
            // Only the first instance is handed over, though all models of the item have been
            // instantiated under the loader.
            if (finishAction)
                finishAction(instances && !instances->empty() ? instances->front() : nullptr);
        },
        requestId);
}

void WeppDressItemLoader::OnDressRequestItemFinish(WeppDressItemHolderList holders, std::string requestId)
{
    // Ids this loader does not hold are ignored, which covers cancelled requests and answers meant
    // for other listeners of the signal.
    auto found = m_ProcessingRequestDic.find(requestId);
    if (found == m_ProcessingRequestDic.end())
        return;
    WeppDressItemInstances instances;
    for (auto* holder : holders) {
        if (!holder)
            continue;
        // Instances are made while the assets are still held; only then is the holder told to
        // unload them.
        instances[holder] = LoadItemModels(*holder);
        holder->UnloadAsset();
    }
    // The action may issue new requests: it is taken out of the map first.
    FinishAction action = std::move(found->second);
    m_ProcessingRequestDic.erase(found);
    if (action)
        action(instances);
}

std::vector<Engine::SceneObject*> WeppDressItemLoader::LoadItemModels(WeppDressItemHolder& holder)
{
    std::vector<Engine::SceneObject*> instances;
    auto* parent = GetSceneObject() ? &GetSceneObject()->GetTransform() : nullptr;
    for (size_t index = 0; index < holder.modelHolders.size(); ++index) {
        const auto& model = holder.modelHolders[index];
        if (!model || !model->AssetEntity()) {
            // A model whose asset did not load has nothing to instantiate; the others go on.
            Engine::Debug::LogError(LogPrefix() + "LoadItemModels: model [" + std::to_string(index) + "] of item [" +
                                    holder.id + "] NOT loaded !");
            continue;
        }
        Engine::SceneObject* instance = Engine::Instantiate(model->AssetEntity(), parent);
        if (!instance)
            continue;
        auto& transform = instance->GetTransform();
        // Set after parenting, so the model sits at the parent's origin with no turn or scaling of
        // its own, whatever the asset had stored.
        transform.SetLocalPosition({0, 0, 0});
        transform.SetLocalRotation(Engine::Quaternion::Identity());
        transform.SetLocalScale(Engine::Vector3::One());
        // Runs before the renaming below, because a renderer on the instance's own object is
        // matched against the target names by its current name.
        LoadModelMaterials(instance, *model);
        // The index is the model's place in the holder, not in the result: if model 1 of 3 fails,
        // item "hat" yields "hat_0" and "hat_2".
        instance->SetName(holder.id + "_" + std::to_string(index));
        instances.push_back(instance);
    }
    return instances;
}

void WeppDressItemLoader::LoadModelMaterials(Engine::SceneObject* instance, const WeppAssetModelHolder& modelHolder)
{
    if (!instance)
        return;
    auto renderers = instance->GetComponentsInChildren<Engine::Renderer>(true);
    if (renderers.empty() || modelHolder.materialHolders.empty())
        return;
    std::vector<std::shared_ptr<Engine::Material>> materials;
    // The list is packed: a material that is not loaded leaves no gap, and the ones after it move
    // up a slot.
    for (const auto& holder : modelHolder.materialHolders)
        if (holder && holder->AssetEntity())
            materials.push_back(holder->AssetEntity());
    if (materials.empty())
        return;
    const auto& targets = modelHolder.TargetSmrSet();
    // An empty target set means every renderer is kept. Otherwise names are compared exactly, and
    // the whole object of an unnamed renderer goes, not just the renderer.
    for (auto* renderer : renderers) {
        if (targets.empty() || targets.contains(renderer->GetSceneObject()->Name()))
            UpdateRendererMaterials(*renderer, materials, modelHolder.trimMaterials);
        else
            Engine::Object::Destroy(renderer->GetSceneObject());
    }
}

void WeppDressItemLoader::UpdateRendererMaterials(Engine::Renderer& renderer,
                                                  const std::vector<std::shared_ptr<Engine::Material>>& materials,
                                                  bool trimMaterials)
{
    if (trimMaterials) {
        std::shared_ptr<Engine::Mesh> mesh;
        if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(&renderer))
            mesh = skinned->SharedMesh();
        else if (auto* filter = renderer.GetSceneObject()->GetComponent<Engine::MeshFilter>())
            mesh = filter->SharedMesh();
        // With 3 materials and a mesh of 2 sub-meshes the first 2 are set. With as many sub-meshes
        // as materials or more, or with no mesh found, the full list is set below.
        if (mesh && static_cast<size_t>(mesh->SubMeshCount()) < materials.size()) {
            renderer.SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>>(
                materials.begin(), materials.begin() + mesh->SubMeshCount()));
            return;
        }
    }
    renderer.SetSharedMaterials(materials);
}

} // namespace Quorvane
