#pragma once

// The commands bound to the social signals: a sign-in to the game services or the social network
// hands the account to the social link, the network's e-mail goes to the social state, friends'
// pictures are fetched into the picture cache, the game services' screens open, the highest level
// reached goes to the sync, and the match score goes to the player's team.

#include "framework/data/MatchStateModel.h"
#include "framework/data/ModelServices.h"
#include "framework/data/RequestStateModel.h"
#include "framework/data/SocialStateModel.h"
#include "framework/kernel/GameCommand.h"
#include "online/social/SocialNetworkService.h"
#include "online/social/SocialSignals.h"
#include "online/social/SocialSync.h"
#include "online/social/TeamSync.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/InjectionBinder.h"

#include <memory>
#include <string>

namespace Vostrel {

// Fetches a picture into the picture cache; the root context binds the remote image service.
class ISocialImageCache {
public:
    virtual ~ISocialImageCache() = default;
    virtual void CacheImage(const std::string& url) = 0;
};

// A signed-in game-services account goes to the social link (Play Games on Android, Game Center
// elsewhere); a failed sign-in does nothing.
class SocialServiceAuthenticateCommand : public Platform::Ioc::Command {
public:
    static constexpr const char* Tag = "SocialServiceAuthenticateCommand";
    void DeclareInjections(Platform::Ioc::Injections& in) { in(isAuthenticated)(socialId)(socialService)(socialSync); }
    void Execute() override;

    bool isAuthenticated = false;
    std::string socialId;
    std::shared_ptr<ISocialService> socialService;
    std::shared_ptr<ISocialSync> socialSync;
};

// The social network login ended: the wait for it is over, and a logged-in account goes to the
// social link as a link the player started.
class SocialNetworkAuthenticateCommand : public Platform::Ioc::Command {
public:
    static constexpr const char* Module = "SocialServices";
    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(isLoggedIn)(message)(socialNetworkService)(socialStateModel)(socialSync);
    }
    void Execute() override;

    bool isLoggedIn = false;
    std::string message;
    // Bound under the models' interface; the account's other details come from the whole one.
    std::shared_ptr<Data::ISocialNetworkService> socialNetworkService;
    std::shared_ptr<SocialStateModel> socialStateModel;
    std::shared_ptr<ISocialSync> socialSync;
};

class SocialNetworkUserEmailReadyCommand : public Platform::Ioc::Command {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(email)(socialStateModel); }
    void Execute() override;

    std::string email;
    std::shared_ptr<SocialStateModel> socialStateModel;
};

// Every friend's picture into the picture cache.
class HandleRelationshipsUpdateCommand : public Platform::Ioc::Command {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(relationshipStateModel)(imageCache)(logger); }
    void Execute() override;

    std::shared_ptr<RelationshipStateModel> relationshipStateModel;
    std::shared_ptr<ISocialImageCache> imageCache;
    std::shared_ptr<ILogger> logger;
};

class ShowAchievementsCommand : public Platform::Ioc::Command {
public:
    static constexpr const char* Tag = "AchievementsButtonCommand";
    void DeclareInjections(Platform::Ioc::Injections& in) { in(socialService); }
    void Execute() override;
    std::shared_ptr<ISocialService> socialService;
};

class ShowLeaderboardButtonCommand : public Platform::Ioc::Command {
public:
    static constexpr const char* Tag = "ShowLeaderboardCommand";
    void DeclareInjections(Platform::Ioc::Injections& in) { in(socialService); }
    void Execute() override;
    std::shared_ptr<ISocialService> socialService;
};

class OnRequestReceivedCommand : public GameCommand {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override
    {
        GameCommand::DeclareInjections(in);
        in(requests);
    }
    void Execute() override;
    std::vector<RequestStateData> requests;
};

// Bound so that the signals have a command; they do nothing of their own.
class OnSocialNetworkInitCommand : public Platform::Ioc::Command {
public:
    void Execute() override {}
};
class HandleSocialServerVerificationCompleteCommand : public Platform::Ioc::Command {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(network); }
    void Execute() override {}
    ::SocialNetwork network = ::SocialNetwork::NoNetwork;
};
class SocialNetworkAppRequestResultCommand : public Platform::Ioc::Command {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(actionSucceed)(result); }
    void Execute() override {}
    bool actionSucceed = false;
    std::string result;
};

// Hands a new highest level reached to the sync; bound to no signal, so the caller sets the level.
class ReportMaxProgressCommand : public Platform::Ioc::Command {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(syncService)(logger); }
    void Execute() override;

    int levelReached = 0;
    std::shared_ptr<Data::ISyncService> syncService;
    std::shared_ptr<ILogger> logger;
};

// Adds the local player's match score to the team's score; bound to no signal.
class RefreshTeamStateCommand : public GameCommand {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override
    {
        GameCommand::DeclareInjections(in);
        in(teamStateModel)(matchStateModel)(teamSyncService);
    }
    void Execute() override;

    std::shared_ptr<TeamStateModel> teamStateModel;
    std::shared_ptr<MatchStateModel> matchStateModel;
    std::shared_ptr<ITeamSyncService> teamSyncService;
};

} // namespace Vostrel
