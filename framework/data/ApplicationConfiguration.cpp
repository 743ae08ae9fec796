/*
 * Hands the id straight to GameApplication and returns the element it answers.
 */
#include "framework/data/ApplicationConfiguration.h"

#include "framework/kernel/GameApplication.h"

namespace Vostrel::Data {

DataElementPtr ApplicationConfiguration(std::string_view id) { return GameApplication::GetConfiguration(id); }

} // namespace Vostrel::Data
