#pragma once

// Creates, registers, finds and removes studio modules. A module is registered under a
// registration type (the type argument of the add call) and the key of its id; while it is
// registered it is bound in the game-level context under that type, named by the id. Modules are
// held by handle: an entry whose module object was destroyed by other means is dropped when met.

#include "engine/core/Debug.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppModuleBase.h"

#include <map>
#include <string>
#include <typeindex>

namespace Quorvane {

class WeppModuleContainer : public Vostrel::GameView {
public:
    using ModuleDic = std::map<std::string, Engine::Ref<WeppModuleBase>>;

    // The key of an id; an id is its own key, and the empty id is the one without a name.
    static std::string GetModuleKeyById(const std::string& moduleId) { return moduleId; }

    // Registers an existing module; null (logged) when one with that id is registered already.
    template <class T> T* AddModule(T* module, const std::string& moduleId)
    {
        static_assert(std::is_base_of_v<WeppModuleBase, T>, "modules derive from WeppModuleBase");
        if (!module)
            return nullptr;
        ModuleDic& dic = GetModuleDic<T>();
        const std::string key = GetModuleKeyById(moduleId);
        if (Live(dic, key)) {
            Engine::Debug::LogError(ContainerName() + "->AddModule: can NOT add module [" + moduleId + "<" +
                                    Platform::Ioc::SimpleTypeName(typeid(*module)) +
                                    ">], because the one with same id already exists!");
            return nullptr;
        }
        Engine::SceneObject* go = module->GetSceneObject();
        if (go->GetTransform().Parent() != &GetTransform())
            WeppLoad::SetParent(go, &GetTransform(), WeppLoad::TransStayOption::Non);
        WeppRoot::BindValue<T>(module, moduleId);
        module->Init(moduleId);
        dic[key] = Engine::Ref<WeppModuleBase>(module);
        return module;
    }
    // Creates a module of type T from the template at the path (an empty object without one).
    template <class T> T* AddModule(const std::string& assetPath, const std::string& moduleId)
    {
        return AddModule<T, T>(assetPath, moduleId);
    }
    template <class T, class TImpl> T* AddModule(const std::string& assetPath, const std::string& moduleId)
    {
        static_assert(std::is_base_of_v<T, TImpl>, "the implementation derives from the registration type");
        TImpl* created =
            WeppLoad::InstantiateOrCreate<TImpl>(assetPath, &GetTransform(), WeppLoad::TransStayOption::Non);
        return Registered(created ? AddModule<T>(static_cast<T*>(created), moduleId) : nullptr, created);
    }
    // The run-time kind: the module class by its registered type name (empty: T itself).
    template <class T>
    T* AddModule(const std::string& moduleTypeName, const std::string& assetPath, const std::string& moduleId)
    {
        if (moduleTypeName.empty())
            return AddModule<T>(assetPath, moduleId);
        if (!IsModuleType(moduleTypeName)) {
            Engine::Debug::LogError(ContainerName() + "->AddModule: can NOT add module [" + moduleId + "<" +
                                    moduleTypeName + ">], because the type is NOT module!");
            return nullptr;
        }
        Engine::Component* created =
            WeppLoad::InstantiateOrCreate(moduleTypeName, assetPath, &GetTransform(), WeppLoad::TransStayOption::Non);
        T* module = dynamic_cast<T*>(created);
        if (!module && created)
            Engine::Debug::LogError(ContainerName() + "->AddModule: module type [" + moduleTypeName + "] is not a " +
                                    Platform::Ioc::SimpleTypeName<T>());
        return Registered(module ? AddModule<T>(module, moduleId) : nullptr, created);
    }

    // Null (with a warning) when nothing is registered under T and the id.
    template <class T> T* GetModule(const std::string& moduleId = {})
    {
        ModuleDic& dic = GetModuleDic<T>();
        if (WeppModuleBase* found = Live(dic, GetModuleKeyById(moduleId)))
            return static_cast<T*>(found);
        Engine::Debug::LogWarning(ContainerName() + "->GetModule: can NOT get module [" + moduleId + "<" +
                                  Platform::Ioc::SimpleTypeName<T>() + ">], because id don't exist!");
        return nullptr;
    }
    // Cleans the module, removes its binding and its entry, and destroys its object.
    template <class T> void RemoveModule(const std::string& moduleId = {})
    {
        ModuleDic& dic = GetModuleDic<T>();
        const std::string key = GetModuleKeyById(moduleId);
        WeppModuleBase* module = Live(dic, key);
        if (!module) {
            Engine::Debug::LogWarning(ContainerName() + "->RemoveModule: NOT need remove module [" + moduleId + "<" +
                                      Platform::Ioc::SimpleTypeName<T>() + ">], because id don't exist!");
            return;
        }
        module->Clean();
        WeppRoot::Unbind<T>(moduleId);
        dic.erase(key);
        Engine::Object::Destroy(module->GetSceneObject());
    }

    template <class T> ModuleDic& GetModuleDic() { return m_TypeModuleDic[std::type_index(typeid(T))]; }

private:
    // The live module under the key; a dead entry is dropped.
    static WeppModuleBase* Live(ModuleDic& dic, const std::string& key)
    {
        auto it = dic.find(key);
        if (it == dic.end())
            return nullptr;
        if (!it->second) {
            dic.erase(it);
            return nullptr;
        }
        return it->second.Get();
    }
    // A failed registration destroys the object made for it.
    template <class T> static T* Registered(T* module, Engine::Component* created)
    {
        if (!module && created)
            Engine::Object::Destroy(created->GetSceneObject());
        return module;
    }
    static bool IsModuleType(const std::string& typeName);
    std::string ContainerName() const { return Platform::Ioc::SimpleTypeName(typeid(*this)); }

    std::map<std::type_index, ModuleDic> m_TypeModuleDic;
};

template <class T> T* WeppModuleBase::BindSubModule(const std::string& assetPath, const std::string& moduleId)
{
    WeppModuleContainer* container = MainContainer();
    return container ? container->AddModule<T>(assetPath, moduleId) : nullptr;
}

template <class T, class TImpl>
T* WeppModuleBase::BindSubModule(const std::string& assetPath, const std::string& moduleId)
{
    WeppModuleContainer* container = MainContainer();
    return container ? container->AddModule<T, TImpl>(assetPath, moduleId) : nullptr;
}

template <class T> void WeppModuleBase::UnbindSubModule(const std::string& moduleId)
{
    if (WeppModuleContainer* container = MainContainer())
        container->RemoveModule<T>(moduleId);
}

} // namespace Quorvane
