#pragma once

// Draws a sprite at its object's transform: the sprite's pixels over its bounds around the
// pivot, tinted by the colour (and the material's "_Color"), optionally flipped.

#include "engine/render/Renderer.h"

namespace Engine {

class Sprite;

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer();

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }

    // The sprite's bounds in world space; empty at the object's position without a sprite.
    Bounds GetBounds() const override;
    void CollectDraws(const Camera& camera, DrawList& list) override;

    static void RegisterFields(TypeBuilder<SpriteRenderer>& t);

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace Engine
