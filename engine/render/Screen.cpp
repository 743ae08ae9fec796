/*
 * Holds the screen's settings as class-wide values and changes them on request; nothing is drawn
 * here. The setters in this file call RenderSystem::Ensure before they write, and a refused size
 * or density returns before that call, leaving everything as it was. Reset puts every setting back
 * to its default together.
 */
#include "engine/render/Screen.h"

#include "engine/core/Debug.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

void Screen::SetResolution(int width, int height, bool fullScreen)
{
    if (width < 1 || height < 1) {
        Debug::LogError("Screen.SetResolution: " + std::to_string(width) + "x" + std::to_string(height) +
                        " refused; the size stays " + std::to_string(s_width) + "x" + std::to_string(s_height));
        return;
    }
    RenderSystem::Ensure();
    s_width = width;
    s_height = height;
    s_fullScreen = fullScreen;
}

void Screen::SetDpi(float dpi)
{
    if (dpi < 0) {
        Debug::LogError("Screen.SetDpi: a negative value is refused");
        return;
    }
    RenderSystem::Ensure();
    s_dpi = dpi;
}

Rect Screen::SafeArea()
{
    // An area that was set wins and keeps its numbers when the size changes later; otherwise the
    // area is built from the current size on each call.
    if (s_hasSafeArea)
        return s_safeArea;
    return {0, 0, static_cast<float>(s_width), static_cast<float>(s_height)};
}

void Screen::SetSafeArea(Rect area)
{
    RenderSystem::Ensure();
    s_safeArea = area;
    s_hasSafeArea = true;
}

void Screen::SetOrientation(ScreenOrientation orientation)
{
    RenderSystem::Ensure();
    // Going from Portrait to LandscapeLeft turns 1080x1920 into 1920x1080, while a screen already
    // wider than tall keeps its size. Unknown and AutoRotation count as neither, so entering them
    // never swaps.
    bool wasPortrait =
        s_orientation == ScreenOrientation::Portrait || s_orientation == ScreenOrientation::PortraitUpsideDown;
    bool isPortrait =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    bool isLandscape =
        orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    s_orientation = orientation;
    // Turning the device swaps the sides, as a real screen does.
    if ((wasPortrait && isLandscape && s_width < s_height) || (!wasPortrait && isPortrait && s_width > s_height))
        std::swap(s_width, s_height);
}

void Screen::Reset()
{
    s_width = DefaultWidth;
    s_height = DefaultHeight;
    s_fullScreen = true;
    s_dpi = DefaultDpi;
    s_hasSafeArea = false;
    s_safeArea = {};
    s_orientation = ScreenOrientation::Portrait;
    s_sleepTimeout = -2;
}

} // namespace Engine
