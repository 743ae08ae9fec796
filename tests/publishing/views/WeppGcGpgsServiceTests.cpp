// The age gate's service: the recorded age decides sign-in, the gate opens only while no age is
// recorded, once at a time, and signs in when it closes.

#include "framework/scenes/AppModalHandle.h"
#include "tests/publishing/views/AgeGateFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Follows the recorded age through the service: setting an age, asking for the gate, and closing
// the gate are the steps that lead to a sign-in or rule it out. Sign-ins are read in two ways,
// from the calls the social double received and from the log lines picked out here. The modal
// double keeps the handle of the opened gate, and the tests fire its close event themselves.
class WeppGcGpgsServiceTest : public Testing::AgeGateTest {
protected:
    std::vector<std::string> SignInLines()
    {
        std::vector<std::string> lines;
        // Two lines must match exactly. The third only has to begin with its text, as the result
        // follows it; searching backwards from position 0 can match nowhere but at the start.
        for (const std::string& line : Log().Messages(Engine::LogType::Log))
            if (line == "Initialize social service" || line == "SocialService.Init" ||
                line.rfind("onAuthenticateEvent", 0) == 0)
                lines.push_back(line);
        return lines;
    }
};

TEST_F(WeppGcGpgsServiceTest, ARecordedAgeSignsInAtOnceFrom13AndNeverBelow)
{
    struct Case {
        int age;
        bool signsIn;
    };
    // Tries both sides of the limit, 12 and 13. One service lives through all four cases and each
    // age replaces the one before, so the calls and the log are cleared every time.
    for (const Case& c : {Case{13, true}, Case{40, true}, Case{12, false}, Case{11, false}}) {
        SCOPED_TRACE(c.age);
        social->calls.clear();
        Log().Clear();
        Service().SetAgeGateAge(c.age);
        EXPECT_TRUE(Service().AgeGateAgeSelected());
        EXPECT_EQ(record->values.at("GameAgeGateAgeKey"), c.age);
        EXPECT_EQ(Service().IsGcGpgsAllowed(), c.signsIn);
        // With an age on record this opens no popup and goes straight to the decision: 13 signs
        // in, 12 does nothing.
        Service().ShowAgeGatePopup();
        EXPECT_THAT(modals->added, IsEmpty()) << "no popup while an age is recorded";
        if (c.signsIn) {
            EXPECT_THAT(social->calls, ElementsAre("Init"));
            EXPECT_THAT(SignInLines(), ElementsAre("Initialize social service", "SocialService.Init"));
        } else {
            EXPECT_THAT(social->calls, IsEmpty());
            EXPECT_THAT(SignInLines(), IsEmpty());
        }
    }
    Log().Clear();
    // Two of the four cases signed in, at 13 and at 40, and each left a subscription, so one event
    // writes two lines.
    social->authenticated.Fire(true);
    EXPECT_THAT(SignInLines(), ElementsAre("onAuthenticateEvent True", "onAuthenticateEvent True"))
        << "each sign-in subscribes once more";
}

TEST_F(WeppGcGpgsServiceTest, WithoutAnAgeTheGateOpensOnceAndItsCloseSignsIn)
{
    EXPECT_FALSE(Service().AgeGateAgeSelected());
    Service().ShowAgeGatePopup();
    Service().ShowAgeGatePopup();
    ASSERT_EQ(modals->added.size(), 1u) << "a second call while the gate is processed is ignored";
    EXPECT_EQ(modals->flags[0], std::make_pair(true, false));
    // The path is read from the concrete handle type, hence the cast from the stored interface.
    auto* handle = dynamic_cast<Vostrel::AppModalHandle*>(modals->added[0].get());
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Path(), "GameAgeGatePopup");
    EXPECT_EQ(handle->MaskType(), Vostrel::IModalMaskType::NonMasked);
    EXPECT_TRUE(Service().IsProcessingAgeGate());
    EXPECT_THAT(social->calls, IsEmpty());

    // The age is recorded before the close fires, because the close decides by it. The next test
    // keeps this order with the skipped age and gets no sign-in.
    Service().SetAgeGateAge(30);
    handle->CloseCompleteEvent().Fire(handle);
    EXPECT_FALSE(Service().IsProcessingAgeGate());
    EXPECT_THAT(social->calls, ElementsAre("Init"));
    EXPECT_EQ(handle->CloseCompleteEvent().Count(), 0u) << "the service lets go of the handle";
}

TEST_F(WeppGcGpgsServiceTest, ASkippedGateClosesWithoutSignInAndTheProfileCallsStillReachTheService)
{
    Service().ShowAgeGatePopup();
    ASSERT_EQ(modals->added.size(), 1u);
    Service().SetAgeGateAge(Vostrel::Publishing::WeppGcGpgsService::SkippedAge);
    modals->added[0]->CloseCompleteEvent().Fire(modals->added[0].get());
    EXPECT_THAT(social->calls, IsEmpty());

    // These calls are passed on although nobody signed in: the age gate holds back the sign-in
    // only.
    Service().ShowLeaderboard();
    Service().ShowAchievements();
    Service().SetLeaderboardScoreById("board", 7);
    Service().SetAchievementProgressById("ach", 100);
    EXPECT_THAT(social->calls,
                ElementsAre("ShowLeaderboard", "ShowAchievements", "SetPlayerScore board 7", "ReportProgress ach 100"));
}

TEST_F(WeppGcGpgsServiceTest, WithoutARecordNoAgeCountsAsChosenAndSettingOneIsReported)
{
    // Without a record there is nowhere to keep the age, so 20, well above the limit, still counts
    // as not chosen and not allowed. Exactly one error is logged over the three calls.
    Vostrel::Publishing::IAgeGateRecord::Install(nullptr);
    Service().SetAgeGateAge(20);
    EXPECT_FALSE(Service().AgeGateAgeSelected());
    EXPECT_FALSE(Service().IsGcGpgsAllowed());
    EXPECT_EQ(Log().Messages(Engine::LogType::Error).size(), 1u);
}

} // namespace
