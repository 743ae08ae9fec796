#pragma once

// Images: a sprite drawn over the rect (simple, nine-sliced by the sprite's border, or filled
// part-way: horizontally, vertically or radially from an origin, clockwise or not), and raw
// images that draw any texture with a uv rect. Without a sprite an image is a plain colour.

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

class Image final : public Graphic {
public:
    // Numbered as game code stores them.
    enum class Type : int { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 bottom left,
    // 1 top left, 2 top right, 3 bottom right; Radial180 and Radial360 0 bottom, 1 left, 2 top,
    // 3 right.

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& OverrideSprite() const { return m_overrideSprite ? m_overrideSprite : m_sprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite)
    {
        m_overrideSprite = std::move(sprite);
        NoteChange();
    }
    Type GetType() const { return m_type; }
    void SetType(Type type)
    {
        m_type = type;
        NoteChange();
    }
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method)
    {
        m_fillMethod = method;
        NoteChange();
    }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount)
    {
        m_fillAmount = Mathf::Clamp01(amount);
        NoteChange();
    }
    int FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin)
    {
        m_fillOrigin = origin;
        NoteChange();
    }
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise)
    {
        m_fillClockwise = clockwise;
        NoteChange();
    }
    bool FillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill)
    {
        m_fillCenter = fill;
        NoteChange();
    }
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve)
    {
        m_preserveAspect = preserve;
        NoteChange();
    }
    float PixelsPerUnit() const;
    bool HasBorder() const;
    // The sprite's size in canvas units.
    float PreferredWidth() const;
    float PreferredHeight() const;

    // Sizes the rect to the sprite's pixels.
    void SetNativeSize() override;
    const Texture* MainTexture() const override;
    void Populate(UIGeometry& geometry) const override;
    bool DrawnAsQuad(Rect& rect, Rect& uv) const override;

    static void RegisterFields(TypeBuilder<Image>& t);

private:
    void PopulateSliced(UIGeometry& geometry, Rect rect, Rect uv, Color color) const;
    void PopulateFilled(UIGeometry& geometry, Rect rect, Rect uv, Color color) const;

    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Sprite> m_overrideSprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_fillCenter = true;
    bool m_preserveAspect = false;
};

class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect UvRect() const { return m_uvRect; }
    void SetUvRect(Rect uv)
    {
        m_uvRect = uv;
        NoteChange();
    }

    void SetNativeSize() override;
    const Texture* MainTexture() const override { return m_texture.get(); }
    void Populate(UIGeometry& geometry) const override;
    bool DrawnAsQuad(Rect& rect, Rect& uv) const override;

    static void RegisterFields(TypeBuilder<RawImage>& t);

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

} // namespace Engine
