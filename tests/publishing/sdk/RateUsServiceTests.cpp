// The rate-us rules on a settable clock: the cool-down after a rating, the never-show answer (and
// that it holds across runs), the points against the threshold, the version record, and the
// share and app-info services.

#include "engine/core/Application.h"
#include "framework/core/QvPlayerPrefs.h"
#include "platform/native/AndroidBridge.h"
#include "publishing/sdk/AppInfo.h"
#include "publishing/sdk/QvPServices.h"
#include "publishing/sdk/RateUsService.h"
#include "publishing/sdk/ShareService.h"
#include "tests/publishing/sdk/SdkTest.h"

#include <gmock/gmock.h>

using Platform::Native::AndroidBridge;
using Vostrel::DateTime;
using Vostrel::QvPlayerPrefs;
using Vostrel::TimeSpan;
using Vostrel::Publishing::RateUsDialogResult;
using Vostrel::Publishing::RateUsService;

namespace {

// The service gets its time from `now` and keeps its lasting state in QvPlayerPrefs. A test can
// therefore move time without waiting, and imitate a new run by making a second service.
class RateUsServiceTest : public Testing::SdkTest {
protected:
    void SetUp() override
    {
        SdkTest::SetUp();
        AndroidBridge::Reset();
        AndroidBridge::SetOnline(true);
        // The included services are set statically and would outlive the test, so TearDown sets
        // them back to null.
        auto included = std::make_shared<Vostrel::QvPlugins::QvPIncludedServices>();
        included->rateUsIncluded = true;
        Vostrel::QvPlugins::QvPIncludedServices::Set(included);
        Engine::Application::SetVersion("1.0.9");
    }
    void TearDown() override
    {
        Vostrel::QvPlugins::QvPIncludedServices::Set(nullptr);
        AndroidBridge::Reset();
        SdkTest::TearDown();
    }
    // The clock captures the fixture and reads `now` at each call, so a service sees later changes
    // made by Wait. It must not be used after the fixture is gone.
    std::unique_ptr<RateUsService> Make()
    {
        return std::make_unique<RateUsService>([this] { return now; });
    }
    // Raises the dialog's result directly, as if the player had pressed a button, so no dialog has
    // to be shown.
    void Answer(RateUsService& service, RateUsDialogResult result, bool never)
    {
        service.DialogResultEvent(static_cast<int>(result), never, false);
    }
    // Moves only the service's clock; no engine frame is run.
    void Wait(double seconds) { now = now + TimeSpan::FromSeconds(seconds); }

    DateTime now{2026, 5, 4, 10, 0, 0};
};

// A rating stores the time and the never-show flag, and either one alone holds the prompt back.
// The test checks the flag first, then removes it to reach the cool-down behind it.
TEST_F(RateUsServiceTest, RatingOpensTheStoreAndHoldsThePromptForThreeMinutes)
{
    auto service = Make();
    EXPECT_TRUE(service->ShouldShowRateUs());
    Answer(*service, RateUsDialogResult::Rate, true);
    EXPECT_EQ(AndroidBridge::OpenedUrls().size(), 1u);
    EXPECT_EQ(service->LastDisplayed(), now);
    EXPECT_EQ(QvPlayerPrefs::GetValue("lastDisplayed", ""), now.ToString());

    // "Rate" also answers "never": the rating ends the prompts. Without it, the cool-down shows.
    EXPECT_FALSE(service->ShouldShowRateUs());
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "ShouldShow return false since _neverShow = true"));
    // The stored flag is deleted and the service made again, so that the new one starts without
    // the refusal. The clock has not moved since the rating, so the three minutes are counted from
    // the same moment.
    QvPlayerPrefs::DeleteKey(RateUsService::PLAYER_PREFS_NEVER);
    service = Make();
    service->Show(true);
    // 179 seconds are still inside the cool-down; one more makes exactly 180, at which the prompt
    // is allowed again.
    Wait(179);
    EXPECT_FALSE(service->ShouldShowRateUs());
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "ShouldShow return false since CoolDown is not over"));
    Wait(1);
    EXPECT_TRUE(service->ShouldShowRateUs());
}

// "Later" alone leaves the prompt open at once, with no cool-down. Only the never flag given with
// it ends the prompts, and neither answer opens the store.
TEST_F(RateUsServiceTest, LaterKeepsThePromptAndNeverEndsItForGood)
{
    auto service = Make();
    Answer(*service, RateUsDialogResult::Later, false);
    EXPECT_TRUE(service->ShouldShowRateUs());
    EXPECT_FALSE(service->NeverShow());
    EXPECT_TRUE(AndroidBridge::OpenedUrls().empty());

    Answer(*service, RateUsDialogResult::Later, true);
    EXPECT_FALSE(service->ShouldShowRateUs());
    EXPECT_TRUE(service->NeverShow());
    EXPECT_EQ(QvPlayerPrefs::GetValue(RateUsService::PLAYER_PREFS_NEVER, 0), 1);

    // The refusal is read back when the service is made again, as at the next start.
    Restart();
    // The version is set again after the restart, so the new run has the same one and only the
    // stored refusal can hold the prompt back.
    Engine::Application::SetVersion("1.0.9");
    EXPECT_FALSE(Make()->ShouldShowRateUs());
}

// An inactive service reports NeverShow as true, but unlike a player's refusal this is undone by
// SetActive(true).
TEST_F(RateUsServiceTest, AnInactiveServiceNeverPrompts)
{
    auto service = Make();
    service->SetActive(false);
    EXPECT_FALSE(service->ShouldShowRateUs());
    EXPECT_TRUE(service->NeverShow());
    service->SetActive(true);
    EXPECT_TRUE(service->ShouldShowRateUs());
}

// With a threshold of 2, the first small point gives 1 < 2 and answers false; the second gives 2
// and answers true. A large point adds 3, so from 0 it passes the threshold in one step.
TEST_F(RateUsServiceTest, PointsCountTowardsTheThresholdAndAreSpentByTheQuestion)
{
    auto service = Make();
    service->SetSatisfactionPointsThreshold(2);
    EXPECT_FALSE(service->SmallSatisfactionPointReached());
    EXPECT_TRUE(
        Log().Contains(Engine::LogType::Log,
                       "ShouldShow return false since _satisfactionPoints '1' < _satisfactionPointsThreshold '2'"));
    EXPECT_TRUE(service->SmallSatisfactionPointReached());
    EXPECT_EQ(service->SatisfactionPoints(), 2); // answering does not spend them
    // Asking has a side effect: a true answer sets the points back to 0, so the same question a
    // moment later answers false. Call it only when the prompt will really be shown.
    EXPECT_TRUE(service->ShouldShowRateUs());
    EXPECT_EQ(service->SatisfactionPoints(), 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(QvPlayerPrefs::GetValue("satisfactionPoints", -1), 0);
    EXPECT_FALSE(service->ShouldShowRateUs());

    EXPECT_TRUE(service->LargeSatisfactionPointReached());
    EXPECT_EQ(service->SatisfactionPoints(), 3);
}

// The version is compared as a number when a point is added. 110 is above the recorded 109, so the
// two old points are cleared and the new one counted, which leaves 1.
TEST_F(RateUsServiceTest, ANewerVersionResetsThePointsAndAnUnreadableOneChangesNothing)
{
    auto service = Make();
    // A threshold this high keeps the points below it, so nothing here spends them.
    service->SetSatisfactionPointsThreshold(10);
    service->SmallSatisfactionPointReached();
    // On the first run no version is recorded yet, which gives this warning; the point still
    // counts and 109 is written.
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning,
                               "[RateUsService] Warning - Could not parse last version updated by rate us service"));
    EXPECT_EQ(QvPlayerPrefs::GetValue("lastUpdatedVersion", -1), 109);
    service->SmallSatisfactionPointReached();
    EXPECT_EQ(service->SatisfactionPoints(), 2);

    Engine::Application::SetVersion("1.1.0");
    service->SmallSatisfactionPointReached();
    EXPECT_EQ(QvPlayerPrefs::GetValue("lastUpdatedVersion", -1), 110);
    EXPECT_EQ(service->SatisfactionPoints(), 1);

    // A version that gives no number makes both calls answer false and log one error each, and the
    // point from before is kept.
    Engine::Application::SetVersion("1.1.0-beta");
    Log().Clear();
    EXPECT_FALSE(service->SmallSatisfactionPointReached());
    EXPECT_FALSE(service->LargeSatisfactionPointReached());
    EXPECT_EQ(service->SatisfactionPoints(), 1);
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 2u);
}

// The dots are dropped and the digits joined, so "1.0.9" becomes 109. Text without digits, with a
// letter or sign, or too large for an int gives no number at all, which callers must tell apart
// from 0.
TEST_F(RateUsServiceTest, VersionNumbers)
{
    struct Case {
        const char* text;
        std::optional<int> number;
    };
    const Case cases[] = {{"1.2.3", 123},
                          {"1.0.9", 109},
                          {"10", 10},
                          {"", std::nullopt},
                          {"...", std::nullopt},
                          {"1.2a", std::nullopt},
                          {"-1.2", std::nullopt},
                          {"99999999999", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RateUsService::VersionNumber(c.text), c.number);
    }
}

// ShareWithImage reports its own deprecation as an error in the log. Both id getters of the app
// info return the one application identifier.
TEST_F(RateUsServiceTest, ShareAndAppInfoServices)
{
    Vostrel::Publishing::ShareService share;
    share.Init();
    share.ShareWithImage("s", "b", "u", "h");
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "ShareService : Init"));
    EXPECT_TRUE(Log().Contains(
        Engine::LogType::Error,
        "ShareWithImage is deprecated. Please use ShareVideo, ShareImage or ShareLink according to your need."));

    Engine::Application::SetIdentifier("com.example.placeholder");
    Engine::Application::SetVersion("2.3.4");
    Vostrel::Publishing::AppInfoService info;
    EXPECT_EQ(info.ApplicationId(), "com.example.placeholder");
    EXPECT_EQ(info.BundleIdentifier(), "com.example.placeholder");
    EXPECT_EQ(info.BundleVersion(), "2.3.4");
}

} // namespace
