// The connection flow of the model sync service: configuration, modes, log-in, the loop, the
// start-up time limit, the error handler and the user switch.

#include "online/sync/ModelSyncService.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/settings/StoredSettings.h"
#include "framework/core/DataPrimitve.h"
#include "framework/data/ApplicationConfiguration.h"
#include "framework/data/NumberParsing.h"
#include "framework/data/ServerTime.h"
#include "framework/kernel/MirlSettingsData.h"
#include "framework/kernel/RoutineRunner.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Vostrel {

using Server::RequestResult;
using Server::RequestResultName;
using Server::RequestType;

namespace {

constexpr const char* UnknownPlayerMessage = "User not foundPlayer not found";
constexpr int32_t UpdateRequiredCode = 17;
constexpr int32_t ExpiredTokenCode = 401;
constexpr int32_t UnknownPlayerCode = 500;

// The size check has to come first, because std::equal with three iterators reads as many
// characters from b as a holds. The casts keep tolower defined for characters with a negative char
// value.
bool SameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// The switch has no default, so compilers can warn about a state added without a name. A value
// outside the enum comes back as its number, for example "7".
std::string SyncLoopStateName(SyncLoopState state)
{
    switch (state) {
    case SyncLoopState::LoggingIn:
        return "LoggingIn";
    case SyncLoopState::GettingSync:
        return "GettingSync";
    case SyncLoopState::Connected:
        return "Connected";
    case SyncLoopState::DisconnectedOnHold:
        return "DisconnectedOnHold";
    }
    return std::to_string(static_cast<int32_t>(state));
}

std::string FlowDisconnectReasonName(FlowDisconnectReason reason)
{
    switch (reason) {
    case FlowDisconnectReason::Undefined:
        return "Undefined";
    case FlowDisconnectReason::NoInternet:
        return "NoInternet";
    case FlowDisconnectReason::CantReachServer:
        return "CantReachServer";
    case FlowDisconnectReason::ServerInternalError:
        return "ServerInternalError";
    case FlowDisconnectReason::ExpiredToken:
        return "ExpiredToken";
    case FlowDisconnectReason::SwitchUser:
        return "SwitchUser";
    case FlowDisconnectReason::ClientUpdateStarted:
        return "ClientUpdateStarted";
    }
    return std::to_string(static_cast<int32_t>(reason));
}

std::string SyncTypeName(SyncType type)
{
    switch (type) {
    case SyncType::Continuous:
        return "Continuous";
    case SyncType::OnDemand:
        return "OnDemand";
    case SyncType::Off:
        return "Off";
    }
    return std::to_string(static_cast<int32_t>(type));
}

// Compares against the names SyncTypeName prints, so reading and logging use one spelling. Case is
// ignored: "ondemand" gives OnDemand, while "on demand" has an extra character and gives nullopt.
std::optional<SyncType> ParseSyncType(std::string_view name)
{
    for (SyncType type : {SyncType::Continuous, SyncType::OnDemand, SyncType::Off})
        if (SameLetters(name, SyncTypeName(type)))
            return type;
    return std::nullopt;
}

ModelSyncService::ModelSyncService() = default;

ModelSyncService::~ModelSyncService()
{
    // The routines refer to this service and its handler: none may resume after it.
    if (routineRunner)
        for (const Engine::RoutineHandle& routine : _routines)
            if (!routine.IsDone())
                routineRunner->StopCoroutine(routine);
}

void ModelSyncService::DeclareInjections(Platform::Ioc::Injections& in)
{
    in(modelSyncStartSignal)(syncStatesSignal)(syncConfigsSignal)(syncSharedStateSignal)(modelSyncCompletedSignal)(connectionDisconnectedSignal)(_gameDB)(_serverTime)(routineRunner);
}

void ModelSyncService::Init() { Init(Server::ReadConnectionSettings()); }

void ModelSyncService::Init(Server::ConnectionSettings settings)
{
    _connectionHandler = std::make_unique<Server::ConnectionHandler>();
    // The handler receives the database held at this moment, so injection has to be finished
    // before Init runs.
    _connectionHandler->Init(_gameDB, nullptr, std::move(settings));
    // Opens the gate in TryConnectToServer and SwitchUserAndRestartFlow; before this neither
    // starts a routine.
    initialized = true;
}

void ModelSyncService::Log(const std::string& line) const
{
    Engine::Debug::Log("<b><color=teal>ModelSync</color></b>: " + line);
}

void ModelSyncService::LogWarning(const std::string& line) const
{
    Engine::Debug::LogWarning("<b><color=teal>ModelSync</color></b>: " + line);
}

void ModelSyncService::LogError(const std::string& line) const
{
    Engine::Debug::LogError("<b><color=teal>ModelSync</color></b>: " + line);
}

void ModelSyncService::Start(Engine::Routine routine)
{
    if (!routineRunner) {
        LogError("no routine runner; the server sync does not run");
        return;
    }
    // Finished handles are dropped on each start, so the list the destructor walks does not grow
    // with every sync.
    std::erase_if(_routines, [](const Engine::RoutineHandle& handle) { return handle.IsDone(); });
    _routines.push_back(routineRunner->StartCoroutine(std::move(routine)));
}

void ModelSyncService::SaveSync(std::string_view key, std::string_view value)
{
    if (_gameDB)
        _gameDB->SaveSyncInfo(key, value);
}

// The promise is settled at most once, but the signal goes out on each call, so listeners must
// cope with hearing it again.
void ModelSyncService::CompleteStartup()
{
    if (promise.IsPending())
        promise.Resolve();
    if (modelSyncCompletedSignal)
        modelSyncCompletedSignal->Dispatch();
}

Platform::Promise<> ModelSyncService::TryConnectToServer()
{
    // Two cases share this exit. Without Init no flow can run, so a pending promise is resolved to
    // let start-up pass. With a flow already running the promise is handed back untouched, since
    // that flow settles it.
    if (!initialized || _flowStarted) {
        if (promise.IsPending() && !initialized)
            promise.Resolve();
        return promise;
    }
    if (IsUploadScene()) {
        Log("Running in upload mode - skipping connection with the server...");
        promise.Resolve();
        return promise;
    }
    if (Engine::Application::IsEditor() && !MirlSettingsData::Instance().IsConnectionEnabled()) {
        Log("Running inside the editor without the editor connection - skipping connection with the server...");
        promise.Resolve();
        return promise;
    }
    ReadSyncSettings();
    if (syncType == SyncType::Off) {
        promise.Resolve();
        return promise;
    }
    // Set before the routines start, so a call made while they run gets the same promise instead
    // of a second flow.
    _flowStarted = true;
    // This routine is the time limit: it runs beside the flow and completes start-up if Connected
    // is not reached within syncLoopLength.
    Start(WaitForState(SyncLoopState::Connected));
    if (syncType == SyncType::Continuous)
        Start(ContinuousLoop());
    else
        Start(StartOnDemandMode(false));
    return promise;
}

void ModelSyncService::ReadSyncSettings()
{
    // This value survives only when the configured name is unknown. A missing key is read as
    // "Continuous" further down, whereas a name such as "Sometimes" logs an error and leaves
    // OnDemand in place.
    syncType = SyncType::OnDemand;
    Data::DataElementPtr config = Data::ApplicationConfiguration("connection");
    const bool present = config && !config->IsNull();
    auto text = [&](const char* key) -> std::optional<std::string> {
        if (!present || !config->ContainsKey(key))
            return std::nullopt;
        return Data::ToText(config->Get(key));
    };
    const std::string typeText = text(SYNC_TYPE_KEY).value_or("Continuous");
    if (std::optional<std::string> loop = text(SYNC_LOOP_KEY)) {
        std::optional<float> seconds = Data::ParseFloat(*loop);
        // Negative values are refused and the old length stays. Zero is accepted, and WaitForState
        // then gives up without waiting unless the state is already reached.
        if (seconds && *seconds >= 0)
            syncLoopLength = *seconds;
        else
            LogError(std::string("the ") + SYNC_LOOP_KEY + " \"" + *loop + "\" is no number of seconds; " +
                     std::to_string(syncLoopLength) + " kept");
    }
    // The flag can only be cleared here; a value that reads as true leaves it as it stood.
    if (std::optional<std::string> enabled = text(SYNC_ENABLED_KEY))
        if (Data::ParseBool(*enabled) == false)
            _dataSyncEnabled = false;
    if (std::optional<SyncType> type = ParseSyncType(typeText)) {
        syncType = *type;
    } else {
        Engine::Debug::LogError(std::string("Wrong configuraton in connection config file, the ") + SYNC_TYPE_KEY +
                                " key is not of the type SyncType \n Message received:Requested value '" + typeText +
                                "' was not found.");
    }
}

// Each turn does the one step that fits the current state and waits for it. The steps choose the
// next state through their response handlers, and calls from outside may change it as well, so the
// state is read afresh on every turn.
Engine::Routine ModelSyncService::ContinuousLoop()
{
    while (_keepRunning) {
        switch (_syncState) {
        case SyncLoopState::LoggingIn: {
            // After the start-up time-out the answer of a new attempt is applied, so the flow
            // connects late instead of sending the same request without end.
            _timedOut = false;
            Engine::Routine login = TryLogin();
            co_yield std::move(login);
            break;
        }
        case SyncLoopState::GettingSync: {
            _timedOut = false;
            Engine::Routine download = TryGetPlayerData();
            co_yield std::move(download);
            break;
        }
        case SyncLoopState::Connected: {
            Engine::Routine wait = WaitWhileInState(UploadInterval, SyncLoopState::Connected);
            co_yield std::move(wait);
            // The wait ends early when the state changes, for instance on a user switch. Without
            // this second look an upload would be sent although the flow is already back at
            // log-in.
            if (_syncState == SyncLoopState::Connected) {
                Engine::Routine upload = TrySyncData();
                co_yield std::move(upload);
            }
            break;
        }
        case SyncLoopState::DisconnectedOnHold: {
            Engine::Routine wait = WaitWhileInState(1.0f, SyncLoopState::DisconnectedOnHold);
            co_yield std::move(wait);
            break;
        }
        }
        // A turn whose step ended at once still leaves the frame.
        co_yield nullptr;
    }
}

// Walks the flow once instead of forever. From LoggingIn it logs in, then downloads, then finds
// Connected, uploads if sync is set, and ends. A hold or a time-out ends it as well, and a later
// call has to start it again.
Engine::Routine ModelSyncService::StartOnDemandMode(bool sync)
{
    // A flag left from an earlier time-out would end the loop at its first check and make
    // HandleLoginResponse drop the new answer.
    _timedOut = false;
    while (true) {
        if (_syncState == SyncLoopState::Connected) {
            if (sync) {
                Engine::Routine upload = TrySyncData();
                co_yield std::move(upload);
            }
            co_return;
        }
        // Has to stand before the choice below, whose else branch downloads in any state other
        // than LoggingIn, so a flow on hold would keep sending requests. After a time-out the
        // dropped log-in answer leaves the state at LoggingIn, and this check stops the
        // repetition.
        if (_syncState == SyncLoopState::DisconnectedOnHold || _timedOut)
            co_return;
        if (_syncState == SyncLoopState::LoggingIn) {
            Engine::Routine login = TryLogin();
            co_yield std::move(login);
        } else {
            Engine::Routine download = TryGetPlayerData();
            co_yield std::move(download);
        }
        co_yield nullptr;
    }
}

// Connected uploads at once. Not logged in starts the whole flow, with the upload at its end.
// Logged in but not yet connected only warns, and the request is not queued, so the caller has to
// ask again.
void ModelSyncService::SyncData()
{
    if (syncType != SyncType::OnDemand) {
        LogWarning("SyncData will only work when syncType is OnDemand, sync type is now " + SyncTypeName(syncType));
        return;
    }
    if (!_dataSyncEnabled) {
        LogWarning("DataSync is disabled, will not attempt to sync player state");
        return;
    }
    _timedOut = false;
    if (_syncState == SyncLoopState::Connected) {
        Start(TrySyncData());
    } else if (!_loggedIn) {
        _syncState = SyncLoopState::LoggingIn;
        Start(StartOnDemandMode(true));
    } else {
        LogWarning("Sync Data was called before sync state is ready, listen to the ModelSyncCompletedSignal to know "
                   "when it is safe to sync data. Current Sync State:" +
                   SyncLoopStateName(_syncState));
    }
}

Engine::Routine ModelSyncService::TryLogin()
{
    Log("TryLogin");
    // The old token goes before the request is sent, so a log-in that fails leaves no outdated one
    // in the database.
    SaveSync(keyToken, "");
    Engine::Routine request = Send(RequestType::Login, &ModelSyncService::HandleLoginResponse);
    co_yield std::move(request);
}

namespace {

// A log-in answer as logged: the token's value stays out.
std::string WithoutToken(const std::string& response)
{
    std::optional<Platform::Json::Value> json = Platform::Json::Parse(response);
    // Text that is no JSON object cannot be masked key by key, so it is withheld entirely as soon
    // as it contains the word "token".
    if (!json || !json->is_object())
        return response.find("token") == std::string::npos ? response : "(not shown: it may hold the token)";
    if (json->contains(ModelSyncService::keyToken))
        (*json)[ModelSyncService::keyToken] = "***";
    return json->dump();
}

} // namespace

void ModelSyncService::HandleLoginResponse(RequestResult result, std::string response)
{
    // Start-up has already been completed without the server, so a late answer must not move the
    // flow on. The state stays at LoggingIn, and a new attempt clears the flag first.
    if (_timedOut) {
        LogWarning("HandleGetdataResponse - ModelSyncCompleted timed out");
        return;
    }
    // The token is masked before the text is cut: a longer answer shortened to 300 characters
    // would no longer parse as JSON.
    Log("HandleLoginResponse (result=" + RequestResultName(result) + ")\nresponse=" + Cut(WithoutToken(response), 300));
    if (result != RequestResult::Ok) {
        // Tells HandleErrorResponse that the log-in itself was refused, so an expired token puts
        // the flow on hold instead of starting another log-in.
        _handlingLogin = true;
        HandleErrorResponse(result, std::move(response));
        _handlingLogin = false;
        return;
    }
    std::optional<Platform::Json::Value> json = Platform::Json::Parse(response);
    if (!json || !json->is_object()) {
        LogError("the log-in answer is no JSON object");
        HandleErrorResponse(RequestResult::InternalServerError, {});
        return;
    }
    if (auto id = json->find(keyPlayerId); id != json->end()) {
        // The id may arrive as a number or as text: 42 and "42" are both stored as "42". Anything
        // else, such as 4.2, is logged and leaves the stored id alone.
        std::optional<int64_t> playerId;
        if (id->is_number_integer())
            playerId = id->get<int64_t>();
        else if (id->is_string())
            playerId = Data::ParseInt64(id->get<std::string>());
        if (playerId) {
            Engine::StoredSettings::SetString(keyPlayerId, std::to_string(*playerId));
            Log("Got playerId:" + std::to_string(*playerId));
        } else {
            LogError("the log-in answer's playerId is no whole number; the stored one is kept");
        }
    }
    if (auto token = json->find(keyToken); token != json->end() && token->is_string()) {
        SaveSync(keyToken, token->get<std::string>());
        Log("Got token:");
    }
    // Only the state changes here; the loop that sent the log-in sees it on its next turn and
    // starts the download.
    _syncState = SyncLoopState::GettingSync;
}

Engine::Routine ModelSyncService::TryGetVersion()
{
    Log("TryGetVersion");
    SaveSync(keyToken, "");
    Engine::Routine request = Send(RequestType::GetVersion, &ModelSyncService::HandleGetVersionResponse);
    co_yield std::move(request);
}

void ModelSyncService::HandleGetVersionResponse(RequestResult result, std::string response)
{
    Log("HandleGetVersionResponse (result=" + RequestResultName(result) + ")\nresponse=" + Cut(response, 200));
    if (result != RequestResult::Ok) {
        HandleErrorResponse(result, std::move(response));
        return;
    }
    Log("HandleGetVersionResponse - no update required");
}

Engine::Routine ModelSyncService::TryGetPlayerData()
{
    Log("TryGetPlayerData");
    Engine::Routine request = Send(RequestType::GetData, &ModelSyncService::HandleGetdataResponse);
    co_yield std::move(request);
}

Engine::Routine ModelSyncService::WaitForState(SyncLoopState state)
{
    Log("Waiting for state=" + SyncLoopStateName(state) + " (current=" + SyncLoopStateName(_syncState) + ")");
    int seconds = 0;
    // The state is checked once a second and time is counted in whole seconds, so a fractional
    // limit is rounded up: with 2.5 the checks at 0, 1 and 2 pass and the wait lasts 3 seconds.
    while (_syncState != state && static_cast<float>(seconds) < syncLoopLength) {
        co_yield Engine::WaitForSeconds{1.0f};
        ++seconds;
    }
    Log("ModelSyncService state: " + SyncLoopStateName(_syncState) + " Waited for state=" + SyncLoopStateName(state) +
        " " + std::to_string(seconds) + " seconds.");
    // Success ends the routine without touching the promise; completing start-up is its task only
    // on a time-out.
    if (_syncState == state)
        co_return;
    // Set before start-up is completed, so that the answer to a log-in still under way is dropped
    // rather than applied behind the back of a game that has gone on.
    _timedOut = true;
    Log("ModelSync - Timing out...");
    CompleteStartup();
}

Engine::Routine ModelSyncService::WaitUntilState(SyncLoopState state)
{
    while (_syncState != state) {
        co_yield nullptr;
    }
}

// Sleeps in slices of at most a second so that a change of state is noticed soon: 2.5 seconds
// become 1, 1 and 0.5. A change cuts the wait short, so the caller must check the state again
// afterwards.
Engine::Routine ModelSyncService::WaitWhileInState(float secs, SyncLoopState state)
{
    _timedOut = false;
    float waited = 0;
    while (waited < secs) {
        const float slice = std::min(1.0f, secs - waited);
        co_yield Engine::WaitForSeconds{slice};
        waited += slice;
        if (_syncState != state)
            break;
    }
}

void ModelSyncService::HandleErrorResponse(RequestResult result, std::string response)
{
    auto italic = [this](const std::string& line) { Log("<i>" + line + "</i>"); };
    italic("ModelSync.HandleErrorResponse (result=" + RequestResultName(result) + ")\nresponse: " + Cut(response, 200));
    // Without a reason the earlier one stays in _flowDisconnectReason and is what the signal below
    // reports.
    auto hold = [this](std::optional<FlowDisconnectReason> reason) {
        if (reason)
            _flowDisconnectReason = *reason;
        _syncState = SyncLoopState::DisconnectedOnHold;
    };
    // An expired token is answered by one new log-in, which brings a fresh token; a log-in that is
    // itself refused, or a second expiry before the next download, holds the flow.
    auto expired = [&] {
        // Stops an endless exchange of log-ins and refusals. A first expiry during a download
        // leads to LoggingIn and sets the flag; if the next download is refused too while the flag
        // is still set, the flow is held.
        if (_handlingLogin || _reloggedAfterExpiry) {
            hold(FlowDisconnectReason::ExpiredToken);
            return;
        }
        // The reason is set although the flow is not held, because the signal at the end of the
        // method is sent in this case as well.
        _flowDisconnectReason = FlowDisconnectReason::ExpiredToken;
        _reloggedAfterExpiry = true;
        italic("ModelSync.HandleErrorResponse() - the session token has expired => logging in again");
        _syncState = SyncLoopState::LoggingIn;
    };
    switch (result) {
    case RequestResult::NoInternet:
        hold(FlowDisconnectReason::NoInternet);
        break;
    case RequestResult::CantReachServer:
        hold(FlowDisconnectReason::CantReachServer);
        break;
    case RequestResult::UnAuthorized:
        expired();
        break;
    case RequestResult::InternalServerError:
        hold(FlowDisconnectReason::ServerInternalError);
        break;
    case RequestResult::OkWithErrorInside: {
        std::optional<Server::ServerErrorData> error = Server::ReadServerError(response);
        if (error)
            italic("Handling server error message: " + error->ToString());
        if (error && error->code == UpdateRequiredCode) {
            hold(FlowDisconnectReason::ClientUpdateStarted);
        } else if (error && error->code == ExpiredTokenCode) {
            // The code alone is not enough, because this branch gives up the stored player id.
            // Code 500 with any other message takes the last branch, which holds the flow and
            // keeps the id.
            expired();
        } else if (error && error->code == UnknownPlayerCode && error->message == UnknownPlayerMessage) {
            italic("ModelSync.HandleErrorResponse() - PlayerId not found on server => staring new game");
            // With the id at "0" and the time of the last state update emptied, the next log-in no
            // longer asks for the player the server does not know.
            Engine::StoredSettings::SetString(keyPlayerId, "0");
            SaveSync(keyLastStateUpdate, "");
            _syncState = SyncLoopState::LoggingIn;
            if (modelSyncStartSignal)
                modelSyncStartSignal->Dispatch();
        } else {
            hold(std::nullopt);
        }
        break;
    }
    default:
        hold(std::nullopt);
        break;
    }
    // Sent for every failure handled here, also when the flow goes straight back to log-in. A
    // listener therefore cannot take it as proof that the connection is on hold.
    if (connectionDisconnectedSignal)
        connectionDisconnectedSignal->Dispatch(_flowDisconnectReason);
}

// Everything kept for the old player is replaced before any routine starts: the token is emptied,
// the new id stored and both update stamps set to SwitchUserStamp. A request built earlier would
// mix the two players. With sync type Off the values are still stored, but no log-in follows.
void ModelSyncService::SwitchUserAndRestartFlow(std::string newPlayerId)
{
    _syncState = SyncLoopState::LoggingIn;
    SaveSync(keyToken, "");
    Engine::StoredSettings::SetString(keyPlayerId, newPlayerId);
    SaveSync(keyLastStateUpdate, SwitchUserStamp);
    SaveSync(keyLastSharedStateUpdate, SwitchUserStamp);
    _timedOut = false;
    if (modelSyncStartSignal)
        modelSyncStartSignal->Dispatch();
    // The continuous loop logs in by itself; a second log-in beside it would only race it.
    if (initialized && !(_flowStarted && syncType == SyncType::Continuous) && syncType != SyncType::Off)
        Start(StartOnDemandMode(true));
}

// Skips the log-in and begins with the download, so it relies on the stored token. If the server
// reports that token as expired, HandleErrorResponse sends the flow through a log-in first.
void ModelSyncService::RestartFlow(bool sync)
{
    _syncState = SyncLoopState::GettingSync;
    if (modelSyncStartSignal)
        modelSyncStartSignal->Dispatch();
    Start(StartOnDemandMode(sync));
}

void ModelSyncService::RestartFlowAfterUserSwitch() { ResumeConnectionAfterHold(); }

void ModelSyncService::RestartFlowAfterBackground() { ResumeConnectionAfterHold(); }

// Starts no routine itself. A continuous loop waiting on hold sees the new state after its current
// slice, within about a second, and then logs in.
void ModelSyncService::ResumeConnectionAfterHold()
{
    _syncState = SyncLoopState::LoggingIn;
    if (modelSyncStartSignal)
        modelSyncStartSignal->Dispatch();
}

// Gives 0 without a database and also when the stored text is missing or is no number, so callers
// cannot tell these cases from a real 0.
int32_t ModelSyncService::GetMaxProgress() const
{
    if (!_gameDB)
        return 0;
    return Data::ParseInt32(_gameDB->LoadSyncInfo(keyMaxProgress)).value_or(0);
}

// Written as given, without a comparison with the stored value.
void ModelSyncService::ReportMaxProgress(int32_t maxProgress) { SaveSync(keyMaxProgress, std::to_string(maxProgress)); }

// Returns before the answer is there; the time arrives later through HandleServerTimeResponse.
void ModelSyncService::GetServerTime() { Start(RequestServerTime()); }

Engine::Routine ModelSyncService::RequestServerTime()
{
    Engine::Routine request = Send(RequestType::GetServerTime, &ModelSyncService::HandleServerTimeResponse);
    co_yield std::move(request);
}

// Ties a request to the member function that judges its answer. The text parameters are taken by
// value because the routine runs on after the call has returned, when references to the caller's
// strings could already be dangling.
Engine::Routine ModelSyncService::Send(RequestType type, ResponseHandler handler, std::string data,
                                       std::string uploadTableName)
{
    // Before Init the routine ends at once and the handler is not called, so the sync state stays
    // as it was.
    if (!_connectionHandler)
        co_return;
    Engine::Routine request = _connectionHandler->SendRequest(
        type,
        [this, handler](RequestResult result, std::string response) { (this->*handler)(result, std::move(response)); },
        std::move(data), {}, std::move(uploadTableName));
    co_yield std::move(request);
}

} // namespace Vostrel
