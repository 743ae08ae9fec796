#pragma once

// The layered painter: it keeps the painted texture's starting picture (the origin), a stack of
// canvas layers of the same size and the composed picture that its own texture shows in place of
// the material's. A stamped pixel goes into the current layer and the composed pixel is rebuilt at
// once from the layers (top first, until the alpha is full) over the origin. Layers are made on
// first selection and live as long as the kit; the resets empty them. The kit owns its texture.
//
// Calling order: construct; set brush, paint mask, pattern and SetCurrentCanvasLayer; Paint per
// touch move with the hit's texture coordinate; PaintEnd on touch up.

#include "studio/characters/WeppPaintKitCore.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane {

enum class QzPaintMode : int32_t {
    // The layers over the origin.
    MixOrigin = 0,
    // The layers alone: painted pixels replace the origin.
    NonMixOrigin = 1,
};

class WeppMakeupPaintKit : public WeppPaintKitCore<WeppMakeupPaintKit> {
public:
    static constexpr const char* ClassName = "Quorvane.WeppMakeupPaintKit";

    WeppMakeupPaintKit() = default;
    // Paints the object's renderer's own material; unusable, with an error, without one.
    WeppMakeupPaintKit(Engine::SceneObject* target, const std::string& property);
    WeppMakeupPaintKit(std::shared_ptr<Engine::Material> material, const std::string& property);
    WeppMakeupPaintKit(std::shared_ptr<Engine::Material> material, const std::string& property, int width, int height,
                       Engine::Color color);

    // False, with an error, for a null material or one without the property ("_MainTex" when
    // empty); no texture is made then.
    bool Init(std::shared_ptr<Engine::Material> material, const std::string& property);
    // A copy of the material's texture of the property; an error when it has none.
    void InitTexture();
    // A texture of one colour.
    void InitTexture(int width, int height, Engine::Color color);

    // The layer of that id becomes current, made (empty) when new.
    void SetCurrentCanvasLayer(int layerId);
    WeppMakeupCanvasLayer* CurrentCanvasLayer() const { return m_currentCanvasLayer; }
    // The layer of that id, or null.
    WeppMakeupCanvasLayer* CanvasLayer(int layerId) const;
    const std::vector<WeppMakeupCanvasLayer*>& SortedCanvasLayers() const { return mSortedCanvasLayers; }

    bool CanPaint() const;

    // Adds the brush alpha up to 255 (brush area) or to the pattern's alpha (canvas area); the
    // colour is the pattern overlaid with the mix colour.
    Engine::Color32 PaintPixel(Engine::Color32 layer, uint8_t maskAlpha, uint8_t brushAlpha, Engine::Color32 mix,
                               Engine::Color32 pattern) const;

    // Recomposes pixel i; with `reset` the origin is mixed in whatever the mix mode.
    void UpdateTargetPixel(size_t i, bool reset);
    // Empties every layer and shows the origin.
    void Reset();
    // Empties the current layer and recomposes every pixel.
    void ResetCurrentLayer();
    // Bakes the painting into the origin and empties the layers.
    void ApplyToTarget();
    // The given texture's pixels become origin and picture in a new texture of its size; every
    // layer is emptied at that size. A null texture is refused with an error.
    void ResetByTexture(const Engine::Texture* texture);
    void SetMixMode(QzPaintMode mode) { m_MixMode = mode; }
    QzPaintMode MixMode() const { return m_MixMode; }

    const std::vector<Engine::Color32>& TargetOriginPixels() const { return mTargetOriginPixels; }

    // The stamp's write: the pixel function's colour into the current layer, then the picture.
    void StampPixel(size_t i, const PaintPixelDelegate& func, uint8_t maskAlpha, uint8_t brushAlpha,
                    Engine::Color32 mix, Engine::Color32 pattern)
    {
        Engine::Color32& pixel = m_currentCanvasLayer->LayerPixels[i];
        pixel = func(pixel, maskAlpha, brushAlpha, mix, pattern);
        UpdateTargetPixel(i, false);
    }

private:
    void FitLayers();

    std::vector<Engine::Color32> mTargetOriginPixels;
    std::map<int, std::unique_ptr<WeppMakeupCanvasLayer>> mCanvasLayers;
    std::vector<WeppMakeupCanvasLayer*> mSortedCanvasLayers;
    // Composition scratch: slot 0 for the origin, slot k for the k-th sorted layer.
    std::vector<Engine::Color32> mPixelColorBuffers{Engine::Color32(0, 0, 0, 0)};
    QzPaintMode m_MixMode = QzPaintMode::MixOrigin;
    WeppMakeupCanvasLayer* m_currentCanvasLayer = nullptr;
};

} // namespace Quorvane
