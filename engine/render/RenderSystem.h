#pragma once

// The rendering side of a running engine: the frame's render pass, the screen buffer, the
// active render target and the pool of temporary render textures, and the render of one camera.
//
// Each frame, in the runtime's Render phase: pre-render callbacks (interface layout) run, enabled
// cameras with a target texture render in depth order, frame passes run (the immediate-mode
// overlay pass), then, when asked (every frame, or for a pending screen capture), the screen is
// drawn: every enabled camera without a target in depth order, then the screen overlays
// (interface canvases drawn over the screen, immediate-mode commands). Temporaries unused for a
// few frames are dropped.
//
// Layers above add their drawing with the Add... functions once, from static initialisers.
// Per-runtime state is set up by Ensure() (called by cameras, screen settings, input and
// interface components) and reset when that runtime ends.

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class DrawList;
class RenderTexture;
class Texture;
enum class RenderTextureFormat : int;

enum class ScreenRendering { OnDemand, EveryFrame };

class RenderSystem {
public:
    // Installs the frame's render pass for the current runtime (once).
    static void Ensure();
    static bool IsInstalled();

    using Callback = std::function<void()>;
    using DrawSource = std::function<void(const Camera&, DrawList&)>;
    // Draws over the whole screen, in pixels from the bottom left, after every camera.
    using OverlaySource = std::function<void(DrawList&, Vector2 screenSize)>;
    static void AddPreRender(Callback callback);
    static void AddDrawSource(DrawSource source);
    // Lower orders draw first.
    static void AddOverlaySource(int order, OverlaySource source);
    static void AddFramePass(Callback pass);
    // Called when the runtime ends, to reset a layer's state.
    static void AddResetHandler(Callback handler);

    static ScreenRendering GetScreenRendering();
    static void SetScreenRendering(ScreenRendering mode);

    // Renders one camera into `into`, or its target texture, or the screen buffer.
    static void RenderCamera(Camera& camera, RenderTexture* into = nullptr);
    // What a camera draws, sorted, without drawing it: its renderers' batches, then the draw sources'.
    static void CollectCameraDraws(Camera& camera, DrawList& list);
    // Draws the whole screen into `into` (the screen buffer when null): cameras, then overlays.
    // With the screen cache on, a target drawn last time keeps its pixels where nothing drawn
    // over them changed, and only the changed parts are drawn again, to the same bytes.
    static void RenderScreen(RenderTexture* into = nullptr);
    // One batch of a screen render that reaches a pixel: the object that drew it (its instance id,
    // 0 for none), the alpha it leaves there over nothing, and whether it hides what lies under it.
    struct PixelDraw {
        int64_t owner = 0;
        float alpha = 0;
        bool opaque = false;
    };
    // Every batch a screen render draws at pixel (x, y), from the bottom left, in drawing order:
    // each batch is drawn alone into that one pixel, with the depth the batches before it left
    // there. Nothing for a pixel outside the screen. The screen's pixels are left alone.
    static std::vector<PixelDraw> DrawsAt(int x, int y);
    // The screen cache is on in every new runtime; off, every screen render draws everything.
    static bool ScreenCacheEnabled();
    static void SetScreenCacheEnabled(bool enabled);
    // How many pixels the last screen render drew (every pixel when it drew the whole screen).
    static int64_t LastScreenDrawnPixels();
    // Runs the pre-render callbacks (layout) now.
    static void RunPreRender();

    // A render texture of the screen's size that screen cameras draw into.
    static RenderTexture* ScreenBuffer();

    static RenderTexture* ActiveTarget();
    static void SetActiveTarget(RenderTexture* texture);
    static void ForgetTexture(RenderTexture* texture);

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth, RenderTextureFormat format,
                                                       int antiAliasing);
    static void ReleaseTemporary(RenderTexture* texture);
    static size_t TemporaryCount();

    // Saves a capture of the screen to `path` after this frame's render pass (at once outside a frame).
    static void RequestCapture(std::string path);

    // The frame's render pass; the runtime calls it in its Render phase.
    static void RunFrame();
};

} // namespace Engine
