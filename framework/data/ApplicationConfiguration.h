#pragma once

// The application configuration by id ("database", "connection"), as the data layer reads it.

#include "framework/core/DataElement.h"

#include <string_view>

namespace Vostrel::Data {

// The merged configuration element, or the Null element when no framework folder holds it.
DataElementPtr ApplicationConfiguration(std::string_view id);

} // namespace Vostrel::Data
