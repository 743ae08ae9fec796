#pragma once

// Bindings read from configuration data: a JSON array of objects
//
//     [{"Bind": "ISocialService", "To": "NullSocialProvider", "Options": ["ToSingleton", "CrossContext"]}]
//
// "Bind" names the key, "To" the class that serves it (the key itself when absent), "Options"
// a list (or one word) of: "ToSingleton", "CrossContext", and {"ToName": "name"}.
//
// Configuration rows can be written by a server download, so names never reach anything like a
// type lookup by name: they resolve only through BindableTypes, the allow-list of (key, class)
// pairs the program registered. Anything else is refused and binds nothing:
//  * a binder error: text that is not JSON, an entry that is not an object or lacks "Bind", a
//    name no pair registers, an unknown option word;
//  * an injection error: both names are known, but that class is not registered for that key.

#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/TypeName.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ioc {

class BindableTypes {
public:
    // The program's list, filled at start-up.
    static BindableTypes& Global();

    // Allows data to bind `keyName` to `typeName`; the names default to the simple class names.
    template <class K, class V = K>
    void Register(std::string keyName = SimpleTypeName<K>(), std::string typeName = SimpleTypeName<V>())
    {
        static_assert(std::is_convertible_v<V*, K*>, "the class must derive from the key");
        static_assert(Constructible<V>, "the class needs a default constructor or InjectConstructor");
        m_types.insert(typeName);
        m_pairs[std::move(keyName)][std::move(typeName)] = [](InjectionBinder& binder) -> Binding& {
            return binder.Bind<K>().template To<V>().Get();
        };
    }

    bool IsKnownKey(std::string_view keyName) const;
    bool IsKnownType(std::string_view typeName) const;
    bool Allows(std::string_view keyName, std::string_view typeName) const;
    void Clear();

    // Binds the pair; null when it is not registered.
    Binding* Apply(InjectionBinder& binder, std::string_view keyName, std::string_view typeName) const;

private:
    using Binder = std::function<Binding&(InjectionBinder&)>;
    std::map<std::string, std::map<std::string, Binder, std::less<>>, std::less<>> m_pairs;
    std::set<std::string, std::less<>> m_types;
};

enum class RuntimeBindingErrorKind { Binder, Injection };

struct RuntimeBindingError {
    RuntimeBindingErrorKind kind = RuntimeBindingErrorKind::Binder;
    std::string message;
};

struct RuntimeBindingResult {
    int bound = 0;
    std::vector<RuntimeBindingError> errors;

    bool Ok() const { return errors.empty(); }
    bool HasBinderError() const;
    bool HasInjectionError() const;
    // Every error message, one per line.
    std::string ErrorText() const;
};

// Binds every acceptable entry of `json` in `binder`; entries with errors bind nothing and the
// others still bind. Writes no log lines: the caller reports the result.
[[nodiscard]] RuntimeBindingResult LoadRuntimeBindings(InjectionBinder& binder, std::string_view json,
                                                       const BindableTypes& allowed = BindableTypes::Global());

} // namespace Platform::Ioc
