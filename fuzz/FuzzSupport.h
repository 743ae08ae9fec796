#pragma once

// Shared pieces of the fuzz targets: a scratch folder that lives for the whole process, and a
// log that keeps nothing, so a million runs neither print nor grow.

#include "engine/core/Debug.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Fuzz {

// A fresh folder under the system's temporary folder, removed when the process ends.
const std::filesystem::path& ScratchFolder();

// Silences the log for the life of the process; Forget drops what was collected so far.
class QuietLog {
public:
    static void Forget();
};

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

} // namespace Fuzz
