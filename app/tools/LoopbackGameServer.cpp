#include "app/tools/LoopbackGameServer.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <iostream>

namespace Loopback {

namespace {

// Compares header names without regard to case. The size test comes first because std::equal reads
// as many characters of b as a has. The casts keep negative chars out of std::tolower, where they
// are undefined.
bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// An empty prefix matches every text, so an empty team query lists all named teams and an empty
// scripted prefix takes the next request that gets that far.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Without a '?' find gives npos and substr returns the whole target.
std::string PathOf(const std::string& target) { return target.substr(0, target.find('?')); }

// Builds the error object the client finds in the body. It is independent of the status beside it:
// several callers send it with status "200", so the code in the body is what tells the failure.
std::string ErrorBody(int code, const std::string& message, const std::string& title)
{
    nlohmann::ordered_json body;
    body["error"] = {{"message", message}, {"type", "Loopback"}, {"code", code}, {"title", title}, {"when", ""}};
    return body.dump();
}

// "players/12" -> 12; nothing for a path that names no number.
std::optional<int64_t> PlayerIdIn(const std::string& path, size_t start)
{
    // start must not lie past the end of path, or substr throws. Callers pass 0, or 8 after
    // checking for "players/".
    size_t end = path.find('/', start);
    std::string text = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    // The text is all digits here, but a run too long for 64 bits still makes stoll throw; that
    // counts as no number.
    try {
        return std::stoll(text);
    } catch (...) {
        return std::nullopt;
    }
}

// A time stamp as the wire carries it, "2015-01-01T12:00:00Z": all of them have this length, so
// two compare as their texts do.
bool IsStamp(const std::string& text)
{
    // In the shape 'd' stands for one digit and any other character for itself. Only the form is
    // tested, so month 99 would pass.
    static const std::string shape = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != shape.size())
        return false;
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i])
            return false;
    return true;
}

std::string ClockNow()
{
    // The time is taken in UTC because the text ends in Z; it has the form IsStamp accepts.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace

// Returns the first header of that name; HeaderCount tells whether it was sent more than once.
std::optional<std::string> RecordedRequest::Header(const std::string& name) const
{
    for (const auto& [key, value] : headers)
        if (SameName(key, name))
            return value;
    return std::nullopt;
}

size_t RecordedRequest::HeaderCount(const std::string& name) const
{
    return static_cast<size_t>(
        std::count_if(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); }));
}

LoopbackGameServer::LoopbackGameServer() = default;

// The thread must be joined before the members its handlers use are destroyed. ReleasePort then
// closes the socket that may be left from refusing mode.
LoopbackGameServer::~LoopbackGameServer()
{
    Stop();
    ReleasePort();
}

// Port 0 lets the system choose; Listen puts the chosen number into m_port, so a later restart
// binds the same one.
bool LoopbackGameServer::Start(int port)
{
    m_port = port;
    return Listen();
}

bool LoopbackGameServer::Listen()
{
    // A new Server is made for each listening period, since SetRefusing stops the old one and
    // later calls Listen again.
    m_server = std::make_unique<httplib::Server>();
    // One request per connection, so that the client connects anew for each and no idle connection
    // outlives its answer.
    m_server->set_keep_alive_max_count(1);
    // Every path goes to the one handler; routing is done in Handle and Answer, where scripted
    // answers can step in before it.
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
    m_server->Get(".*", handler);
    m_server->Post(".*", handler);
    m_server->Put(".*", handler);
    m_server->Delete(".*", handler);
    if (m_port == 0) {
        m_port = m_server->bind_to_any_port("127.0.0.1");
        if (m_port <= 0)
            return false;
    } else if (!m_server->bind_to_port("127.0.0.1", m_port)) {
        return false;
    }
    httplib::Server* server = m_server.get();
    m_thread = std::thread([server] { server->listen_after_bind(); });
    // Returning only once the server runs lets the caller connect, or call Stop, straight away.
    while (!m_server->is_running())
        std::this_thread::yield();
    return true;
}

void LoopbackGameServer::Stop()
{
    {
        // The flag is set under the lock and released before the join: stalled handlers need
        // m_mutex to wake and finish, and the thread cannot end until they do.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_server)
        m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
    // Cleared only after the join, so that stalls work again if Listen is called later.
    std::lock_guard lock(m_mutex);
    m_stopping = false;
}

// Blocks until the listening thread ends. The thread is then no longer joinable, so a later Stop
// skips its own join.
void LoopbackGameServer::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

std::string LoopbackGameServer::Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

void LoopbackGameServer::SetRefusing(bool refusing)
{
    // Asking for the present state again does nothing; otherwise a second refusal would open
    // another holder and lose the first descriptor.
    if (refusing == m_refusing)
        return;
    m_refusing = refusing;
    if (refusing) {
        // The order matters both ways: the server must let go of the port before the holder binds
        // it, and the holder must be closed before Listen can bind again.
        Stop();
        HoldPort();
    } else {
        ReleasePort();
        Listen();
    }
}

// Binds the port without listening on it. Connections are then refused, while the number stays
// reserved for the server's return.
void LoopbackGameServer::HoldPort()
{
    m_portHolder = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_portHolder < 0)
        return;
    // Lets the bind succeed while connections of the stopped server still linger on the port.
    const int on = 1;
    ::setsockopt(m_portHolder, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(m_port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(m_portHolder, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        ReleasePort();
}

// -1 means that no socket is held, so this may be called at any time and more than once.
void LoopbackGameServer::ReleasePort()
{
    if (m_portHolder >= 0)
        ::close(m_portHolder);
    m_portHolder = -1;
}

// Zero or less turns stalling off. A request already waiting keeps the duration it started with.
void LoopbackGameServer::SetStallSeconds(double seconds)
{
    std::lock_guard lock(m_mutex);
    m_stallSeconds = seconds;
}

// Each scripted answer serves one request and is then removed. To fail a path three times, script
// it three times.
void LoopbackGameServer::Script(ScriptedAnswer answer)
{
    std::lock_guard lock(m_mutex);
    m_scripted.push_back(std::move(answer));
}

// The status stays "200" and the error is in the body only; use Script for another status.
void LoopbackGameServer::ScriptError(const std::string& pathPrefix, int code, const std::string& message,
                                     const std::string& title)
{
    Script({pathPrefix, "200", ErrorBody(code, message, title)});
}

void LoopbackGameServer::SetPingEmpty(bool empty)
{
    std::lock_guard lock(m_mutex);
    m_pingEmpty = empty;
}

// Logins without a known player id take this number and count up from it.
void LoopbackGameServer::SetNextPlayerId(int64_t id)
{
    std::lock_guard lock(m_mutex);
    m_nextPlayerId = id;
}

// A fixed time makes answers and upload stamps repeatable; an empty text goes back to the real
// clock. Use the form IsStamp accepts, since upload stamps are compared as text.
void LoopbackGameServer::SetServerTime(std::string isoTime)
{
    std::lock_guard lock(m_mutex);
    m_serverTime = std::move(isoTime);
}

// The rows are kept as text and parsed for each player download, so a change shows in the next
// one.
void LoopbackGameServer::SetGameData(const std::string& table, std::string rowsJsonArray)
{
    std::lock_guard lock(m_mutex);
    m_gameData[table] = std::move(rowsJsonArray);
}

// Gives the merged states of all uploads as JSON text, or an empty string for an unknown player.
std::string LoopbackGameServer::PlayerData(int64_t playerId) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_players.find(playerId);
    return it == m_players.end() ? std::string() : it->second.playerData;
}

std::vector<int64_t> LoopbackGameServer::PlayerIds() const
{
    std::lock_guard lock(m_mutex);
    std::vector<int64_t> ids;
    for (const auto& [id, player] : m_players)
        ids.push_back(id);
    return ids;
}

// The token changes with each login, so read it again after one.
std::string LoopbackGameServer::TokenOf(int64_t playerId) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_players.find(playerId);
    return it == m_players.end() ? std::string() : it->second.token;
}

std::vector<RecordedRequest> LoopbackGameServer::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

// The path is compared whole, with its leading slash and without the query. Requests takes the
// lock and returns a copy, so none is taken here and moving entries out leaves the record
// untouched.
std::vector<RecordedRequest> LoopbackGameServer::RequestsTo(const std::string& path) const
{
    std::vector<RecordedRequest> out;
    for (RecordedRequest& request : Requests())
        if (PathOf(request.target) == path)
            out.push_back(std::move(request));
    return out;
}

// Holds the raw bodies of analytics calls and player uploads together, in order of arrival.
std::vector<std::string> LoopbackGameServer::Uploads() const
{
    std::lock_guard lock(m_mutex);
    return m_uploads;
}

void LoopbackGameServer::ClearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

// Takes no lock itself; Answer calls it with m_mutex held.
std::string LoopbackGameServer::Now() const { return m_serverTime.empty() ? ClockNow() : m_serverTime; }

void LoopbackGameServer::StallIfAsked()
{
    std::unique_lock lock(m_mutex);
    if (m_stallSeconds <= 0)
        return;
    // Waiting releases m_mutex, so other requests and the setters go on meanwhile. Stop sets
    // m_stopping and wakes this early.
    m_wake.wait_for(lock, std::chrono::duration<double>(m_stallSeconds), [this] { return m_stopping; });
}

void LoopbackGameServer::Handle(const httplib::Request& req, httplib::Response& res)
{
    RecordedRequest record;
    record.method = req.method;
    record.target = req.target.empty() ? req.path : req.target;
    for (const auto& [name, value] : req.headers)
        record.headers.emplace_back(name, value);
    record.body = req.body;
    if (m_print)
        std::cout << record.method << " " << PathOf(record.target) << std::endl;
    {
        // Recorded before the stall and the answer, so a request the client gives up on is still
        // counted. The block ends the lock because the calls below take it themselves.
        std::lock_guard lock(m_mutex);
        m_requests.push_back(record);
    }
    StallIfAsked();
    if (ServePicture(req, res))
        return;
    auto [status, body] = Answer(req);
    // The HTTP status is 200 even for failures; the game's own status, such as "404", travels in
    // the QvSTATUS header.
    res.status = 200;
    res.set_header("QvSTATUS", status);
    res.set_content(body, "application/json");
}

std::pair<std::string, std::string> LoopbackGameServer::Answer(const httplib::Request& req)
{
    const std::string path = req.path;
    // Held to the end, so one request sees and changes the state as a whole. TeamAnswer,
    // AnswerEvent and Now rely on it and must not lock again.
    std::lock_guard lock(m_mutex);
    // Tested before the scripted answers, so a script never replaces or is used up by a ping.
    if (path == PingPath)
        return {"200", m_pingEmpty ? "" : "pong"};
    // Drops all leading slashes: "//players/12" becomes "players/12", and a path of slashes alone
    // becomes empty.
    const std::string local =
        path.substr(path.find_first_not_of('/') == std::string::npos ? path.size() : path.find_first_not_of('/'));
    for (auto it = m_scripted.begin(); it != m_scripted.end(); ++it) {
        if (StartsWith(local, it->pathPrefix)) {
            // Copied before the erase, which would leave the iterator invalid.
            ScriptedAnswer answer = *it;
            m_scripted.erase(it);
            return {answer.qvStatus, answer.body};
        }
    }
    const std::string token = req.has_header("token") ? req.get_header_value("token") : std::string();

    if (req.method == "POST" && local == "players/login") {
        int64_t id = 0;
        if (req.has_param("playerId"))
            id = PlayerIdIn(req.get_param_value("playerId"), 0).value_or(0);
        // A known id keeps its player and stored data. A missing, malformed or unknown one gets
        // the next free number, whatever the client asked for.
        if (id == 0 || !m_players.count(id))
            id = m_nextPlayerId++;
        Player& player = m_players[id];
        // The count of recorded requests is part of the token: player 7 logging in as the third
        // request gets "token-7-3". The earlier token is then answered with code 401 below.
        player.token = "token-" + std::to_string(id) + "-" + std::to_string(m_requests.size());
        nlohmann::ordered_json body{{"playerId", id}, {"token", player.token}};
        return {"200", body.dump()};
    }
    if (StartsWith(local, "analytics/")) {
        m_uploads.push_back(req.body);
        return {"200", "{}"};
    }
    if (local == "version")
        return {"200", "{}"};
    if (local == "serverTime")
        return {"200", nlohmann::ordered_json{{"serverTime", Now()}}.dump()};
    if (local == "country")
        return {"200", m_country.empty() ? "{}" : nlohmann::ordered_json{{"country", m_country}}.dump()};
    if (local == "teams" || StartsWith(local, "teams/"))
        return TeamAnswer(req, local);
    if (StartsWith(local, "events/"))
        return AnswerEvent(req, local);
    if (StartsWith(local, "players/")) {
        std::optional<int64_t> id = PlayerIdIn(local, 8);
        if (!id || !m_players.count(*id))
            return {"200", ErrorBody(500, "User not foundPlayer not found", "")};
        Player& player = m_players[*id];
        if (token != player.token)
            return {"200", ErrorBody(401, "Token expired", "")};
        // Anything deeper, such as "players/12/x", is accepted with an empty object once the token
        // has matched.
        if (local.find('/', 8) != std::string::npos)
            return {"200", "{}"};
        // Read once, so the stamps stored and the times sent back in one answer agree.
        const std::string now = Now();
        if (req.method == "GET") {
            nlohmann::ordered_json body;
            body["lastStateUpdate"] = now;
            body["lastConfigUpdate"] = now;
            body["lastSharedStateUpdate"] = now;
            body["createdDate"] = now;
            body["maxProgress"] = 0;
            nlohmann::ordered_json gameData = nlohmann::ordered_json::object();
            for (const auto& [table, rows] : m_gameData)
                gameData[table] = nlohmann::ordered_json::parse(rows, nullptr, false);
            body["gameData"] = gameData;
            body["sharedData"] = nlohmann::ordered_json::object();
            body["listStateData"] = nlohmann::ordered_json::object();
            // Only the rows uploaded after the client's last update: the client has the others
            // already, and may have changed them since without uploading yet.
            const std::string since = req.has_param("lastStateUpdate") ? req.get_param_value("lastStateUpdate") : "";
            // A player with no upload yet has empty text here; it parses to no object, and the
            // client gets an empty playerData.
            nlohmann::ordered_json stored = nlohmann::ordered_json::parse(player.playerData, nullptr, false);
            nlohmann::ordered_json newer = nlohmann::ordered_json::object();
            if (stored.is_object())
                for (const auto& [state, data] : stored.items()) {
                    auto stamp = player.stateStamps.find(state);
                    // A row is held back only if both times are known and its stamp is not later.
                    // With since at 12:00:00, a row stamped 12:00:00 stays out and one stamped
                    // 12:00:01 is sent.
                    if (!IsStamp(since) || stamp == player.stateStamps.end() || stamp->second > since)
                        newer[state] = data;
                }
            body["playerData"] = newer;
            body["runFullSync"] = false;
            return {"200", body.dump()};
        }
        // Any method but GET is an upload. The body is kept before it is parsed, so Uploads shows
        // malformed ones too.
        m_uploads.push_back(req.body);
        nlohmann::ordered_json upload = nlohmann::ordered_json::parse(req.body, nullptr, false);
        if (upload.is_discarded() || !upload.is_object())
            return {"400", ErrorBody(400, "Body is not a JSON object", "")};
        nlohmann::ordered_json stored = nlohmann::ordered_json::parse(player.playerData, nullptr, false);
        if (!stored.is_object())
            stored = nlohmann::ordered_json::object();
        if (upload.contains("playerData") && upload["playerData"].is_object())
            for (const auto& [state, data] : upload["playerData"].items()) {
                // An uploaded state replaces the stored one whole; states the upload does not name
                // keep their data and stamp.
                stored[state] = data;
                player.stateStamps[state] = now;
            }
        player.playerData = stored.dump();
        nlohmann::ordered_json body;
        // Equals the stamp just given to the rows, so a client that sends it back as
        // lastStateUpdate does not receive its own upload again.
        body["lastStateUpdate"] = now;
        body["lastSharedStateUpdate"] = now;
        body["createdDate"] = now;
        body["maxProgress"] = 0;
        body["serverTime"] = now;
        body["listStateData"] = nlohmann::ordered_json::object();
        return {"200", body.dump()};
    }
    return {"404", "{}"};
}

// ---- country and teams ----

void LoopbackGameServer::SetCountry(std::string code)
{
    std::lock_guard lock(m_mutex);
    m_country = std::move(code);
}

// Text that is no object with a string id is ignored. A team of the same id is replaced, but its
// members stay, as they are kept apart.
void LoopbackGameServer::SetTeam(const std::string& teamJson)
{
    nlohmann::ordered_json team = nlohmann::ordered_json::parse(teamJson, nullptr, false);
    if (!team.is_object() || !team.contains("id") || !team["id"].is_string())
        return;
    std::lock_guard lock(m_mutex);
    m_teams[team["id"].get<std::string>()] = team.dump();
}

std::string LoopbackGameServer::TeamJson(const std::string& id) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_teams.find(id);
    return it == m_teams.end() ? std::string() : it->second;
}

// Must be called with m_mutex held, as Answer does. Teams and members are stored as JSON text, so
// a change lasts only once it is dumped back.
std::pair<std::string, std::string> LoopbackGameServer::TeamAnswer(const httplib::Request& req,
                                                                   const std::string& local)
{
    using Json = nlohmann::ordered_json;
    auto param = [&req](const char* key) { return req.has_param(key) ? req.get_param_value(key) : std::string(); };
    auto teams = [this] {
        std::vector<Json> all;
        for (const auto& [id, text] : m_teams)
            all.push_back(Json::parse(text, nullptr, false));
        return all;
    };
    auto score = [](const Json& team) { return team.value("score", 0); };
    std::vector<std::string> parts;
    // Splits at slashes: "teams/a/top" gives "teams", "a" and "top". A trailing slash adds an
    // empty last part; going on while start equals the size is what yields it.
    for (size_t start = 0; start <= local.size();) {
        size_t end = std::min(local.find('/', start), local.size());
        parts.push_back(local.substr(start, end - start));
        start = end + 1;
    }
    // teams
    if (parts.size() == 1) {
        if (req.method == "POST") {
            Json team = Json::parse(req.body, nullptr, false);
            if (!team.is_object())
                return {"400", ErrorBody(400, "Body is not a team", "")};
            // A team without a usable id is numbered from the count: with two teams stored it
            // becomes "team3".
            if (!team.contains("id") || !team["id"].is_string() || team["id"].get<std::string>().empty())
                team["id"] = "team" + std::to_string(m_teams.size() + 1);
            m_teams[team["id"].get<std::string>()] = team.dump();
            return {"200", team.dump()};
        }
        Json found = Json::array();
        const std::string query = param("query");
        for (const Json& team : teams()) {
            const Json info = team.value("teamInfo", Json::object());
            if (info.is_object() && StartsWith(info.value("name", std::string()), query))
                found.push_back(team);
        }
        return {"200", found.dump()};
    }
    // teams/leaderboard
    if (parts.size() == 2 && parts[1] == "leaderboard") {
        std::vector<Json> all = teams();
        // Highest score first; the stable sort leaves teams with equal scores in stored order.
        std::stable_sort(all.begin(), all.end(), [&](const Json& a, const Json& b) { return score(a) > score(b); });
        return {"200", Json(all).dump()};
    }
    auto it = m_teams.find(parts[1]);
    if (it == m_teams.end())
        return {"404", ErrorBody(404, "Team not found", "")};
    Json team = Json::parse(it->second, nullptr, false);
    // Looked up after the team is known to exist, since operator[] creates an empty list. It is a
    // reference, so the push_back below changes the stored list.
    std::vector<std::string>& members = m_teamMembers[parts[1]];
    if (parts.size() == 2)
        return {"200", team.dump()};
    if (parts.size() == 3 && parts[2] == "players" && req.method == "POST") {
        Json state;
        state["teamInfo"] = team.value("teamInfo", Json::object());
        // The id is the member's place in the list, starting at 1; "top" below counts out the same
        // numbers.
        state["id"] = static_cast<int64_t>(members.size() + 1);
        state["score"] = 0;
        state["fansCount"] = 0;
        state["playerName"] = param("playerName");
        state["playerImage"] = param("playerImage");
        members.push_back(state.dump());
        return {"200", state.dump()};
    }
    if (parts.size() == 3 && parts[2] == "leaderboard") {
        Json list = Json::array();
        for (const std::string& member : members)
            list.push_back(Json::parse(member, nullptr, false));
        return {"200", list.dump()};
    }
    if (parts.size() == 3 && parts[2] == "top") {
        Json top{{"topPlayers", Json::array()}, {"topTeams", Json::array()}};
        for (const Json& other : teams()) {
            const Json info = other.value("teamInfo", Json::object());
            if (info.is_object() && info.value("countryId", std::string()) == param("country"))
                top["topTeams"].push_back(other.value("id", std::string()));
        }
        for (size_t i = 0; i < members.size(); ++i)
            top["topPlayers"].push_back(std::to_string(i + 1));
        return {"200", top.dump()};
    }
    if (parts.size() == 3 && parts[2] == "score" && req.method == "POST") {
        int add = 0;
        try {
            // A missing or non-numeric score makes stoi throw. Negative values pass and lower the
            // score.
            add = std::stoi(param("score"));
        } catch (...) {
            return {"400", ErrorBody(400, "Score is not a number", "")};
        }
        team["score"] = score(team) + add;
        // Writes the new total back to the store: 40 with a score of 15 becomes 55, which the
        // leaderboard then uses.
        it->second = team.dump();
        return {"200", Json{{"score", team["score"]}}.dump()};
    }
    return {"404", "{}"};
}

// ---- timed events and pictures ----

void LoopbackGameServer::SetEventBucket(int bucket)
{
    std::lock_guard lock(m_mutex);
    m_eventBucket = bucket;
}

// Entries are sent in the order given here; nothing sorts them later.
void LoopbackGameServer::SetEventLeaderboard(const std::string& eventId, std::string entriesJsonArray)
{
    std::lock_guard lock(m_mutex);
    m_eventLeaderboards[eventId] = std::move(entriesJsonArray);
}

// The path is the part after "/storage/", without a leading slash.
void LoopbackGameServer::SetPicture(const std::string& path, std::string bytes)
{
    std::lock_guard lock(m_mutex);
    m_pictures[path] = std::move(bytes);
}

// Returns true once the request is dealt with, a missing picture included, so Handle does not go
// on to Answer. Here the HTTP status itself is 404 and no QvSTATUS is set.
bool LoopbackGameServer::ServePicture(const httplib::Request& req, httplib::Response& res)
{
    static const std::string prefix = "/storage/";
    if (!StartsWith(req.path, prefix))
        return false;
    std::lock_guard lock(m_mutex);
    auto it = m_pictures.find(req.path.substr(prefix.size()));
    if (req.method != "GET" || it == m_pictures.end()) {
        res.status = 404;
        res.set_content("No such object", "text/plain");
        return true;
    }
    res.status = 200;
    res.set_content(it->second, "image/png");
    return true;
}

std::pair<std::string, std::string> LoopbackGameServer::AnswerEvent(const httplib::Request& req,
                                                                    const std::string& local)
{
    // events/{e}/players/{id} or events/{e}/bucket/{b}/leaderboard/{top|neighbors}
    std::vector<std::string> parts;
    for (size_t start = 0; start <= local.size();) {
        size_t end = local.find('/', start);
        if (end == std::string::npos)
            end = local.size();
        parts.push_back(local.substr(start, end - start));
        start = end + 1;
    }
    if (parts.size() < 4 || parts[1].empty())
        return {"404", "{}"};
    const std::string& eventId = parts[1];
    // Joining stores nothing: each call returns a fresh row with score 0 and the current bucket.
    if (req.method == "POST" && parts.size() == 4 && parts[2] == "players") {
        if (!PlayerIdIn(parts[3], 0))
            return {"200", ErrorBody(500, "User not foundPlayer not found", "")};
        nlohmann::ordered_json row{{"id", eventId},           {"score", 0},
                                   {"progressionIndex", 0},   {"playerName", req.get_param_value("playerName")},
                                   {"bucket", m_eventBucket}, {"isConcluded", false}};
        return {"200", row.dump()};
    }
    // The bucket number in the path is not compared with anything; every bucket of an event shares
    // one leaderboard.
    if (req.method != "GET" || parts.size() != 6 || parts[2] != "bucket" || parts[4] != "leaderboard")
        return {"404", "{}"};
    auto board = m_eventLeaderboards.find(eventId);
    nlohmann::ordered_json entries = board == m_eventLeaderboards.end()
                                         ? nlohmann::ordered_json::array()
                                         : nlohmann::ordered_json::parse(board->second, nullptr, false);
    if (!entries.is_array())
        entries = nlohmann::ordered_json::array();
    if (parts[5] == "top")
        return {"200", nlohmann::ordered_json{{"topLeaderboard", entries}}.dump()};
    if (parts[5] != "neighbors")
        return {"404", "{}"};
    long long score = 0;
    try {
        score = std::stoll(req.get_param_value("score"));
    } catch (...) {
        return {"400", ErrorBody(400, "score is not a number", "")};
    }
    // The rank is one more than the number of entries with a strictly higher score. Against 90, 70
    // and 50, a score of 70 ranks 2, level with its equal. The neighbours sent are the whole
    // board.
    int rank = 1;
    for (const auto& entry : entries)
        if (entry.is_object() && entry.value("score", 0LL) > score)
            ++rank;
    return {"200", nlohmann::ordered_json{{"rank", rank}, {"neighborsLeaderboard", entries}}.dump()};
}

} // namespace Loopback
