#pragma once

// Camera captures: renders one camera into a temporary off-screen target and reads a rectangle of
// it back into a new, readable texture that the caller owns. With alpha recovery the camera renders
// twice, over black and over white, and the alpha of each pixel is rebuilt from the difference.
// The camera's own target and the active render target are restored after every capture.

#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace Engine {
class Camera;
class Object;
} // namespace Engine

namespace Quorvane {

class WeppShot {
public:
    // `captureRect` is in target pixels before scaling; a null camera means the main camera. Null,
    // with an error, when there is no camera or the format cannot be captured.
    static std::shared_ptr<Engine::Texture2D> CaptureScreen(Engine::Rect captureRect, Engine::Camera* camera,
                                                            float scaleFactor = 1.0f,
                                                            Engine::TextureFormat format = Engine::TextureFormat::RGB24,
                                                            int antiAliasing = 1, bool fixAlpha = false);

    // A pooled target of the camera's pixel size times `scaleFactor`; `captureRect` is scaled the
    // same way and brought to whole pixels. Null, with an error, for a format that is refused.
    static std::shared_ptr<Engine::RenderTexture> RetainRenderTexture(Engine::Rect& captureRect,
                                                                      const Engine::Camera& camera, float scaleFactor,
                                                                      Engine::TextureFormat textureFormat,
                                                                      int antiAliasing);
    // Gives the target back to the pool and drops this handle to it.
    static void ReleaseRenderTexture(std::shared_ptr<Engine::RenderTexture>& renderTexture);

    // Renders the camera once and copies `captureRect` of the active render target into a new
    // texture (not yet uploaded).
    static std::shared_ptr<Engine::Texture2D> CaptureRectTexture(Engine::Rect captureRect, Engine::Camera& camera,
                                                                 Engine::TextureFormat format);
    static std::shared_ptr<Engine::Texture2D>
    CaptureRectFixAlphaTexture(Engine::Rect captureRect, Engine::Camera& camera, Engine::TextureFormat format);

    // Rebuilds the alpha of every pixel of the white-background render from the black one.
    static void CorrectWhiteBgTextureColors(Engine::Texture2D& whiteBgTexture, const Engine::Texture2D& blackBgTexture);
    // One pixel of that rule: alpha = black.r + (1 - white.r), colour = white / alpha. A pixel whose
    // alpha comes out as zero shows only the background and becomes fully transparent.
    static void CorrectWhiteBgColor(Engine::Color& whiteBgColor, Engine::Color blackBgColor);

    // Destroys an engine object at the end of the frame.
    static void DestroyObject(Engine::Object* object);

    // The off-screen format for a texture format; false for one that cannot be captured.
    static bool TargetFormatFor(Engine::TextureFormat format, Engine::RenderTextureFormat& target);
};

} // namespace Quorvane
