#pragma once

// Finds registered types by their simple name and builds them: the run-time counterpart of
// looking a class up by name. Only types registered with the engine's type registry are known.

#include "engine/scene/TypeRegistry.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Vostrel {

class ReflectionUtils {
public:
    // A new instance of the registered type of that name, as a Base; null when there is none,
    // when it has no constructor without parameters or when it is not a Base. Logs nothing.
    template <class Base> static std::unique_ptr<Base> Create(std::string_view typeName)
    {
        const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(typeName);
        if (!info || !info->Implements<Base>())
            return nullptr;
        void* object = info->create();
        if (!object)
            return nullptr;
        return std::unique_ptr<Base>(static_cast<Base*>(info->upcasts.at(typeid(Base))(object)));
    }
    static std::vector<const Engine::TypeInfo*> FindTypes(std::string_view name);
    // Those that also derive from (list) the base type.
    static std::vector<const Engine::TypeInfo*> FindTypes(std::string_view name, std::type_index baseType);
};

} // namespace Vostrel
