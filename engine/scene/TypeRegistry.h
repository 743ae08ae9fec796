#pragma once

// The registry of types that can be built by name: components named in scene and template files,
// settings assets, and classes that game code creates from a name in data. A type registers once,
// from a static registrar in its .cpp:
//
//   static Engine::TypeRegistrar<TaskQueue, Engine::Component> s_type("TaskQueue",
//       [](auto& t) { t.Field("autoStart", &TaskQueue::autoStart); });
//
// The listed bases (a base class and the interfaces it implements) make the type findable by
// interface and let CreateAs<Base>() hand it out as that base. Only registered types can ever be
// built by name; anything else is refused with an error.

#include "engine/scene/FieldCodec.h"

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

struct FieldInfo {
    std::string name;
    std::function<bool(void* object, const nlohmann::json& value, FieldContext& ctx)> read;
    std::function<nlohmann::json(const void* object, FieldContext& ctx)> write;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    // Builds a new instance; the result is of the registered type.
    std::function<void*()> create;
    std::function<void(void*)> destroy;
    // Casts from the registered type to each listed base.
    std::unordered_map<std::type_index, std::function<void*(void*)>> upcasts;
    std::vector<std::type_index> bases;
    std::vector<FieldInfo> fields;
    // For components: the per-frame hooks the type overrides (see Component::FrameHooksOf).
    uint8_t frameHooks = 0xF;

    bool Implements(std::type_index base) const { return upcasts.count(base) > 0; }
    template <class Base> bool Implements() const { return Implements(std::type_index(typeid(Base))); }
    const FieldInfo* FindField(std::string_view fieldName) const;
};

// What a static registrar records before main: the type's name, identity and bases, and how to
// build its TypeInfo. The registry builds that TypeInfo the first time the type is looked up, so
// starting the program costs a few stores per registered type rather than building every
// description (hundreds of them, most never used by a given run).
struct TypeEntry {
    const char* name = nullptr;
    const std::type_info* type = nullptr;
    const std::type_info* const* bases = nullptr;
    size_t baseCount = 0;
    std::unique_ptr<TypeInfo> (*build)(const TypeEntry&) = nullptr;
    // The registrar's describe function, type-erased; `build` casts it back.
    void (*describe)() = nullptr;

    bool Lists(std::type_index base) const;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T> const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }
    // Registered name of a type; for an unregistered one, its C++ name without namespaces.
    std::string NameOf(std::type_index type) const;
    // Every registered type, in registration order.
    std::vector<const TypeInfo*> All() const;
    // Registered types that list `base` among their bases, in registration order.
    std::vector<const TypeInfo*> Implementing(std::type_index base) const;

    // Builds a registered type by name as a `Base`; null, with an error, when the name is unknown
    // or the type does not list Base.
    template <class Base> std::unique_ptr<Base> CreateAs(std::string_view name) const
    {
        const TypeInfo* info = Find(name);
        if (!info) {
            ReportUnknown(name);
            return nullptr;
        }
        auto cast = info->upcasts.find(std::type_index(typeid(Base)));
        if (cast == info->upcasts.end()) {
            ReportNotA(name, std::type_index(typeid(Base)));
            return nullptr;
        }
        return std::unique_ptr<Base>(static_cast<Base*>(cast->second(info->create())));
    }

    // Reads fields of a registered object from a JSON object; unknown members are warned about.
    void ReadFields(const TypeInfo& info, void* object, const nlohmann::json& fields, FieldContext& ctx) const;
    nlohmann::json WriteFields(const TypeInfo& info, const void* object, FieldContext& ctx) const;

    // Records a registration; the entry must outlive the registry's use (registrars are static).
    // A second registration under a name already taken is refused, with an error, when the
    // registry first indexes it.
    void Add(const TypeEntry& entry);

private:
    struct Slot {
        const TypeEntry* entry = nullptr;
        std::unique_ptr<TypeInfo> info; // built on first use
    };

    // Indexes the entries added since the last look-up. Called with m_mutex held.
    void IndexPending() const;
    const TypeInfo* Built(Slot& slot) const;
    void ReportUnknown(std::string_view name) const;
    void ReportNotA(std::string_view name, std::type_index base) const;

    // Recursive: building a type's description can look up its base's (TypeBuilder::FieldsOf).
    mutable std::recursive_mutex m_mutex;
    std::vector<const TypeEntry*> m_pending;
    mutable size_t m_indexed = 0;
    mutable std::vector<std::unique_ptr<Slot>> m_slots; // registration order
    mutable std::unordered_map<std::string_view, Slot*> m_byName;
    mutable std::unordered_map<std::type_index, Slot*> m_byType;
};

// Describes the fields of T while it registers.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    template <class M> TypeBuilder& Field(std::string name, M T::*member)
    {
        FieldInfo field;
        field.name = std::move(name);
        field.read = [member](void* object, const nlohmann::json& value, FieldContext& ctx) {
            return FieldCodec<M>::Read(value, static_cast<T*>(object)->*member, ctx);
        };
        field.write = [member](const void* object, FieldContext& ctx) {
            return FieldCodec<M>::Write(static_cast<const T*>(object)->*member, ctx);
        };
        m_info.fields.push_back(std::move(field));
        return *this;
    }

    // A field read and written by the type's own functions, for a value whose reading does more
    // than store it: `read(object, json, ctx)` answers whether the value could be read.
    template <class Read, class Write> TypeBuilder& Field(std::string name, Read read, Write write)
    {
        FieldInfo field;
        field.name = std::move(name);
        field.read = [read](void* object, const nlohmann::json& value, FieldContext& ctx) {
            return read(*static_cast<T*>(object), value, ctx);
        };
        field.write = [write](const void* object, FieldContext& ctx) {
            return write(*static_cast<const T*>(object), ctx);
        };
        m_info.fields.push_back(std::move(field));
        return *this;
    }

    // Fields of a registered base class, so a derived type need not list them again.
    template <class B> TypeBuilder& FieldsOf()
    {
        if (const TypeInfo* base = TypeRegistry::Instance().Find<B>())
            for (const FieldInfo& f : base->fields) {
                FieldInfo copy = f;
                auto read = f.read;
                auto write = f.write;
                copy.read = [read](void* o, const nlohmann::json& v, FieldContext& ctx) {
                    return read(static_cast<B*>(static_cast<T*>(o)), v, ctx);
                };
                copy.write = [write](const void* o, FieldContext& ctx) {
                    return write(static_cast<const B*>(static_cast<const T*>(o)), ctx);
                };
                m_info.fields.push_back(std::move(copy));
            }
        return *this;
    }

private:
    TypeInfo& m_info;
};

template <class T, class... Bases> class TypeRegistrar {
public:
    using Describe = void (*)(TypeBuilder<T>&);

    // `name` is kept, not copied: registrars are static and named by string literals.
    explicit TypeRegistrar(const char* name, Describe describe = nullptr)
    {
        m_entry.name = name;
        m_entry.type = &typeid(T);
        m_entry.bases = s_bases.data();
        m_entry.baseCount = s_bases.size();
        m_entry.build = &Build;
        m_entry.describe = reinterpret_cast<void (*)()>(describe);
        TypeRegistry::Instance().Add(m_entry);
    }

private:
    static constexpr std::array<const std::type_info*, sizeof...(Bases)> s_bases{&typeid(Bases)...};

    static std::unique_ptr<TypeInfo> Build(const TypeEntry& entry)
    {
        auto info = std::make_unique<TypeInfo>();
        info->name = entry.name;
        info->type = typeid(T);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info->create = []() -> void* { return new T(); };
        } else {
            info->create = []() -> void* { return nullptr; };
        }
        info->destroy = [](void* p) { delete static_cast<T*>(p); };
        info->upcasts[typeid(T)] = [](void* p) -> void* { return p; };
        (AddBase<Bases>(*info), ...);
        if constexpr (requires { T::template FrameHooksOf<T>(); })
            info->frameHooks = T::template FrameHooksOf<T>();
        if (entry.describe) {
            TypeBuilder<T> builder(*info);
            reinterpret_cast<Describe>(entry.describe)(builder);
        }
        return info;
    }

    template <class B> static void AddBase(TypeInfo& info)
    {
        static_assert(std::is_base_of_v<B, T>, "a registered base must be a base of the type");
        info.bases.emplace_back(typeid(B));
        info.upcasts[typeid(B)] = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
    }

    TypeEntry m_entry;
};

} // namespace Engine

namespace Engine::detail {

template <class S> const TypeInfo& RecordInfo()
{
    static const TypeInfo info = [] {
        TypeInfo i;
        i.name = typeid(S).name();
        i.type = typeid(S);
        TypeBuilder<S> builder(i);
        S::DescribeFields(builder);
        return i;
    }();
    return info;
}

template <class S> bool ReadRecord(const nlohmann::json& value, S& out, FieldContext& ctx)
{
    if (!value.is_object())
        return false;
    TypeRegistry::Instance().ReadFields(RecordInfo<S>(), &out, value, ctx);
    return true;
}

template <class S> nlohmann::json WriteRecord(const S& in, FieldContext& ctx)
{
    return TypeRegistry::Instance().WriteFields(RecordInfo<S>(), &in, ctx);
}

} // namespace Engine::detail
