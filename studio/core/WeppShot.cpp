/*
 * A capture runs in a fixed sequence: choose a target format, size a temporary target from the
 * camera, make it both the camera's target and the active one, render, read the pixels back,
 * restore both and release the target. The capture rectangle is rewritten on the way, so the later
 * steps work in scaled, whole target pixels. No state is kept between calls; what changes
 * meanwhile belongs to the camera and to the global active render target.
 */
#include "studio/core/WeppShot.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "studio/core/WeppMath.h"

#include <cmath>
#include <limits>
#include <string>

namespace Quorvane {
namespace {

using Engine::TextureFormat;

// Names the refused format in the error log. A value outside the listed cases prints as its
// number, so the message still identifies it.
std::string FormatName(TextureFormat format)
{
    switch (format) {
    case TextureFormat::Alpha8:
        return "Alpha8";
    case TextureFormat::ARGB4444:
        return "ARGB4444";
    case TextureFormat::RGB24:
        return "RGB24";
    case TextureFormat::RGBA32:
        return "RGBA32";
    case TextureFormat::ARGB32:
        return "ARGB32";
    case TextureFormat::RGB565:
        return "RGB565";
    case TextureFormat::DXT1:
        return "DXT1";
    case TextureFormat::DXT5:
        return "DXT5";
    case TextureFormat::RGBA4444:
        return "RGBA4444";
    case TextureFormat::BGRA32:
        return "BGRA32";
    case TextureFormat::RHalf:
        return "RHalf";
    case TextureFormat::RGHalf:
        return "RGHalf";
    case TextureFormat::RGBAHalf:
        return "RGBAHalf";
    case TextureFormat::RFloat:
        return "RFloat";
    case TextureFormat::RGFloat:
        return "RGFloat";
    case TextureFormat::RGBAFloat:
        return "RGBAFloat";
    case TextureFormat::ETC_RGB4:
        return "ETC_RGB4";
    case TextureFormat::ETC2_RGB:
        return "ETC2_RGB";
    case TextureFormat::ETC2_RGBA8:
        return "ETC2_RGBA8";
    case TextureFormat::ASTC_4x4:
        return "ASTC_4x4";
    case TextureFormat::ASTC_6x6:
        return "ASTC_6x6";
    }
    return std::to_string(static_cast<int>(format));
}

bool IsApproximatelyOne(float s)
{
    // For a scale near 1 the tolerance is about 1e-6, so 1.0000005 counts as one and 1.001 does
    // not.
    float tolerance = std::max(1e-6f * std::max(std::fabs(s), 1.0f), std::numeric_limits<float>::min() * 8.0f);
    return std::fabs(1.0f - s) < tolerance;
}

// Under the default rounding mode an exact half goes to the even neighbour: 562.5 gives 562 and
// 563.5 gives 564.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace

// Leaves `target` untouched when it returns false, so the result must be checked before `target`
// is used.
bool WeppShot::TargetFormatFor(TextureFormat format, Engine::RenderTextureFormat& target)
{
    switch (format) {
    case TextureFormat::RGB24:
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
        target = Engine::RenderTextureFormat::ARGB32;
        return true;
    case TextureFormat::RGBAHalf:
        target = Engine::RenderTextureFormat::ARGBHalf;
        return true;
    case TextureFormat::RGBAFloat:
        target = Engine::RenderTextureFormat::ARGBFloat;
        return true;
    default:
        return false;
    }
}

std::shared_ptr<Engine::Texture2D> WeppShot::CaptureScreen(Engine::Rect captureRect, Engine::Camera* camera,
                                                           float scaleFactor, TextureFormat format, int antiAliasing,
                                                           bool fixAlpha)
{
    if (!camera)
        camera = Engine::Camera::Main();
    if (!camera) {
        Engine::Debug::LogError("WeppShot->CaptureScreenshot: NO available camera!");
        return nullptr;
    }
    std::shared_ptr<Engine::RenderTexture> target =
        RetainRenderTexture(captureRect, *camera, scaleFactor, format, antiAliasing);
    if (!target)
        return nullptr;

    // Saved only after the early returns above, so a refused capture changes neither the camera
    // nor the active target.
    Engine::RenderTexture* previousActive = Engine::RenderTexture::Active();
    std::shared_ptr<Engine::RenderTexture> previousTarget = camera->TargetTexture();
    // Both settings are needed: the camera draws into its own target, while ReadPixels copies from
    // the active one.
    Engine::RenderTexture::SetActive(target.get());
    camera->SetTargetTexture(target);

    std::shared_ptr<Engine::Texture2D> texture = fixAlpha ? CaptureRectFixAlphaTexture(captureRect, *camera, format)
                                                          : CaptureRectTexture(captureRect, *camera, format);
    // One upload here covers the pixels read back and, with `fixAlpha`, the per-pixel corrections
    // made after that.
    texture->Apply(false);

    // Detach the target before releasing it, so that neither the camera nor the active slot still
    // refers to a target the pool may hand out again.
    camera->SetTargetTexture(previousTarget);
    Engine::RenderTexture::SetActive(previousActive);
    ReleaseRenderTexture(target);
    return texture;
}

std::shared_ptr<Engine::RenderTexture> WeppShot::RetainRenderTexture(Engine::Rect& captureRect,
                                                                     const Engine::Camera& camera, float scaleFactor,
                                                                     TextureFormat textureFormat, int antiAliasing)
{
    Engine::RenderTextureFormat targetFormat{};
    // The format is checked before `captureRect` is touched, so a refused format leaves the
    // caller's rectangle as it was.
    if (!TargetFormatFor(textureFormat, targetFormat)) {
        Engine::Debug::LogError("WeppShot->CaptureScreenshot: texture format [" + FormatName(textureFormat) +
                                "] NOT supported!");
        return nullptr;
    }
    int width = camera.PixelWidth();
    int height = camera.PixelHeight();
    // Example: a camera of 1125 x 2001 pixels at scale 0.5 gives 562.5 x 1000.5, rounded to 562 x
    // 1000, and the rectangle is halved with it.
    if (!IsApproximatelyOne(scaleFactor)) {
        width = RoundHalfEven(static_cast<float>(width) * scaleFactor);
        height = RoundHalfEven(static_cast<float>(height) * scaleFactor);
        captureRect = WeppMath::Scale(captureRect, scaleFactor);
    }
    captureRect = WeppMath::Round(captureRect);
    // A zero or tiny scale ends here: 400 pixels at 0.001 make 0.4, which rounds to 0.
    if (width < 1 || height < 1) {
        Engine::Debug::LogError("WeppShot->CaptureScreenshot: the camera gives an empty target of " +
                                std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    return Engine::RenderTexture::GetTemporary(width, height, 24, targetFormat, antiAliasing);
}

void WeppShot::ReleaseRenderTexture(std::shared_ptr<Engine::RenderTexture>& renderTexture)
{
    if (!renderTexture)
        return;
    Engine::RenderTexture::ReleaseTemporary(renderTexture);
    renderTexture.reset();
}

// The camera's target must already be the active one. The casts cut fractions off, so a direct
// caller should pass a rounded rectangle: a width of 99.6 would make a texture 99 pixels wide.
std::shared_ptr<Engine::Texture2D> WeppShot::CaptureRectTexture(Engine::Rect captureRect, Engine::Camera& camera,
                                                                TextureFormat format)
{
    camera.Render();
    auto texture = std::make_shared<Engine::Texture2D>(static_cast<int>(captureRect.width),
                                                       static_cast<int>(captureRect.height), format, false);
    texture->ReadPixels(captureRect, 0, 0, false);
    return texture;
}

std::shared_ptr<Engine::Texture2D> WeppShot::CaptureRectFixAlphaTexture(Engine::Rect captureRect,
                                                                        Engine::Camera& camera, TextureFormat format)
{
    const Engine::CameraClearFlags clearFlags = camera.ClearFlags();
    const Engine::Color background = camera.BackgroundColor();
    // Only a solid-colour clear paints the background colour, and the alpha can be rebuilt only if
    // the two renders differ by that colour.
    camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);

    camera.SetBackgroundColor(Engine::Color::Black());
    std::shared_ptr<Engine::Texture2D> overBlack = CaptureRectTexture(captureRect, camera, format);
    camera.SetBackgroundColor(Engine::Color::White());
    std::shared_ptr<Engine::Texture2D> overWhite = CaptureRectTexture(captureRect, camera, format);
    // The white render is corrected in place and returned; the black one is dropped when this
    // method ends.
    CorrectWhiteBgTextureColors(*overWhite, *overBlack);

    camera.SetBackgroundColor(background);
    camera.SetClearFlags(clearFlags);
    return overWhite;
}

void WeppShot::CorrectWhiteBgTextureColors(Engine::Texture2D& whiteBgTexture, const Engine::Texture2D& blackBgTexture)
{
    const int width = std::min(whiteBgTexture.Width(), blackBgTexture.Width());
    const int height = std::min(whiteBgTexture.Height(), blackBgTexture.Height());
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            const Engine::Color black = blackBgTexture.GetPixel(x, y);
            if (black.r * black.r + black.g * black.g + black.b * black.b + black.a * black.a < 9.99999944e-11f)
                continue;
            Engine::Color white = whiteBgTexture.GetPixel(x, y);
            CorrectWhiteBgColor(white, black);
            whiteBgTexture.SetPixel(x, y, white);
        }
}

void WeppShot::CorrectWhiteBgColor(Engine::Color& whiteBgColor, Engine::Color blackBgColor)
{
    // With colour c and coverage a, red is c*a over black and c*a + (1 - a) over white, so c
    // cancels out and a remains. Example: c = 0.8 and a = 0.5 give 0.4 and 0.9, and 0.4 + (1 -
    // 0.9) = 0.5.
    const float alpha = blackBgColor.r + (1.0f - whiteBgColor.r);
    // Bare background has red 0 over black and 1 over white, so alpha is 0; returning here also
    // avoids the division by zero below.
    if (alpha <= 0.0f) {
        whiteBgColor = Engine::Color::Clear();
        return;
    }
    whiteBgColor = {whiteBgColor.r / alpha, whiteBgColor.g / alpha, whiteBgColor.b / alpha, alpha};
}

void WeppShot::DestroyObject(Engine::Object* object)
{
    if (object)
        Engine::Object::Destroy(object);
}

} // namespace Quorvane
