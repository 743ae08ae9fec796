/*
 * Keeps the table of registered types and turns entries into full descriptions on demand. Add only
 * queues an entry; a look-up by name or type, or a listing, takes the lock, indexes what was
 * queued since and then builds the descriptions it hands out. Slots are never removed, so a
 * returned TypeInfo pointer stays valid as long as the registry. ReadFields and WriteFields take
 * no lock themselves and work from the description passed in.
 */
#include "engine/scene/TypeRegistry.h"

#include "engine/core/Debug.h"
#include "engine/core/JsonRead.h"

#include <cxxabi.h>

namespace Engine {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const
{
    // When two fields share a name, the one described first is found.
    for (const auto& f : fields)
        if (f.name == fieldName)
            return &f;
    return nullptr;
}

bool TypeEntry::Lists(std::type_index base) const
{
    for (size_t i = 0; i < baseCount; ++i)
        if (std::type_index(*bases[i]) == base)
            return true;
    return false;
}

TypeRegistry& TypeRegistry::Instance()
{
    // Constructed on first call, so static registrars in different .cpp files can register in
    // whatever order they are initialized.
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(const TypeEntry& entry)
{
    std::lock_guard lock(m_mutex);
    m_pending.push_back(&entry);
}

void TypeRegistry::IndexPending() const
{
    for (; m_indexed < m_pending.size(); ++m_indexed) {
        const TypeEntry* entry = m_pending[m_indexed];
        // The key views the entry's own name, one reason the entry must outlive the registry's
        // use. The null value is a placeholder until the slot exists.
        auto [named, fresh] = m_byName.try_emplace(entry->name, nullptr);
        if (!fresh) {
            Debug::LogError(std::string("Type '") + entry->name +
                            "' is registered twice; the first registration stays");
            continue;
        }
        auto slot = std::make_unique<Slot>();
        slot->entry = entry;
        named->second = slot.get();
        // A type registered under two names keeps both names, but look-up by type gives the later
        // entry.
        m_byType[std::type_index(*entry->type)] = slot.get();
        m_slots.push_back(std::move(slot));
    }
}

const TypeInfo* TypeRegistry::Built(Slot& slot) const
{
    // The build may re-enter Find for a base type on this thread, which the recursive mutex
    // allows.
    if (!slot.info)
        slot.info = slot.entry->build(*slot.entry);
    return slot.info.get();
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const
{
    std::lock_guard lock(m_mutex);
    IndexPending();
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : Built(*it->second);
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const
{
    std::lock_guard lock(m_mutex);
    IndexPending();
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : Built(*it->second);
}

std::string TypeRegistry::NameOf(std::type_index type) const
{
    {
        std::lock_guard lock(m_mutex);
        IndexPending();
        if (auto it = m_byType.find(type); it != m_byType.end())
            return it->second->entry->name;
    }
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is freed here, after the copy; freeing
    // null does nothing.
    std::free(demangled);
    // Drop namespaces, keep template arguments as they are.
    size_t angle = name.find('<');
    // Searching back from the first '<' leaves the arguments alone: in "Engine::Foo<Engine::Bar>"
    // it finds the "::" at 6, giving "Foo<Engine::Bar>". Without a '<' the whole name is searched.
    size_t colon = name.rfind("::", angle);
    if (colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

std::vector<const TypeInfo*> TypeRegistry::All() const
{
    std::lock_guard lock(m_mutex);
    IndexPending();
    std::vector<const TypeInfo*> out;
    for (const auto& slot : m_slots)
        out.push_back(Built(*slot));
    return out;
}

std::vector<const TypeInfo*> TypeRegistry::Implementing(std::type_index base) const
{
    std::lock_guard lock(m_mutex);
    IndexPending();
    std::vector<const TypeInfo*> out;
    for (const auto& slot : m_slots)
        if (slot->entry->Lists(base))
            out.push_back(Built(*slot));
    return out;
}

void TypeRegistry::ReadFields(const TypeInfo& info, void* object, const nlohmann::json& fields, FieldContext& ctx) const
{
    if (!fields.is_object())
        return;
    // Driven by the JSON, so a field it does not mention keeps the object's current value.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const FieldInfo* field = info.FindField(it.key());
        if (!field) {
            Debug::LogWarning(ctx.source + ": " + info.name + " has no field '" + it.key() + "'");
            continue;
        }
        bool ok = false;
        // Caught per field, so one bad value does not stop the remaining fields from being read.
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
