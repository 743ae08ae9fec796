#pragma once

// The social and team services as a context binds them, one shared instance of each unless said:
// the social signals with their commands, the social link, the country and the teams. The game
// services and the social network providers are bound by the start chain from configuration.

#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/InjectionBinder.h"

namespace Vostrel::SocialBindings {

// The social and team signals, and each command on its signal: SocialServiceAuthenticateCommand,
// SocialNetworkAuthenticateCommand, SocialNetworkUserEmailReadyCommand,
// HandleRelationshipsUpdateCommand, ShowAchievementsCommand, ShowLeaderboardButtonCommand,
// OnRequestReceivedCommand, OnSocialNetworkInitCommand,
// HandleSocialServerVerificationCompleteCommand and SocialNetworkAppRequestResultCommand.
// SocialServiceEvents too.
void BindSocialService(Platform::Ioc::InjectionBinder& injection, Platform::Ioc::CommandBinder& commands);
// SocialSync under ISocialSync and the debug panel's player switch.
void BindSocialLink(Platform::Ioc::InjectionBinder& injection);
// RegionalService, and the team client (a new one for every injection), the team signals,
// TeamSyncService under ITeamSyncService and the team test suite's services.
void BindTeams(Platform::Ioc::InjectionBinder& injection);

} // namespace Vostrel::SocialBindings
