#include "engine/scene/TypeRegistry.h"

#include "engine/core/Debug.h"
#include "engine/core/JsonRead.h"

#include <cxxabi.h>

namespace Engine {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const
{
    for (const auto& f : fields)
        if (f.name == fieldName)
            return &f;
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance()
{
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(std::unique_ptr<TypeInfo> info)
{
    if (m_byName.count(info->name)) {
        Debug::LogError("Type '" + info->name + "' is registered twice; the first registration stays");
        return;
    }
    TypeInfo* raw = info.get();
    m_byName[raw->name] = raw;
    m_byType[raw->type] = raw;
    m_types.push_back(std::move(info));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const
{
    auto it = m_byName.find(std::string(name));
    return it == m_byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const
{
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second;
}

std::string TypeRegistry::NameOf(std::type_index type) const
{
    if (const TypeInfo* info = Find(type))
        return info->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Drop namespaces, keep template arguments as they are.
    size_t angle = name.find('<');
    size_t colon = name.rfind("::", angle);
    if (colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

std::vector<const TypeInfo*> TypeRegistry::All() const
{
    std::vector<const TypeInfo*> out;
    for (const auto& t : m_types)
        out.push_back(t.get());
    return out;
}

std::vector<const TypeInfo*> TypeRegistry::Implementing(std::type_index base) const
{
    std::vector<const TypeInfo*> out;
    for (const auto& t : m_types)
        for (const auto& b : t->bases)
            if (b == base) {
                out.push_back(t.get());
                break;
            }
    return out;
}

void TypeRegistry::ReadFields(const TypeInfo& info, void* object, const nlohmann::json& fields, FieldContext& ctx) const
{
    if (!fields.is_object())
        return;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const FieldInfo* field = info.FindField(it.key());
        if (!field) {
            Debug::LogWarning(ctx.source + ": " + info.name + " has no field '" + it.key() + "'");
            continue;
        }
        bool ok = false;
        try {
            ok = field->read(object, it.value(), ctx);
        } catch (const std::exception& e) {
            Debug::LogWarning(ctx.source + ": " + info.name + "." + it.key() + ": " + e.what());
        }
        if (!ok)
            Debug::LogWarning(ctx.source + ": " + info.name + "." + it.key() +
                              " has a value of the wrong kind: " + JsonDescribe(it.value()));
    }
}

nlohmann::json TypeRegistry::WriteFields(const TypeInfo& info, const void* object, FieldContext& ctx) const
{
    nlohmann::json out = nlohmann::json::object();
    for (const auto& field : info.fields)
        out[field.name] = field.write(object, ctx);
    return out;
}

void TypeRegistry::ReportUnknown(std::string_view name) const
{
    Debug::LogError("Unknown type '" + std::string(name) + "': only registered types can be built by name");
}

void TypeRegistry::ReportNotA(std::string_view name, std::type_index base) const
{
    Debug::LogError("Type '" + std::string(name) + "' is not a " + NameOf(base));
}

} // namespace Engine
