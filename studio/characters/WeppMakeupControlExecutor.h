#pragma once

// The make-up control's workers, one per paint layer of the face, each bound to a skinned renderer
// of the character and to a mesh collider on the renderer's object for the touch ray casts (added
// when there is none, and given the renderer's mesh or, when asked, the face baked in its current
// pose). A paint executor stamps the chosen item's pattern with a layered paint kit; the tinting
// variant multiplies the pattern by a blend colour first; the change executor swaps the whole
// texture for the item's. Clear gives the collider back as it was found.

#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "studio/characters/WeppMakeupData.h"
#include "studio/characters/WeppMakeupPaintKit.h"

#include <memory>
#include <string>

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Quorvane {

class WeppMakeupControlExecutorBase {
public:
    // The renderer is the first skinned renderer in the target or below it.
    WeppMakeupControlExecutorBase(Engine::SceneObject* target, const std::string& property, bool bakeMesh);
    virtual ~WeppMakeupControlExecutorBase() = default;
    WeppMakeupControlExecutorBase(const WeppMakeupControlExecutorBase&) = delete;
    WeppMakeupControlExecutorBase& operator=(const WeppMakeupControlExecutorBase&) = delete;

    const std::shared_ptr<WeppMakeupItemData>& ItemData() const { return m_ItemData; }
    void SetItemData(std::shared_ptr<WeppMakeupItemData> item) { m_ItemData = std::move(item); }
    // Only paint executors have one.
    WeppMakeupPaintKit* PaintKit() const { return m_PaintKit.get(); }
    Engine::SkinnedMeshRenderer* Renderer() const { return m_Renderer.Get(); }
    Engine::MeshCollider* MeshCollider() const { return m_MeshCollider.Get(); }
    // Where the executor finds category data; the studio root's service when none is given.
    void SetMakeupData(std::shared_ptr<IWeppMakeupData> data) { m_MakeupData = std::move(data); }

    // Switches to the item when it is another one.
    void OnCategoryItemChanged(std::shared_ptr<WeppMakeupItemData> item);
    void ClearPatting();

    // Gives the collider its mesh back (an added collider goes) and forgets renderer and collider.
    virtual void Clear();
    virtual void SwitchItem(const std::shared_ptr<WeppMakeupItemData>& oldItem,
                            const std::shared_ptr<WeppMakeupItemData>& newItem);
    virtual void PaintDirectly() {}
    // Whether the touch hit the face.
    virtual bool OnPaint(Engine::Vector2 screenPosition);
    // Whether anything was painted since the last paint end.
    virtual bool OnPaintEnd() { return false; }

protected:
    // The ray from the main camera through the screen point, against the collider, as far as the
    // camera sees; false without camera or collider.
    bool CastTouch(Engine::Vector2 screenPosition, Engine::RaycastHit& hit) const;
    std::shared_ptr<IWeppMakeupData> MakeupData() const;

    std::shared_ptr<WeppMakeupItemData> m_ItemData;
    Engine::Ref<Engine::SkinnedMeshRenderer> m_Renderer;
    Engine::Ref<Engine::MeshCollider> m_MeshCollider;
    bool m_ColliderIsOwned = false;
    std::unique_ptr<WeppMakeupPaintKit> m_PaintKit;
    std::shared_ptr<Engine::Mesh> m_OriginMesh;
    bool m_BakeMesh = false;
    std::shared_ptr<Engine::Mesh> m_bakedMesh;
    std::shared_ptr<IWeppMakeupData> m_MakeupData;
};

class WeppMakeupControlPaint : public WeppMakeupControlExecutorBase {
public:
    // A sample texture, when given, goes on the renderer's material (under the property, or as
    // main texture when it is empty) before the kit copies it.
    WeppMakeupControlPaint(Engine::SceneObject* target, const std::string& property, bool bakeMesh,
                           std::shared_ptr<Engine::Texture> sampleTexture, bool useUV2);

    // A new category gives the kit its brush, mask, layer and brush size; another texture path its
    // pattern. Nothing without a new item or its category's paint data.
    void SwitchItem(const std::shared_ptr<WeppMakeupItemData>& oldItem,
                    const std::shared_ptr<WeppMakeupItemData>& newItem) override;
    // One stamp of a 2048-pixel brush centred on the texture's corner.
    void PaintDirectly() override;
    bool OnPaint(Engine::Vector2 screenPosition) override;
    bool OnPaintEnd() override;

    bool UseUV2() const { return m_UseUV2; }

protected:
    bool m_UseUV2 = false;
    bool m_PaintValid = false;
};

class WeppMakeupControlPaintBlendColor : public WeppMakeupControlPaint {
public:
    // Always on the renderer's own (unbaked) mesh.
    WeppMakeupControlPaintBlendColor(Engine::SceneObject* target, const std::string& property, bool bakeMesh,
                                     std::shared_ptr<Engine::Texture> sampleTexture, bool useUV2);

    // The pattern times the blend colour, overlaid with the mix colour; the alpha as PaintPixel.
    Engine::Color32 PaintPixelBlendColor(Engine::Color32 layer, uint8_t maskAlpha, uint8_t brushAlpha,
                                         Engine::Color32 mix, Engine::Color32 pattern) const;

    Engine::Color32 BlendColor() const { return m_BlendColor; }
    void SetBlendColor(Engine::Color32 color) { m_BlendColor = color; }

private:
    Engine::Color32 m_BlendColor{255, 255, 255, 255};
};

class WeppMakeupControlChange : public WeppMakeupControlExecutorBase {
public:
    WeppMakeupControlChange(Engine::SceneObject* target, const std::string& property, bool bakeMesh);

    // The texture changes on a touch or on PaintDirectly.
    void SwitchItem(const std::shared_ptr<WeppMakeupItemData>&, const std::shared_ptr<WeppMakeupItemData>&) override {}
    // A copy of the held item's texture on the material (none without an item).
    void PaintDirectly() override;
    bool OnPaint(Engine::Vector2 screenPosition) override;
    bool OnPaintEnd() override;
    // The material's first main texture back.
    void ResetTexture();

    const std::shared_ptr<Engine::Texture2D>& Texture() const { return m_Texture; }

private:
    void SetOnMaterial(std::shared_ptr<Engine::Texture> texture);

    std::shared_ptr<Engine::Material> m_Material;
    std::string m_MaterialProperty;
    std::shared_ptr<Engine::Texture2D> m_Texture;
    std::shared_ptr<Engine::Texture> m_OriginTexture;
    bool m_PaintValid = false;
};

} // namespace Quorvane
