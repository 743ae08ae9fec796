/*
 * Resizes a rectangle by moving its offsets; the width and height setters pass the other dimension
 * through unchanged.
 */
#include "studio/ui/RectTransformExtensions.h"

namespace Vostrel {

void RectTransformExtensions::SetSize(Engine::RectTransform& rect, Engine::Vector2 size)
{
    const Engine::Vector2 old = GetSize(rect);
    const Engine::Vector2 delta{size.x - old.x, size.y - old.y};
    const Engine::Vector2 pivot = rect.Pivot();
    const Engine::Vector2 offsetMin = rect.OffsetMin();
    const Engine::Vector2 offsetMax = rect.OffsetMax();
    // The pivot splits the growth: going from 100 to 140 wide with pivot 0.25 moves the left
    // offset by -10 and the right one by +30.
    rect.SetOffsetMin({offsetMin.x - delta.x * pivot.x, offsetMin.y - delta.y * pivot.y});
    rect.SetOffsetMax({offsetMax.x + delta.x * (1 - pivot.x), offsetMax.y + delta.y * (1 - pivot.y)});
}

void RectTransformExtensions::SetWidth(Engine::RectTransform& rect, float width)
{
    SetSize(rect, {width, GetSize(rect).y});
}

void RectTransformExtensions::SetHeight(Engine::RectTransform& rect, float height)
{
    SetSize(rect, {GetSize(rect).x, height});
}

} // namespace Vostrel
