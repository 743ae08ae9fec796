#pragma once

// Localized texts of "text_config": one row per key and language. A text is looked up in the
// language the settings hold at the time of the call.

#include "framework/data/ConfigModel.h"
#include "framework/data/SettingsStateModel.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vostrel {

struct TextConfigData : Data::IConfigData {
    std::string id;
    std::string key;
    std::string value; // the text for `key` in language `lang`
    std::string lang;

    std::string GetTableName() const override { return "text_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override
    {
        return "TextConfigData: Id:" + id + ", Key: " + key + ", Value: " + value + ", Lang:" + lang;
    }
    bool IsBlob() const override { return false; }
    TextConfigData Clone() const { return *this; }
    template <class V> void Fields(V& v) { v("id", id)("key", key)("value", value)("lang", lang); }
};

class TextConfigModel : public Data::ConfigModel<TextConfigData> {
public:
    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        ConfigModel::DeclareInjections(in);
        in(settings);
    }

    // The value of the first row of the key in the settings' language; the empty text, with an
    // error line, when there is none.
    std::string GetText(std::string_view key) const;

    std::shared_ptr<SettingsStateModel> settings;
};

} // namespace Vostrel
