#pragma once

// A game server on 127.0.0.1 for tests and local runs. Players and their rows live in memory: a
// log-in gives the next player id and a token, a download answers the player's rows uploaded
// after the client's last update (all of them when it names none) and the configuration tables
// it was given, an upload keeps its body and merges its rows. Every answer
// is HTTP 200 with the status in the "QvSTATUS" header, as the client reads it. Every request is
// recorded with its headers and body (and printed as one line when asked). It can be scripted to
// refuse connections, to stall before answering, and to answer a status or an error object. It
// also answers the ping path "/Vostrel-Test", so a test can point the network check at it.
// Timed events register players and answer top lists and neighbourhoods from leaderboards a test
// sets; pictures put under a path are served as they are below "/storage/", with real HTTP
// statuses, as a cloud storage serves them.

#include <httplib.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Loopback {

struct RecordedRequest {
    std::string method;
    // The path with its query, as sent.
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The value of a header (first of that name, ignoring case); nothing when it was not sent.
    std::optional<std::string> Header(const std::string& name) const;
    // How many headers of that name were sent, ignoring case.
    size_t HeaderCount(const std::string& name) const;
};

// One scripted answer, used by the next request whose path starts with `pathPrefix`.
struct ScriptedAnswer {
    std::string pathPrefix;
    std::string qvStatus = "200";
    std::string body = "{}";
};

class LoopbackGameServer {
public:
    static constexpr const char* PingPath = "/Vostrel-Test";

    LoopbackGameServer();
    ~LoopbackGameServer();
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    // Listens on 127.0.0.1 at the port (0: any free one) on a thread of its own; false when the
    // port cannot be bound.
    bool Start(int port = 0);
    void Stop();
    // Blocks until Stop is called from another thread (for the program).
    void Wait();
    int Port() const { return m_port; }
    // The base address, ending in "/".
    std::string Url() const;
    std::string PingUrl() const { return Url().substr(0, Url().size() - 1) + PingPath; }
    void SetPrintRequests(bool print) { m_print = print; }

    // ---- scripting ----
    // Refusing closes the listener and holds the port, so connections are refused; ending it
    // listens again on the same port.
    void SetRefusing(bool refusing);
    // Answers only after this many seconds of real time (0: at once).
    void SetStallSeconds(double seconds);
    void Script(ScriptedAnswer answer);
    // The next request under the prefix answers an error object {"error":{...}} under QvSTATUS 200.
    void ScriptError(const std::string& pathPrefix, int code, const std::string& message,
                     const std::string& title = {});
    // The ping path answers an empty body while set.
    void SetPingEmpty(bool empty);

    // ---- state ----
    void SetNextPlayerId(int64_t id);
    // A fixed time stamp the server answers as its time and stamps its rows with; empty (the
    // default) answers its own clock.
    void SetServerTime(std::string isoTime);
    // A configuration table the downloads answer under "gameData".
    void SetGameData(const std::string& table, std::string rowsJsonArray);
    std::string PlayerData(int64_t playerId) const;
    std::vector<int64_t> PlayerIds() const;
    std::string TokenOf(int64_t playerId) const;
    std::vector<RecordedRequest> Requests() const;
    // The recorded requests whose path (without the query) is the given one.
    std::vector<RecordedRequest> RequestsTo(const std::string& path) const;
    std::vector<std::string> Uploads() const;
    void ClearRequests();

    // ---- country and teams ----
    // The country code "country" answers; an empty code answers an object without it.
    void SetCountry(std::string code);
    // Adds or replaces a team, a JSON object in the team record's form with at least "id". A join
    // adds the player to the team's members; a score update adds to the team's "score".
    void SetTeam(const std::string& teamJson);
    // The team's JSON as the server holds it; "" when there is none.
    std::string TeamJson(const std::string& id) const;

    // ---- timed events and pictures ----
    // The bucket a registration answers (1 unless set).
    void SetEventBucket(int bucket);
    // The leaderboard of an event, a JSON array of {playerId, score, rank, playerName} in rank
    // order: the top list answers it whole, the neighbourhood answers it with the rank the
    // player's score would take.
    void SetEventLeaderboard(const std::string& eventId, std::string entriesJsonArray);
    // The storage base address (no trailing "/"); a picture under "b1/x.png" is at
    // StorageUrl() + "/b1/x.png". Other paths there answer HTTP 404.
    std::string StorageUrl() const { return Url() + "storage"; }
    void SetPicture(const std::string& path, std::string bytes);

private:
    struct Player {
        std::string token;
        std::string playerData = "{}";
        // State id to the time its row was last uploaded.
        std::map<std::string, std::string> stateStamps;
        std::map<std::string, std::string> sharedRows;
    };
    void Handle(const httplib::Request& req, httplib::Response& res);
    std::pair<std::string, std::string> Answer(const httplib::Request& req);
    bool Listen();
    void HoldPort();
    void ReleasePort();
    // The "teams" routes, under the lock.
    std::pair<std::string, std::string> TeamAnswer(const httplib::Request& req, const std::string& local);
    void StallIfAsked();
    // The fixed time when one is set, else the clock now; under the lock.
    std::string Now() const;
    // The storage paths: true when the request was one, with the response filled in.
    bool ServePicture(const httplib::Request& req, httplib::Response& res);
    // The event routes under "events/"; called with the lock held.
    std::pair<std::string, std::string> AnswerEvent(const httplib::Request& req, const std::string& local);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    bool m_print = false;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_refusing = false;
    // While refusing: a socket bound to the port and not listening, so that connections to it are
    // refused and no other server (another test running beside this one) can take the port.
    int m_portHolder = -1;
    double m_stallSeconds = 0;
    bool m_pingEmpty = false;
    std::deque<ScriptedAnswer> m_scripted;
    int64_t m_nextPlayerId = 1;
    std::string m_serverTime;
    std::map<std::string, std::string> m_gameData;
    std::map<int64_t, Player> m_players;
    std::vector<RecordedRequest> m_requests;
    std::vector<std::string> m_uploads;
    std::string m_country = "US";
    std::map<std::string, std::string> m_teams;
    std::map<std::string, std::vector<std::string>> m_teamMembers;
    int m_eventBucket = 1;
    std::map<std::string, std::string> m_eventLeaderboards;
    std::map<std::string, std::string> m_pictures;
};

} // namespace Loopback
