#pragma once

// Small stateless helpers the game's code shares: resetting transforms, finding a descendant by
// name, an object's path from its topmost ancestor, an image's alpha, and scrolling a grid list to
// a row. A missing transform, object or image makes them do nothing or answer none.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <string>
#include <string_view>

namespace Quorvane {

class CommonTransform {
public:
    static void SetPositionZero(Engine::Transform* transform);
    static void SetRotationZero(Engine::Transform* transform);
    // Local scale one, despite the name.
    static void SetScaleZero(Engine::Transform* transform);
    static void SetTransformZero(Engine::Transform* transform);
    // Depth first: each direct child in order is taken when its name matches, else its subtree is
    // searched, so a grandchild under the first child wins over a later child of the same name.
    static Engine::SceneObject* GetChild(Engine::SceneObject* object, std::string_view name);
    // "Top/Middle/Object".
    static std::string GetSceneObjectPath(Engine::SceneObject* object);
};

class ImageExtensions {
public:
    // Keeps red, green and blue.
    static void SetAlpha(Engine::Image* image, float alpha);
};

class ScrollRectExtend {
public:
    // Puts the content panel so that the grid row holding the item at `index` shows; nothing
    // without a scroll view, without a grid below it, or when the panel's parent has no rect.
    static void MoveToScrollElement(Engine::ScrollRect* scrollView, Engine::RectTransform* contentPanel, int index);
};

} // namespace Quorvane
