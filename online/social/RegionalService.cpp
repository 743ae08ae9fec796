/*
 * Answers country questions in layers: GetCountryName waits on GetCountryCode, which turns to
 * RefreshCountryCode while nothing is cached, and a failure below becomes the rejection of the
 * promise above. The callbacks capture values and shared pointers, not this, so they do not depend
 * on the service still being alive. Calls made before the first answer each send a request of
 * their own.
 */
#include "online/social/RegionalService.h"

#include "framework/core/StringExtensions.h"
#include "platform/json/JsonMapping.h"

namespace Vostrel {

ILogger& RegionalService::Log() const { return logger ? *logger : *EngineLogger::Default(); }

Platform::Promise<std::string> RegionalService::GetCountryCode()
{
    // Empty text stands for "not known yet", so an Ok answer whose country is "" still resolves
    // but is asked for again next time.
    if (!m_countryCode->empty())
        return Platform::Promise<std::string>::Resolved(*m_countryCode);
    return RefreshCountryCode();
}

Platform::Promise<std::string> RegionalService::RefreshCountryCode()
{
    Platform::Promise<std::string> promise;
    // Both are needed, one to make the request routine and one to run it.
    if (!connectionHandler || !routineRunner) {
        Log().LogError(Tag, "RefreshCountryCode - no connection handler or routine runner");
        promise.Reject("the regional service is not connected");
        return promise;
    }
    // Copies the pointer, not the text, so the callback writes into the string the service reads.
    auto cache = m_countryCode;
    routineRunner->StartCoroutine(connectionHandler->SendRequest(
        Server::RequestType::GetCountry, [promise, cache](Server::RequestResult result, std::string response) {
            if (result != Server::RequestResult::Ok) {
                promise.Reject(response);
                return;
            }
            std::optional<Platform::Json::Value> answer = Platform::Json::Parse(response);
            // The order matters: each test makes the next one valid to run on the parsed value.
            if (!answer || !answer->is_object() || !answer->contains("country") || !(*answer)["country"].is_string()) {
                promise.Reject(response);
                return;
            }
            *cache = (*answer)["country"].get<std::string>();
            promise.Resolve(*cache);
        }));
    return promise;
}

Platform::Promise<std::string> RegionalService::GetCountryName(bool limitedLength)
{
    Platform::Promise<std::string> name;
    std::shared_ptr<ICountryTable> table = countryTable;
    // Log() returns a plain reference, so the callback needs this owning pointer instead.
    std::shared_ptr<ILogger> log = logger ? logger : std::static_pointer_cast<ILogger>(EngineLogger::Default());
    GetCountryCode()
        .Then([name, table, log, limitedLength](const std::string& code) {
            std::optional<std::string> found = table ? table->NameOf(code) : std::nullopt;
            if (!found) {
                log->LogError(Tag, "No country is known by the code \"" + code + "\"");
                name.Reject("Unknown country code " + code);
                return;
            }
            log->Log(Tag, "Code :" + *found);
            name.Resolve(limitedLength ? StringExtensions::SSubstring(*found, LimitedNameLength) : *found);
        })
        .Catch([name](const Platform::PromiseError& error) { name.Reject(error); });
    return name;
}

} // namespace Vostrel
