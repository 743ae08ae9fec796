#pragma once

// The player's country as the game server sees it. The two-letter code is asked of the server
// once and kept until the application ends; the name comes from the country table the root
// context binds (the game's built-in ISO 3166 table). Answers arrive through promises.

#include "framework/kernel/Logger.h"
#include "framework/kernel/RoutineRunner.h"
#include "online/sync/ConnectionHandler.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/promise/Promise.h"

#include <memory>
#include <optional>
#include <string>

namespace Vostrel {

// English short names of countries by their ISO 3166-1 alpha-2 code.
class ICountryTable {
public:
    virtual ~ICountryTable() = default;
    // Nothing for a code the table does not hold.
    virtual std::optional<std::string> NameOf(const std::string& alpha2) const = 0;
};

class RegionalService {
public:
    static constexpr const char* Tag = "RegionalService";
    // Longer names are cut to this many characters for a limited-length answer.
    static constexpr int LimitedNameLength = 12;

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(connectionHandler)(routineRunner)(logger)(countryTable);
    }

    // The cached code at once when there is one, else as RefreshCountryCode.
    Platform::Promise<std::string> GetCountryCode();
    // Always asks the server. An answer that is not Ok, or an Ok answer without a text "country",
    // rejects with the response text and leaves the cache as it was.
    Platform::Promise<std::string> RefreshCountryCode();
    // The country's name, cut for a limited length. Rejected with the code's error, or when the
    // table does not hold the code.
    Platform::Promise<std::string> GetCountryName(bool limitedLength);
    // "" until the first successful answer.
    const std::string& CountryCode() const { return *m_countryCode; }

    std::shared_ptr<Server::ConnectionHandler> connectionHandler;
    std::shared_ptr<IRoutineRunner> routineRunner;
    std::shared_ptr<ILogger> logger;
    std::shared_ptr<ICountryTable> countryTable;

private:
    ILogger& Log() const;

    // Shared with the requests' callbacks, which may answer after the service is gone.
    std::shared_ptr<std::string> m_countryCode = std::make_shared<std::string>();
};

} // namespace Vostrel
