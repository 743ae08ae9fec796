#pragma once

// The device screen, headless: a size in pixels (a setting, by default a phone held upright),
// dots per inch (0 when the device does not say), the safe area that notches leave free, and the
// orientation. Values go back to their defaults when the runtime that changed them ends.

#include "engine/core/Math.h"

namespace Engine {

// Numbered as game code stores them.
enum class ScreenOrientation : int {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    static constexpr float DefaultDpi = 420.0f;

    static int Width() { return s_width; }
    static int Height() { return s_height; }
    // Sizes below 1 are refused with an error. The safe area follows unless one was set.
    static void SetResolution(int width, int height, bool fullScreen = true);
    static Resolution CurrentResolution() { return {s_width, s_height, 60}; }
    static bool FullScreen() { return s_fullScreen; }

    static float Dpi() { return s_dpi; }
    // 0 is allowed (a device that reports none); negative values are refused.
    static void SetDpi(float dpi);

    // The part of the screen free of notches and rounded corners, in pixels from the bottom left.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);

    static ScreenOrientation Orientation() { return s_orientation; }
    static void SetOrientation(ScreenOrientation orientation);

    static int SleepTimeout() { return s_sleepTimeout; }
    static void SetSleepTimeout(int timeout) { s_sleepTimeout = timeout; }

    // Back to the defaults (done when the runtime ends).
    static void Reset();

private:
    static inline int s_width = DefaultWidth;
    static inline int s_height = DefaultHeight;
    static inline bool s_fullScreen = true;
    static inline float s_dpi = DefaultDpi;
    static inline bool s_hasSafeArea = false;
    static inline Rect s_safeArea;
    static inline ScreenOrientation s_orientation = ScreenOrientation::Portrait;
    static inline int s_sleepTimeout = -2;
};

} // namespace Engine
