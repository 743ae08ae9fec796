/*
 * Builds the tagged objects of the nail salon and answers touch tests on them. Both factory
 * functions hang an object under the given parent and fill the tag once the component is added, so
 * code running during the add sees the default fields. Start then gives shape models a collider
 * baked from their mesh, which GetTouchEnable can pick up later. LiveTags turns stored handles
 * into plain pointers.
 */
#include "game/scenes/nails/NailItemTag.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/QzCollider.h"

namespace Game {

namespace {
const Engine::TypeRegistrar<NailItemTag, Engine::Component> s_registrar("NailItemTag");
}

NailItemTag* NailItemTag::CreateItemTag(NailCategory category, int fingerIndex, int textureIndex,
                                        Engine::Transform* parent)
{
    const std::string path = NailCategoryExtensions::GetModelPath(category, fingerIndex, textureIndex);
    Engine::SceneObject* go = nullptr;
    if (!path.empty())
        go = Quorvane::WeppLoad::Instantiate(path, parent, Quorvane::WeppLoad::TransStayOption::Non);
    // Covers both an empty path and a failed load, so the caller gets a tag either way.
    if (!go)
        go = Engine::SceneObject::Create(NailCategoryExtensions::GetRVKey(category, fingerIndex));
    Engine::Transform& transform = go->GetTransform();
    transform.SetParent(parent, false);
    transform.SetLocalPosition(Engine::Vector3::Zero());
    transform.SetLocalRotation(Engine::Quaternion::Identity());
    // Only rings have their scale forced to one; every other model keeps the scale it has under
    // the parent.
    if (category == NailCategory::Ring)
        transform.SetLocalScale(Engine::Vector3::One());
    auto* tag = go->AddComponent<NailItemTag>();
    tag->category = category;
    tag->index = fingerIndex;
    tag->texture_index = textureIndex;
    return tag;
}

// Skips the model lookup of CreateItemTag: a pattern is a bare marker object that carries the
// finger and texture index.
NailItemTag* NailItemTag::CreatePattern(int fingerIndex, int textureIndex, Engine::Transform* parent)
{
    Engine::SceneObject* go =
        Engine::SceneObject::Create(NailCategoryExtensions::GetRVKey(NailCategory::Pattern, fingerIndex));
    go->GetTransform().SetParent(parent, false);
    auto* tag = go->AddComponent<NailItemTag>();
    tag->category = NailCategory::Pattern;
    tag->index = fingerIndex;
    tag->texture_index = textureIndex;
    return tag;
}

void NailItemTag::Awake() { m_collider = GetSceneObject()->GetComponentInChildren<Engine::Collider>(true); }

void NailItemTag::Start() { InitMeshCollider(); }

Engine::SkinnedMeshRenderer* NailItemTag::Renderer() const
{
    return GetSceneObject()->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
}

void NailItemTag::InitMeshCollider()
{
    if (category != NailCategory::Shape)
        return;
    Engine::SkinnedMeshRenderer* renderer = Renderer();
    if (!renderer)
        return;
    // The collider is added once, but the mesh is baked again on each call, so calling this after
    // a pose change brings the collider up to date.
    if (!m_MeshCollider_01)
        m_MeshCollider_01 = renderer->GetSceneObject()->AddComponent<Engine::MeshCollider>();
    m_MeshCollider_01->SetSharedMesh(renderer->BakeMesh());
}

bool NailItemTag::GetTouchEnable(Engine::Vector3 screenPosition)
{
    // Looks again because a shape's mesh collider is added by InitMeshCollider, which can come
    // after the search in Awake.
    if (!m_collider)
        m_collider = GetSceneObject()->GetComponentInChildren<Engine::Collider>(true);
    if (!m_collider)
        return false;
    return Quorvane::QzCollider::GetHitEnable(*m_collider, screenPosition);
}

// Keeps the order of the handles and leaves the stored list as it is. The pointers are plain ones,
// so use them at once rather than keeping them.
std::vector<NailItemTag*> LiveTags(const NailTagRefs& refs)
{
    std::vector<NailItemTag*> live;
    for (const Engine::Ref<NailItemTag>& ref : refs)
        if (NailItemTag* tag = ref.Get())
            live.push_back(tag);
    return live;
}

std::string NailItemTag::GetIconPath() const { return NailCategoryExtensions::GetItemSpritePath(category, index); }

std::string NailItemTag::GetToolPath() const { return NailCategoryExtensions::GetItemToolPath(category, index); }

} // namespace Game
