#pragma once

// The social services' signals: sign-ins to the game services and the social network, the
// network's answers, the social link's progress and the buttons of the game services' screens.
// The signals the models dispatch (relationships, requests, the profile image, the team state)
// sit beside their models; the team score and rank signals beside the team service.

#include "framework/data/SharedRecords.h"
#include "platform/ioc/Signal.h"

#include <memory>
#include <set>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Vostrel {

// The result of a game-services sign-in and the player's id there.
class SocialServiceAuthenticateSignal : public Platform::Ioc::Signal<bool, std::string> {};
class SocialNetworkInitSignal : public Platform::Ioc::Signal<> {};
// Whether the social network login succeeded, and its message.
class SocialNetworkLoginCompletedSignal : public Platform::Ioc::Signal<bool, std::string> {};
// A requested picture of a user id.
class SocialNetworkPhotoSignal : public Platform::Ioc::Signal<std::string, std::shared_ptr<Engine::Texture2D>> {};
// Whether an app request went out, and the network's answer.
class SocialNetworkAppRequestSignal : public Platform::Ioc::Signal<bool, std::string> {};
class SocialNetworkUserNameReadySignal : public Platform::Ioc::Signal<std::string> {};
class SocialNetworkUserEmailReadySignal : public Platform::Ioc::Signal<std::string> {};
// The game server has the network's account linked to the player.
class SocialNetworkServerVerificationCompleteSignal : public Platform::Ioc::Signal<::SocialNetwork> {};
class SocialSyncStartedSignal : public Platform::Ioc::Signal<> {};
class SocialSyncCompletedSignal : public Platform::Ioc::Signal<> {};
// The ids of the friends' score rows just stored.
class RelationshipsScoresUpdateSignal : public Platform::Ioc::Signal<std::set<std::string>> {};
class ReportSocialProgressSignal : public Platform::Ioc::Signal<> {};
class RequestShowAchievementsSignal : public Platform::Ioc::Signal<> {};
class RequestShowLeaderboardSignal : public Platform::Ioc::Signal<> {};

} // namespace Vostrel
