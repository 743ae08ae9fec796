// Progress, level records and the match life cycle.

#include "framework/data/MatchStateModel.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Engine::LogType;

namespace {

// Follows a player's progress and the matches that feed it. The first fixture sets up three ranks
// and writes the rank, score and first-win signals into one list, so tests can compare their order
// across signals. The second builds on it with the match and level models. A match gathers score,
// experience and counters; ending it reports to analytics first, then updates the overall progress
// and the level record.
class ProgressTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        Config("rank_config", "r0", R"({"id":"r0","index":0,"xp":0})");
        Config("rank_config", "r1", R"({"id":"r1","index":1,"xp":100})");
        Config("rank_config", "r2", R"({"id":"r2","index":2,"xp":250})");
        progress = Get<ProgressStateModel>();
        Get<RankUpSignal>()->AddListener([this](int rank) { m_events.push_back("rank " + std::to_string(rank)); });
        Get<TopScoreSignal>()->AddListener([this](int score) { m_events.push_back("top " + std::to_string(score)); });
        Get<FirstWinInLevelSignal>()->AddListener(
            [this](int level) { m_events.push_back("first " + std::to_string(level)); });
    }
    std::shared_ptr<ProgressStateModel> progress;
    std::vector<std::string> m_events;
};

TEST_F(ProgressTest, LevelsScoresAndRanksOnlyRise)
{
    EXPECT_TRUE(progress->ReportLevel(5));
    EXPECT_FALSE(progress->ReportLevel(3));
    // With false the score is stored but no top score signal is sent, which is why the list of
    // events has an entry for 120 and none for 100.
    EXPECT_TRUE(progress->ReportScore(100, false));
    EXPECT_FALSE(progress->ReportScore(80, true));
    EXPECT_TRUE(progress->ReportScore(120, true));
    // Going from 0 to 300 passes the thresholds 100 and 250 in one go and lands on rank 2. Taking
    // 200 away leaves 100, which would match rank 1, but the rank stays.
    EXPECT_TRUE(progress->IncreaseXp(300));
    EXPECT_TRUE(progress->IncreaseXp(-200));

    EXPECT_THAT(m_events, testing::ElementsAre("first 5", "top 120", "rank 2")) << "two thresholds crossed, one signal";
    EXPECT_EQ(progress->GetRank(), 2) << "the rank never falls";
    EXPECT_EQ(StoredState("progressState"), R"({"maxLevel":5,"xp":100,"topScore":120,"rankIndex":2,"progress":[]}|1)");
}

TEST_F(ProgressTest, CountersAndRestrictions)
{
    progress->IncreaseProgress("stars", 3);
    progress->IncreaseProgress("stars", 2);
    progress->SetProgress("gems", 7, GameElementType::Item);
    progress->SetProgress("gems", 8, GameElementType::State);
    EXPECT_EQ(progress->GetProgressValue("stars"), 5);
    EXPECT_EQ(progress->GetProgress("gems")->type, GameElementType::Item) << "the type stays";
    EXPECT_FALSE(progress->ResetProgress("none", 1));
    // Resetting replaces the type as well: gems was created as an Item and becomes a State,
    // whereas setting it again had kept the type. A reset of an unknown counter is refused.
    EXPECT_TRUE(progress->ResetProgress("gems", 1));
    EXPECT_EQ(progress->GetProgress("gems")->type, GameElementType::State);

    progress->ReportScore(600, false);
    progress->ReportLevel(2);
    // The keys topScore and maxLevel are answered from the progress fields, not from the counters:
    // 600 meets 500, and level 2 fails 3. Other keys need a counter, so moons fails even though
    // just 0 is asked for.
    EXPECT_TRUE(progress->VerifyRestriction(GameElementData::CreateState("topScore", 500)));
    EXPECT_FALSE(progress->VerifyRestriction(GameElementData::CreateState("maxLevel", 3)));
    EXPECT_TRUE(progress->VerifyRestriction(GameElementData::CreateState("stars", 5)));
    EXPECT_FALSE(progress->VerifyRestriction(GameElementData::CreateState("moons", 0))) << "no such counter";
    EXPECT_FALSE(progress->VerifyRestriction(GameElementData::CreateItem("stars", 1)));
}

class MatchTest : public ProgressTest {
protected:
    void SetUp() override
    {
        ProgressTest::SetUp();
        m_match = Get<MatchStateModel>();
        levels = Get<LevelStateModel>();
    }
    // Puts a level record in place as if from an earlier match. With stars at 0 the record gets no
    // counter at all, which is not the same as a counter of 0.
    void StoredLevel(const std::string& id, int score, int stars = 0)
    {
        LevelStateData row;
        row.id = id;
        row.score = score;
        if (stars)
            row.progress.push_back(GameElementData::CreateState("stars", stars));
        levels->SetLevel(row);
    }
    std::shared_ptr<MatchStateModel> m_match;
    std::shared_ptr<LevelStateModel> levels;
};

TEST_F(MatchTest, AWonMatchIsReportedBeforeTheProgressTakesItAndAStoredBetterRecordStays)
{
    StoredLevel("7", 150);
    // Starts at -1 so that a report that never came can be told from one made while the highest
    // level was still 0.
    int maxLevelAtReport = -1;
    analytics->onReport = [&] { maxLevelAtReport = progress->GetMaxLevel(); };
    bool ended = false;
    Get<MatchEndSignal>()->AddListener([&] { ended = true; });

    m_match->StartMatchInLevel(7);
    m_match->SetScore(120);
    m_match->IncreaseXp(30);
    // This is a counter that happens to be called xp and is separate from the experience above:
    // the progress ends with 30 experience and a counter value of 2.
    m_match->IncreaseProgress(ProgressType::xp, 2);
    m_match->EndMatch(MatchStatus::Won);

    ASSERT_EQ(analytics->reports.size(), 1u);
    const auto& report = analytics->reports[0];
    EXPECT_EQ(report.level, "7");
    EXPECT_TRUE(report.won);
    EXPECT_FALSE(report.firstTime) << "the level was recorded with a score";
    // The stored record makes this a repeated level, yet the level has not been won, so the two
    // flags differ.
    EXPECT_TRUE(report.firstWin);
    EXPECT_EQ(report.score, 120);
    // The report was made while the highest level was 0; the next line finds 7. Analytics thus
    // sees the state before the match is counted in.
    EXPECT_EQ(maxLevelAtReport, 0);
    EXPECT_EQ(progress->GetMaxLevel(), 7);
    EXPECT_EQ(progress->GetTopScore(), 120);
    EXPECT_EQ(progress->GetXp(), 30);
    EXPECT_EQ(progress->GetProgressValue("xp"), 2);
    // The match brought 120 against a stored 150, so the level record stays, even though the
    // overall top score becomes 120.
    EXPECT_EQ(levels->GetLevel("7").score, 150);
    EXPECT_TRUE(ended);
    EXPECT_EQ(sync->syncs, 1);
    EXPECT_THAT(StoredState("matchState"), testing::HasSubstr(R"("matchStatus":4)"));

    m_match->StartMatchInLevel("7");
    m_match->SetScore(150);
    m_match->EndMatch(MatchStatus::Lost);
    EXPECT_EQ(levels->GetLevel("7").status, MatchStatus::Lost) << "an equal score replaces the record";
}

TEST_F(MatchTest, ALeadingCounterDecidesTheLevelRecord)
{
    // The stored record has the better score, 500 against 10, but fewer stars, 3 against 4. With
    // stars as the leading counter the new match wins, and the whole record is replaced, including
    // the score.
    StoredLevel("3", 500, 3);
    m_match->SetLeadingProgressType(std::string("stars"));
    m_match->StartMatchInLevel("3");
    m_match->SetProgress(std::string_view("stars"), 4, false);
    m_match->SetScore(10);
    m_match->EndMatch(MatchStatus::Won);
    EXPECT_EQ(levels->GetLevel("3").score, 10);
    EXPECT_EQ(levels->GetLevelProgress("3", "stars").value, 4);
}

TEST_F(MatchTest, EndingAMatchThatIsNotRunningDoesNothing)
{
    m_match->EndMatch(MatchStatus::Won);
    EXPECT_TRUE(Log().Contains(LogType::Error, "Tried to end a match when status isnt Playing or Paused"));
    EXPECT_TRUE(analytics->reports.empty());
    // The state row is the same as before any match, so the refused end has written nothing.
    EXPECT_EQ(StoredState("matchState"), "{}|0");

    m_match->StartMatch();
    // The second start runs into the match that is already playing and logs an error.
    m_match->StartMatch();
    EXPECT_TRUE(Log().Contains(LogType::Error, "Starting a match when the current match status is Playing"));
    // Switches off the sync that a finished match otherwise triggers; the won match in the test
    // above counted one.
    m_match->SetSyncDataOnMatchEnd(false);
    m_match->EndMatch(MatchStatus::Lost);
    EXPECT_EQ(sync->syncs, 0);
    EXPECT_EQ(m_match->GetLevel(), "") << "no level";
}

TEST_F(MatchTest, ScoresAnnounceTheOldValueAndCountersCanBeKeptHighest)
{
    std::vector<int> previous;
    Get<MatchScoreUpdatedSignal>()->AddListener([&](int old) { previous.push_back(old); });
    std::vector<MatchStateData> started;
    Get<MatchStartSignal>()->AddListener([&](MatchStateData data) { started.push_back(data); });

    Get<InventoryStateModel>();
    m_match->StartMatchWithSeed(42);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].levelMatchData->seed, 42);
    m_match->SetScore(4);
    m_match->SetScore(10);
    m_match->SetScore(10);
    // The listener gets the score from before the change: 0 when it becomes 4, and 4 when it
    // becomes 10. Setting 10 again changes nothing and sends no signal.
    EXPECT_THAT(previous, testing::ElementsAre(0, 4));
    EXPECT_EQ(m_match->GetScore(), 10);

    m_match->SetProgress(std::string_view("stars"), 5, true);
    // The last argument keeps the highest value, so 3 is refused against 5 and the call answers
    // false.
    EXPECT_FALSE(m_match->SetProgress(std::string_view("stars"), 3, true));
    EXPECT_EQ(m_match->GetProgress(std::string_view("stars")).value, 5);

    m_match->IncreaseCurrencyEarned(CurrenciesType::soft, 7);
    // Currency earned goes to the wallet at once, without waiting for the match to end, and is
    // also noted in the player's match record.
    EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount(CurrenciesType::soft), 7);
    EXPECT_EQ(m_match->Player().currenciesEarned[0].value, 7);
}

TEST_F(MatchTest, TheSameSeedGivesTheSameDraws)
{
    // The seed is set anew before each run of eight draws, so the second run has to repeat the
    // first one value for value.
    auto draws = [&] {
        m_match->SetMatchSeed(42);
        std::vector<int> values;
        for (int i = 0; i < 8; ++i)
            values.push_back(m_match->GetRandValue(0, 10));
        return values;
    };
    const std::vector<int> first = draws();
    EXPECT_EQ(draws(), first);
    for (int v : first) {
        EXPECT_GE(v, 0);
        // The upper bound is exclusive for both forms: integers run from 0 to 9, and the call
        // without arguments stays below 1.
        EXPECT_LT(v, 10);
    }
    const float unit = m_match->GetRandValue();
    EXPECT_GE(unit, 0.0f);
    EXPECT_LT(unit, 1.0f);
}

} // namespace
