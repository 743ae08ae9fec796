/*
 * Turns a sprite into one textured quad per camera pass. The sprite supplies local bounds and
 * texture coordinates, the transform places the corners in the world, and colour and material give
 * the tint and queue. Every renderer starts out with the same default material, created when the
 * first one is constructed.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
const TypeRegistrar<SpriteRenderer, Renderer, Component> s_type("SpriteRenderer", &SpriteRenderer::RegisterFields);

// One instance is shared, so a change made to it shows on every renderer still using it.
const std::shared_ptr<Material>& DefaultSpriteMaterial()
{
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>(Shader::Find("Sprites/Default"));
        m->SetName("Sprites-Default");
        return m;
    }();
    return material;
}
} // namespace

void SpriteRenderer::RegisterFields(TypeBuilder<SpriteRenderer>& t)
{
    Renderer::AddBaseFields(t);
    t.Field("sprite", &SpriteRenderer::m_sprite)
        .Field("color", &SpriteRenderer::m_color)
        .Field("flipX", &SpriteRenderer::m_flipX)
        .Field("flipY", &SpriteRenderer::m_flipY);
}

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(DefaultSpriteMaterial()); }

Bounds SpriteRenderer::GetBounds() const
{
    // With no sprite the bounds have no size but still sit at the object's position.
    if (!m_sprite)
        return {GetTransform().Position(), {}};
    return TransformBounds(GetTransform().LocalToWorldMatrix(), m_sprite->GetBounds());
}

void SpriteRenderer::CollectDraws(const Camera& camera, DrawList& list)
{
    if (!m_sprite || !m_sprite->GetTexture())
        return;
    const auto& material = SharedMaterial();
    Bounds b = m_sprite->GetBounds();
    Vector3 mn = b.Min(), mx = b.Max();
    Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    Rect uv = m_sprite->UvRect();
    // Flipping mirrors the texture coordinates and leaves the corners alone, so the quad keeps its
    // place around the pivot: 0,0,1,1 becomes 1,0,-1,1.
    if (m_flipX)
        uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (m_flipY)
        uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    Color tint = material ? m_color * material->GetColor() : m_color;

    DrawBatch& batch = list.Add();
    // This is a plain pointer that does not keep the texture alive; the sprite must hold it until
    // the list is drawn.
    batch.texture = m_sprite->GetTexture().get();
    batch.queue = material ? material->RenderQueue() : 3000;
    batch.depthTest = true;
    batch.depthWrite = false;
    batch.sortingLayer = m_sortingLayer;
    batch.sortingOrder = m_sortingOrder;
    // The camera-space z is negated, so an object at z -5 gets distance 5.
    batch.distance = -camera.WorldToCameraMatrix().MultiplyPoint3x4(GetTransform().Position()).z;
    // Sprites blend whatever their queue says about depth: transparent pixels must not cover.
    batch.blend = BlendMode::Alpha;
    // Corners run bottom left, bottom right, top right, top left in the sprite's own space.
    batch.AddQuad(m.MultiplyPoint3x4({mn.x, mn.y, 0}), m.MultiplyPoint3x4({mx.x, mn.y, 0}),
                  m.MultiplyPoint3x4({mx.x, mx.y, 0}), m.MultiplyPoint3x4({mn.x, mx.y, 0}), uv, tint);
}

} // namespace Engine
