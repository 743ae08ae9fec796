#pragma once

// A sprite: a rectangle of a texture with a pivot, measured in pixels, drawn at pixelsPerUnit
// pixels to one world unit. Sprites are shared resources (std::shared_ptr); one loaded by path
// covers its whole texture with the pivot at the centre.

#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace Engine {

class Texture2D;

class Sprite {
public:
    // The type's stable name, as resource keys and configuration files spell it.
    static constexpr const char* FullTypeName = "Engine.Sprite";
    // `rect` in texture pixels, `pivot` normalised (0,0 bottom left .. 1,1 top right), `border`
    // in pixels (left, bottom, right, top) for sliced drawing. A rect outside the texture is
    // clipped to it, with an error; a null texture gives null.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Vector4 border = {});
    // The whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100.0f);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& ResourcePath() const { return m_resourcePath; }
    void SetResourcePath(std::string path) { m_resourcePath = std::move(path); }

    const std::shared_ptr<Texture2D>& GetTexture() const { return m_texture; }
    Rect GetRect() const { return m_rect; }
    Rect TextureRect() const { return m_rect; }
    // The pivot in pixels from the rect's bottom left corner.
    Vector2 Pivot() const { return {m_pivot.x * m_rect.width, m_pivot.y * m_rect.height}; }
    Vector2 NormalizedPivot() const { return m_pivot; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    Vector4 Border() const { return m_border; }
    // Local bounds in world units, around the pivot.
    Bounds GetBounds() const;
    // The rect in normalised texture coordinates.
    Rect UvRect() const;

    // An independent sprite with the same texture and values.
    std::shared_ptr<Sprite> Clone() const;

private:
    std::string m_name;
    std::string m_resourcePath;
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100.0f;
    Vector4 m_border;
};

} // namespace Engine
