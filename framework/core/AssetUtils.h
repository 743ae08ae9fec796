#pragma once

// Files shipped with the application, and a settings asset holding a list of texts.

#include "engine/resources/Resources.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

class AssetUtils {
public:
    // Copies a shipped file (relative to the shipped-files folder) to `destinationFilePath`,
    // replacing any file there. False, after a log line, when the file is missing or the copy
    // fails; never throws.
    static bool CopyStreamingAssetsFile(std::string_view streamingAssetsfileRelativePath,
                                        std::string_view destinationFilePath);
    static void UnzipAndroidStreamingAsset() {}
};

class StringListAsset : public Engine::SettingsAsset {
public:
    std::vector<std::string> strings;
};

} // namespace Vostrel
