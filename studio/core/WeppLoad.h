#pragma once

// Making scene objects from templates, hanging them under a parent by one of three placement
// rules, and fetching or adding components. Templates and other assets named by path go through
// the asset loader, which the resource layer replaces with its own (asset bundles first, then the
// built-in resources); until then the built-in resources answer.

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "platform/ioc/TypeName.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Quorvane {

class WeppLoad {
public:
    // What survives when an object is hung under a new parent: Non resets the local placement,
    // Local keeps the local values, World keeps the world placement.
    enum class TransStayOption : int32_t { Non = 0, Local = 1, World = 2 };

    // Answers the asset of the kind asked at the path (an object of exactly that kind), or null.
    using AssetLoader = std::function<std::shared_ptr<void>(std::type_index kind, std::string_view path)>;
    // Null restores the built-in resources.
    static void SetAssetLoader(AssetLoader loader);
    template <class T> static std::shared_ptr<T> LoadAsset(std::string_view path)
    {
        if (path.empty())
            return nullptr;
        if (const AssetLoader& loader = InstalledLoader())
            return std::static_pointer_cast<T>(loader(typeid(T), path));
        return Engine::Resources::Load<T>(path);
    }
    static std::shared_ptr<Engine::TemplateAsset> LoadTemplate(std::string_view path)
    {
        return LoadAsset<Engine::TemplateAsset>(path);
    }

    // A copy of the asset of kind T at the path, made without a parent: for T = SceneObject a
    // new object at the scene root built from the template, for any other kind an independent
    // copy of the asset. Null, with an error naming the kind, when the path finds nothing.
    template <class T> static auto InstantiateOrCreateAssets(std::string_view path)
    {
        if constexpr (std::is_same_v<T, Engine::SceneObject>) {
            std::shared_ptr<Engine::TemplateAsset> templ = LoadTemplate(path);
            if (!templ)
                LogMissingAsset(Platform::Ioc::SimpleTypeName<T>());
            return templ ? Engine::Instantiate(templ) : nullptr;
        } else {
            std::shared_ptr<T> asset = LoadAsset<T>(path);
            if (!asset) {
                LogMissingAsset(Platform::Ioc::SimpleTypeName<T>());
                return std::shared_ptr<T>();
            }
            if constexpr (requires { asset->Clone(); })
                return std::shared_ptr<T>(asset->Clone());
            else
                return std::make_shared<T>(*asset);
        }
    }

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

private:
    static const AssetLoader& InstalledLoader();
    static void LogMissingAsset(const std::string& typeName);
};

} // namespace Quorvane
