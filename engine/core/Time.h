#pragma once

// The engine's clocks. The frame loop advances them once at the start of every frame; they stay
// fixed for the rest of the frame. Game time is scaled by the time scale; unscaled time follows
// the frame deltas as given; real time since start-up follows them too, plus any real time the
// driver reports outside frames (a paced driver passes measured wall time, tests pass a fixed delta).
// Times are kept in double so that long runs do not lose frames to rounding.

#include <cstdint>

namespace Engine {

class Time {
public:
    static float GameTime() { return static_cast<float>(s_time); }
    static double GameTimeAsDouble() { return s_time; }
    static float DeltaTime() { return s_deltaTime; }
    static float UnscaledTime() { return static_cast<float>(s_unscaledTime); }
    static double UnscaledTimeAsDouble() { return s_unscaledTime; }
    static float UnscaledDeltaTime() { return s_unscaledDeltaTime; }
    static float RealtimeSinceStartup() { return static_cast<float>(s_realtime); }
    static double RealtimeSinceStartupAsDouble() { return s_realtime; }
    static int64_t FrameCount() { return s_frameCount; }
    static float TimeScale() { return s_timeScale; }
    // Negative scales are refused and read as 0.
    static void SetTimeScale(float scale) { s_timeScale = scale < 0 ? 0.0f : scale; }
    static float FixedDeltaTime() { return s_fixedDeltaTime; }
    static void SetFixedDeltaTime(float dt) { s_fixedDeltaTime = dt > 0 ? dt : s_fixedDeltaTime; }
    // Upper bound of one frame's game delta, as engines clamp long hitches.
    static float MaximumDeltaTime() { return s_maximumDeltaTime; }
    static void SetMaximumDeltaTime(float dt) { s_maximumDeltaTime = dt > 0 ? dt : s_maximumDeltaTime; }

    // Frame-loop side: start a new frame that lasted `unscaledDelta` seconds.
    static void BeginFrame(float unscaledDelta);
    // Real time that passed outside frames (blocking work); moves only the real-time clock.
    static void AddRealTime(double seconds) { s_realtime += seconds > 0 ? seconds : 0; }
    // Back to zero, for a new runtime.
    static void Reset();

private:
    static inline double s_time = 0;
    static inline double s_unscaledTime = 0;
    static inline double s_realtime = 0;
    static inline float s_deltaTime = 0;
    static inline float s_unscaledDeltaTime = 0;
    static inline float s_timeScale = 1.0f;
    static inline float s_fixedDeltaTime = 0.02f;
    static inline float s_maximumDeltaTime = 1.0f / 3.0f;
    static inline int64_t s_frameCount = 0;
};

} // namespace Engine
