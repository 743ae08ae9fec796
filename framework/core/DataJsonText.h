#pragma once

// Text pieces the data tree's JSON writers share, appended in place so that writing a value makes
// no string of its own.

#include <string>
#include <string_view>

namespace Vostrel::Data {

// Appends the text quoted, escaped as EscapeString escapes it.
void AppendJsonString(std::string& out, std::string_view text);

} // namespace Vostrel::Data
