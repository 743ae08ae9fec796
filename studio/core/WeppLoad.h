#pragma once

// Making scene objects from templates, hanging them under a parent by one of three placement
// rules, and fetching or adding components. Templates named by path go through the template
// loader, which the resource layer replaces with its own (asset bundles first, then the built-in
// resources); until then the built-in resources answer.

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Quorvane {

class WeppLoad {
public:
    // What survives when an object is hung under a new parent: Non resets the local placement,
    // Local keeps the local values, World keeps the world placement.
    enum class TransStayOption : int32_t { Non = 0, Local = 1, World = 2 };

    using TemplateLoader = std::function<std::shared_ptr<Engine::TemplateAsset>(std::string_view path)>;
    // Null restores the built-in resources.
    static void SetTemplateLoader(TemplateLoader loader);
    static std::shared_ptr<Engine::TemplateAsset> LoadTemplate(std::string_view path);

    static void SetParent(Engine::SceneObject* go, Engine::Transform* parent, TransStayOption stayOption);

    // Null for a missing template or path.
    static Engine::SceneObject* Instantiate(const std::shared_ptr<Engine::TemplateAsset>& templ,
                                            Engine::Transform* parent, TransStayOption stayOption);
    static Engine::SceneObject* Instantiate(std::string_view path, Engine::Transform* parent,
                                            TransStayOption stayOption);
    // The component T of the new object's root, or null (the copy stays).
    template <class T>
    static T* Instantiate(std::string_view path, Engine::Transform* parent, TransStayOption stayOption)
    {
        Engine::SceneObject* go = Instantiate(path, parent, stayOption);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // A copy of the template, or a new empty object when there is none; never null.
    static Engine::SceneObject* InstantiateOrCreate(const std::shared_ptr<Engine::TemplateAsset>& templ,
                                                    Engine::Transform* parent, TransStayOption stayOption);
    static Engine::SceneObject* InstantiateOrCreate(std::string_view path, Engine::Transform* parent,
                                                    TransStayOption stayOption);
    template <class T>
    static T* InstantiateOrCreate(std::string_view path, Engine::Transform* parent, TransStayOption stayOption)
    {
        return GetOrAddComponent<T>(InstantiateOrCreate(path, parent, stayOption));
    }
    // The run-time kind: the component type by its registered name; null (logged) when it cannot
    // be added.
    static Engine::Component* InstantiateOrCreate(std::string_view typeName, std::string_view path,
                                                  Engine::Transform* parent, TransStayOption stayOption);
    template <class T>
    static T* InstantiateOrCreateInChildren(std::string_view path, Engine::Transform* parent,
                                            TransStayOption stayOption, bool includeInactive)
    {
        Engine::SceneObject* go = InstantiateOrCreate(path, parent, stayOption);
        if (T* found = go->GetComponentInChildren<T>(includeInactive))
            return found;
        return go->AddComponent<T>();
    }

    template <class T> static T* GetOrAddComponent(Engine::SceneObject* go)
    {
        if (!go)
            return nullptr;
        if (T* found = go->GetComponent<T>())
            return found;
        return go->AddComponent<T>();
    }
    // The run-time kind; logs and answers null when the type cannot be added.
    static Engine::Component* GetOrAddComponent(std::string_view typeName, Engine::SceneObject* go);
    template <class T> static void RemoveComponent(Engine::SceneObject* go)
    {
        if (go)
            if (T* found = go->GetComponent<T>())
                Engine::Object::Destroy(found);
    }
};

} // namespace Quorvane
