#pragma once

// Readable class names for log lines and for the names that configuration data uses: the C++
// type name demangled, with namespaces and template arguments kept ("Platform::Ioc::Signal<int>")
// or, in the simple form, the last name without namespaces ("Signal<int>").

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Platform::Ioc {

std::string FullTypeName(const std::type_info& type);
std::string FullTypeName(std::type_index type);
// The name without its namespaces: "Quorvane::WeppRoot" gives "WeppRoot".
std::string SimpleTypeName(const std::type_info& type);
std::string SimpleTypeName(std::type_index type);

template <class T> std::string SimpleTypeName() { return SimpleTypeName(typeid(T)); }

} // namespace Platform::Ioc
