/*
 * Renders the screen on demand and copies the result into a new texture, which can then be encoded
 * and written as PNG. The immediate path runs set-up, pre-render and render in that order before
 * reading a pixel; the by-path request is only handed to RenderSystem.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Engine::ScreenCapture {

std::shared_ptr<Texture2D> CaptureScreenshotAsTexture()
{
    RenderSystem::Ensure();
    RenderSystem::RunPreRender();
    RenderTexture* screen = RenderSystem::ScreenBuffer();
    RenderSystem::RenderScreen(screen);
    auto texture = std::make_shared<Texture2D>(screen->Width(), screen->Height(), TextureFormat::RGB24, false);
    texture->SetName("Screenshot");
    const PixelBuffer& src = screen->Pixels();
    PixelBuffer& dst = texture->MutablePixels();
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x) {
            Color32 c = src.Get32(x, y);
            // The buffer's own alpha is dropped, so blending left in it cannot make the capture
            // translucent.
            c.a = 255;
            dst.Set32(x, y, c);
        }
    return texture;
}

bool CaptureToPng(const std::filesystem::path& path)
{
    auto texture = CaptureScreenshotAsTexture();
    auto png = texture->EncodeToPNG();
    // An empty encoding counts as failure and stops here, before any file is written.
    if (png.empty()) {
        Debug::LogError("ScreenCapture: the capture could not be encoded");
        return false;
    }
    return Files::WriteAllBytes(path, png);
}

void CaptureScreenshot(const std::string& path) { RenderSystem::RequestCapture(path); }

} // namespace Engine::ScreenCapture
