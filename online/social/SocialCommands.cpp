/*
 * Holds the work done when a social signal fires: each command reads its injected fields, checks
 * the collaborators it needs and passes the result on to a service or model. A missing
 * collaborator makes a command skip that work instead of failing. The two sign-in commands both
 * end in ConnectToNetwork, with data built from the service rather than from the signal. Only the
 * team score command waits for an answer, and it does so through promise callbacks.
 */
#include "online/social/SocialCommands.h"

#include "engine/core/Application.h"
#include "framework/core/CoreLogger.h"

namespace Vostrel {

namespace {

std::string YesNo(bool value) { return value ? "True" : "False"; }

// Returns a reference for use within Execute; a callback that runs later needs a shared pointer,
// as in RefreshTeamStateCommand.
ILogger& Or(const std::shared_ptr<ILogger>& logger) { return logger ? *logger : *EngineLogger::Default(); }

} // namespace

void SocialServiceAuthenticateCommand::Execute()
{
    CoreLogger::LogDebug(Tag, "Execute IsAuthenticated:" + YesNo(isAuthenticated) + " SocialId:" + socialId);
    // The decision rests on the service's present state; the injected isAuthenticated and socialId
    // are only logged.
    if (!socialService || !socialService->IsAuthenticated() || !socialSync)
        return;
    SocialConnectData data;
    data.userId = socialService->SocialId();
    data.network = Engine::Application::Platform() == Engine::RuntimePlatform::Android ? ::SocialNetwork::PlayServices
                                                                                       : ::SocialNetwork::GameCenter;
    socialSync->ConnectToNetwork(std::move(data));
}

void SocialNetworkAuthenticateCommand::Execute()
{
    CoreLogger::LogDebug(Module, "Execute IsLoggedIn " + YesNo(isLoggedIn));
    // Done before the login test so that a failed login ends the wait too.
    if (socialStateModel)
        socialStateModel->SetWaitingForSocialLogin(false);
    if (!isLoggedIn || !socialNetworkService || !socialSync)
        return;
    SocialConnectData data;
    data.network = ::SocialNetwork::Facebook;
    data.userId = socialNetworkService->UserId();
    // The injected type offers only part of the account. If the object does not implement the
    // wider interface, the cast gives null and the link goes ahead with just the network, the user
    // id and the player-started flag.
    if (auto network = std::dynamic_pointer_cast<ISocialNetworkService>(socialNetworkService)) {
        data.email = network->Email();
        data.photoUrl = network->PhotoUrl();
        data.userName = network->UserName();
        data.userToken = network->UserToken();
    }
    data.initiatedByUser = true;
    socialSync->ConnectToNetwork(std::move(data));
}

void SocialNetworkUserEmailReadyCommand::Execute()
{
    if (socialStateModel)
        socialStateModel->SetEmail(email);
}

void HandleRelationshipsUpdateCommand::Execute()
{
    ILogger& log = Or(logger);
    log.Log("HandleRelationshipsUpdageCommand.Execute - Updating all images");
    if (!relationshipStateModel)
        return;
    for (const RelationshipStateData& relationship : relationshipStateModel->GetAllSharedState()) {
        const std::string url = relationshipStateModel->GetFriendImage(relationship.id);
        // A friend without a picture address is skipped, and the loop goes on to the next.
        if (url.empty())
            continue;
        log.Log("HandleRelationshipsUpdateCommand - Adding image to cache...");
        if (imageCache)
            imageCache->CacheImage(url);
    }
}

void ShowAchievementsCommand::Execute()
{
    CoreLogger::LogDebug(Tag, "Execute");
    if (socialService)
        socialService->ShowAchievements();
}

void ShowLeaderboardButtonCommand::Execute()
{
    CoreLogger::LogDebug(Tag, "Execute");
    if (socialService)
        socialService->ShowLeaderboard();
}

void OnRequestReceivedCommand::Execute() { Logger().Log(Tag(), "Execute"); }

void ReportMaxProgressCommand::Execute()
{
    Or(logger).Log("ReportMaxProgressCommand.Execute : reporting max progress for new level reached - " +
                   std::to_string(levelReached));
    if (syncService)
        syncService->ReportMaxProgress(levelReached);
}

void RefreshTeamStateCommand::Execute()
{
    Logger().Log(Tag(), "RefreshTeamScoreCommand.Execute");
    // The model is tested for null before PlayerHasATeam is called on it, so this order must be
    // kept.
    if (!teamStateModel || !teamStateModel->PlayerHasATeam() || !matchStateModel || !teamSyncService)
        return;
    const int score = matchStateModel->GetScore();
    // A score of 0 or less sends no request, while a score of 1 is sent.
    if (score <= 0)
        return;
    // The answer may come after this command is gone, so the callbacks own copies of the logger
    // and the tag.
    std::shared_ptr<ILogger> log = logger ? logger : std::static_pointer_cast<ILogger>(EngineLogger::Default());
    const std::string tag = Tag();
    teamSyncService->UpdateTeamScore(score)
        .Then([log, tag](int teamScore) {
            log->Log(tag, "Team state score updated successfully :" + std::to_string(teamScore));
        })
        .Catch([log, tag](const Platform::PromiseError&) { log->Log(tag, "Team state score update failed"); });
}

} // namespace Vostrel
