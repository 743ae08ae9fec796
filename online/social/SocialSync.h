#pragma once

// The link of the player's record on the game server to a social network account, and the
// friends' data. A sign-in's user id is sent to the server once the model sync is connected; the
// server answers with the player id that owns the account, and the game either keeps its player
// or switches to that one and restarts the sync. Relationships are rebuilt on request, and the
// friends' scores of a level are fetched at most once per configured interval.
//
// SocialServiceEvents turns the first game-services sign-in result into a signal.

#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/IGameDB.h"
#include "framework/data/SocialStateModel.h"
#include "framework/data/SyncSignals.h"
#include "framework/kernel/Logger.h"
#include "framework/kernel/RoutineRunner.h"
#include "framework/scenes/DebugPanel.h"
#include "online/social/SocialNetworkService.h"
#include "online/social/SocialSignals.h"
#include "online/sync/ConnectionHandler.h"
#include "online/sync/ModelSyncService.h"
#include "platform/ioc/InjectionBinder.h"

#include <array>
#include <memory>
#include <string>

namespace Vostrel {

using Server::SocialConnectData;

class ISocialSync {
public:
    virtual ~ISocialSync() = default;
    virtual void ConnectToNetwork(SocialConnectData data) = 0;
    virtual void RefreshRelationships() = 0;
    virtual void RefreshRelationsScores(const std::string& levelConfigId) = 0;
};

class SocialSync : public ISocialSync, public IDebugSocialSync {
public:
    static constexpr const char* Tag = "SocialSync";
    static constexpr const char* PlayerIdKey = "playerId";
    static constexpr const char* SocialStateName = "socialState";
    static constexpr const char* LastStateUpdateKey = "lastStateUpdate";
    // Stored settings: the time of the last score answer of a level, as a Windows file time.
    static constexpr const char* ScoreTimeKeyPrefix = "rslt_";
    static constexpr const char* NoOverride = "0";

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(socialStateModel)(gameDB)(modelSyncService)(relationshipScoreStateModel)(generalParameterConfigModel)(logger)(routineRunner)(verificationCompleteSignal)(socialSyncStartedSignal)(socialSyncCompletedSignal)(syncStatesSignal)(syncSharedStateSignal)(relationshipsScoresUpdateSignal);
    }
    void PostConstruct() { Init(); }
    // Makes the own handler and reads the user id overrides of the "connection" configuration
    // ("fakeSFacebookId", "fakeGameCenterId", "fakePlayServicesId"), which count only in
    // development builds.
    void Init();
    // The same with the handler's settings given instead of read.
    void Init(Server::ConnectionSettings settings);

    // Starts a link; returns at once. An empty user id links nothing.
    void ConnectToNetwork(SocialConnectData data) override;
    // The answer of a link request for `data`.
    void HandleConnectToNetworkResponse(Server::RequestResult result, std::string response,
                                        const SocialConnectData& data);
    // Makes that player id the current one and restarts the sync; "0" starts a new game.
    void SwitchUser(const std::string& playerId) override;
    void RefreshRelationships() override;
    void RefreshRelationsScores(const std::string& levelConfigId) override;
    // The answer of a score request for the level.
    void HandleGetRelationshipsScoresResponse(Server::RequestResult result, std::string response,
                                              const std::string& levelConfigId);

    // The override of the network's user id; "0" when none.
    const std::string& Override(::SocialNetwork network) const;
    // The level of the newest score request; empty before the first.
    const std::string& ScoreRequestLevel() const { return m_scoreRequestLevel; }
    Server::ConnectionHandler* Connection() const { return m_connection.get(); }

    std::shared_ptr<SocialStateModel> socialStateModel;
    std::shared_ptr<Data::IGameDB> gameDB;
    std::shared_ptr<ModelSyncService> modelSyncService;
    std::shared_ptr<RelationshipScoreStateModel> relationshipScoreStateModel;
    std::shared_ptr<GeneralParameterConfigModel> generalParameterConfigModel;
    std::shared_ptr<ILogger> logger;
    std::shared_ptr<IRoutineRunner> routineRunner;
    std::shared_ptr<SocialNetworkServerVerificationCompleteSignal> verificationCompleteSignal;
    std::shared_ptr<SocialSyncStartedSignal> socialSyncStartedSignal;
    std::shared_ptr<SocialSyncCompletedSignal> socialSyncCompletedSignal;
    std::shared_ptr<Data::SyncStatesSignal> syncStatesSignal;
    std::shared_ptr<Data::SyncSharedStateSignal> syncSharedStateSignal;
    std::shared_ptr<RelationshipsScoresUpdateSignal> relationshipsScoresUpdateSignal;

private:
    Engine::Routine ConnectToNetworkCoro(SocialConnectData data);
    Engine::Routine Send(Server::RequestType type, Server::ConnectionHandler::Callback callback, std::string data,
                         SocialConnectData social);
    void Start(Engine::Routine routine);
    void ReadOverrides();
    ILogger& Log() const;

    std::shared_ptr<Server::ConnectionHandler> m_connection;
    // Facebook, Game Center, Play Games services.
    std::array<std::string, 3> m_overrides{NoOverride, NoOverride, NoOverride};
    std::string m_scoreRequestLevel;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Relays the first game-services sign-in result after its creation as a signal.
class SocialServiceEvents {
public:
    static constexpr const char* Tag = "SocialServiceEvents";

    SocialServiceEvents() = default;
    ~SocialServiceEvents();
    SocialServiceEvents(const SocialServiceEvents&) = delete;
    SocialServiceEvents& operator=(const SocialServiceEvents&) = delete;

    void DeclareInjections(Platform::Ioc::Injections& in) { in(socialService)(socialServiceAuthenticateSignal); }
    // Already signed in: the signal goes out at once; else it waits for the sign-in's result.
    void PostConstruct() { Init(); }
    void Init();
    void OnAuthenticate(bool success);
    bool IsInitialised() const { return m_initialised; }
    bool IsSubscribed() const { return m_subscription >= 0; }

    std::shared_ptr<ISocialService> socialService;
    std::shared_ptr<SocialServiceAuthenticateSignal> socialServiceAuthenticateSignal;

private:
    bool m_initialised = false;
    int m_subscription = -1;
};

} // namespace Vostrel
