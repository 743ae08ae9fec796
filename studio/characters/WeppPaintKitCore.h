#pragma once

// What both texture painters share: the material and texture they paint, the current brush, mask
// and pattern, and the stroke itself. A stroke step turns a texture coordinate into pixels, fills
// the gap from the previous point with stamps at most one brush spacing apart (a jump of a quarter
// of the texture or more is not filled), stamps the point and runs the post-action (the upload).
// A stamp samples brush, paint mask and pattern at pixel centres and hands each covered pixel to
// the kit's StampPixel with the pixel function. The kit (CRTP) supplies CanPaint, StampPixel and
// its class name for the log.

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "studio/characters/WeppMakeupBrush.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane {

// Colour of the canvas, paint-mask alpha, brush alpha, brush mix colour, pattern colour: the new
// colour of the canvas.
using PaintPixelDelegate =
    std::function<Engine::Color32(Engine::Color32, uint8_t, uint8_t, Engine::Color32, Engine::Color32)>;

// The overlay blend of pattern channel p with mix channel m.
inline uint8_t OverlayChannel(int p, int m)
{
    return static_cast<uint8_t>(p < 128 ? 2 * p * m / 255 : 255 - 2 * (255 - p) * (255 - m) / 255);
}

template <class Kit> class WeppPaintKitCore {
public:
    using PaintPixelDelegate = Quorvane::PaintPixelDelegate;
    using Action = std::function<void()>;

    WeppPaintKitCore() = default;
    WeppPaintKitCore(const WeppPaintKitCore&) = delete;
    WeppPaintKitCore& operator=(const WeppPaintKitCore&) = delete;

    // One stroke step at the texture coordinate, uploaded after its stamps.
    void Paint(Engine::Vector2 uv) { Paint(uv, true); }
    // With `save` clear the upload is left to a later step.
    void Paint(Engine::Vector2 uv, bool save)
    {
        PaintPixelDelegate func =
            IsEraseMode ? PaintPixelDelegate([this](auto... args) { return ErasePixel(args...); }) : PaintPixelFunc;
        if (save)
            PaintProcess(uv, func, {}, [this] { PaintPost(); });
        else
            PaintProcess(uv, func, {}, [this] { PaintPostNotSave(); });
    }

    void PaintProcess(Engine::Vector2 uv, const PaintPixelDelegate& func, const Action& pre, const Action& post)
    {
        if (!StrokeStart(uv, pre))
            return;
        const Engine::Vector2 p = ToPixels(uv);
        const Engine::Vector2 delta = p - mLastPaintPos;
        const float width = static_cast<float>(mTargetTexture->Width());
        const float height = static_cast<float>(mTargetTexture->Height());
        if (std::abs(delta.x) < width * 0.25f && std::abs(delta.y) < height * 0.25f) {
            const Engine::Vector2 spacing = CurrentBrush->PointMaxSpacing();
            const int n =
                static_cast<int>(std::ceil(std::max(std::abs(delta.x) / spacing.x, std::abs(delta.y) / spacing.y)));
            for (int k = 1; k < n; ++k)
                PaintTap(mLastPaintPos + delta * (static_cast<float>(k) / static_cast<float>(n)) -
                             CurrentBrush->Extents(),
                         func);
        }
        PaintTap(p - CurrentBrush->Extents(), func);
        if (post)
            post();
        mLastPaintPos = p;
    }

    // The bookkeeping of a stroke step without stamps.
    void PaintProcessNew(Engine::Vector2 uv, const PaintPixelDelegate& /*func*/, const Action& pre, const Action& post)
    {
        if (!StrokeStart(uv, pre))
            return;
        if (post)
            post();
        mLastPaintPos = ToPixels(uv);
    }

    void PaintEnd() { mIsPainting = false; }

    // One stamp with its top-left corner at `corner` in pixels, clipped to the texture.
    void PaintTap(Engine::Vector2 corner, const PaintPixelDelegate& func)
    {
        if (!CurrentBrush || !CurrentPaintMask || !CurrentPattern || !mTargetTexture || !func)
            return;
        const WeppMakeupBrush& brush = *CurrentBrush;
        const WeppMakeupMask& mask = *CurrentPaintMask;
        const WeppMakeupPattern& pattern = *CurrentPattern;
        const int W = mTargetTexture->Width();
        const int H = mTargetTexture->Height();
        const int bw = brush.MaskWidth(), bh = brush.MaskHeight();
        const int mw = mask.MaskWidth(), mh = mask.MaskHeight();
        const int pw = pattern.MaskWidth(), ph = pattern.MaskHeight();
        if (bw <= 0 || bh <= 0 || mw <= 0 || mh <= 0 || pw <= 0 || ph <= 0 || W <= 0 || H <= 0 ||
            brush.MaskAlphas().empty() || mask.MaskAlphas().empty() || pattern.PatternPixels().empty())
            return;

        const int ix = static_cast<int>(corner.x);
        const int iy = static_cast<int>(corner.y);
        const int cw = static_cast<int>(brush.Size().x);
        const int ch = static_cast<int>(brush.Size().y);
        const float su = static_cast<float>(bw) / static_cast<float>(cw);
        const float sv = static_cast<float>(bh) / static_cast<float>(ch);
        const float uStart = ix >= 0 ? su * 0.5f : su * 0.5f - su * static_cast<float>(ix);
        const float vStart = iy >= 0 ? sv * 0.5f : sv * 0.5f - sv * static_cast<float>(iy);

        const int startX = std::max(ix, 0);
        const int runWidth = cw + ix < W ? cw + std::min(ix, 0) : W - startX;
        const int startY = std::max(iy, 0);
        const int runHeight = ch + iy < H ? ch + std::min(iy, 0) : H - startY;
        if (runHeight <= 0 || runWidth <= 0)
            return;

        const float mu = static_cast<float>(mw) / static_cast<float>(W);
        const float mv = static_cast<float>(mh) / static_cast<float>(H);
        const float maskU = (static_cast<float>(startX) + 0.5f) * mu;
        const float maskV = (static_cast<float>(startY) + 0.5f) * mv;
        float pu, pv, patternU, patternV;
        if (pattern.PatternFillMode == WeppMakeupPattern::FillMode::BrushArea) {
            const float kx = static_cast<float>(pw) / static_cast<float>(bw);
            const float ky = static_cast<float>(ph) / static_cast<float>(bh);
            pu = su * kx;
            pv = sv * ky;
            patternU = uStart * kx;
            patternV = vStart * ky;
        } else {
            pu = static_cast<float>(pw) / static_cast<float>(W);
            pv = static_cast<float>(ph) / static_cast<float>(H);
            patternU = (static_cast<float>(startX) + 0.5f) * pu;
            patternV = (static_cast<float>(startY) + 0.5f) * pv;
        }

        const uint8_t* brushAlphas = brush.MaskAlphas().data();
        const uint8_t* maskAlphas = mask.MaskAlphas().data();
        const Engine::Color32* patternPixels = pattern.PatternPixels().data();
        const size_t brushLast = brush.MaskAlphas().size() - 1;
        const size_t maskLast = mask.MaskAlphas().size() - 1;
        const size_t patternLast = pattern.PatternPixels().size() - 1;
        const Engine::Color32 mix = brush.MixColor;
        Kit& kit = static_cast<Kit&>(*this);
        for (int r = 0; r < runHeight; ++r) {
            const float brushRow = static_cast<float>(bw) * std::trunc(vStart + static_cast<float>(r) * sv);
            const float maskRow = static_cast<float>(mw) * std::trunc(maskV + static_cast<float>(r) * mv);
            const float patternRow = static_cast<float>(pw) * std::trunc(patternV + static_cast<float>(r) * pv);
            size_t target = static_cast<size_t>(startY + r) * static_cast<size_t>(W) + static_cast<size_t>(startX);
            float bu = uStart, mU = maskU, pU = patternU;
            for (int c = 0; c < runWidth; ++c, ++target) {
                // Clamped, so that float steps adding up past the last column never read outside.
                const size_t bi = std::min(static_cast<size_t>(bu + brushRow), brushLast);
                const size_t mi = std::min(static_cast<size_t>(mU + maskRow), maskLast);
                const size_t pi = std::min(static_cast<size_t>(pU + patternRow), patternLast);
                kit.StampPixel(target, func, maskAlphas[mi], brushAlphas[bi], mix, patternPixels[pi]);
                bu += su;
                mU += mu;
                pU += pu;
            }
        }
    }

    // Where mask and brush both let paint through, the alpha drops by the brush alpha; the colour
    // stays.
    Engine::Color32 ErasePixel(Engine::Color32 canvas, uint8_t maskAlpha, uint8_t brushAlpha, Engine::Color32,
                               Engine::Color32) const
    {
        if (maskAlpha == 0 || brushAlpha == 0)
            return canvas;
        canvas.a = static_cast<uint8_t>(std::max(0, canvas.a - brushAlpha));
        return canvas;
    }

    // The painted pixels into the kit's texture, uploaded.
    void PaintPost()
    {
        if (CopyToTexture())
            mTargetTexture->Apply(false);
    }
    // The same without the upload.
    void PaintPostNotSave() { CopyToTexture(); }

    // Destroys the kit's texture.
    void CleanTexture() { mTargetTexture.reset(); }

    const std::string& TargetMaterialProperty() const { return mTargetMaterialProperty; }
    const std::shared_ptr<Engine::Texture2D>& TargetTexture() const { return mTargetTexture; }
    const std::vector<Engine::Color32>& TargetPixels() const { return mTargetPixels; }
    bool IsPainting() const { return mIsPainting; }

    Engine::Ref<Engine::SceneObject> Target;
    std::shared_ptr<Engine::Material> TargetMaterial;
    std::shared_ptr<WeppMakeupBrush> CurrentBrush;
    std::shared_ptr<WeppMakeupPattern> CurrentPattern;
    std::shared_ptr<WeppMakeupMask> CurrentPaintMask;
    bool IsEraseMode = false;
    PaintPixelDelegate PaintPixelFunc;

protected:
    // The three ways a kit is made ready: on a scene object's renderer, on a material's texture,
    // or on a material with a new texture of one colour.
    void Construct(Engine::SceneObject* target, const std::string& property)
    {
        std::shared_ptr<Engine::Material> material = TargetObjectMaterial(target);
        if (!material)
            return;
        Target = target;
        Construct(std::move(material), property);
    }
    void Construct(std::shared_ptr<Engine::Material> material, const std::string& property)
    {
        Kit& kit = static_cast<Kit&>(*this);
        if (kit.Init(std::move(material), property))
            kit.InitTexture();
    }
    void Construct(std::shared_ptr<Engine::Material> material, const std::string& property, int width, int height,
                   Engine::Color color)
    {
        Kit& kit = static_cast<Kit&>(*this);
        if (kit.Init(std::move(material), property))
            kit.InitTexture(width, height, color);
    }

    static void LogError(const std::string& what) { Engine::Debug::LogError(std::string(Kit::ClassName) + what); }

    // The renderer's material of the scene object, or null with the constructor's error.
    static std::shared_ptr<Engine::Material> TargetObjectMaterial(Engine::SceneObject* object)
    {
        Engine::Renderer* renderer = object ? object->GetComponent<Engine::Renderer>() : nullptr;
        if (!renderer || !renderer->SharedMaterial()) {
            LogError("->Constructor: target material not found in object !");
            return nullptr;
        }
        return renderer->GetMaterial();
    }

    // Material and property name, and a kit at rest; false, with the error, for a material
    // without the property.
    bool InitMaterial(std::shared_ptr<Engine::Material> material, const std::string& property)
    {
        TargetMaterial = std::move(material);
        mTargetMaterialProperty = property.empty() ? "_MainTex" : property;
        if (!TargetMaterial || !TargetMaterial->HasProperty(mTargetMaterialProperty)) {
            LogError("->InitMaterial: target material or property not found !");
            return false;
        }
        IsEraseMode = false;
        CurrentBrush.reset();
        CurrentPattern.reset();
        CurrentPaintMask.reset();
        PaintPixelFunc = [this](auto... args) { return static_cast<Kit*>(this)->PaintPixel(args...); };
        return true;
    }

    // A new texture of the size holding `pixels`, uploaded and set on the material property.
    void MakeTexture(int width, int height, const std::vector<Engine::Color32>& pixels)
    {
        mTargetTexture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::ARGB32, false);
        mTargetTexture->SetName(mTargetMaterialProperty);
        mTargetPixels = pixels;
        PaintPost();
        if (TargetMaterial)
            TargetMaterial->SetTexture(mTargetMaterialProperty, mTargetTexture);
    }

    static std::vector<Engine::Color32> SolidPixels(int width, int height, Engine::Color color)
    {
        return std::vector<Engine::Color32>(
            static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)), Engine::Color32(color));
    }

    // Whether a stroke step can go on: the stroke is started at the point when none is under way,
    // and the pre-action has run. A kit that cannot paint ends the stroke instead.
    bool StrokeStart(Engine::Vector2 uv, const Action& pre)
    {
        if (!static_cast<Kit*>(this)->CanPaint()) {
            mIsPainting = false;
            return false;
        }
        if (!mIsPainting) {
            mIsPainting = true;
            mLastPaintPos = ToPixels(uv);
        }
        if (pre)
            pre();
        return true;
    }

    Engine::Vector2 ToPixels(Engine::Vector2 uv) const
    {
        return {uv.x * static_cast<float>(mTargetTexture->Width()),
                uv.y * static_cast<float>(mTargetTexture->Height())};
    }

    bool CopyToTexture()
    {
        if (!mTargetTexture)
            return false;
        Engine::PixelBuffer& pixels = mTargetTexture->MutablePixels();
        if (pixels.IsFloat() || pixels.PixelCount() != mTargetPixels.size()) {
            mTargetTexture->SetPixels32(mTargetPixels);
            return true;
        }
        std::copy(mTargetPixels.begin(), mTargetPixels.end(), pixels.Bytes());
        return true;
    }

    std::string mTargetMaterialProperty;
    std::shared_ptr<Engine::Texture2D> mTargetTexture;
    std::vector<Engine::Color32> mTargetPixels;
    bool mIsPainting = false;
    Engine::Vector2 mLastPaintPos;
};

} // namespace Quorvane
