#pragma once

// Typed tuning values from "general_parameter_config": rows of a key, a type word ("string",
// "int", "float", "bool") and a value text. Every read answers the caller's default when the key
// is missing (a warning), stored under another type word (a warning) or not readable (silent).
// Numbers are read with the "en-US" rules whatever the device's language. The first row of a
// key answers.

#include "framework/data/ConfigModel.h"

#include <string>
#include <string_view>

namespace Vostrel {

struct GeneralParameterConfigData : Data::IConfigData {
    std::string id;
    std::string type;
    std::string value;
    std::string description;

    std::string GetTableName() const override { return "general_parameter_config"; }
    std::string GetId() const override { return id; }
    bool IsBlob() const override { return false; }
    std::string ToLogString() const override
    {
        return "GeneralParameterConfigData: Id:" + id + ", Type:" + type + ", Value:" + value +
               ", Description:" + description;
    }
    GeneralParameterConfigData Clone() const { return *this; }
    template <class V> void Fields(V& v) { v("id", id)("type", type)("value", value)("description", description); }
};

class GeneralParameterConfigModel : public Data::ConfigModel<GeneralParameterConfigData> {
public:
    std::string GetString(std::string_view id, std::string_view defaultValue = {}) const;
    int32_t GetInt(std::string_view id, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view id, float defaultValue = 0) const;
    bool GetBool(std::string_view id, bool defaultValue = false) const;

private:
    // The value of the first row with the id when its type word is `typeWord`; otherwise null,
    // after the warning of `operation`.
    const std::string* Value(std::string_view id, std::string_view typeWord, std::string_view operation) const;
};

} // namespace Vostrel
