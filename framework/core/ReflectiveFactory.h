#pragma once

// Finds and builds the implementations of an interface from the engine's type registry: only
// registered types are known, and only registered types are ever built. A type registers with
// its interface among its bases (Engine::TypeRegistrar<Impl, IInterface>) and, for constructors
// with arguments, once per argument list:
//
//     static const bool s_ctor = Vostrel::Constructors::Register<Impl, std::string, int>();
//
// Arguments are passed as std::any; their exact types choose the constructor (no conversions:
// an int never reaches an int64_t parameter).

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Vostrel {

using ConstructorArguments = std::vector<std::any>;

// The constructors with arguments of registered types.
class Constructors {
public:
    using Make = std::function<void*(const ConstructorArguments&)>;

    template <class T, class... A> static bool Register()
    {
        Table()[Key(typeid(T), {std::type_index(typeid(A))...})] = [](const ConstructorArguments& args) -> void* {
            return Call<T, A...>(args, std::index_sequence_for<A...>{});
        };
        return true;
    }
    // The constructor of `type` taking exactly these argument types, or null.
    static const Make* Find(std::type_index type, const std::vector<std::type_index>& arguments)
    {
        auto it = Table().find(Key(type, arguments));
        return it == Table().end() ? nullptr : &it->second;
    }

private:
    using TableKey = std::pair<std::type_index, std::vector<std::type_index>>;
    static TableKey Key(std::type_index type, std::vector<std::type_index> arguments)
    {
        return {type, std::move(arguments)};
    }
    static std::map<TableKey, Make>& Table()
    {
        static std::map<TableKey, Make> table;
        return table;
    }
    template <class T, class... A, size_t... I>
    static void* Call(const ConstructorArguments& args, std::index_sequence<I...>)
    {
        return new T(std::any_cast<A>(args[I])...);
    }
};

template <class T> class ReflectiveFactory {
    static_assert(std::is_abstract_v<T> && std::has_virtual_destructor_v<T>,
                  "GetImplementros() only works on interfaces!");

public:
    // Every registered type listing T among its bases, in registration order; gathered once.
    static const std::vector<const Engine::TypeInfo*>& Implementors()
    {
        static const std::vector<const Engine::TypeInfo*> s_implementors =
            Engine::TypeRegistry::Instance().Implementing(typeid(T));
        return s_implementors;
    }

    // The implementor registered under that name (its class name), built with the arguments; null when no name matches
    // or that type has no constructor for them (no other type is tried).
    static std::unique_ptr<T> CreateProvider(std::string_view className, const ConstructorArguments& parameters)
    {
        for (const Engine::TypeInfo* type : Implementors())
            if (type->name == className)
                return CreateProvider(*type, parameters);
        return nullptr;
    }
    // The first implementor that accepts the arguments, or null.
    static std::unique_ptr<T> CreateProvider(const ConstructorArguments& parameters)
    {
        for (const Engine::TypeInfo* type : Implementors())
            if (std::unique_ptr<T> provider = CreateProvider(*type, parameters))
                return provider;
        return nullptr;
    }
    // That type built with the arguments' exact types; null without such a constructor or when
    // the type is not a T. An exception of the constructor goes to the caller.
    static std::unique_ptr<T> CreateProvider(const Engine::TypeInfo& implementor,
                                             const ConstructorArguments& parameters)
    {
        auto cast = implementor.upcasts.find(typeid(T));
        if (cast == implementor.upcasts.end())
            return nullptr;
        void* object = nullptr;
        if (parameters.empty()) {
            object = implementor.create ? implementor.create() : nullptr;
        } else {
            std::vector<std::type_index> types;
            for (const std::any& argument : parameters)
                types.emplace_back(argument.type());
            if (const Constructors::Make* make = Constructors::Find(implementor.type, types))
                object = (*make)(parameters);
        }
        if (!object)
            return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(cast->second(object)));
    }

    // A live component of the loaded scenes that is a T (not owned: valid while it lives), or else
    // a T built without arguments.
    static std::shared_ptr<T> FindProvider()
    {
        for (Engine::SceneObject* object : Engine::SceneObject::AllObjects())
            for (const auto& component : object->Components())
                if (!component->IsDestroying())
                    if (T* provider = dynamic_cast<T*>(component.get()))
                        return std::shared_ptr<T>(provider, [](T*) {});
        return std::shared_ptr<T>(CreateProvider(ConstructorArguments{}));
    }
};

// Development-time asset creation; it does nothing in the game.
class SettingsAssetUtility {
public:
    template <class TAsset> static void CreateAsset(std::string_view /*fileName*/) {}
};

} // namespace Vostrel
