#pragma once

// Scene objects as data. A scene file is {"objects": [object, ...]}; a template file is one object.
// An object is
//   {"name": "Panel", "tag": "Untagged", "layer": 5 or "UI", "active": true,
//    "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],
//    "components": [{"type": "Image", "enabled": true, "fields": {...}}],
//    "children": [object, ...]}
// and may instead name a template to copy in place, {"template": "Path/In/Resources", "name": ...,
// "active": ..., "position": ...}, with those members overriding the template's.
// Component fields are read through the type registry; references between objects of one file are
// resolved once the whole tree exists; life-cycle calls run after that, for the whole tree at once.

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;
class SceneObject;
class Transform;

namespace SceneFile {

// Builds every object of a scene file into `scene`. Returns the roots; logs and skips what it
// cannot read.
std::vector<SceneObject*> BuildScene(const nlohmann::json& file, Scene& scene, const std::string& source);

// Builds one object tree (a template) under `parent` (the active scene's root when null).
// Null, with an error, when the data is not an object.
SceneObject* BuildObject(const nlohmann::json& object, Transform* parent, const std::string& source);

// The data of a live object and its subtree, in the same form.
nlohmann::json Write(const SceneObject& object);

// Where nested template references are looked up; installed by the resources layer.
using TemplateSource = std::function<const nlohmann::json*(std::string_view path)>;
void SetTemplateSource(TemplateSource source);

} // namespace SceneFile

// Copies a live object with its subtree and components (their registered fields), under
// `parent` or at the scene root. The copy is named "<name>(Clone)" and is active as the original.
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

} // namespace Engine
