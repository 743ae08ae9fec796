#include "platform/ioc/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace Platform::Ioc {

namespace {

std::string Demangled(const char* mangled)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// Drops the namespace qualifiers of the outermost name; template arguments stay as written.
std::string StripNamespaces(const std::string& full)
{
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

struct Names {
    std::string full;
    std::string simple;
};

// Views, commands and models ask for their class's name each time one is made: each type's
// names are worked out once. Entries are never removed, so a returned reference stays valid.
const Names& NamesOf(std::type_index type)
{
    static std::shared_mutex mutex;
    static std::unordered_map<std::type_index, Names> known;
    {
        std::shared_lock lock(mutex);
        if (auto it = known.find(type); it != known.end())
            return it->second;
    }
    Names names;
    names.full = Demangled(type.name());
    names.simple = StripNamespaces(names.full);
    std::unique_lock lock(mutex);
    return known.try_emplace(type, std::move(names)).first->second;
}

} // namespace

std::string FullTypeName(const std::type_info& type) { return NamesOf(type).full; }

std::string FullTypeName(std::type_index type) { return NamesOf(type).full; }

std::string SimpleTypeName(const std::type_info& type) { return NamesOf(type).simple; }

std::string SimpleTypeName(std::type_index type) { return NamesOf(type).simple; }

} // namespace Platform::Ioc
