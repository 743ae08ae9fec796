/*
 * Keeps the key-value store as parsed JSON beside its text in the saved row. The text is parsed on
 * first access, reads go through Find, and each write changes the parsed copy, turns it back into
 * text and saves.
 */
#include "studio/core/WeppGlobalRecordModel.h"

namespace Quorvane {

const nlohmann::json& WeppGlobalRecordModel::JsData()
{
    if (!m_parsed) {
        m_parsed = true;
        // The false turns off exceptions: bad text gives a discarded value, replaced by null
        // below. m_parsed is already set, so it is not parsed again.
        m_JsData = nlohmann::json::parse(_data.SaveStr, nullptr, false);
        if (m_JsData.is_discarded())
            m_JsData = nlohmann::json();
    }
    return m_JsData;
}

void WeppGlobalRecordModel::Set(const std::string& key, nlohmann::json value)
{
    // Parsing must come before the write, or keys already in the saved text would be lost.
    JsData();
    // The first write starts an empty object.
    if (!m_JsData.is_object())
        m_JsData = nlohmann::json::object();
    m_JsData[key] = std::move(value);
    StateSave();
}

bool WeppGlobalRecordModel::StateSave()
{
    _data.SaveStr = JsData().is_null() ? std::string() : JsData().dump();
    return Save();
}

const nlohmann::json* WeppGlobalRecordModel::Find(const std::string& key)
{
    const nlohmann::json& data = JsData();
    if (!data.is_object())
        return nullptr;
    auto it = data.find(key);
    return it == data.end() ? nullptr : &*it;
}

bool WeppGlobalRecordModel::GetBool(const std::string& key)
{
    const nlohmann::json* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : false;
}

int WeppGlobalRecordModel::GetInt(const std::string& key)
{
    const nlohmann::json* value = Find(key);
    // A missing key or a non-number gives 0; a stored 2.7 is cut to 2.
    return value && value->is_number() ? value->get<int>() : 0;
}

float WeppGlobalRecordModel::GetFloat(const std::string& key)
{
    const nlohmann::json* value = Find(key);
    return value && value->is_number() ? value->get<float>() : 0.0f;
}

std::string WeppGlobalRecordModel::GetString(const std::string& key)
{
    const nlohmann::json* value = Find(key);
    if (!value)
        return {};
    // Other types come back as their JSON text, so a stored 5 reads as "5".
    return value->is_string() ? value->get<std::string>() : value->dump();
}

bool WeppGlobalRecordModel::HasKey(const std::string& key) { return Find(key) != nullptr; }

} // namespace Quorvane
