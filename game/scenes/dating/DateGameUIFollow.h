#pragma once

// Where a world point shows on an interface rectangle: the point as the scene camera sees it on the
// screen, brought into the rectangle's local space through the canvas's camera. The onlookers'
// marks and beams use it every frame to stay over a head.

#include "engine/core/Math.h"

#include <array>
#include <cstdint>

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace Engine

namespace Game {

// The rect's local point over `world`; a null scene camera takes the world point as the screen
// point, a null canvas (or one without a camera) converts as an overlay does. (0, 0) when the
// screen ray misses the rect's plane. The cameras' and the rect's matrices are worked out into one
// world-to-rect map and kept while neither camera nor the rect changes, so the many tips of a
// frame pay one small product each. A move of either camera or of the rect, or a change of a
// camera's view settings or viewport rect, or of the screen size, is seen at once; a camera's
// custom matrices, set aspect or target texture size are checked at each frame's first call.
Engine::Vector2 WorldToRectPoint(const Engine::Camera* sceneCamera, const Engine::RectTransform& rect,
                                 const Engine::Canvas* canvas, Engine::Vector3 world);

// The same point through the engine's general conversions (screen point, ray, plane, rect space):
// what the map stands for, and what it falls back to where it cannot answer.
Engine::Vector2 WorldToRectPointGeneral(const Engine::Camera* sceneCamera, const Engine::RectTransform& rect,
                                        const Engine::Camera* canvasCamera, Engine::Vector3 world);

// A world-to-rect map as made from two cameras and a rect at one moment: the scene camera's world
// to screen pixels (before the divide), then the plane homography from screen pixels to the
// rect's local (x, y). Degenerate settings (a rect seen edge on) leave it unusable.
class RectPointMap {
public:
    RectPointMap() = default;
    RectPointMap(const Engine::Camera* sceneCamera, const Engine::RectTransform& rect,
                 const Engine::Camera* canvasCamera);

    // Whether it was made from these cameras and rect as they are now (checked in full at the
    // first call of a frame).
    bool Holds(const Engine::Camera* sceneCamera, const Engine::RectTransform& rect,
               const Engine::Camera* canvasCamera) const;
    bool Usable() const { return m_usable; }
    // The local point over `world`; false where the ray nearly runs along the plane (the general
    // conversion decides there).
    bool Project(Engine::Vector3 world, Engine::Vector2& local) const;

private:
    // What a camera's part of the map was made from; a null camera has none.
    struct CameraKey {
        const Engine::Camera* camera = nullptr;
        // Read cheaply at every call: the placement stamp, the view settings, the viewport rect,
        // the target and the screen size.
        uint64_t placedAt = 0;
        bool orthographic = false;
        const void* texture = nullptr;
        std::array<float, 10> settings{};
        // Compared at each frame's first call.
        Engine::Matrix4x4 view;
        Engine::Matrix4x4 projection;
        Engine::Rect pixels;

        static std::array<float, 10> SettingsOf(const Engine::Camera& c);
        void Take(const Engine::Camera* c);
        // Whether the camera is the same one, not moved, with the same settings.
        bool Settled(const Engine::Camera* c) const;
        // Whether its matrices and viewport are still the ones the map was made from.
        bool Same(const Engine::Camera* c) const;
    };

    CameraKey m_scene;
    CameraKey m_canvas;
    const Engine::RectTransform* m_rect = nullptr;
    uint64_t m_rectPlacedAt = 0;
    mutable int64_t m_checkedFrame = -1;
    bool m_usable = false;
    // The scene camera's w of a world point (its view depth for a perspective camera).
    float m_screenW[4] = {};
    // World to the rect's local (x q, y q, q): the screen rows, then the plane homography.
    float m_toLocal[3][4] = {};
};

} // namespace Game
