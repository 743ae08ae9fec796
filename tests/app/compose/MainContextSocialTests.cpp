// The root context's social and team bindings after a real start-up: one social link that is
// also the debug panel's player switch, one team service with three clients of its own, a new
// team client for each injection, the country named by the built-in table, the team test suite
// answered by the team services, friends' pictures through the game's picture cache, and the
// social commands on their signals.

#include "app/compose/SocialImageCache.h"
#include "framework/scenes/DebugPanel.h"
#include "online/social/RegionalService.h"
#include "online/social/SocialCommands.h"
#include "online/social/SocialSync.h"
#include "online/social/TeamDebugServices.h"
#include "online/social/TeamSync.h"
#include "online/views/SocialButtonViews.h"
#include "publishing/sdk/MultiplayerSignals.h"
#include "tests/app/compose/RoadTest.h"

using namespace Vostrel;

namespace {

class MainContextSocialTest : public Testing::RoadTest {};

TEST_F(MainContextSocialTest, TheSocialAndTeamServicesAreBoundOnceAndTheTeamClientPerInjection)
{
    ASSERT_TRUE(RunStartUp());
    auto& binder = MainBinder();
    Log().Clear();

    auto link = binder.GetInstance<SocialSync>();
    ASSERT_TRUE(link);
    EXPECT_EQ(std::static_pointer_cast<ISocialSync>(link), binder.GetInstance<ISocialSync>());
    EXPECT_EQ(std::static_pointer_cast<IDebugSocialSync>(link), binder.GetInstance<IDebugSocialSync>());
    EXPECT_EQ(link->modelSyncService, binder.GetInstance<ModelSyncService>());
    EXPECT_TRUE(binder.GetInstance<SocialServiceEvents>()->IsInitialised());

    auto first = binder.GetInstance<TeamSyncConnectionHandler>();
    auto second = binder.GetInstance<TeamSyncConnectionHandler>();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->teamStateModel, binder.GetInstance<TeamStateModel>());
    EXPECT_EQ(first->RequestHeaders().size(), 4u) << "initialised after injection";

    auto teams = binder.GetInstance<TeamSyncService>();
    ASSERT_TRUE(teams);
    EXPECT_EQ(std::static_pointer_cast<ITeamSyncService>(teams), binder.GetInstance<ITeamSyncService>());
    EXPECT_NE(teams->connectionHandler, teams->notificationConnectionHandler);
    EXPECT_NE(teams->connectionHandler, teams->topTeamsConnectionHandler);
    EXPECT_NE(teams->notificationConnectionHandler, teams->topTeamsConnectionHandler);
    EXPECT_EQ(teams->regionalService, binder.GetInstance<RegionalService>());
    EXPECT_EQ(teams->ResetTime(), "00:00:00");

    auto countries = binder.GetInstance<ICountryTable>();
    ASSERT_TRUE(countries);
    EXPECT_EQ(countries->NameOf("FR"), "France");
    EXPECT_EQ(countries->NameOf("ZZ"), std::nullopt);
    EXPECT_TRUE(std::dynamic_pointer_cast<TeamDebugServices>(binder.GetInstance<IDebugTeamServices>()));

    // Friends' pictures go to the game's one picture cache.
    auto pictures = std::dynamic_pointer_cast<SocialImageCache>(binder.GetInstance<ISocialImageCache>());
    ASSERT_TRUE(pictures);
    EXPECT_EQ(pictures->remoteImageService, binder.GetInstance<RemoteImageService>());
    EXPECT_EQ(pictures, std::dynamic_pointer_cast<SocialImageCache>(binder.GetInstance<ISocialImageCache>()));

    // The shipped configuration names a placeholder server: the country is refused, not hung.
    auto name = binder.GetInstance<RegionalService>()->GetCountryName(true);
    Step(600);
    EXPECT_TRUE(name.IsRejected());

    // The multiplayer buttons' requests are bound, so the buttons can be placed.
    EXPECT_EQ(binder.GetInstance<Views::RequestMultiplayerMatchSignal>(),
              binder.GetInstance<Views::RequestMultiplayerMatchSignal>());
    EXPECT_TRUE(binder.GetInstance<Publishing::RequestMultiplayerQuickMatchSignal>());
    EXPECT_TRUE(binder.GetInstance<Publishing::RequestMultiplayerInviteSignal>());
    EXPECT_TRUE(binder.GetInstance<Publishing::RequestMultiplayerWaitingRoomSignal>());

    // The signals are shared and their commands run without errors.
    EXPECT_EQ(binder.GetInstance<RequestShowAchievementsSignal>(), binder.GetInstance<RequestShowAchievementsSignal>());
    Log().Clear();
    binder.GetInstance<RequestShowAchievementsSignal>()->Dispatch();
    binder.GetInstance<SocialNetworkLoginCompletedSignal>()->Dispatch(false, "");
    binder.GetInstance<SocialServiceAuthenticateSignal>()->Dispatch(false, "");
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 0u);
    for (const std::string& line : Log().Messages(Engine::LogType::Error))
        ADD_FAILURE() << line;
}

} // namespace
