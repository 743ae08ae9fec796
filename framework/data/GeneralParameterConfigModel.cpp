/*
 * Answers typed reads from rows that store every value as text. Each getter passes its type word
 * and its own name to Value, which finds the row and logs any refusal, then copies or parses the
 * text it gets back.
 */
#include "framework/data/GeneralParameterConfigModel.h"

#include "framework/core/CoreLogger.h"
#include "framework/data/NumberParsing.h"

namespace Vostrel {

const std::string* GeneralParameterConfigModel::Value(std::string_view id, std::string_view typeWord,
                                                      std::string_view operation) const
{
    for (const GeneralParameterConfigData& row : _configs) {
        if (row.id != id)
            continue;
        // A wrong type word ends the search at once; a later row with the same id is not tried,
        // even if its type would fit.
        if (row.type != typeWord) {
            CoreLogger::LogWarning(_loggerModule, std::string(operation) + ": called for id=\"" + std::string(id) +
                                                      "\" that stored as type=" + row.type +
                                                      ". Returning default value.");
            return nullptr;
        }
        // Points into the row held by _configs, so it is good only while that row stays in place;
        // the getters use it at once and do not keep it.
        return &row.value;
    }
    CoreLogger::LogWarning(_loggerModule, std::string(operation) + ": id=\"" + std::string(id) +
                                              "\" not found. Returning default value.");
    return nullptr;
}

std::string GeneralParameterConfigModel::GetString(std::string_view id, std::string_view defaultValue) const
{
    const std::string* value = Value(id, "string", "GetString");
    return value ? *value : std::string(defaultValue);
}

int32_t GeneralParameterConfigModel::GetInt(std::string_view id, int32_t defaultValue) const
{
    const std::string* value = Value(id, "int", "GetInt");
    // Two separate fallbacks lead to the default: a null from Value, and text that ParseInt32
    // cannot read.
    return value ? Data::ParseInt32(*value).value_or(defaultValue) : defaultValue;
}

float GeneralParameterConfigModel::GetFloat(std::string_view id, float defaultValue) const
{
    const std::string* value = Value(id, "float", "GetFloat");
    return value ? Data::ParseFloat(*value).value_or(defaultValue) : defaultValue;
}

bool GeneralParameterConfigModel::GetBool(std::string_view id, bool defaultValue) const
{
    const std::string* value = Value(id, "bool", "GetBool");
    return value ? Data::ParseBool(*value).value_or(defaultValue) : defaultValue;
}

} // namespace Vostrel
