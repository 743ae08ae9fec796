/*
 * Fills the binders a context passes in, so that social signals, commands and services can find
 * each other by type. Signals are bound as shared instances because a sender and its listeners
 * must hold the same object to meet. Services are bound behind their interfaces, with several
 * interfaces on one binding where they must lead to one object. These functions only declare
 * bindings; they dispatch no signal and run no command.
 */
#include "online/social/SocialBindings.h"

#include "online/social/RegionalService.h"
#include "online/social/SocialCommands.h"
#include "online/social/SocialSync.h"
#include "online/social/TeamDebugServices.h"
#include "online/social/TeamSync.h"

namespace Vostrel::SocialBindings {

using Platform::Ioc::CommandBinder;
using Platform::Ioc::InjectionBinder;

namespace {

// The fold runs one complete binding statement for each type, left to right: Singletons<A,
// B>(binder) binds A, then B.
template <class... T> void Singletons(InjectionBinder& binder) { (binder.Bind<T>().ToSingleton().CrossContext(), ...); }

} // namespace

void BindSocialService(InjectionBinder& injection, CommandBinder& commands)
{
    Singletons<SocialServiceEvents, SocialServiceAuthenticateSignal, SocialNetworkInitSignal,
               SocialNetworkLoginCompletedSignal, SocialNetworkPhotoSignal, SocialNetworkAppRequestSignal,
               SocialNetworkUserNameReadySignal, SocialNetworkUserEmailReadySignal,
               SocialNetworkServerVerificationCompleteSignal, SocialSyncStartedSignal, SocialSyncCompletedSignal,
               RelationshipsScoresUpdateSignal, ReportSocialProgressSignal, RequestShowAchievementsSignal,
               RequestShowLeaderboardSignal>(injection);
    // A signal's values reach its command through the fields the command declares for injection:
    // here the bool and the string arrive as isAuthenticated and socialId. Change a signal's value
    // types and its command's fields together.
    commands.Bind<SocialServiceAuthenticateSignal>().To<SocialServiceAuthenticateCommand>();
    commands.Bind<SocialNetworkLoginCompletedSignal>().To<SocialNetworkAuthenticateCommand>();
    commands.Bind<SocialNetworkUserEmailReadySignal>().To<SocialNetworkUserEmailReadyCommand>();
    // This signal and RequestReceivedSignal get a command here but are not in the singleton list
    // above; they belong with the models that dispatch them.
    commands.Bind<RelationshipsUpdateSignal>().To<HandleRelationshipsUpdateCommand>();
    commands.Bind<RequestShowAchievementsSignal>().To<ShowAchievementsCommand>();
    commands.Bind<RequestShowLeaderboardSignal>().To<ShowLeaderboardButtonCommand>();
    commands.Bind<RequestReceivedSignal>().To<OnRequestReceivedCommand>();
    commands.Bind<SocialNetworkInitSignal>().To<OnSocialNetworkInitCommand>();
    commands.Bind<SocialNetworkServerVerificationCompleteSignal>().To<HandleSocialServerVerificationCompleteCommand>();
    commands.Bind<SocialNetworkAppRequestSignal>().To<SocialNetworkAppRequestResultCommand>();
}

void BindSocialLink(InjectionBinder& injection)
{
    // One binding with three keys gives all of them the same SocialSync, so a change made through
    // the debug interface acts on the link the game uses.
    injection.Bind<ISocialSync, SocialSync, IDebugSocialSync>().To<SocialSync>().ToSingleton().CrossContext();
}

void BindTeams(InjectionBinder& injection)
{
    // Sharing the instance also shares its cached country code between all users of the service.
    injection.Bind<RegionalService>().ToSingleton().CrossContext();
    // Each user of the team client gets its own, so requests on different clients never share
    // the address being built or the last result.
    injection.Bind<TeamSyncConnectionHandler>().CrossContext();
    Singletons<TeamScoreUpdatedSignal, RankChangedSignal>(injection);
    injection.Bind<ITeamSyncService, TeamSyncService>().To<TeamSyncService>().ToSingleton().CrossContext();
    // Bound under the interface alone, so users ask for IDebugTeamServices and not the concrete
    // class.
    injection.Bind<IDebugTeamServices>().To<TeamDebugServices>().ToSingleton().CrossContext();
}

} // namespace Vostrel::SocialBindings
