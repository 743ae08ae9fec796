/*
 * Builds sprites from a texture and a pixel rectangle, and derives their world-space size and
 * texture coordinates from it. Creation does the checking, so the later calculations can divide by
 * pixelsPerUnit without testing it.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border)
{
    if (!texture) {
        Debug::LogError("Sprite.Create: no texture");
        return nullptr;
    }
    auto w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    // Edges are clamped one by one: on a 64x64 texture, x from 50 to 82 becomes 50 to 64, a width
    // of 14.
    Rect clipped = Rect::MinMax(std::clamp(rect.XMin(), 0.0f, w), std::clamp(rect.YMin(), 0.0f, h),
                                std::clamp(rect.XMax(), 0.0f, w), std::clamp(rect.YMax(), 0.0f, h));
    if (!(clipped == rect))
        Debug::LogError("Sprite.Create: the rectangle lies outside the texture '" + texture->Name() + "'; clipped");
    auto sprite = std::make_shared<Sprite>();
    sprite->m_texture = std::move(texture);
    sprite->m_rect = clipped;
    sprite->m_pivot = pivot;
    sprite->m_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    sprite->m_border = border;
    // Read through the member, because the parameter has been moved from by now.
    sprite->m_name = sprite->m_texture->Name();
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit)
{
    if (!texture)
        return nullptr;
    Rect rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), rect, {0.5f, 0.5f}, pixelsPerUnit);
}

Bounds Sprite::GetBounds() const
{
    // A 200x100 rect at 100 pixels per unit measures 2x1 units; with the pivot at 0,0 the centre
    // lies at 1,0.5.
    Vector3 size(m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit, 0);
    Vector3 center((0.5f - m_pivot.x) * size.x, (0.5f - m_pivot.y) * size.y, 0);
    return {center, size};
}

Rect Sprite::UvRect() const
{
    // Without a sized texture the full range is returned, which avoids dividing by zero.
    if (!m_texture || m_texture->Width() == 0 || m_texture->Height() == 0)
        return {0, 0, 1, 1};
    auto w = static_cast<float>(m_texture->Width()), h = static_cast<float>(m_texture->Height());
    return {m_rect.x / w, m_rect.y / h, m_rect.width / w, m_rect.height / h};
}

std::shared_ptr<Sprite> Sprite::Clone() const
{
    auto copy = std::make_shared<Sprite>(*this);
    // The copy was not loaded from that path, so it must not claim it.
    copy->m_resourcePath.clear();
    return copy;
}

} // namespace Engine
