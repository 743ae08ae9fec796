#include "platform/ioc/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform::Ioc {

std::string FullTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string FullTypeName(std::type_index type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

namespace {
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
} // namespace

std::string SimpleTypeName(const std::type_info& type) { return StripNamespaces(FullTypeName(type)); }

std::string SimpleTypeName(std::type_index type) { return StripNamespaces(FullTypeName(type)); }

} // namespace Platform::Ioc
