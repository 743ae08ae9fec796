/*
 * Keeps the "connection" element read by Init and answers keys from it as text. Until Init has
 * run, and after a read that threw, _connConfig is the Null element, so every look-up gives "N/A".
 */
#include "framework/data/ConfigurationService.h"

#include "engine/core/Debug.h"
#include "framework/core/DataPrimitve.h"
#include "framework/data/ApplicationConfiguration.h"

namespace Vostrel::Data {

ConfigurationService::ConfigurationService() : ConfigurationService(ApplicationConfiguration) {}

ConfigurationService::ConfigurationService(ConfigurationReader configuration)
    : m_configuration(std::move(configuration)), _connConfig(DataElement::Null())
{
}

void ConfigurationService::Init()
{
    try {
        // An empty reader and a reader answering null both end as the Null element.
        DataElementPtr config = m_configuration ? m_configuration("connection") : nullptr;
        _connConfig = config ? config : DataElement::Null();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e, "ConfigurationService reading \"connection\"");
        _connConfig = DataElement::Null();
    }
}

std::string ConfigurationService::GetConfigParam(std::string_view key) const
{
    if (!_connConfig || _connConfig->IsNull() || !_connConfig->ContainsKey(key))
        return "N/A";
    return ToText(_connConfig->Get(key));
}

} // namespace Vostrel::Data
