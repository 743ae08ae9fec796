/*
 * Paints into one pixel array, which is both the canvas that stamps read and the picture that is
 * shown. Setup fills it from the material's texture or one colour; after that PaintPixel works out
 * a stamp's colour and UpdateTargetPixel merges it in.
 */
#include "studio/characters/WeppPaintKit.h"

#include <algorithm>

namespace Quorvane {

WeppPaintKit::WeppPaintKit(Engine::SceneObject* target, const std::string& property) { Construct(target, property); }

WeppPaintKit::WeppPaintKit(std::shared_ptr<Engine::Material> material, const std::string& property)
{
    Construct(std::move(material), property);
}

WeppPaintKit::WeppPaintKit(std::shared_ptr<Engine::Material> material, const std::string& property, int width,
                           int height, Engine::Color color)
{
    Construct(std::move(material), property, width, height, color);
}

bool WeppPaintKit::Init(std::shared_ptr<Engine::Material> material, const std::string& property)
{
    // A false result makes Construct skip InitTexture, which leaves the kit without a texture and
    // CanPaint false.
    return InitMaterial(std::move(material), property);
}

void WeppPaintKit::InitTexture()
{
    std::shared_ptr<Engine::Texture> source =
        TargetMaterial ? TargetMaterial->GetTexture(mTargetMaterialProperty) : nullptr;
    if (!source) {
        LogError("->InitTarget: target texture not found !");
        return;
    }
    MakeTexture(source->Width(), source->Height(), ReadPixels32(source.get()));
}

void WeppPaintKit::InitTexture(int width, int height, Engine::Color color)
{
    MakeTexture(width, height, SolidPixels(width, height, color));
}

void WeppPaintKit::ResetTexture(std::shared_ptr<Engine::Material> material, const Engine::Texture* texture)
{
    // Dropped before the null check, so after a refused call the kit cannot paint until it gets a
    // texture again.
    CleanTexture();
    if (!texture) {
        LogError("->InitTarget: target texture not found !");
        return;
    }
    TargetMaterial = std::move(material);
    MakeTexture(texture->Width(), texture->Height(), ReadPixels32(texture));
}

Engine::Color32 WeppPaintKit::PaintPixel(Engine::Color32 canvas, uint8_t maskAlpha, uint8_t brushAlpha,
                                         Engine::Color32 mix, Engine::Color32 pattern) const
{
    if (maskAlpha == 0 || brushAlpha == 0)
        return canvas;
    const bool brushArea = CurrentPattern && CurrentPattern->PatternFillMode == WeppMakeupPattern::FillMode::BrushArea;
    // Pattern alpha 120 under brush alpha 200 gives 200 in brush area and 120 in canvas area. The
    // canvas alpha plays no part here.
    const uint8_t alpha = brushArea ? brushAlpha : std::min(pattern.a, brushAlpha);
    return {OverlayChannel(pattern.r, mix.r), OverlayChannel(pattern.g, mix.g), OverlayChannel(pattern.b, mix.b),
            alpha};
}

void WeppPaintKit::UpdateTargetPixel(size_t i, Engine::Color32 color)
{
    if (i >= mTargetPixels.size())
        return;
    Engine::Color32& pixel = mTargetPixels[i];
    // Repeated stamps do not build up: alpha 200 stamped with 80 stays 200, while the colour is
    // replaced by the new one.
    pixel = Engine::Color32(color.r, color.g, color.b, std::max(pixel.a, color.a));
}

} // namespace Quorvane
