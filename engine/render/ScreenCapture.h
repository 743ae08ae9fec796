#pragma once

// Captures of the screen: a render of every enabled screen camera in depth order, then the screen
// overlays (interface canvases over the screen, immediate-mode commands), at the screen's size.

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class Texture2D;

namespace ScreenCapture {
// Renders the screen now and returns it as an opaque RGB24 texture.
std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
// Renders the screen now and writes it as PNG to `path` (parent folders must exist). False,
// with an error, when it cannot be written.
bool CaptureToPng(const std::filesystem::path& path);
// Saves a capture to `path` at the end of this frame's render pass; at once outside a frame.
void CaptureScreenshot(const std::string& path);
} // namespace ScreenCapture

} // namespace Engine
