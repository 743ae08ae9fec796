#pragma once

// The asset kind a resource is loaded as: the engine's type (for the loaders) and its stable full
// name, which resource keys and the resource configuration spell ("Engine.Texture2D"). Engine
// classes that carry a FullTypeName use it; the plain resource classes get theirs here.

#include "engine/animation/AnimatorController.h"
#include "engine/resources/Resources.h"

#include <string>
#include <typeindex>

namespace Quorvane::ResourceManagement {

template <class T> struct ResourceTypeName {
    static constexpr const char* Value = T::FullTypeName;
};
template <> struct ResourceTypeName<Engine::TextAsset> {
    static constexpr const char* Value = "Engine.TextAsset";
};
template <> struct ResourceTypeName<Engine::TemplateAsset> {
    static constexpr const char* Value = "Engine.TemplateAsset";
};
template <> struct ResourceTypeName<Engine::RuntimeAnimatorController> {
    static constexpr const char* Value = "Engine.RuntimeAnimatorController";
};

struct ResourceType {
    std::type_index kind;
    std::string fullName;

    template <class T> static ResourceType Of() { return {typeid(T), ResourceTypeName<T>::Value}; }
};

} // namespace Quorvane::ResourceManagement
