#pragma once

// The server addresses, from the application configuration "connection".

#include "framework/core/DataElement.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vostrel::Data {

class ConfigurationService {
public:
    using ConfigurationReader = std::function<DataElementPtr(std::string_view id)>;

    // Reads the application configuration (ApplicationConfiguration).
    ConfigurationService();
    explicit ConfigurationService(ConfigurationReader configuration);

    // Post-construction step: reads "connection" once.
    void Init();
    void PostConstruct() { Init(); }

    // The key's value as text; "N/A" when there is no configuration or no such key.
    std::string GetConfigParam(std::string_view key) const;
    std::string GetServerUrl() const { return GetConfigParam("server"); }

private:
    ConfigurationReader m_configuration;
    DataElementPtr _connConfig;
};

} // namespace Vostrel::Data
