#pragma once

// The single-canvas painter: it paints straight into one pixel array, with no layers and no
// origin, and shows it in its own texture in place of the material's (the nail salon keeps one
// per nail). A stamped pixel keeps the larger of its old and its new alpha. The kit owns its
// texture. Calling order as for WeppMakeupPaintKit, without the layer.

#include "studio/characters/WeppPaintKitCore.h"

#include <memory>
#include <string>

namespace Quorvane {

class WeppPaintKit : public WeppPaintKitCore<WeppPaintKit> {
public:
    static constexpr const char* ClassName = "Quorvane.WeppPaintKit";

    WeppPaintKit() = default;
    // Paints the object's renderer's own material; unusable, with an error, without one.
    WeppPaintKit(Engine::SceneObject* target, const std::string& property);
    WeppPaintKit(std::shared_ptr<Engine::Material> material, const std::string& property);
    WeppPaintKit(std::shared_ptr<Engine::Material> material, const std::string& property, int width, int height,
                 Engine::Color color);

    // False, with an error, for a null material or one without the property ("_MainTex" when empty).
    bool Init(std::shared_ptr<Engine::Material> material, const std::string& property);
    void InitTexture();
    void InitTexture(int width, int height, Engine::Color color);
    // The texture's pixels in a new texture of its size, set on the material's property; a null
    // texture is refused with an error after the old texture is gone.
    void ResetTexture(std::shared_ptr<Engine::Material> material, const Engine::Texture* texture);

    bool CanPaint() const { return mTargetTexture && CurrentBrush && CurrentPattern && CurrentPaintMask; }

    // The brush alpha (brush area) or the smaller of pattern and brush alpha (canvas area); the
    // colour is the pattern overlaid with the mix colour.
    Engine::Color32 PaintPixel(Engine::Color32 canvas, uint8_t maskAlpha, uint8_t brushAlpha, Engine::Color32 mix,
                               Engine::Color32 pattern) const;
    // Colour channels of `color`, the larger alpha of the two.
    void UpdateTargetPixel(size_t i, Engine::Color32 color);

    void StampPixel(size_t i, const PaintPixelDelegate& func, uint8_t maskAlpha, uint8_t brushAlpha,
                    Engine::Color32 mix, Engine::Color32 pattern)
    {
        UpdateTargetPixel(i, func(mTargetPixels[i], maskAlpha, brushAlpha, mix, pattern));
    }
};

} // namespace Quorvane
