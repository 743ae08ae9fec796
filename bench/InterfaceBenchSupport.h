#pragma once

// Scene building shared by the benchmarks that put interface elements on a canvas.

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace BenchSupport {

// A child of `parent` with a rect of `w` x `h` at (x, y) from the parent's bottom left.
inline Engine::SceneObject* PlaceRect(Engine::SceneObject* parent, const char* name, float x, float y, float w, float h)
{
    Engine::SceneObject* o = Engine::SceneObject::Create(name);
    o->GetTransform().SetParent(&parent->GetTransform(), false);
    auto* rect = o->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta({w, h});
    rect->SetAnchoredPosition({x, y});
    return o;
}

} // namespace BenchSupport
