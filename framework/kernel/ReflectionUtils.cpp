#include "framework/kernel/ReflectionUtils.h"

namespace Vostrel {

std::vector<const Engine::TypeInfo*> ReflectionUtils::FindTypes(std::string_view name)
{
    std::vector<const Engine::TypeInfo*> found;
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(name))
        found.push_back(info);
    return found;
}

std::vector<const Engine::TypeInfo*> ReflectionUtils::FindTypes(std::string_view name, std::type_index baseType)
{
    std::vector<const Engine::TypeInfo*> found;
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(name))
        if (info->Implements(baseType))
            found.push_back(info);
    return found;
}

} // namespace Vostrel
