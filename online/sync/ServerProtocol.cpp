/*
 * Turns raw server data into values the callers can act on, and prepares the addresses and texts
 * that go out. EvaluateStatus takes a finished transfer through a fixed order of checks: transfer
 * error, JSON body, error object in the body, then the status headers, where the first check that
 * decides ends the evaluation. The address functions share HostOf, so the rule for allowed servers
 * and the one for placeholder hosts read a host in the same way. ReadConnectionSettings applies
 * the allowed-server rule before a configured address replaces the default. The functions keep no
 * state between calls.
 */
#include "online/sync/ServerProtocol.h"

#include "engine/core/Debug.h"
#include "engine/web/WebRequest.h"
#include "framework/core/DataPrimitve.h"
#include "framework/data/ApplicationConfiguration.h"
#include "platform/json/JsonMapping.h"

#include <array>
#include <cctype>
#include <charconv>

namespace Vostrel::Server {

std::string RequestResultName(RequestResult result)
{
    switch (result) {
    case RequestResult::NoInternet:
        return "NoInternet";
    case RequestResult::OkWithErrorInside:
        return "OkWithErrorInside";
    case RequestResult::CantReachServer:
        return "CantReachServer";
    case RequestResult::ClientUpdateRequired:
        return "ClientUpdateRequired";
    case RequestResult::Continue:
        return "Continue";
    case RequestResult::Ok:
        return "Ok";
    case RequestResult::MovedPermanently:
        return "MovedPermanently";
    case RequestResult::BadRequest:
        return "BadRequest";
    case RequestResult::UnAuthorized:
        return "UnAuthorized";
    case RequestResult::NotFound:
        return "NotFound";
    case RequestResult::InternalServerError:
        return "InternalServerError";
    }
    // Reached by status numbers cast to the enum without an enumerator of their own: 503 gives
    // "503".
    return std::to_string(static_cast<int32_t>(result));
}

std::string RequestTypeName(RequestType type)
{
    switch (type) {
    case RequestType::Login:
        return "Login";
    case RequestType::GetData:
        return "GetData";
    case RequestType::SyncData:
        return "SyncData";
    case RequestType::ConnectToSocialNetwork:
        return "ConnectToSocialNetwork";
    case RequestType::GetVersion:
        return "GetVersion";
    case RequestType::GetAvatar:
        return "GetAvatar";
    case RequestType::UploadConfig:
        return "UploadConfig";
    case RequestType::GetRelationshipsScores:
        return "GetRelationshipsScores";
    case RequestType::PushNotificationData:
        return "PushNotificationData";
    case RequestType::GetServerTime:
        return "GetServerTime";
    case RequestType::RefreshRelationships:
        return "RefreshRelationships";
    case RequestType::EventSystemRegistration:
        return "EventSystemRegistration";
    case RequestType::GetTopLeaderboardRequest:
        return "GetTopLeaderboardRequest";
    case RequestType::GetRankAndNeighboursRequest:
        return "GetRankAndNeighboursRequest";
    case RequestType::GetCountry:
        return "GetCountry";
    }
    // A value without an enumerator, such as 4, comes out as its number.
    return std::to_string(static_cast<int32_t>(type));
}

std::string ServerErrorData::ToString() const
{
    return "ServerErrorData: message=" + message + " type=" + type + " code=" + std::to_string(code) +
           " title=" + title + " when=" + when;
}

namespace {

// A missing key and a null both give an empty text. A string is returned without quotes, and
// another kind of value as its JSON text, so the number 5 gives "5".
std::string TextOf(const Platform::Json::Value& object, const char* key)
{
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

} // namespace

std::optional<ServerErrorData> ReadServerError(std::string_view body)
{
    std::optional<Platform::Json::Value> root = Platform::Json::Parse(body);
    // Parsing can succeed on a bare number or an array, which has no keys to look up, so the kind
    // is tested before the search.
    if (!root || !root->is_object())
        return std::nullopt;
    auto error = root->find("error");
    if (error == root->end() || !error->is_object())
        return std::nullopt;
    ServerErrorData data;
    data.message = TextOf(*error, "message");
    data.type = TextOf(*error, "type");
    data.title = TextOf(*error, "title");
    data.when = TextOf(*error, "when");
    // The code is accepted as an integer or as a string. "404" gives 404 and "12ab" gives 12,
    // since reading stops at the first non-digit; "abc", a fraction or a missing code leaves the
    // default 0.
    auto code = error->find("code");
    if (code != error->end() && code->is_number_integer())
        data.code = code->get<int32_t>();
    else if (code != error->end() && code->is_string())
        std::from_chars(code->get_ref<const std::string&>().data(),
                        code->get_ref<const std::string&>().data() + code->get_ref<const std::string&>().size(),
                        data.code);
    return data;
}

namespace {

bool StartsWith(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// The host of an address with a scheme, without a port.
std::string_view HostOf(std::string_view url)
{
    // Without "://" the host is empty, which IsAllowedServerAddress refuses and
    // IsPlaceholderAddress does not match.
    size_t start = url.find("://");
    if (start == std::string_view::npos)
        return {};
    std::string_view rest = url.substr(start + 3);
    // The path, query and fragment go first, so that an "@" or ":" inside them is not taken for
    // part of the host.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (size_t at = rest.rfind('@'); at != std::string_view::npos)
        rest = rest.substr(at + 1);
    return rest.substr(0, rest.find(':'));
}

} // namespace

bool IsAllowedServerAddress(std::string_view url)
{
    if (HostOf(url).empty())
        return false;
    if (StartsWith(url, "https://"))
        return true;
    return StartsWith(url, "http://") && HostOf(url) == "127.0.0.1";
}

bool IsPlaceholderAddress(std::string_view url)
{
    // HostOf returns a view in the original case; the copy is lower-cased to match the reserved
    // names below.
    std::string host(HostOf(url));
    for (char& c : host)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The top-level names reserved for examples and tests, which no resolver answers.
    for (std::string_view reserved : {"invalid", "example", "test"}) {
        if (host == reserved)
            return true;
        // The dot before the ending is required: "game-server.invalid" matches, "myinvalid" does
        // not. The size test comes first and keeps both index subtractions from wrapping below
        // zero.
        if (host.size() > reserved.size() &&
            host.compare(host.size() - reserved.size(), reserved.size(), reserved) == 0 &&
            host[host.size() - reserved.size() - 1] == '.')
            return true;
    }
    return false;
}

std::string PingAddressOf(std::string_view serverBase)
{
    std::string base(serverBase.substr(0, serverBase.find_first_of("?#")));
    if (base.empty() || base.back() != '/')
        base += '/';
    return base + "Vostrel-Test";
}

ConnectionSettings ReadConnectionSettings()
{
    ConnectionSettings settings;
    Data::DataElementPtr config = Data::ApplicationConfiguration("connection");
    if (!config || config->IsNull())
        return settings;
    auto text = [&](const char* key, std::string& into) {
        if (config->ContainsKey(key))
            into = Data::ToText(config->Get(key));
    };
    std::string server;
    // Read into a local first, so a refused address never reaches the settings. The versions are
    // read before the address is judged and are therefore kept even when it is refused.
    text("server", server);
    text("clientVersion", settings.clientVersion);
    text("clientConfigVersion", settings.clientConfigVersion);
    if (server.empty())
        return settings;
    if (!IsAllowedServerAddress(server)) {
        Engine::Debug::LogError("ConnectionHandler - server address \"" + server +
                                "\" refused: only https, or http on 127.0.0.1, is used");
        return settings;
    }
    // The address is known not to be empty here, which back() requires. The returned server ends
    // in "/" in every case, as the placeholder already does.
    if (server.back() != '/') {
        Engine::Debug::LogWarning("ConnectionHandler - server address \"" + server +
                                  "\" does not end in \"/\"; one is added");
        server += '/';
    }
    settings.server = std::move(server);
    return settings;
}

std::string EncodeValue(std::string_view value)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        // The character functions need a non-negative value, and the shift below must not carry a
        // sign, so bytes above 127 are made unsigned first.
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == ':') {
            out += ch;
        } else {
            // Each byte is written as two hex digits, high half first: "/" is 0x2F and gives
            // "%2F", and a two-byte UTF-8 character gives two such groups.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string EscapeValue(std::string_view value) { return Engine::Web::EscapeURL(value); }

namespace {

// Header names are compared without regard to case, which the map's own lookup would not do, hence
// the scan. The pointer leads into the map and is valid only as long as the map is; null means not
// found.
const std::string* FindHeader(const std::map<std::string, std::string>& headers, std::string_view name)
{
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return &value;
    }
    return nullptr;
}

struct StatusLine {
    const char* line;
    RequestResult result;
};
// Lines must match in full, including the protocol version, so a status line not listed here ends
// as InternalServerError. The interim 100 counts as Ok.
constexpr std::array<StatusLine, 8> StatusLines{{
    {"HTTP/1.1 100 Continue", RequestResult::Ok},
    {"HTTP/1.1 200 OK", RequestResult::Ok},
    {"HTTP/1.1 301 Moved Permanently", RequestResult::MovedPermanently},
    {"HTTP/1.1 400 Bad Request", RequestResult::BadRequest},
    {"HTTP/1.1 401 Unauthorized", RequestResult::UnAuthorized},
    {"HTTP/1.1 404 Not Found", RequestResult::NotFound},
    {"HTTP/1.1 500 Internal ServerError", RequestResult::InternalServerError},
    {"HTTP/1.1 500 Internal Server Error", RequestResult::InternalServerError},
}};

RequestResult UnknownStatus(const std::string& line)
{
    Engine::Debug::Log("Got response status: \"" + line + "\" (handling as internal server error)");
    return RequestResult::InternalServerError;
}

// Tries three sources in order: the numeric header, the status line under its own key, then a
// known status line under any key. A numeric header that is present decides alone, even when it
// cannot be read.
RequestResult FromStatusHeaders(const std::map<std::string, std::string>& headers)
{
    if (const std::string* status = FindHeader(headers, "QvSTATUS")) {
        int32_t code = 0;
        const char* end = status->data() + status->size();
        auto [ptr, ec] = std::from_chars(status->data(), end, code);
        // The whole header must be a number that fits: "200" passes, while "200 OK", an empty
        // value or an overflowing one becomes InternalServerError.
        if (ec != std::errc() || ptr != end || status->empty()) {
            Engine::Debug::Log("Got QvSTATUS \"" + *status +
                               "\" that is no number (handling as internal server error)");
            return RequestResult::InternalServerError;
        }
        // Other numbers are cast unchanged, so callers must expect values that are not
        // enumerators; the enum's fixed int32_t type can hold them.
        return code == 100 ? RequestResult::Ok : static_cast<RequestResult>(code);
    }
    // The stand-in HTTP layer files the status line under a key of its own.
    if (const std::string* line = FindHeader(headers, "STATUS")) {
        for (const StatusLine& known : StatusLines)
            if (*line == known.line)
                return known.result;
        return UnknownStatus(*line);
    }
    // The table is the outer loop, so if several headers hold known lines, the earliest table
    // entry wins, not the first header.
    for (const StatusLine& known : StatusLines) {
        for (const auto& [key, value] : headers)
            if (value == known.line)
                return known.result;
    }
    return UnknownStatus({});
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

} // namespace

Evaluation EvaluateStatus(const TransferOutcome* transfer)
{
    Evaluation out;
    if (!transfer) {
        Engine::Debug::Log("www is null. Handling as CantReachServer.");
        out.result = RequestResult::CantReachServer;
        return out;
    }
    if (!transfer->error.empty()) {
        // Nothing arrived, so a dead server and an offline device look the same; the caller is
        // asked to probe to tell them apart.
        if (transfer->done && transfer->bytesReceived == 0) {
            out.text = transfer->error;
            out.result = RequestResult::CantReachServer;
            out.needsProbe = true;
            return out;
        }
        // Some bytes came or the transfer is not done. The body is preferred as the text because
        // it can hold the server's own message; neither it nor the headers are evaluated further.
        out.text = transfer->text.empty() ? transfer->error : transfer->text;
        out.result = RequestResult::InternalServerError;
        return out;
    }
    out.text = transfer->text;
    // An empty or whitespace-only body is not an error and leaves the verdict to the headers.
    if (!IsBlank(transfer->text)) {
        std::optional<Platform::Json::Value> body = Platform::Json::Parse(transfer->text);
        // A body that is not JSON fails the request even if its status header says 200.
        if (!body) {
            Engine::Debug::Log("Response body is not JSON (handling as internal server error)");
            out.result = RequestResult::InternalServerError;
            return out;
        }
        // A JSON body that is no object, such as an array, gets the end iterator, so it counts as
        // having no error object and goes on to the headers.
        auto error = body->is_object() ? body->find("error") : body->end();
        if (error != body->end() && error->is_object()) {
            out.result = RequestResult::OkWithErrorInside;
            return out;
        }
    }
    // Without headers there is no status to read, so even a valid JSON body ends as
    // CantReachServer. The body text is still returned, and no probe is asked for.
    if (transfer->headers.empty()) {
        Engine::Debug::Log("Response has no headers, no error field, no server error item in message (can't identify "
                           "status) - handling as CantReachServer");
        out.result = RequestResult::CantReachServer;
        return out;
    }
    out.result = FromStatusHeaders(transfer->headers);
    return out;
}

} // namespace Vostrel::Server
