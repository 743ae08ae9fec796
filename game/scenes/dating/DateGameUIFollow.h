#pragma once

// Where a world point shows on an interface rectangle: the point as the scene camera sees it on the
// screen, brought into the rectangle's local space through the canvas's camera. The onlookers'
// marks and beams use it every frame to stay over a head.

#include "engine/core/Math.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace Engine

namespace Game {

// The rect's local point over `world`; a null scene camera takes the world point as the screen
// point, a null canvas (or one without a camera) converts as an overlay does. (0, 0) when the
// screen ray misses the rect's plane.
Engine::Vector2 WorldToRectPoint(const Engine::Camera* sceneCamera, const Engine::RectTransform& rect,
                                 const Engine::Canvas* canvas, Engine::Vector3 world);

} // namespace Game
