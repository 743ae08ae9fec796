#pragma once

// Runtime and scene building shared by the screen benchmarks: a runtime with a scratch folder and a
// phone-sized screen, and interface elements placed on a canvas.

#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <filesystem>
#include <memory>
#include <string>

namespace BenchSupport {

// A runtime whose data and assets live under a scratch folder of that name, with the screen at
// width x height.
inline std::unique_ptr<Engine::Runtime> MakeScreenRuntime(const std::string& scratchName, int width, int height)
{
    auto dir = std::filesystem::temp_directory_path() / scratchName;
    std::filesystem::create_directories(dir);
    auto runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{dir / "data", dir / "assets"});
    Engine::Screen::SetResolution(width, height);
    return runtime;
}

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
