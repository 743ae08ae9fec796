/*
 * Turns a screen touch into a change of a renderer's texture. The base class puts a mesh on the
 * renderer's collider and casts touches against it. The paint executors stamp at the UV position
 * of the hit through their paint kit, while the change executor swaps the whole texture. In both,
 * a hit sets m_PaintValid, and OnPaintEnd reports and clears it. An item has to be set before
 * touches can show its texture, and Clear hands the collider back.
 */
#include "studio/characters/WeppMakeupControlExecutor.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppRoot.h"

namespace Quorvane {
namespace {

std::shared_ptr<Engine::Texture2D> LoadTexture(const std::string& path)
{
    return WeppLoad::LoadAsset<Engine::Texture2D>(path);
}

// Under the property, or as main texture when it is empty.
void SetMaterialTexture(Engine::Material* material, const std::string& property,
                        std::shared_ptr<Engine::Texture> texture)
{
    if (!material)
        return;
    if (property.empty())
        material->SetMainTexture(std::move(texture));
    else
        material->SetTexture(property, std::move(texture));
}

} // namespace

// Without a renderer no collider is set up, so CastTouch reports no hit and the derived
// constructors skip their own renderer work.
WeppMakeupControlExecutorBase::WeppMakeupControlExecutorBase(Engine::SceneObject* target, const std::string&,
                                                             bool bakeMesh)
{
    Engine::SkinnedMeshRenderer* renderer =
        target ? target->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true) : nullptr;
    if (!renderer) {
        Engine::Debug::LogWarning("WeppMakeupControlExecutorBase->Constructor: skinned renderer NOT found in [" +
                                  (target ? target->Name() : std::string("null")) + "]");
        return;
    }
    m_Renderer = renderer;
    Engine::SceneObject* owner = renderer->GetSceneObject();
    Engine::MeshCollider* collider = owner->GetComponent<Engine::MeshCollider>();
    if (!collider) {
        collider = owner->AddComponent<Engine::MeshCollider>();
        m_ColliderIsOwned = true;
    }
    m_MeshCollider = collider;
    // Stored before the mesh is replaced below, because Clear puts this one back.
    m_OriginMesh = collider->SharedMesh();
    m_BakeMesh = bakeMesh;
    if (!bakeMesh) {
        collider->SetSharedMesh(renderer->SharedMesh());
        return;
    }
    // A collider mesh other than the renderer's own counts as baked. When two plain head layers
    // are set up on a new collider, the first finds no mesh and bakes one; the second finds that
    // mesh, keeps it and turns its own flag off.
    if (collider->SharedMesh() && collider->SharedMesh() != renderer->SharedMesh()) {
        // Another executor of this renderer baked it already.
        m_BakeMesh = false;
        return;
    }
    // Touches then hit the face in its current pose on screen.
    m_bakedMesh = renderer->BakeMesh();
    collider->SetSharedMesh(m_bakedMesh);
}

void WeppMakeupControlExecutorBase::OnCategoryItemChanged(std::shared_ptr<WeppMakeupItemData> item)
{
    if (item == m_ItemData)
        return;
    // SwitchItem runs while m_ItemData still holds the old item, so it sees both sides of the
    // change.
    SwitchItem(m_ItemData, item);
    m_ItemData = std::move(item);
}

void WeppMakeupControlExecutorBase::ClearPatting()
{
    if (m_PaintKit)
        m_PaintKit->ResetCurrentLayer();
}

// The collider is destroyed only if this executor added it; one that was there before just gets
// its earlier mesh back. With m_MeshCollider empty afterwards, a second Clear leaves the collider
// alone and touches miss. The material keeps its textures.
void WeppMakeupControlExecutorBase::Clear()
{
    if (Engine::MeshCollider* collider = m_MeshCollider.Get()) {
        if (m_BakeMesh) {
            m_bakedMesh.reset();
            m_BakeMesh = false;
        }
        collider->SetSharedMesh(m_OriginMesh);
        if (m_ColliderIsOwned)
            Engine::Object::Destroy(collider);
    }
    m_Renderer = nullptr;
    m_MeshCollider = nullptr;
}

void WeppMakeupControlExecutorBase::SwitchItem(const std::shared_ptr<WeppMakeupItemData>&,
                                               const std::shared_ptr<WeppMakeupItemData>&)
{
}

bool WeppMakeupControlExecutorBase::OnPaint(Engine::Vector2) { return false; }

bool WeppMakeupControlExecutorBase::CastTouch(Engine::Vector2 screenPosition, Engine::RaycastHit& hit) const
{
    Engine::Camera* camera = Engine::Camera::Main();
    Engine::MeshCollider* collider = m_MeshCollider.Get();
    if (!camera || !collider)
        return false;
    // The ray is tested against this one collider, as far as the camera's far clip plane. The
    // callers read hit only after a true result.
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(screenPosition.x, screenPosition.y, 0));
    return collider->Raycast(ray, hit, camera->FarClipPlane());
}

std::shared_ptr<IWeppMakeupData> WeppMakeupControlExecutorBase::MakeupData() const
{
    return m_MakeupData ? m_MakeupData : WeppRoot::GetInstance<IWeppMakeupData>();
}

WeppMakeupControlPaint::WeppMakeupControlPaint(Engine::SceneObject* target, const std::string& property, bool bakeMesh,
                                               std::shared_ptr<Engine::Texture> sampleTexture, bool useUV2)
    : WeppMakeupControlExecutorBase(target, property, bakeMesh), m_UseUV2(useUV2)
{
    Engine::SkinnedMeshRenderer* renderer = m_Renderer.Get();
    if (!renderer)
        return;
    if (sampleTexture)
        SetMaterialTexture(renderer->GetMaterial().get(), property, std::move(sampleTexture));
    m_PaintKit = std::make_unique<WeppMakeupPaintKit>(renderer->GetSceneObject(), property);
    m_PaintValid = false;
}

// The first item loads brush, mask and pattern. An item of another category renews brush, mask and
// canvas layer, and the pattern only if its path differs. Within one category only a different
// path loads anything. A category without paint-texture data leaves the kit as it was.
void WeppMakeupControlPaint::SwitchItem(const std::shared_ptr<WeppMakeupItemData>& oldItem,
                                        const std::shared_ptr<WeppMakeupItemData>& newItem)
{
    if (!newItem || !m_PaintKit)
        return;
    std::shared_ptr<IWeppMakeupData> data = MakeupData();
    std::shared_ptr<WeppMakeupCategoryData> category = data ? data->GetCategoryData(newItem->Category) : nullptr;
    auto* paint =
        category ? dynamic_cast<WeppMakeupCategoryPaintData_PaintTexture*>(category->PaintData.get()) : nullptr;
    if (!paint)
        return;
    if (!oldItem || oldItem->Category != newItem->Category) {
        // The brush copies the alphas, so the loaded texture need not outlive this statement; the
        // mask and pattern below do the same. A failed load arrives as null and gives a 1 x 1
        // brush of alpha 255. Being new, the brush also starts again with the default mix colour.
        m_PaintKit->CurrentBrush = std::make_shared<WeppMakeupBrush>(LoadTexture(paint->paintBrushPath).get());
        const std::shared_ptr<Engine::Texture2D> mask =
            paint->paintMaskPath.empty() ? Engine::Texture2D::WhiteTexture() : LoadTexture(paint->paintMaskPath);
        m_PaintKit->CurrentPaintMask = std::make_shared<WeppMakeupMask>(mask.get());
        m_PaintKit->SetCurrentCanvasLayer(paint->paintLayerId);
        // Until here the brush has its texture's own size and half of that as spacing. A 64 x 64
        // texture gives spacing 32, which a brush size of 16 then clamps to 16.
        m_PaintKit->CurrentBrush->SetSize(paint->BrushSize);
        if (!oldItem) {
            m_PaintKit->CurrentPattern = std::make_shared<WeppMakeupPattern>(LoadTexture(newItem->m_TexturePath).get(),
                                                                             WeppMakeupPattern::FillMode::CanvasArea);
            Engine::Resources::UnloadUnusedAssets();
            return;
        }
    }
    if (oldItem->m_TexturePath != newItem->m_TexturePath)
        m_PaintKit->CurrentPattern = std::make_shared<WeppMakeupPattern>(LoadTexture(newItem->m_TexturePath).get(),
                                                                         WeppMakeupPattern::FillMode::CanvasArea);
    Engine::Resources::UnloadUnusedAssets();
}

// Stamps once without a touch and ends the stroke at once. Size 2048 gives extents of 1024 and
// lifts any spacing below 256 to 256. m_PaintValid is left alone, so OnPaintEnd still reports
// touches only.
void WeppMakeupControlPaint::PaintDirectly()
{
    if (!m_PaintKit || !m_PaintKit->CurrentBrush)
        return;
    m_PaintKit->CurrentBrush->SetSize(2048.0f);
    m_PaintKit->Paint(Engine::Vector2(0, 0));
    m_PaintKit->PaintEnd();
}

bool WeppMakeupControlPaint::OnPaint(Engine::Vector2 screenPosition)
{
    Engine::RaycastHit hit;
    if (!m_PaintKit || !CastTouch(screenPosition, hit))
        return false;
    m_PaintKit->Paint(m_UseUV2 ? hit.textureCoord2 : hit.textureCoord);
    m_PaintValid = true;
    return true;
}

// The kit's stroke is ended even if no touch hit. A stroke with one hit among three touches
// returns true once; the next end without a new hit returns false.
bool WeppMakeupControlPaint::OnPaintEnd()
{
    if (m_PaintKit)
        m_PaintKit->PaintEnd();
    const bool painted = m_PaintValid;
    m_PaintValid = false;
    return painted;
}

WeppMakeupControlPaintBlendColor::WeppMakeupControlPaintBlendColor(Engine::SceneObject* target,
                                                                   const std::string& property, bool bakeMesh,
                                                                   std::shared_ptr<Engine::Texture> sampleTexture,
                                                                   bool useUV2)
    : WeppMakeupControlPaint(target, property, bakeMesh, std::move(sampleTexture), useUV2)
{
    if (m_PaintKit)
        m_PaintKit->PaintPixelFunc = [this](Engine::Color32 layer, uint8_t maskAlpha, uint8_t brushAlpha,
                                            Engine::Color32 mix, Engine::Color32 pattern) {
            return PaintPixelBlendColor(layer, maskAlpha, brushAlpha, mix, pattern);
        };
    // This executor tests touches against the renderer's shared mesh, so a copy baked by the base
    // constructor is given up, and the flag goes with it so that Clear has none left to release.
    if (m_BakeMesh) {
        m_bakedMesh.reset();
        m_BakeMesh = false;
    }
    Engine::MeshCollider* collider = m_MeshCollider.Get();
    if (collider && m_Renderer)
        collider->SetSharedMesh(m_Renderer->SharedMesh());
}

// Where mask or brush alpha is 0 the layer pixel stays. Elsewhere the layer's old colour does not
// enter the new one: each channel is the pattern scaled by m_BlendColor, then overlaid with the
// mix colour. Pattern 200 with blend 128 gives 200 * 128 / 255 = 100 in integer division; blend
// 255 leaves 200.
Engine::Color32 WeppMakeupControlPaintBlendColor::PaintPixelBlendColor(Engine::Color32 layer, uint8_t maskAlpha,
                                                                       uint8_t brushAlpha, Engine::Color32 mix,
                                                                       Engine::Color32 pattern) const
{
    if (maskAlpha == 0 || brushAlpha == 0)
        return layer;
    // The alpha as the plain pixel function builds it; only the colour is tinted.
    const Engine::Color32 plain = m_PaintKit->PaintPixel(layer, maskAlpha, brushAlpha, mix, pattern);
    auto channel = [](int p, int c, int m) { return OverlayChannel(p * c / 255, m); };
    return {channel(pattern.r, m_BlendColor.r, mix.r), channel(pattern.g, m_BlendColor.g, mix.g),
            channel(pattern.b, m_BlendColor.b, mix.b), plain.a};
}

WeppMakeupControlChange::WeppMakeupControlChange(Engine::SceneObject* target, const std::string& property,
                                                 bool bakeMesh)
    : WeppMakeupControlExecutorBase(target, property, bakeMesh), m_MaterialProperty(property)
{
    if (Engine::SkinnedMeshRenderer* renderer = m_Renderer.Get())
        m_Material = renderer->GetMaterial();
    // Read once, before any item is applied, so later swaps do not alter what ResetTexture puts
    // back.
    m_OriginTexture = m_Material ? m_Material->MainTexture() : nullptr;
    m_PaintValid = false;
}

// The material gets a clone, not the loaded asset itself. Without an item, or when the load fails,
// the material is not touched and keeps the texture it has.
void WeppMakeupControlChange::PaintDirectly()
{
    m_Texture.reset();
    if (!m_ItemData)
        return;
    if (std::shared_ptr<Engine::Texture2D> source = LoadTexture(m_ItemData->m_TexturePath))
        m_Texture = source->Clone();
    if (m_Texture)
        SetOnMaterial(m_Texture);
}

bool WeppMakeupControlChange::OnPaint(Engine::Vector2 screenPosition)
{
    Engine::RaycastHit hit;
    if (!CastTouch(screenPosition, hit))
        return false;
    // Where the mesh was hit does not matter: each hit loads the item's texture and applies all of
    // it again.
    PaintDirectly();
    m_PaintValid = true;
    return true;
}

bool WeppMakeupControlChange::OnPaintEnd()
{
    const bool painted = m_PaintValid;
    m_PaintValid = false;
    return painted;
}

// The item stays chosen, so the next hit applies its texture again.
void WeppMakeupControlChange::ResetTexture() { SetOnMaterial(m_OriginTexture); }

void WeppMakeupControlChange::SetOnMaterial(std::shared_ptr<Engine::Texture> texture)
{
    SetMaterialTexture(m_Material.get(), m_MaterialProperty, std::move(texture));
}

} // namespace Quorvane
