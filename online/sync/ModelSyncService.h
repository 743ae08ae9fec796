#pragma once

// The model sync service keeps the local game database in step with the game server. At start-up
// it logs the player in, downloads what changed on the server since the last time (configuration
// rows, shared-state rows, the player's state rows) and then, in the continuous mode, uploads the
// rows changed locally every few seconds for as long as the game runs. It owns the session token,
// the player's server id and the sync time stamps, raises the signals on which the models reload,
// and holds start-up (through a promise) until the first download has been applied or the
// start-up time limit has passed.
//
// The mode comes from the "connection" configuration: "syncType" (Continuous, OnDemand or Off, in
// any case), "syncLoopLength" (the start-up limit in seconds) and "syncEnabled". A failed request
// parks the flow on hold for the session and the game goes on with its local data; nothing is
// shown to the player.

#include "engine/routine/Routine.h"
#include "framework/data/GameDataTypes.h"
#include "framework/data/ModelServices.h"
#include "framework/data/SyncSignals.h"
#include "online/sync/ConnectionHandler.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/Signal.h"
#include "platform/promise/Promise.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

class IRoutineRunner;
class ServerTime;

// Where the connection stands.
enum class SyncLoopState : int32_t { LoggingIn = 0, GettingSync = 1, Connected = 2, DisconnectedOnHold = 3 };
std::string SyncLoopStateName(SyncLoopState state);

// Why the flow is on hold; kept until another failure overwrites it.
enum class FlowDisconnectReason : int32_t {
    Undefined = 0,
    NoInternet = 1,
    CantReachServer = 2,
    ServerInternalError = 3,
    ExpiredToken = 4,
    SwitchUser = 5,
    ClientUpdateStarted = 6
};
std::string FlowDisconnectReasonName(FlowDisconnectReason reason);

// Continuous: a loop keeps logging in, downloading and uploading. OnDemand: log in and download
// once, upload when asked. Off: no connection at all.
enum class SyncType : int32_t { Continuous = 0, OnDemand = 1, Off = 2 };
std::string SyncTypeName(SyncType type);
// The type of a name in any case ("off", "Continuous"); nothing for another text.
std::optional<SyncType> ParseSyncType(std::string_view name);

// A flow (re)starts.
class ModelSyncStartSignal : public Platform::Ioc::Signal<> {};
// The first download has been applied, or start-up stopped waiting for it.
class ModelSyncCompletedSignal : public Platform::Ioc::Signal<> {};
// The error handler parked the flow; the reason as it now stands.
class ConnectionDisconnectedSignal : public Platform::Ioc::Signal<FlowDisconnectReason> {};

class ModelSyncService : public Data::ISyncService {
public:
    static constexpr const char* Tag = "ModelSync";

    // Keys of responses, sync values and stored settings.
    static constexpr const char* keyPlayerId = "playerId";
    static constexpr const char* keyLastStateUpdate = "lastStateUpdate";
    static constexpr const char* keyLastConfigUpdate = "lastConfigUpdate";
    static constexpr const char* keyLastSharedStateUpdate = "lastSharedStateUpdate";
    static constexpr const char* keyToken = "token";
    static constexpr const char* keyMaxProgress = "maxProgress";
    static constexpr const char* keyRunFullSync = "runFullSync";
    static constexpr const char* keyPlayerData = "playerData";
    static constexpr const char* keyGameData = "gameData";
    static constexpr const char* keySharedStateData = "sharedData";
    static constexpr const char* keyListStateData = "listStateData";
    static constexpr const char* keyError = "error";
    static constexpr const char* keyPlayerCreateDate = "createdDate";
    static constexpr const char* keyServerTime = "serverTime";
    // Keys of the "connection" configuration.
    static constexpr const char* SYNC_TYPE_KEY = "syncType";
    static constexpr const char* SYNC_LOOP_KEY = "syncLoopLength";
    static constexpr const char* SYNC_ENABLED_KEY = "syncEnabled";
    // The time stamp a user switch writes so that the next download brings the whole state.
    static constexpr const char* SwitchUserStamp = "2015-01-01T12:00:00Z";
    // Seconds between two uploads while connected in the continuous mode.
    static constexpr float UploadInterval = 5.0f;

    ModelSyncService();
    virtual ~ModelSyncService();
    ModelSyncService(const ModelSyncService&) = delete;
    ModelSyncService& operator=(const ModelSyncService&) = delete;

    void DeclareInjections(Platform::Ioc::Injections& in);
    // Post-construction step, run once when the single instance is made.
    void PostConstruct() { Init(); }
    // Makes the service's own connection handler with the injected database.
    void Init();
    // The same with the connection settings given instead of read from the configuration.
    void Init(Server::ConnectionSettings settings);
    // Editor tools: a download then stores configuration rows only.
    void Init(bool editorMode) { _editorMode = editorMode; }

    // Starts the flow. Resolves at once when the service is not initialised, in the upload scene,
    // inside the editor without the editor connection, or with the sync type Off; otherwise once
    // the first download has been applied or the start-up limit has passed.
    Platform::Promise<> TryConnectToServer();

    // ---- ISyncService ----
    // The sync value "maxProgress" as a number (0 when it is not one).
    int32_t GetMaxProgress() const override;
    void ReportMaxProgress(int32_t maxProgress) override;
    // An upload now; only in the on-demand mode with uploads enabled.
    void SyncData() override;
    // Asks the server for its time; a success sets the server clock.
    void GetServerTime() override;

    // A routine, for the caller to start, that asks the server whether this client version may
    // still play; the session token is dropped first. The connection flow does not use it: the
    // start-up handshake checks the version.
    Engine::Routine TryGetVersion();
    // Logs the answer; anything but Ok goes to the error handler.
    void HandleGetVersionResponse(Server::RequestResult result, std::string response);

    // Adopts another server player id (the social link) and logs in again as it: the next
    // download brings that player's whole state.
    void SwitchUserAndRestartFlow(std::string newPlayerId);
    // Ways out of the hold; nothing in the game calls them yet.
    void RestartFlow(bool sync);
    void RestartFlowAfterUserSwitch();
    void RestartFlowAfterBackground();
    void ResumeConnectionAfterHold();

    // Waits, one second at a time, until the state is reached or the start-up limit has passed;
    // past the limit start-up stops waiting ("ModelSync - Timing out...").
    Engine::Routine WaitForState(SyncLoopState state);
    // Waits, without a limit, until the state is reached: for the social link, which links a
    // network only once the sync is connected.
    Engine::Routine WaitUntilState(SyncLoopState state);
    // Waits in slices of at most a second until `secs` have passed or the state has changed.
    Engine::Routine WaitWhileInState(float secs, SyncLoopState state);

    // The failure handler, also for the responses other services received from the server. A
    // failure holds the flow for the session, except an unknown player, which logs in anew as a
    // new player, and an expired token, which logs in again once.
    void HandleErrorResponse(Server::RequestResult result, std::string response);

    bool IsTimeOut() const { return _timedOut; }
    bool IsLoggedIn() const { return _loggedIn; }
    SyncLoopState State() const { return _syncState; }
    FlowDisconnectReason DisconnectReason() const { return _flowDisconnectReason; }
    SyncType ConfiguredSyncType() const { return syncType; }
    float SyncLoopLength() const { return syncLoopLength; }
    bool DataSyncEnabled() const { return _dataSyncEnabled; }
    Server::ConnectionHandler* Connection() const { return _connectionHandler.get(); }

    // Shows a general dialog; with a button text, one button that resumes the connection.
    void ShowErrorDialog(const std::string& title, const std::string& message, const std::string& button);

    // ---- data exchange ----
    // Applies a download.
    void HandleGetdataResponse(Server::RequestResult result, std::string response);
    // Stores the sync values of a download.
    void UpdateSyncInfo(const Platform::Json::Value& response);
    // Writes the shared rows of every table of the object, collecting the table names.
    void HandleSharedStateResponse(const Platform::Json::Value& tables, Data::SyncNames& affectedSharedStateTables);
    // The upload of every outdated row.
    Engine::Routine TrySyncData();
    void HandleSyncStateResponse(Server::RequestResult result, std::string response);
    void HandleServerTimeResponse(Server::RequestResult result, std::string response);
    // A blob row ({"data": Base64 of the JSON}, fewer than 4 keys) as the row it carries.
    static Platform::Json::Value PostReceive(const Platform::Json::Value& row);
    static bool IsBlobData(const Platform::Json::Value& row);
    static std::string Base64Encode(std::string_view text);
    // Nothing for a text that is no Base64.
    static std::optional<std::string> Base64Decode(std::string_view text);

    // ---- the editor's configuration upload ----
    // Whether the loaded scene is the upload scene and the game runs inside the editor.
    static bool IsUploadScene();
    // The server's name of a configuration table: "_Config" and "_config" dropped, each "_" and
    // lower-case letter turned into the capital, the first letter capital ("fan_bonus_config"
    // gives "FanBonus"). An empty result is logged.
    static std::string AdjustTableToServerTableName(std::string_view tableName);
    static std::string FirstCharToUpper(std::string text);

    // A routine, for the caller to start on its own view, that uploads one configuration record:
    // its JSON (as a blob when its type says so) with "id" set to its id, in a one-element array,
    // for the record's server table. Outside the upload scene or the editor it logs an error and
    // ends.
    template <Data::ConfigData T> Engine::Routine UploadConfig(T data)
    {
        return UploadWhenAllowed([this, table = GetServerTableName(data), body = UploadBody(data)] {
            return SendUploadConfig(table, body);
        });
    }

    // The request body for one record: [ {...the record..., "id": id} ], the record made a blob
    // first when it is one.
    template <Data::ConfigData T> static std::string UploadBody(const T& data)
    {
        Platform::Json::Value record = PreSend(Platform::Json::ToValue(data), IsBlobObject(data));
        record["id"] = data.GetId();
        Platform::Json::Value body = Platform::Json::Value::array();
        body.push_back(std::move(record));
        return body.dump();
    }
    // A record travels as a blob when its type has IsBlob() and that answers true.
    template <Data::ConfigData T> static bool IsBlobObject(const T& data)
    {
        if constexpr (requires { static_cast<bool>(data.IsBlob()); })
            return static_cast<bool>(data.IsBlob());
        else
            return false;
    }
    // A blob is {"data": Base64 of the record's JSON text}; any other record goes as it is.
    static Platform::Json::Value PreSend(Platform::Json::Value record, bool isBlob);
    // The type's own GetServerTableName() when it has one, else the server's form of its table
    // name.
    template <Data::ConfigData T> static std::string GetServerTableName(const T& data)
    {
        if constexpr (requires { std::string(data.GetServerTableName()); })
            return std::string(data.GetServerTableName());
        else
            return AdjustTableToServerTableName(data.GetTableName());
    }

    // Injected.
    std::shared_ptr<ModelSyncStartSignal> modelSyncStartSignal;
    std::shared_ptr<Data::SyncStatesSignal> syncStatesSignal;
    std::shared_ptr<Data::SyncConfigsSignal> syncConfigsSignal;
    std::shared_ptr<Data::SyncSharedStateSignal> syncSharedStateSignal;
    std::shared_ptr<ModelSyncCompletedSignal> modelSyncCompletedSignal;
    std::shared_ptr<ConnectionDisconnectedSignal> connectionDisconnectedSignal;
    std::shared_ptr<Data::IGameDB> _gameDB;
    // Not owned: the clock holds this service, so a shared hold would keep both alive for good.
    ServerTime* _serverTime = nullptr;
    std::shared_ptr<IRoutineRunner> routineRunner;

protected:
    // The routine that sends the body to the server's table (already in the server's form).
    virtual Engine::Routine SendUploadConfig(const std::string& serverTableName, const std::string& body);

private:
    // Checks the scene when the routine runs, then runs the send.
    static Engine::Routine UploadWhenAllowed(std::function<Engine::Routine()> send);
    void Start(Engine::Routine routine);
    void ReadSyncSettings();
    Engine::Routine ContinuousLoop();
    Engine::Routine StartOnDemandMode(bool sync);
    Engine::Routine TryLogin();
    Engine::Routine TryGetPlayerData();
    Engine::Routine RequestServerTime();
    using ResponseHandler = void (ModelSyncService::*)(Server::RequestResult, std::string);
    // Sends the request on the service's own handler and hands its outcome to `handler`.
    Engine::Routine Send(Server::RequestType type, ResponseHandler handler, std::string data = {},
                         std::string uploadTableName = {});
    void HandleLoginResponse(Server::RequestResult result, std::string response);
    void HandleUploadConfigResponse(Server::RequestResult result, std::string response);
    // Start-up stops waiting: the promise resolves once and the completed signal goes out.
    void CompleteStartup();
    void SaveSync(std::string_view key, std::string_view value);
    void SetServerTime(const std::string& text);
    // A response as logged: cut to `length` characters, "... TRUNCATED" when it was cut.
    static std::string Cut(const std::string& text, size_t length = 200);
    void Log(const std::string& line) const;
    void LogWarning(const std::string& line) const;
    void LogError(const std::string& line) const;

    std::unique_ptr<Server::ConnectionHandler> _connectionHandler;
    Platform::Promise<> promise;
    SyncLoopState _syncState = SyncLoopState::LoggingIn;
    FlowDisconnectReason _flowDisconnectReason = FlowDisconnectReason::Undefined;
    SyncType syncType = SyncType::Continuous;
    float syncLoopLength = 5.0f;
    bool _dataSyncEnabled = true;
    bool _keepRunning = true;
    bool _loggedIn = false;
    bool _timedOut = false;
    bool initialized = false;
    bool _editorMode = false;
    // Set once TryConnectToServer has started the flow's routines.
    bool _flowStarted = false;
    // Set while a refused log-in is handled, and once an expired token has brought a new log-in
    // (until the next download).
    bool _handlingLogin = false;
    bool _reloggedAfterExpiry = false;
    // The routines started on the runner, stopped when the service goes.
    std::vector<Engine::RoutineHandle> _routines;
};

} // namespace Vostrel
