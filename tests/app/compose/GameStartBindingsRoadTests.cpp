// What the game context resolves and the game start module binds and keeps on the start-up road:
// the game's gallery save, the achievement record, the one inventory model, the story dialog
// service and the make-up catalogue; a watched rewarded video counted by the cover page; the data
// step's upper part; and the first run's first-mission fix-up.

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/kernel/LifeCycleSignals.h"
#include "game/model/dating/DateGameZelSynchronize.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/salons/GameMakeupData.h"
#include "game/shell/GameCenterRecordModel.h"
#include "game/shell/GameCoverSceneManage.h"
#include "game/shell/GameStartModule.h"
#include "game/shell/WeppStoryDialogManager.h"
#include "publishing/sdk/OptionalServices.h"
#include "publishing/sdk/PublishingSignals.h"
#include "studio/core/SaveImageCommand.h"
#include "studio/core/WeppGestureSignals.h"
#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppNotificationSignals.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/GameRoadTest.h"
#include "tests/game/shell/CurrentMission.h"

#include <gmock/gmock.h>

#include <optional>

using namespace Game;
using Quorvane::WeppRoot;

namespace {

class GameStartBindingsRoadTest : public Testing::GameRoadTest {};

TEST_F(GameStartBindingsRoadTest, TheModuleBindsTheGameSaveTheRecordsTheInventoryAndKeepsItsServices)
{
    StartGame();
    auto* module = Engine::FindObjectOfType<GameStartModule>();
    ASSERT_NE(module, nullptr);

    WeppStoryDialogManager* dialogs = WeppStoryDialogManager::instance();
    ASSERT_NE(dialogs, nullptr);
    EXPECT_EQ(dialogs->GetTransform().Parent(), &module->GetTransform());
    EXPECT_EQ(WeppRoot::GetInstance<WeppStoryDialogManager>().get(), dialogs);
    // Registered in the game context: the mask hidden, the button clicks heard.
    EXPECT_FALSE(dialogs->isUseMask());
    EXPECT_NE(dialogs->mButtonClickSignal, nullptr);

    EXPECT_NE(WeppRoot::GetInstance<GameCenterRecordModel>(), nullptr);
    // One make-up catalogue serves the studio's make-up control and the salons.
    auto makeup = WeppRoot::GetInstance<Quorvane::IWeppMakeupData>();
    EXPECT_NE(dynamic_cast<GameMakeupData*>(makeup.get()), nullptr);
    EXPECT_EQ(makeup, WeppRoot::GetInstance<Quorvane::IWeppMakeupData>());
    // The game's name for the inventory reaches the framework's one model.
    auto inventory = WeppRoot::GetInstance<LocalInventoryStateModel>();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory.get(), MainBinder().GetInstance<Vostrel::InventoryStateModel>().get());

    // The game's save signal runs the gallery save: here an unanswered permission ends it after
    // its bounded wait, with the file deleted and the failure reported.
    const std::string shot = (DataDir() / "shot_7.png").string();
    ASSERT_TRUE(Engine::Files::WriteAllText(shot, "png"));
    auto save = WeppRoot::GetInstance<Quorvane::SaveImageSignalModified>();
    ASSERT_NE(save, nullptr);
    std::optional<bool> result;
    save->Dispatch(shot, [&result](bool ok) { result = ok; });
    for (int i = 0; i < 12 * 60 && !result; ++i)
        Step();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(Engine::Files::Exists(shot));
}

TEST_F(GameStartBindingsRoadTest, TheGameContextResolvesItsLifeCycleSignalsServicesAndStudioSignals)
{
    StartGame();
    Vostrel::BaseContext* game = WeppRoot::Context();
    ASSERT_NE(game, nullptr);
    auto& binder = game->GetInjectionBinder();
    // Shared with the root context, one instance each.
    EXPECT_EQ(binder.GetInstance<Vostrel::StartSignal>().get(), MainBinder().GetInstance<Vostrel::StartSignal>().get());
    EXPECT_EQ(binder.GetInstance<Vostrel::OnDestroySignal>().get(),
              MainBinder().GetInstance<Vostrel::OnDestroySignal>().get());
    EXPECT_EQ(binder.GetInstance<Vostrel::FirstSceneLoadedSignal>().get(),
              MainBinder().GetInstance<Vostrel::FirstSceneLoadedSignal>().get());
    EXPECT_NE(binder.GetInstance<Vostrel::ISocialService>(), nullptr);
    // The game's analytics go to the SDK's service, not the null provider of the root context.
    EXPECT_NE(dynamic_cast<Vostrel::Publishing::AnalyticsService*>(
                  binder.GetInstance<Vostrel::Publishing::IAnalyticsService>().get()),
              nullptr);
    EXPECT_NE(dynamic_cast<Vostrel::Publishing::NullAnalyticsProvider*>(
                  MainBinder().GetInstance<Vostrel::Publishing::IAnalyticsService>().get()),
              nullptr);
    // The game's own rate-us rules, not the null provider the root context falls back on.
    EXPECT_NE(dynamic_cast<Vostrel::Publishing::RateUsService*>(
                  binder.GetInstance<Vostrel::Publishing::IRateUsService>().get()),
              nullptr);
    EXPECT_NE(binder.GetInstance<Vostrel::Publishing::VoveSessionStartSignal>(), nullptr);
    EXPECT_NE(binder.GetInstance<Quorvane::UpdateRvStatusSignal>(), nullptr);
    EXPECT_NE(binder.GetInstance<Quorvane::TapGestureSignal>(), nullptr);
    EXPECT_NE(binder.GetInstance<Quorvane::TwistGestureSignal>(), nullptr);
    EXPECT_NE(binder.GetInstance<Quorvane::UpEventSignal>(), nullptr);
    EXPECT_NE(binder.GetInstance<Quorvane::RequestGeneralLocalNotificationSignal>(), nullptr);
    EXPECT_NE(binder.GetInstance<Quorvane::WeppGlobalRecordModel>(), nullptr);
    EXPECT_TRUE(Log().Messages(Engine::LogType::Error).empty()) << Log().Messages(Engine::LogType::Error).front();
}

TEST_F(GameStartBindingsRoadTest, TheDataStepLoadsTheShippedDatingLevelTable)
{
    StartGame();
    const std::vector<DateGameSceneLevel>* levels = DateGameZelSynchronize::Instance().DB();
    ASSERT_NE(levels, nullptr);
    EXPECT_FALSE(levels->empty());
    EXPECT_TRUE(DateGameZelSynchronize::Instance().GetDateGameSceneLevelByDifficult(1).has_value());
}

TEST_F(GameStartBindingsRoadTest, AWatchedRewardedVideoCountsTheCupidWatcherOnlyOnSuccess)
{
    StartGame();
    auto rewarded = MainBinder().GetInstance<Vostrel::Publishing::RewardedAdResultSignal>();
    ASSERT_NE(rewarded, nullptr);
    rewarded->Dispatch(false, Vostrel::GameElementData{});
    EXPECT_EQ(Engine::StoredSettings::GetInt("CupidWatcher"), 0);
    rewarded->Dispatch(true, Vostrel::GameElementData{});
    EXPECT_EQ(Engine::StoredSettings::GetInt("CupidWatcher"), 1);
}

TEST_F(GameStartBindingsRoadTest, TheFirstRunDisposesOfTheFirstMissionWhileItsDressUpTaskIsOpen)
{
    // A current mission whose dress-up task is open.
    Testing::CurrentMission missions;
    missions.Put({Testing::OpenTask(WeppSceneID::DressUp)});
    StartGame();
    EXPECT_FALSE(MissionController::GetInstance().HasCurMission()) << "disposed of";

    WeppRoot::GetInstance<GameRecordStateModel>()->SetIsFirstTaskComplete(true);
    Restart();
    ResetStatics();
    missions.Put({Testing::OpenTask(WeppSceneID::DressUp)});
    StartGame();
    EXPECT_TRUE(MissionController::GetInstance().HasCurMission()) << "kept once the first task was done";
}

} // namespace
