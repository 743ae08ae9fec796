/*
 * Runs account linking and score refreshes as coroutines on the routine runner, and reports each
 * outcome through signals and the game database rather than through return values. A link goes
 * from ConnectToNetwork through ConnectToNetworkCoro and Send to HandleConnectToNetworkResponse,
 * which may end in SwitchUser. A score refresh goes through Send to its own handler, which saves
 * rows and then announces them. Init has to come first, because it makes the connection that Send
 * uses and reads the user id overrides. Callbacks that reach back into the object hold a weak copy
 * of m_alive and do nothing once it is destroyed.
 */
#include "online/social/SocialSync.h"

#include "engine/core/Application.h"
#include "engine/settings/StoredSettings.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/DataPrimitve.h"
#include "framework/core/DateTime.h"
#include "framework/core/QvPlayerPrefs.h"
#include "framework/core/StringExtensions.h"
#include "framework/data/ApplicationConfiguration.h"
#include "framework/data/NumberParsing.h"
#include "framework/kernel/MirlSettingsData.h"
#include "platform/json/JsonMapping.h"

#include <charconv>
#include <set>

namespace Vostrel {

namespace {

using Server::RequestResult;
using Server::RequestType;

// The order must match OverrideIndex and the slots of m_overrides: ReadOverrides fills slot i from
// key i, and Override looks the slot up by network.
const char* OverrideKeys[] = {"fakeSFacebookId", "fakeGameCenterId", "fakePlayServicesId"};

// Gives -1 for a network that has no override key; Override checks for it before it indexes the
// array.
int OverrideIndex(::SocialNetwork network)
{
    switch (network) {
    case ::SocialNetwork::Facebook:
        return 0;
    case ::SocialNetwork::GameCenter:
        return 1;
    case ::SocialNetwork::PlayServices:
        return 2;
    default:
        return -1;
    }
}

// Ticks between 0001-01-01 and the Windows file-time epoch, 1601-01-01 UTC.
int64_t FileTimeEpoch() { return DateTime(1601, 1, 1, 0, 0, 0, 0, DateTime::Kind::Utc).Ticks(); }

// Subtracting the 1601 epoch turns ticks counted from year 1 into a file time. FromFileTime adds
// the same epoch back, so the two must stay in step.
int64_t NowAsFileTime() { return DateTime::UtcNow().Ticks() - FileTimeEpoch(); }

// A stored file time; the epoch itself for a text that is not one.
DateTime FromFileTime(const std::string& text)
{
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check is what refuses a
    // text such as "12x". Refused and negative values become 0, which reads as the year 1601 and
    // makes any stored time look long past.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        value = 0;
    return DateTime(FileTimeEpoch() + value, DateTime::Kind::Utc);
}

// A JSON value as an id: a text as it is, anything else as its JSON text.
std::string IdText(const Platform::Json::Value& value)
{
    // Both the number 42 and the text "42" give 42, so ids compare equal whichever way the server
    // writes them. Calling dump() on a text would keep its quotes and break that comparison.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string YesNo(bool value) { return value ? "True" : "False"; }

} // namespace

// Falls back to the engine's default logger, so the methods can log even when no logger was
// injected.
ILogger& SocialSync::Log() const { return logger ? *logger : *EngineLogger::Default(); }

void SocialSync::Init() { Init(Server::ReadConnectionSettings()); }

void SocialSync::Init(Server::ConnectionSettings settings)
{
    Log().Log(Tag, "SocialSync.Init");
    m_connection = std::make_shared<Server::ConnectionHandler>();
    m_connection->socialStateModel = socialStateModel;
    m_connection->Init(gameDB, nullptr, std::move(settings));
    CoreLogger::RegisterModule("SocialSync");
    ReadOverrides();
}

void SocialSync::ReadOverrides()
{
    // Cleared first, so that a second Init does not keep an override which the configuration no
    // longer holds.
    m_overrides = {NoOverride, NoOverride, NoOverride};
    Data::DataElementPtr config = Data::ApplicationConfiguration("connection");
    if (!config || config->IsNull())
        return;
    for (int i = 0; i < 3; ++i) {
        if (!config->ContainsKey(OverrideKeys[i]))
            continue;
        std::string value = Data::ToText(config->Get(OverrideKeys[i]));
        // An empty text and "0" both mean no override, and neither triggers the warning below.
        if (value.empty() || value == NoOverride)
            continue;
        // A fixed user id lets a tester sign in as anyone: only development builds honour it.
        if (!Engine::Application::IsDebugBuild()) {
            Log().LogWarning(Tag, std::string("SocialSync.Init - ") + OverrideKeys[i] +
                                      " is ignored outside development builds");
            continue;
        }
        m_overrides[static_cast<size_t>(i)] = std::move(value);
    }
}

// The result is a reference, either to a slot of m_overrides or to a static text for networks
// without a slot. It must not be kept across a new Init, which rewrites the slots.
const std::string& SocialSync::Override(::SocialNetwork network) const
{
    static const std::string none = NoOverride;
    const int index = OverrideIndex(network);
    return index < 0 ? none : m_overrides[static_cast<size_t>(index)];
}

void SocialSync::Start(Engine::Routine routine)
{
    // Without a runner the routine is dropped unrun, so no request goes out and no callback is
    // called.
    if (!routineRunner) {
        Log().LogError(Tag, "SocialSync - no routine runner; the request is not sent");
        return;
    }
    routineRunner->StartCoroutine(std::move(routine));
}

Engine::Routine SocialSync::Send(RequestType type, Server::ConnectionHandler::Callback callback, std::string data,
                                 SocialConnectData social)
{
    // The local copy keeps the handler alive until the request ends, even if Init replaces
    // m_connection meanwhile. Before the first Init there is no handler, and the routine ends
    // without calling the callback.
    std::shared_ptr<Server::ConnectionHandler> connection = m_connection;
    if (!connection)
        co_return;
    Engine::Routine request = connection->SendRequest(type, std::move(callback), std::move(data), std::move(social));
    co_yield std::move(request);
}

void SocialSync::ConnectToNetwork(SocialConnectData data)
{
    const std::string& fake = Override(data.network);
    const bool overridden = fake != NoOverride;
    // Logged before the id is replaced, so the line shows both the id that came in and the
    // override that takes its place.
    Log().Log(Tag,
              "SocialSync.ConnectToNetwork: network=" + EnumName(data.network) + " userId=" + data.userId +
                  (overridden ? " (after config override=" + fake + ")" : std::string(" (not overriden by config)")));
    // The override goes in before the empty check, so a configured id also works when the sign-in
    // delivered none.
    if (overridden)
        data.userId = fake;
    if (data.userId.empty()) {
        Log().LogWarning(Tag, "SocialSync.ConnectToNetwork - no user id for " + EnumName(data.network) +
                                  "; nothing is linked");
        return;
    }
    Start(ConnectToNetworkCoro(std::move(data)));
}

// Takes the data by value because the coroutine goes on after ConnectToNetwork has returned.
Engine::Routine SocialSync::ConnectToNetworkCoro(SocialConnectData data)
{
    const std::string stored = socialStateModel ? socialStateModel->GetNetworkUserId(data.network) : std::string();
    // This id is already linked, so no request is sent. The completed signal still goes out for
    // those who wait for it, while the verification signal is kept for links the player started.
    if (stored == data.userId) {
        Log().Log(Tag, "ConnectToNetwork - connected to " + EnumName(data.network));
        if (data.initiatedByUser && verificationCompleteSignal)
            verificationCompleteSignal->Dispatch(data.network);
        if (socialSyncCompletedSignal)
            socialSyncCompletedSignal->Dispatch();
        co_return;
    }
    Log().Log(Tag,
              "ConnectToNetworkCoro - attempting to set user id of " + EnumName(data.network) + " to " + data.userId);
    Log().Log(Tag, "ConnectToNetworkCoro - waiting for ModelSync to connect");
    // The local copy holds the service for the whole wait. Without a service the request is sent
    // straight away.
    std::shared_ptr<ModelSyncService> sync = modelSyncService;
    if (sync) {
        Engine::Routine wait = sync->WaitUntilState(SyncLoopState::Connected);
        co_yield std::move(wait);
    }
    Log().Log(Tag, "ConnectToNetworkCoro - sending request");
    // Read again after the wait, since the model sync may have changed the state in the meantime.
    // An empty previous id marks a first link, and firstTimeConnect has to be set before the
    // callback and the request copy the data.
    const std::string previous = socialStateModel ? socialStateModel->GetNetworkUserId(data.network) : std::string();
    data.firstTimeConnect = previous.empty();
    Log().Log(Tag, "firstTimeConnect= " + YesNo(data.firstTimeConnect) + " previousUserId=[" + previous + "]");
    if (socialSyncStartedSignal)
        socialSyncStartedSignal->Dispatch();
    // The callback captures a plain this, so it tests this token first; the token expires together
    // with the object.
    std::weak_ptr<bool> alive = m_alive;
    auto callback = [this, alive, data](RequestResult result, std::string response) {
        if (!alive.expired())
            HandleConnectToNetworkResponse(result, std::move(response), data);
    };
    Engine::Routine request = Send(RequestType::ConnectToSocialNetwork, std::move(callback), {}, data);
    co_yield std::move(request);
}

void SocialSync::HandleConnectToNetworkResponse(RequestResult result, std::string response,
                                                const SocialConnectData& data)
{
    Log().Log(Tag, "HandleConnectToNetworkResponse (result=" + Server::RequestResultName(result) +
                       ")\nresponse=" + response);
    // A failed result is passed to the model sync service, and neither the state nor the player
    // changes here.
    if (result != RequestResult::Ok) {
        if (modelSyncService)
            modelSyncService->HandleErrorResponse(result, response);
        return;
    }
    // The answer is checked in full before anything is written, so a malformed one can't leave a
    // half-applied state. The player id may be a text or a whole number; null, fractions and
    // objects are refused.
    std::optional<Platform::Json::Value> answer = Platform::Json::Parse(response);
    if (!answer || !answer->is_object() || !answer->contains(PlayerIdKey) ||
        !((*answer)[PlayerIdKey].is_string() || (*answer)[PlayerIdKey].is_number_integer())) {
        Log().LogError(Tag, "HandleConnectToNetworkResponse - the answer holds no \"playerId\"; nothing changes");
        return;
    }
    const std::string serverId = IdText((*answer)[PlayerIdKey]);
    if (answer->contains(SocialStateName)) {
        Log().Log(Tag, "Got social update");
        const std::string state = (*answer)[SocialStateName].dump();
        // An empty object means the server has no state to hand over, so nothing is overwritten.
        // Otherwise the state is saved before the signal, so that listeners read the new one.
        if (state != "{}" && gameDB) {
            gameDB->SyncState(SocialStateName, state);
            if (syncStatesSignal)
                syncStatesSignal->Dispatch(Data::SyncNames{SocialStateName});
        }
    }
    // "0" stands for no stored player. If nothing is stored and the server answers "57", the ids
    // differ and the game switches from "0" to "57".
    const std::string current = QvPlayerPrefs::GetValue(PlayerIdKey, "0");
    // Tested before the comparison with the current id, because "0" from the server asks for no
    // change; compared first, it would lead to SwitchUser("0") and a new game.
    if (serverId == "0") {
        Log().Log(Tag, "HandleConnectToNetworkResponse - got \"0\", no action required");
        if (socialSyncCompletedSignal)
            socialSyncCompletedSignal->Dispatch();
    } else if (serverId != current) {
        Log().Log(Tag, "HandleConnectToNetworkResponse - got new user id from server: " + serverId +
                           ", switching to it from " + current);
        SwitchUser(serverId);
    } else {
        Log().Log(Tag, "HandleConnectToNetworkResponse - got same user id, first time connected to this network => "
                       "saving new network user id in state.");
        // Once this id is stored, a later ConnectToNetwork with the same id takes the short way at
        // the top of ConnectToNetworkCoro and sends nothing.
        if (socialStateModel)
            socialStateModel->SetNetworkUserId(data.network, data.userId);
        if (socialSyncCompletedSignal)
            socialSyncCompletedSignal->Dispatch();
    }
}

void SocialSync::SwitchUser(const std::string& playerId)
{
    Log().Log(Tag, playerId == "0" ? std::string("SwitchUser - staring new game")
                                   : "SwitchUser - switching to playerId " + playerId);
    // Both entries are written before the sync restarts, so the new id is in place and the former
    // player's update time is cleared by then.
    if (gameDB) {
        gameDB->SaveSyncInfo(PlayerIdKey, playerId);
        gameDB->SaveSyncInfo(LastStateUpdateKey, "");
    }
    if (modelSyncService)
        modelSyncService->SwitchUserAndRestartFlow(playerId);
    else
        Log().LogError(Tag, "SwitchUser - no model sync service; the sync does not restart");
}

// Passes an empty callback, so nothing in this class reacts to the answer.
void SocialSync::RefreshRelationships() { Start(Send(RequestType::RefreshRelationships, {}, {}, {})); }

void SocialSync::RefreshRelationsScores(const std::string& levelConfigId)
{
    if (!Data::ParseInt32(levelConfigId))
        Log().LogError(Tag, "SocialSync.RefreshRelationsScores - cannot get score for a non-numeric level config id. "
                            "levelConfigId=" +
                                levelConfigId);
    // The time is kept per level. A level never asked for reads "0", the year 1601, and is
    // therefore due.
    const DateTime last = FromFileTime(Engine::StoredSettings::GetString(ScoreTimeKeyPrefix + levelConfigId, "0"));
    const bool hasScores = relationshipScoreStateModel && relationshipScoreStateModel->GetScores(levelConfigId);
    if (!hasScores)
        Log().Log(Tag, "SocialSync.RefreshRelationsScores - No scores found for level");
    const float hours = generalParameterConfigModel
                            ? generalParameterConfigModel->GetFloat("RelationsScoreRequestInterval", 1.0f)
                            : 1.0f;
    const DateTime now(DateTime::UtcNow().Ticks(), DateTime::Kind::Utc);
    // The interval is in hours and may be a fraction: 0.5 gives 1800 seconds, so after an answer
    // at 12:00 a call at 12:29 is not due, and one at 12:31 is.
    bool due = now > last + TimeSpan::FromSeconds(static_cast<double>(hours) * 3600.0);
    if (due)
        Log().Log(Tag, "SocialSync.RefreshRelationsScores - Relations score request interval time passed");
    else
        due = !hasScores;
    // With the cooldown disabled the request goes out whatever was worked out for due.
    if (!MirlSettingsData::Instance().SocialScoreRefreshCoolDownEnabled()) {
        Log().Log(Tag, "SocialSync.RefreshRelationsScores - Cooldown is disabled");
    } else if (!due) {
        Log().Log(Tag, "SocialSync.RefreshRelationsScores - Skipping scores refresh...");
        return;
    }
    Log().Log(Tag, "SocialSync.RefreshRelationsScores - Attempting to refresh friends scores");
    m_scoreRequestLevel = levelConfigId;
    std::weak_ptr<bool> alive = m_alive;
    // The level id is captured by copy, because the parameter refers to the caller's string, which
    // may be gone when the answer arrives.
    auto callback = [this, alive, levelConfigId](RequestResult result, std::string response) {
        if (!alive.expired())
            HandleGetRelationshipsScoresResponse(result, std::move(response), levelConfigId);
    };
    Start(Send(RequestType::GetRelationshipsScores, std::move(callback), levelConfigId, {}));
}

void SocialSync::HandleGetRelationshipsScoresResponse(RequestResult result, std::string response,
                                                      const std::string& levelConfigId)
{
    // A failed answer starts a new interval too.
    Engine::StoredSettings::SetString(ScoreTimeKeyPrefix + levelConfigId, std::to_string(NowAsFileTime()));
    Engine::StoredSettings::Save();
    if (result != RequestResult::Ok) {
        Log().Log(Tag, "error getting relationships scores");
        return;
    }
    Log().Log(Tag, "HandleGetRelationshipsScoresResponse (result=" + Server::RequestResultName(result) +
                       ")\nresponse=" + StringExtensions::SSubstring(response, 200));
    std::optional<Platform::Json::Value> answer = Platform::Json::Parse(response);
    if (!answer || !answer->is_array()) {
        Log().LogWarning(Tag, "relationships scores response bad format A");
        return;
    }
    // An empty list is a valid answer: nothing is saved or announced, but the new interval has
    // already begun.
    if (answer->empty())
        return;
    const std::string table = relationshipScoreStateModel ? relationshipScoreStateModel->GetTableName()
                                                          : RelationshipScoreStateData::TABLE_NAME;
    // A set, so an id that occurs twice in the answer is saved twice but announced once.
    std::set<std::string> ids;
    for (const Platform::Json::Value& element : *answer) {
        // A malformed element is skipped on its own, and the rest of the answer is still saved.
        if (!element.is_object() || !element.contains("id")) {
            Log().LogWarning(Tag, "relationships scores response bad format B: " +
                                      StringExtensions::SSubstring(element.dump(), 200));
            continue;
        }
        const std::string id = IdText(element["id"]);
        const std::string json = element.dump();
        Log().Log(Tag, "Saving sharedItem: table=" + table + " id=" + id +
                           " data=" + StringExtensions::SSubstring(json, 200));
        if (gameDB)
            gameDB->SaveSharedState(table, id, json);
        ids.insert(id);
    }
    // If no element was usable, no signal goes out.
    if (ids.empty())
        return;
    // The signals follow the loop, so listeners hear once per answer and find the rows already
    // saved: first the changed table, then the ids in it.
    if (syncSharedStateSignal)
        syncSharedStateSignal->Dispatch(Data::SyncNames{table});
    if (relationshipsScoresUpdateSignal)
        relationshipsScoresUpdateSignal->Dispatch(ids);
}

// ---- SocialServiceEvents ----

SocialServiceEvents::~SocialServiceEvents()
{
    // The subscribed handler captures this, so it has to be removed before the object goes. An
    // m_subscription below zero means there is none to remove.
    if (socialService && m_subscription >= 0)
        socialService->onAuthenticateEvent().Unsubscribe(m_subscription);
}

void SocialServiceEvents::Init()
{
    m_initialised = true;
    if (!socialService)
        return;
    // Checked before subscribing, so a player who is signed in already is reported at once and no
    // subscription is made.
    if (socialService->IsAuthenticated()) {
        OnAuthenticate(true);
        return;
    }
    m_subscription = socialService->onAuthenticateEvent().Subscribe([this](bool success) { OnAuthenticate(success); });
}

void SocialServiceEvents::OnAuthenticate(bool success)
{
    CoreLogger::LogDebug(Tag, "OnAuthenticate " + YesNo(success));
    // Unsubscribing on the first result is what limits the relay to one. The id is reset before
    // the dispatch, so the destructor does not unsubscribe again and listeners see IsSubscribed()
    // as false.
    if (socialService && m_subscription >= 0)
        socialService->onAuthenticateEvent().Unsubscribe(m_subscription);
    m_subscription = -1;
    if (socialServiceAuthenticateSignal)
        socialServiceAuthenticateSignal->Dispatch(success, socialService ? socialService->SocialId() : std::string());
}

} // namespace Vostrel
