// The game's start module on the start-up road: the game record it binds saves into the shipped
// database's row, and the asset module it adds is in the main controller's container.

#include "framework/data/IGameDB.h"
#include "game/model/record/GameRecordStateModel.h"
#include "studio/characters/WeppAssetModule.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/RoadTest.h"

#include <gmock/gmock.h>

namespace {

class GameStartModuleTest : public Testing::RoadTest {};

TEST_F(GameStartModuleTest, TheBoundGameRecordSavesIntoItsRow)
{
    ASSERT_TRUE(RunStartUp());
    for (int i = 0; i < 30 && !Quorvane::WeppMainController::Instance(); ++i)
        Step();
    auto* controller = Quorvane::WeppMainController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller->GetModule<Quorvane::WeppAssetModule>(), nullptr);

    auto record = Quorvane::WeppRoot::GetInstance<Game::GameRecordStateModel>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->CupidLevel(), 1);
    record->SetCupidLevel(2);
    auto db = MainBinder().GetInstance<Vostrel::Data::IGameDB>();
    ASSERT_NE(db, nullptr);
    EXPECT_THAT(db->LoadStateText("GameRecordState").value_or(""), ::testing::HasSubstr(R"("m_cupidLevel":2)"));
    EXPECT_TRUE(Log().Messages(Engine::LogType::Error).empty()) << Log().Messages(Engine::LogType::Error).front();
}

} // namespace
