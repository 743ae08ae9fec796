/*
 * Looks a text up by scanning the loaded rows in order, with no index behind it.
 */
#include "framework/data/TextConfigModel.h"

#include "engine/core/Debug.h"

namespace Vostrel {

std::string TextConfigModel::GetText(std::string_view key) const
{
    // Without settings the language is empty, so a row matches only if its own language is empty
    // too.
    const std::string language = settings ? settings->Language() : std::string();
    for (const TextConfigData& row : _configs)
        if (row.key == key && row.lang == language)
            return row.value;
    Engine::Debug::LogError("TextConfigModel.GetText - no text " + std::string(key) + " in language \"" + language +
                            "\"");
    return {};
}

} // namespace Vostrel
