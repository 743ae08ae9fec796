/*
 * Keeps two stores in step for the nails: a map of tag objects per category and the material slots
 * of the shape models. The polish, pattern and rhinestone setters create a tag, let AddItem retire
 * the worn one, then put a retextured copy of slot 0 on the shape, so they need a shape on the
 * finger first. Brush painting takes another route: a screen position is tested against the
 * shapes' mesh colliders, and the hit's texture coordinate goes to that finger's paint kit.
 * InitPaintDict therefore has to run once shapes exist.
 */
#include "game/scenes/nails/QzNailControl.h"

#include "game/scenes/nails/NailColliderControl.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/QzCollider.h"

#include <algorithm>

namespace Game {

namespace {

const Engine::TypeRegistrar<QzNailControl, Engine::Component> s_registrar("QzNailControl");

constexpr const char* MainTex = "_MainTex";
constexpr int FingerCount = 5;

std::shared_ptr<Engine::Texture2D> LoadTexture(const std::string& path)
{
    return Quorvane::WeppLoad::LoadAsset<Engine::Texture2D>(path);
}

} // namespace

void QzNailControl::Awake()
{
    // Tags already below this object are appended without AddItem, so two with the same category
    // and index both stay; RemoveItem later takes only the first live one.
    m_NailTagDict.clear();
    for (NailItemTag* tag : GetSceneObject()->GetComponentsInChildren<NailItemTag>(true))
        m_NailTagDict[tag->category].push_back(tag);
}

void QzNailControl::SetModified()
{
    if (m_RoleControl)
        m_RoleControl->m_Modified = true;
}

void QzNailControl::InitCharacter(INailRole* role)
{
    m_RoleControl = role;
    // The shape comes first because RemovePattern and RemoveRhinestone write to the renderer of
    // the shape now worn. Ring indices come in pairs: finger 2 clears 2 and 7.
    for (int finger = 1; finger <= FingerCount; ++finger) {
        SetShape(finger, 1, false);
        RemovePattern(finger);
        RemoveRhinestone(finger);
        RemoveItem(NailCategory::Ring, finger);
        RemoveItem(NailCategory::Ring, finger + FingerCount);
    }
    RemoveItem(NailCategory::Bracelets, 0);
    // Has to stay last: SetShape raises the flag for each finger, so a freshly dressed character
    // would otherwise read as changed.
    if (m_RoleControl)
        m_RoleControl->m_Modified = false;
}

void QzNailControl::InitCollider(Engine::Transform* boneRoot)
{
    NailColliderControl* control = GetSceneObject()->GetComponent<NailColliderControl>();
    if (!control)
        control = GetSceneObject()->AddComponent<NailColliderControl>();
    m_ColliderControl = control;
    control->SetNailControl(this, boneRoot);
}

void QzNailControl::InitPaintDict()
{
    // Each kit is made from the material its shape has at this moment; a shape without renderer or
    // material gets none, and GetPaintKit then returns null.
    ClearPaintData();
    std::shared_ptr<Engine::Texture2D> brushTexture = LoadTexture("brush/nail_brush");
    for (NailItemTag* tag : ShapeTags()) {
        Engine::SkinnedMeshRenderer* renderer = tag->Renderer();
        if (!renderer || !renderer->SharedMaterial())
            continue;
        auto kit = std::make_unique<Quorvane::WeppPaintKit>(renderer->SharedMaterial(), MainTex);
        kit->CurrentBrush = std::make_shared<Quorvane::WeppMakeupBrush>(brushTexture.get());
        // Starting values only. SetHandState reaches just the kits that exist when it is called,
        // so it has to follow InitPaintDict for its sizes to apply.
        kit->CurrentBrush->SetSize(Engine::Vector2(60, 60));
        kit->CurrentBrush->SetPointMaxSpacing(Engine::Vector2(30, 30));
        kit->CurrentPaintMask = std::make_shared<Quorvane::WeppMakeupMask>(Engine::Texture2D::WhiteTexture().get());
        m_PaintDict[tag->index] = std::move(kit);
    }
}

Quorvane::WeppPaintKit* QzNailControl::GetPaintKit(int finger) const
{
    auto it = m_PaintDict.find(finger);
    return it == m_PaintDict.end() ? nullptr : it->second.get();
}

void QzNailControl::SetBrush(Engine::Vector2 size, Engine::Vector2 spacing)
{
    for (auto& [finger, kit] : m_PaintDict)
        if (kit->CurrentBrush) {
            kit->CurrentBrush->SetSize(size);
            kit->CurrentBrush->SetPointMaxSpacing(spacing);
        }
}

void QzNailControl::SetHandState(NailHandState state)
{
    m_HandState = state;
    if (state == NailHandState::Close)
        SetBrush({40, 40}, {20, 20});
    else
        SetBrush({20, 20}, {10, 10});
}

// Expects a tag that is not worn yet: RemoveItem destroys the scene object of the match it finds,
// which could be this very tag.
void QzNailControl::AddItem(NailItemTag* tag)
{
    if (!tag)
        return;
    RemoveItem(tag->category, tag->index);
    m_NailTagDict[tag->category].push_back(tag);
}

void QzNailControl::RemoveItem(NailCategory category, int index)
{
    auto it = m_NailTagDict.find(category);
    if (it == m_NailTagDict.end())
        return;
    NailTagRefs& list = it->second;
    // Dead references go first because the search below dereferences each entry.
    std::erase_if(list, [](const Engine::Ref<NailItemTag>& tag) { return !tag; });
    auto found = std::find_if(list.begin(), list.end(),
                              [index](const Engine::Ref<NailItemTag>& tag) { return tag->index == index; });
    if (found == list.end())
        return;
    NailItemTag* tag = found->Get();
    // The entry leaves the list before its object is destroyed. An emptied list stays in the map,
    // so GetItems then answers with an empty list and not nullopt.
    list.erase(found);
    Engine::Object::Destroy(tag->GetSceneObject());
}

QzNailControl::TagList QzNailControl::ShapeTags() const
{
    auto it = m_NailTagDict.find(NailCategory::Shape);
    return it == m_NailTagDict.end() ? TagList{} : LiveTags(it->second);
}

NailItemTag* QzNailControl::GetItem(NailCategory category, int index) const
{
    auto it = m_NailTagDict.find(category);
    if (it == m_NailTagDict.end())
        return nullptr;
    for (NailItemTag* tag : LiveTags(it->second))
        if (tag->index == index)
            return tag;
    return nullptr;
}

std::optional<QzNailControl::TagList> QzNailControl::GetItems(NailCategory category) const
{
    auto it = m_NailTagDict.find(category);
    if (it == m_NailTagDict.end())
        return std::nullopt;
    return LiveTags(it->second);
}

Engine::SkinnedMeshRenderer* QzNailControl::ShapeRenderer(int finger) const
{
    NailItemTag* shape = GetItem(NailCategory::Shape, finger);
    return shape ? shape->Renderer() : nullptr;
}

std::shared_ptr<Engine::Material> QzNailControl::CopyWithTexture(Engine::SkinnedMeshRenderer* renderer,
                                                                 const std::string& path) const
{
    // Callers take a non-null result as proof that the renderer exists and has a slot 0, and use
    // both without checking again.
    if (!renderer || renderer->SharedMaterials().empty() || !renderer->SharedMaterials()[0])
        return nullptr;
    // The texture goes on a copy because several renderers may share one material object, and a
    // change in place would show on each of them.
    std::shared_ptr<Engine::Material> copy = Engine::Material::Copy(*renderer->SharedMaterials()[0]);
    copy->SetTexture(MainTex, LoadTexture(path));
    return copy;
}

void QzNailControl::SetShape(int finger, int textureIndex, bool copyMaterials)
{
    NailItemTag* tag =
        NailItemTag::CreateItemTag(NailCategory::Shape, finger, textureIndex, &GetSceneObject()->GetTransform());
    // The old tag has to be read before AddItem destroys its object. Its materials pass on as the
    // same shared objects, so the new model shows the same polish, pattern and rhinestones.
    NailItemTag* old = GetItem(NailCategory::Shape, finger);
    if (copyMaterials && old) {
        tag->IsPatterned = old->IsPatterned;
        Engine::SkinnedMeshRenderer* oldRenderer = old->Renderer();
        Engine::SkinnedMeshRenderer* newRenderer = tag->Renderer();
        if (oldRenderer && newRenderer)
            newRenderer->SetSharedMaterials(oldRenderer->SharedMaterials());
    }
    if (m_RoleControl)
        m_RoleControl->RebindModelBone(tag->GetSceneObject());
    AddItem(tag);
    SetModified();
}

void QzNailControl::Setpolish(int finger, int textureIndex)
{
    AddItem(NailItemTag::CreateItemTag(NailCategory::Polish, finger, textureIndex, &GetSceneObject()->GetTransform()));
    Engine::SkinnedMeshRenderer* renderer = ShapeRenderer(finger);
    if (auto material =
            CopyWithTexture(renderer, NailCategoryExtensions::GetTexturePath(NailCategory::Polish, textureIndex))) {
        auto materials = renderer->SharedMaterials();
        materials[0] = material;
        renderer->SetSharedMaterials(std::move(materials));
    }
    SetModified();
}

void QzNailControl::RemovePolish(int finger)
{
    RemoveItem(NailCategory::Polish, finger);
    Engine::SkinnedMeshRenderer* renderer = ShapeRenderer(finger);
    // Taking polish off means giving slot 0 the texture of polish index 0, the bare nail that
    // RemoveItemPolish also resets to; the slot is not emptied.
    if (auto material = CopyWithTexture(renderer, NailCategoryExtensions::GetTexturePath(NailCategory::Polish, 0))) {
        auto materials = renderer->SharedMaterials();
        materials[0] = material;
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void QzNailControl::SetPattern(int finger, int textureIndex)
{
    // Pattern and rhinestones exclude each other, so the other kind is cleared both in the
    // collider control's texture index and on the nail. SetRhinestone mirrors this.
    if (NailColliderControl* colliders = ColliderControl())
        colliders->ClearNailTextureIndex(NailCategory::Rhinestone, finger);
    RemoveRhinestone(finger);
    RemoveItem(NailCategory::Rhinestone, finger);
    AddItem(NailItemTag::CreatePattern(finger, textureIndex, &GetSceneObject()->GetTransform()));
    Engine::SkinnedMeshRenderer* renderer = ShapeRenderer(finger);
    if (auto material =
            CopyWithTexture(renderer, NailCategoryExtensions::GetTexturePath(NailCategory::Pattern, textureIndex))) {
        const auto& old = renderer->SharedMaterials();
        std::shared_ptr<Engine::Material> stones = old.size() == 3 ? old[2] : nullptr;
        if (!defaultMat)
            defaultMat = stones;
        // Slot 0 stays, and slot 2 is passed on as RemoveRhinestone left it.
        renderer->SetSharedMaterials({old[0], material, stones});
    }
    SetModified();
}

void QzNailControl::SetRhinestone(int finger, int textureIndex)
{
    if (NailColliderControl* colliders = ColliderControl())
        colliders->ClearNailTextureIndex(NailCategory::Pattern, finger);
    RemovePattern(finger);
    RemoveItem(NailCategory::Pattern, finger);
    AddItem(
        NailItemTag::CreateItemTag(NailCategory::Rhinestone, finger, textureIndex, &GetSceneObject()->GetTransform()));
    Engine::SkinnedMeshRenderer* renderer = ShapeRenderer(finger);
    if (auto material =
            CopyWithTexture(renderer, NailCategoryExtensions::GetTexturePath(NailCategory::Rhinestone, textureIndex))) {
        const auto& old = renderer->SharedMaterials();
        std::shared_ptr<Engine::Material> pattern = old.size() > 1 ? old[1] : nullptr;
        if (!defaultMat)
            defaultMat = pattern;
        renderer->SetSharedMaterials({old[0], pattern, material});
    }
    SetModified();
}

void QzNailControl::RemovePattern(int finger)
{
    RemoveItem(NailCategory::Pattern, finger);
    Engine::SkinnedMeshRenderer* renderer = ShapeRenderer(finger);
    if (!renderer || renderer->SharedMaterials().empty())
        return;
    const auto& old = renderer->SharedMaterials();
    // Slot 1 falls back to defaultMat, which may be null. A model with one material {a} ends up as
    // {a, defaultMat, null}, so later calls find three slots.
    renderer->SetSharedMaterials({old[0], defaultMat, old.size() == 3 ? old[2] : nullptr});
}

void QzNailControl::RemoveRhinestone(int finger)
{
    RemoveItem(NailCategory::Rhinestone, finger);
    Engine::SkinnedMeshRenderer* renderer = ShapeRenderer(finger);
    if (!renderer || renderer->SharedMaterials().empty())
        return;
    const auto& old = renderer->SharedMaterials();
    // Slot 1 is kept when there is one: {a, b} becomes {a, b, defaultMat}, while {a} becomes {a,
    // null, defaultMat}.
    renderer->SetSharedMaterials({old[0], old.size() > 1 ? old[1] : nullptr, defaultMat});
}

void QzNailControl::SetRing(int finger, int textureIndex)
{
    NailColliderControl* colliders = ColliderControl();
    // One call makes two models, for finger 3 on bones 3 and 8. Without a ring root, as before
    // InitCollider has run, the ring hangs on this object instead.
    for (int bone : {finger, finger + FingerCount}) {
        Engine::Transform* root = colliders ? colliders->GetRingRoot(bone) : nullptr;
        AddItem(NailItemTag::CreateItemTag(NailCategory::Ring, bone, textureIndex,
                                           root ? root : &GetSceneObject()->GetTransform()));
    }
    SetModified();
}

void QzNailControl::RemoveRing(int finger)
{
    RemoveItem(NailCategory::Ring, finger);
    RemoveItem(NailCategory::Ring, finger + FingerCount);
}

void QzNailControl::SetAccessory(int index, int textureIndex)
{
    NailItemTag* tag =
        NailItemTag::CreateItemTag(NailCategory::Bracelets, index, textureIndex, &GetSceneObject()->GetTransform());
    AddItem(tag);
    if (m_RoleControl)
        m_RoleControl->RebindModelBone(tag->GetSceneObject());
    SetModified();
}

void QzNailControl::UpdateCollider()
{
    // Paint and the screen-position RemovePolish aim at these colliders, so they must be refreshed
    // after the hand moves or hits follow the former pose.
    for (NailItemTag* tag : ShapeTags())
        tag->InitMeshCollider();
}

void QzNailControl::SetPaintPattern(NailCategory category, int textureIndex)
{
    const std::string path = NailCategoryExtensions::GetTexturePath(category, textureIndex);
    std::shared_ptr<Engine::Texture2D> texture = LoadTexture(path);
    // Paint hands m_Parttern to the kit at each hit, so a new choice applies from the next hit on.
    m_Parttern =
        std::make_shared<Quorvane::WeppMakeupPattern>(texture.get(), Quorvane::WeppMakeupPattern::FillMode::CanvasArea);
    texture.reset();
    Engine::Resources::Unload(path);
}

void QzNailControl::Paint(Engine::Vector3 screenPosition, const std::function<void()>& onPaint)
{
    // The loop does not stop at the first hit: where shapes overlap on screen, each one hit is
    // painted and onPaint runs once per shape.
    for (NailItemTag* tag : ShapeTags()) {
        if (!tag->m_MeshCollider_01)
            continue;
        const Engine::RaycastHit hit = Quorvane::QzCollider::GetColliderHit(*tag->m_MeshCollider_01, screenPosition);
        if (!hit.collider)
            continue;
        if (Quorvane::WeppPaintKit* kit = GetPaintKit(tag->index)) {
            kit->IsEraseMode = false;
            kit->CurrentPattern = m_Parttern;
            kit->Paint(hit.textureCoord);
        }
        // Set even when the finger has no kit; this flag is what lets RemovePolish and
        // RemoveItemPolish act on the nail later.
        tag->IsPatterned = true;
        if (onPaint)
            onPaint();
        SetModified();
    }
}

void QzNailControl::RemovePolish(Engine::Vector3 screenPosition, const std::function<void(int)>& onRemove)
{
    for (NailItemTag* tag : ShapeTags()) {
        // Unpainted nails are skipped before the hit test. Since RemoveItemPolish clears the flag,
        // dragging across one nail calls onRemove once, until Paint marks it again.
        if (!tag->IsPatterned || !tag->m_MeshCollider_01)
            continue;
        if (!Quorvane::QzCollider::GetColliderHit(*tag->m_MeshCollider_01, screenPosition).collider)
            continue;
        RemoveItemPolish(tag);
        if (onRemove)
            onRemove(tag->index);
    }
}

void QzNailControl::RemoveItemPolish(NailItemTag* tag)
{
    if (!tag || !tag->IsPatterned)
        return;
    // Cleared ahead of the kit and material checks, so a nail that cannot be reset still stops
    // counting as painted.
    tag->IsPatterned = false;
    Quorvane::WeppPaintKit* kit = GetPaintKit(tag->index);
    Engine::SkinnedMeshRenderer* renderer = tag->Renderer();
    if (!kit || !renderer || !renderer->SharedMaterial())
        return;
    const std::string path = NailCategoryExtensions::GetTexturePath(NailCategory::Polish, 0);
    std::shared_ptr<Engine::Texture2D> bare = LoadTexture(path);
    kit->ResetTexture(renderer->SharedMaterial(), bare.get());
    bare.reset();
    Engine::Resources::Unload(path);
}

void QzNailControl::RemoveAllPolish()
{
    for (NailItemTag* tag : ShapeTags())
        RemoveItemPolish(tag);
}

} // namespace Game
