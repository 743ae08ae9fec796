#pragma once

// The interface layer's frame work: layout of every canvas (before input is processed and before
// rendering), the drawing of canvases (overlays over the screen, camera and world canvases by
// their cameras), and the pointer processing of the current event system after input. It also
// answers which graphics a canvas draws, in order, for the raycasters.

#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace Engine {

class Camera;
class Canvas;
struct DrawBatch;
class DrawList;
class Graphic;
class RectTransform;
class SceneObject;

struct CanvasItem {
    Graphic* graphic = nullptr;
    float alpha = 1;
    bool hasClip = false;
    // Screen pixels.
    Rect clip;
    // False for a mask's own graphic that is hidden: it still takes hits.
    bool visible = true;
};

namespace UISystem {
// Installs rendering and input for the current runtime (interface components call it).
void Ensure();
// Lays out every root canvas and its tree now.
void LayoutAll();
// Lays out one subtree (rects, size fitters, layout groups) from `root` down.
void LayoutTree(SceneObject& root);
// The graphics under a canvas in drawing order (sets each one's depth).
std::vector<CanvasItem> CollectGraphics(Canvas& canvas);
// Where the screen point meets the rect's plane, if inside the rect.
bool HitRect(const RectTransform& rect, Vector2 screenPoint, const Camera* camera, Vector3& world, float& distance);
// The screen-space bounding rectangle of a rect.
Rect ScreenRect(const RectTransform& rect, const Camera* camera);
// Draws the overlay canvases into `list`. A list that takes kept batches is handed each
// graphic's kept batch, made again only where the graphic now draws differently.
void DrawOverlay(DrawList& list, Vector2 screenSize);
// Holds a destroyed graphic's kept batch until the screen render that may list it is drawn.
void RetireKeptBatch(std::unique_ptr<DrawBatch> batch);
void DrawForCamera(const Camera& camera, DrawList& list);
void ProcessInput();
} // namespace UISystem

namespace RectTransformUtility {
// A ray through the screen point: from the camera, or straight into the screen for overlays.
Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera = nullptr);
} // namespace RectTransformUtility

} // namespace Engine
