// Settings, rate-us memory, energy time, event state and the player's server id.

#include "framework/core/QvPlayerPrefs.h"
#include "framework/data/EnergyStateModel.h"
#include "framework/data/EventStateModel.h"
#include "framework/data/PlayerInfoService.h"
#include "framework/data/RateUsStateModel.h"
#include "framework/data/SettingsStateModel.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Engine::LogType;

namespace {

class PlayerStateTest : public Testing::EconomyTest {};

TEST_F(PlayerStateTest, SettingsStartOnAndEachToggleIsSaved)
{
    auto settings = Get<SettingsStateModel>();
    EXPECT_TRUE(settings->SoundOn() && settings->MusicOn() && settings->VibrationOn());
    // Asking for the flag creates its property in memory. The next check shows the row still as
    // "{}" with mark 0, so a read alone causes no upload.
    EXPECT_FALSE(settings->EligibleForPromotion());
    EXPECT_EQ(StoredState("settingsState"), "{}|0") << "reading the flag adds it, unsaved";

    EXPECT_TRUE(settings->ToggleMusic());
    EXPECT_FALSE(settings->MusicOn());
    EXPECT_TRUE(settings->ToggleMusic());
    EXPECT_TRUE(settings->SetPromotionEligibility(true));
    EXPECT_TRUE(settings->EligibleForPromotion());
    // Music is true again after two toggles. The first save writes out the defaults as well, and
    // the flag is kept as a property whose value is the text "true", not a JSON boolean.
    EXPECT_EQ(
        StoredState("settingsState"),
        R"({"sound":true,"music":true,"vibration":true,"language":"","properties":[{"id":"eligibleForPromotion","type":0,"value":"true"}]}|1)");
}

// A date-time is stored in one fixed form and reads back to the same instant.
TEST_F(PlayerStateTest, TheRateUsDateRoundTripsThroughItsRow)
{
    const DateTime shown(2024, 12, 31, 23, 59, 58);
    EXPECT_TRUE(Get<RateUsStateModel>()->SetLastDisplayed(shown));
    EXPECT_EQ(
        StoredState("rateUsState"),
        R"({"satisfactionPoints":0,"neverShow":false,"lastDisplayed":"12/31/2024 23:59:58","lastUpdateVersion":""}|1)");

    // A new GameDB after the restart makes the date come from the stored row, not from a model
    // that still holds it in memory.
    Restart();
    m_db = std::make_shared<Data::GameDB>();
    m_db->InitDB();
    RateUsStateData reloaded;
    ASSERT_TRUE(m_db->LoadState(reloaded));
    EXPECT_EQ(reloaded.lastDisplayed, shown);
    EXPECT_EQ(reloaded.Clone().lastDisplayed, shown);
}

TEST_F(PlayerStateTest, ANewEnergyRowHoldsTheZeroDate)
{
    auto energy = Get<EnergyStateModel>();
    EXPECT_EQ(energy->LastChargeTime(), "1/1/0001 12:00:00 AM");
    EXPECT_EQ(energy->GetState().ToLogString(), "lastChargeTime:1/1/0001 12:00:00 AM");
    EXPECT_EQ(Data::ParseRowDate(energy->LastChargeTime()), DateTime::MinValue()) << "reads back as the zero date";
}

TEST_F(PlayerStateTest, AnEventConcludesOnce)
{
    // Both rows are written before the model is first fetched, so its first load finds them. Only
    // e2 is already concluded, which leaves e1 as the single open event.
    m_db->SaveSharedStateRow("event_state", "e1", R"({"id":"e1","score":40,"bucket":3})", Data::SyncStatus::Updated);
    m_db->SaveSharedStateRow("event_state", "e2", R"({"id":"e2","isConcluded":true})", Data::SyncStatus::Updated);
    auto events = Get<EventStateModel>();
    std::vector<std::string> concluded;
    Get<EventConcludedSignal>()->AddListener([&](std::string id) { concluded.push_back(id); });

    ASSERT_EQ(events->GetUnConcludedEvents().size(), 1u);
    EXPECT_EQ(events->GetEventScore("e1"), 40);
    EXPECT_EQ(events->GetPlayerBucket("e1"), 3);
    events->SetConcluded("e1");
    EXPECT_TRUE(events->GetUnConcludedEvents().empty());
    EXPECT_TRUE(events->IsConcluded("e1"));
    // The repeat logs an error and sends no signal, so the list of heard ids still holds e1 once.
    events->SetConcluded("e1");
    EXPECT_THAT(concluded, testing::ElementsAre("e1"));
    EXPECT_TRUE(Log().Contains(LogType::Error, "EventStateModel: Event is already concluded : e1"));

    events->SetConcluded("e9");
    EXPECT_TRUE(Log().Contains(LogType::Error, "EventStateModel: Cannot find an event with the specified id : e9"));
    // An unknown event counts as concluded, with score 0 and a null event. Code that asks
    // IsConcluded first therefore does not treat a missing event as open.
    EXPECT_TRUE(events->IsConcluded("e9"));
    EXPECT_EQ(events->GetEventScore("e9"), 0);
    EXPECT_FALSE(events->GetEvent("e9"));
}

TEST_F(PlayerStateTest, ThePlayerIdComesFromTheStoredSettings)
{
    PlayerInfoService info;
    EXPECT_EQ(info.PlayerId(), "0");
    EXPECT_EQ(info.NumericalPlayerId(), 0);
    // This is 2^53 + 1, the first whole number a double cannot hold. A conversion by way of a
    // double would give ...992 and fail here.
    QvPlayerPrefs::SetValue("playerId", "9007199254740993");
    EXPECT_EQ(info.NumericalPlayerId(), 9007199254740993);
    // A text that is no number gives 0, the same answer as when no id is stored, so 0 does not
    // tell the two apart.
    QvPlayerPrefs::SetValue("playerId", "guest");
    EXPECT_EQ(info.NumericalPlayerId(), 0);
}

} // namespace
