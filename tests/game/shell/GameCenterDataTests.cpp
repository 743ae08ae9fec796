// The achievement counters kept in the stored settings: each call raises its count by one, stores
// it over a restart and reports it to the platform's game services.

#include "engine/settings/StoredSettings.h"
#include "game/shell/GameCenterRecordModel.h"
#include "tests/publishing/sdk/SdkTest.h"

#include <gmock/gmock.h>

using Platform::Native::VoveSdk;
using ::testing::ElementsAre;

namespace {

class GameCenterDataTest : public Testing::SdkTest {};

TEST_F(GameCenterDataTest, EachCounterCountsFromItsStartAndReportsTheNewCount)
{
    Game::GameCenterData& data = Game::GameCenterData::Instance();
    struct Case {
        const char* name;
        int (Game::GameCenterData::*count)();
        int first;
    };
    const Case cases[] = {{"SuperCupid", &Game::GameCenterData::SuperCupid, 1},
                          {"DatingDynamo", &Game::GameCenterData::DatingDynamo, 1},
                          {"CalmCupid", &Game::GameCenterData::CalmCupid, 1},
                          {"StylishCupid", &Game::GameCenterData::StylishCupid, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((data.*c.count)(), c.first);
        Restart();
        EXPECT_EQ((data.*c.count)(), c.first + 1) << "kept in the stored settings";
        EXPECT_EQ(Engine::StoredSettings::GetInt(c.name), c.first + 1);
    }
    std::vector<std::string> reports;
    for (const auto& call : VoveSdk::Calls())
        if (call.method == "reportProgress")
            reports.push_back(call.args.at(0) + " " + call.args.at(1));
    EXPECT_THAT(reports, ElementsAre("SuperCupid 1.000000", "SuperCupid 2.000000", "DatingDynamo 1.000000",
                                     "DatingDynamo 2.000000", "CalmCupid 1.000000", "CalmCupid 2.000000",
                                     "StylishCupid 2.000000", "StylishCupid 3.000000"));
}

} // namespace
