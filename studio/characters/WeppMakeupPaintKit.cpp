/*
 * Composes the shown picture pixel by pixel from a stack of canvas layers and a stored origin
 * picture. Setup loads the material and fills origin and picture with the same pixels; selecting a
 * layer then gives stamps a place to go, and each stamp recomposes its own pixel. The resets empty
 * layers and rebuild the picture from the origin. Layers, origin and picture share one pixel
 * index, so their sizes have to stay equal.
 */
#include "studio/characters/WeppMakeupPaintKit.h"

#include <algorithm>

namespace Quorvane {

WeppMakeupPaintKit::WeppMakeupPaintKit(Engine::SceneObject* target, const std::string& property)
{
    Construct(target, property);
}

WeppMakeupPaintKit::WeppMakeupPaintKit(std::shared_ptr<Engine::Material> material, const std::string& property)
{
    Construct(std::move(material), property);
}

WeppMakeupPaintKit::WeppMakeupPaintKit(std::shared_ptr<Engine::Material> material, const std::string& property,
                                       int width, int height, Engine::Color color)
{
    Construct(std::move(material), property, width, height, color);
}

bool WeppMakeupPaintKit::Init(std::shared_ptr<Engine::Material> material, const std::string& property)
{
    if (!InitMaterial(std::move(material), property))
        return false;
    mCanvasLayers.clear();
    // The sorted list and the current pointer refer to layers owned by the map, so all three are
    // emptied together. CanPaint then stays false until a layer is selected again.
    mSortedCanvasLayers.clear();
    mPixelColorBuffers.assign(1, Engine::Color32(0, 0, 0, 0));
    m_currentCanvasLayer = nullptr;
    return true;
}

void WeppMakeupPaintKit::InitTexture()
{
    std::shared_ptr<Engine::Texture> source =
        TargetMaterial ? TargetMaterial->GetTexture(mTargetMaterialProperty) : nullptr;
    if (!source) {
        LogError("->InitTarget: target texture not found ! = " + mTargetMaterialProperty);
        return;
    }
    MakeTexture(source->Width(), source->Height(), ReadPixels32(source.get()));
    // The origin is a copy taken before any stamp; the resets and the composition read the
    // unpainted picture from it.
    mTargetOriginPixels = mTargetPixels;
    FitLayers();
}

void WeppMakeupPaintKit::InitTexture(int width, int height, Engine::Color color)
{
    MakeTexture(width, height, SolidPixels(width, height, color));
    mTargetOriginPixels = mTargetPixels;
    FitLayers();
}

void WeppMakeupPaintKit::FitLayers()
{
    // A layer made before the texture (or for another size) would be written past its end.
    for (auto& [id, layer] : mCanvasLayers)
        if (layer->PixelCount() != static_cast<int>(mTargetPixels.size()))
            layer->Reset(static_cast<int>(mTargetPixels.size()));
}

void WeppMakeupPaintKit::SetCurrentCanvasLayer(int layerId)
{
    if (WeppMakeupCanvasLayer* existing = CanvasLayer(layerId)) {
        m_currentCanvasLayer = existing;
        return;
    }
    // Sized by the origin, which has no pixels before a texture is made; FitLayers brings such a
    // layer to the right size later.
    auto layer = std::make_unique<WeppMakeupCanvasLayer>(layerId, static_cast<int>(mTargetOriginPixels.size()));
    m_currentCanvasLayer = layer.get();
    mSortedCanvasLayers.push_back(layer.get());
    mCanvasLayers.emplace(layerId, std::move(layer));
    std::stable_sort(
        mSortedCanvasLayers.begin(), mSortedCanvasLayers.end(),
        [](const WeppMakeupCanvasLayer* a, const WeppMakeupCanvasLayer* b) { return a->CompareTo(b) < 0; });
    // Keeps the scratch at one slot more than there are layers, because UpdateTargetPixel writes
    // slot k + 1 without a range check.
    mPixelColorBuffers.emplace_back(0, 0, 0, 0);
}

WeppMakeupCanvasLayer* WeppMakeupPaintKit::CanvasLayer(int layerId) const
{
    auto it = mCanvasLayers.find(layerId);
    return it == mCanvasLayers.end() ? nullptr : it->second.get();
}

bool WeppMakeupPaintKit::CanPaint() const
{
    return mTargetTexture && CurrentBrush && CurrentPattern && CurrentPaintMask && m_currentCanvasLayer;
}

Engine::Color32 WeppMakeupPaintKit::PaintPixel(Engine::Color32 layer, uint8_t maskAlpha, uint8_t brushAlpha,
                                               Engine::Color32 mix, Engine::Color32 pattern) const
{
    if (maskAlpha == 0 || brushAlpha == 0)
        return layer;
    const int sum = layer.a + brushAlpha;
    const bool brushArea = CurrentPattern && CurrentPattern->PatternFillMode == WeppMakeupPattern::FillMode::BrushArea;
    // With layer alpha 200 and brush alpha 100 the sum is 300: brush area gives 255, canvas area
    // with pattern alpha 180 gives 180. In canvas area the pattern's alpha is a ceiling even for a
    // pixel that was already above it.
    const int alpha = std::min(sum, brushArea ? 255 : static_cast<int>(pattern.a));
    return {OverlayChannel(pattern.r, mix.r), OverlayChannel(pattern.g, mix.g), OverlayChannel(pattern.b, mix.b),
            static_cast<uint8_t>(alpha)};
}

void WeppMakeupPaintKit::UpdateTargetPixel(size_t i, bool reset)
{
    if (i >= mTargetPixels.size())
        return;
    // Locals, so that the byte-wide stores below do not make the compiler reload every member.
    Engine::Color32* slots = mPixelColorBuffers.data();
    WeppMakeupCanvasLayer* const* layers = mSortedCanvasLayers.data();
    const size_t layerCount = mSortedCanvasLayers.size();
    // Top layer first, each taking what alpha is left, until the alpha is full.
    int alpha = 0;
    // Layers below the one that fills the alpha are not visited and their slots keep values from
    // earlier pixels, so the summing loop must start at this slot.
    size_t lowest = layerCount + 1; // slot of the lowest layer looked at
    for (size_t k = layerCount; k-- > 0;) {
        const Engine::Color32 c = layers[k]->LayerPixels[i];
        lowest = k + 1;
        if (alpha + c.a < 255) {
            slots[k + 1] = c;
            alpha += c.a;
        } else {
            // The layer that would overfill gets only the rest: with 100 taken above it, a layer
            // alpha of 200 counts as 155 and the walk stops.
            slots[k + 1] = Engine::Color32(c.r, c.g, c.b, static_cast<uint8_t>(255 - alpha));
            alpha = 255;
            break;
        }
    }
    const bool mixOrigin = m_MixMode == QzPaintMode::MixOrigin || reset;
    bool originShare = false;
    if (mixOrigin && alpha <= 254) {
        const Engine::Color32 o = mTargetOriginPixels[i];
        if (alpha + o.a < 255) {
            slots[0] = o;
            alpha += o.a;
        } else {
            slots[0] = Engine::Color32(o.r, o.g, o.b, static_cast<uint8_t>(255 - alpha));
            alpha = 255;
        }
        originShare = true;
    }
    // Without any alpha there is nothing to weight, and the divisions below would divide by zero.
    if (alpha == 0) {
        mTargetPixels[i] = slots[0];
        return;
    }
    int r = 0, g = 0, b = 0;
    auto add = [&](Engine::Color32 c) {
        // Dividing by the total alpha makes the shares add up to about 255 even when the pixel is
        // not opaque. Reds 200 and 100 with alphas 100 and 155 give 20000 + 15500 = 35500, and
        // channel() divides that by 255 to get 139.
        const int weight = c.a * 255;
        r += c.r * weight / alpha;
        g += c.g * weight / alpha;
        b += c.b * weight / alpha;
    };
    for (size_t slot = lowest; slot <= layerCount; ++slot)
        add(slots[slot]);
    if (originShare)
        add(slots[0]);
    auto channel = [](int sum) { return static_cast<uint8_t>(sum > 65025 ? 255 : sum / 255); };
    mTargetPixels[i] = Engine::Color32(channel(r), channel(g), channel(b), static_cast<uint8_t>(alpha));
}

void WeppMakeupPaintKit::Reset()
{
    for (auto& [id, layer] : mCanvasLayers)
        layer->Reset();
    // With every layer empty the picture is simply the origin, so it is copied whole instead of
    // being recomposed.
    mTargetPixels = mTargetOriginPixels;
    PaintPost();
}

void WeppMakeupPaintKit::ResetCurrentLayer()
{
    if (!m_currentCanvasLayer)
        return;
    m_currentCanvasLayer->Reset();
    // Passing true brings the origin back under the emptied layer even in NonMixOrigin mode.
    for (size_t i = 0; i < mTargetPixels.size(); ++i)
        UpdateTargetPixel(i, true);
    PaintPost();
}

void WeppMakeupPaintKit::ApplyToTarget()
{
    // The origin must take the picture before Reset, which empties the layers and copies the
    // origin back; the other way round the painting would be lost.
    mTargetOriginPixels = mTargetPixels;
    Reset();
}

void WeppMakeupPaintKit::ResetByTexture(const Engine::Texture* texture)
{
    // Refused before CleanTexture, so the kit keeps its present texture, layers and pixels.
    if (!texture) {
        LogError("->InitTarget: target texture not found ! = " + mTargetMaterialProperty);
        return;
    }
    CleanTexture();
    MakeTexture(texture->Width(), texture->Height(), ReadPixels32(texture));
    mTargetOriginPixels = mTargetPixels;
    // At the new size, so that no stamp writes past a layer made for the old one.
    for (auto& [id, layer] : mCanvasLayers)
        layer->Reset(static_cast<int>(mTargetPixels.size()));
}

} // namespace Quorvane
