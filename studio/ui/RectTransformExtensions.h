#pragma once

// Size helpers for interface rectangles: reading the size, and setting it so that the pivot stays
// where it was (the offsets move around it, in proportion to the pivot).

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace Vostrel {

class RectTransformExtensions {
public:
    static Engine::Vector2 GetSize(const Engine::RectTransform& rect) { return rect.GetRect().Size(); }
    static float GetWidth(const Engine::RectTransform& rect) { return rect.GetRect().width; }
    static float GetHeight(const Engine::RectTransform& rect) { return rect.GetRect().height; }
    static void SetSize(Engine::RectTransform& rect, Engine::Vector2 size);
    static void SetWidth(Engine::RectTransform& rect, float width);
    static void SetHeight(Engine::RectTransform& rect, float height);
};

} // namespace Vostrel
