#pragma once

#include <filesystem>

namespace Testing {

// The repository's shipped-files folder.
inline std::filesystem::path AssetsDir() { return std::filesystem::path(HOUSE_SOURCE_DIR) / "assets"; }

} // namespace Testing
