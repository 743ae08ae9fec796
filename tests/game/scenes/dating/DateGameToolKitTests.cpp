// The dating toolkit: the weapon table and which ids build a bullet path, the couple's pairing and
// flirt props, the cupid's idle poses and hover, the hearts' interval, and the analytics reports.

#include "engine/core/Random.h"
#include "engine/settings/StoredSettings.h"
#include "game/scenes/dating/DateGameToolKit.h"
#include "publishing/sdk/AnalyticsService.h"
#include "studio/core/WeppFlurry.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <memory>
#include <set>

using namespace Game;
using Vostrel::Publishing::AnalyticsParams;

namespace {

// Checks the lookups and reports of DateGameToolKit, mostly by tables of inputs and expected
// results. This sink stands at the end of the analytics path and keeps each event's name and
// fields. The fixture connects it to a service and installs that service in WeppFlurry, so the
// toolkit's DDNA calls end up in the recorder's list. The pure lookups do not touch that list; the
// report tests compare its length, order and content.
class RecordingAnalytics : public Vostrel::Publishing::IAnalyticsEventSink {
public:
    struct Event {
        std::string name;
        AnalyticsParams params;
    };
    void LogEvent(int64_t, const std::string& name, const AnalyticsParams& params, bool) override
    {
        events.push_back({name, params});
    }
    std::vector<Event> events;
};

// Installs a recording service for the length of one test. WeppFlurry holds it in a shared place,
// so TearDown has to clear it or the next test would start with this one's service.
class DateGameToolKitTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        Testing::EngineTest::SetUp();
        // The sink is connected before the service is installed, so the toolkit cannot reach a
        // service that does not record.
        analytics->sink = recorder;
        Quorvane::WeppFlurry::Service() = analytics;
    }
    void TearDown() override
    {
        Quorvane::WeppFlurry::Service() = nullptr;
        Testing::EngineTest::TearDown();
    }
    std::shared_ptr<RecordingAnalytics> recorder = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<Vostrel::Publishing::AnalyticsService> analytics =
        std::make_shared<Vostrel::Publishing::AnalyticsService>();
};

TEST_F(DateGameToolKitTest, OnlyTheTableWeaponsBuildABulletAndOtherIdsCastAsNoWeapon)
{
    struct Case {
        const char* id;
        int animation;
        float cast;
        const char* bone;
        bool hides;
        const char* sound;
        const char* bullet;
    };
    // Ids outside the table fall back to animation 0, a cast of 1, Bone056, the archery sound, a
    // bullet that is not hidden and an empty path. Weapon 006 has those same values, so only its
    // path tells it from an unknown id. The shortened id cupid_weapon_00 shows that a matching
    // beginning is not enough.
    const Case cases[] = {
        {"cupid_weapon_001", 0, 1.0f, "Bone056", true, "sound_effect/cupid@archery", "bullet/cupid_weapon_001"},
        {"cupid_weapon_002", 0, 1.0f, "Bone056", true, "sound_effect/cupid@archery", "bullet/cupid_weapon_002"},
        {"cupid_weapon_003", 1, 0.7f, "Dummy005", true, "sound_effect/cupid@rocket", "bullet/cupid_weapon_003"},
        {"cupid_weapon_004", 4, 1.0f, "Bone069", true, "sound_effect/cupid@slingshot", "bullet/cupid_weapon_004"},
        {"cupid_weapon_005", 3, 0.433f, "Bone055", false, "sound_effect/cupid@stick", "bullet/cupid_weapon_005"},
        {"cupid_weapon_006", 0, 1.0f, "Bone056", false, "sound_effect/cupid@archery", "bullet/cupid_weapon_006"},
        {"cupid_weapon_007", 2, 0.6f, "Bone055", true, "sound_effect/cupid@darts", "bullet/cupid_weapon_007"},
        {"cupid_weapon_008", 3, 0.433f, "Bone055", false, "sound_effect/cupid@stick", "bullet/cupid_weapon_008"},
        {"", 0, 1.0f, "Bone056", false, "sound_effect/cupid@archery", ""},
        {"cupid_weapon_009", 0, 1.0f, "Bone056", false, "sound_effect/cupid@archery", ""},
        {"cupid_weapon_00", 0, 1.0f, "Bone056", false, "sound_effect/cupid@archery", ""},
        {"cupid_dress_003", 0, 1.0f, "Bone056", false, "sound_effect/cupid@archery", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(DateGameToolKit::GetWeaponAnimationNumber(c.id), c.animation);
        EXPECT_FLOAT_EQ(DateGameToolKit::GetWeaponCastTime(c.id), c.cast);
        EXPECT_EQ(DateGameToolKit::GetWeaponBubbleBone(c.id), c.bone);
        EXPECT_EQ(DateGameToolKit::IsHideBullet(c.id), c.hides);
        EXPECT_EQ(DateGameToolKit::GetWeaponSound(c.id), c.sound);
        EXPECT_EQ(DateGameToolKit::GetBulletPath(c.id), c.bullet);
    }
}

TEST_F(DateGameToolKitTest, ThePairingPicksTheGenderAndTheFlirtProp)
{
    using G = RoleGender;
    using P = MissionFactoryRolesGender;
    // The first argument is the main role and comes first in the result: Female with Male is
    // GirlBoy, the reverse BoyGirl.
    EXPECT_EQ(DateGameToolKit::GetMissionGender(G::Female, G::Female), P::GirlGirl);
    EXPECT_EQ(DateGameToolKit::GetMissionGender(G::Male, G::Male), P::BoyBoy);
    EXPECT_EQ(DateGameToolKit::GetMissionGender(G::Female, G::Male), P::GirlBoy);
    EXPECT_EQ(DateGameToolKit::GetMissionGender(G::Male, G::Female), P::BoyGirl);
    // Pins the number behind the enumerator, so that reordering the enum is noticed here.
    EXPECT_EQ(static_cast<int>(P::BoyGirl), 4);

    struct Case {
        G main, second;
        bool standing;
        int index;
        const char* prop;
    };
    // Index 1, 2 or 4 picks the prop and anything else gives an empty name. Standing selects
    // kiss01, otherwise kiss02. Same-gender couples get the _main ending, and two boys also
    // _boyboy, while the mixed pairings share one set. The names are compared letter for letter,
    // so their spelling is part of the result.
    const Case cases[] = {
        {G::Female, G::Female, true, 1, "chololate@date_kiss01_flirt_main"},
        {G::Female, G::Female, false, 2, "flower@date_kiss02_flirt_main"},
        {G::Female, G::Female, true, 4, "ice@date_kiss01_flirt_main"},
        {G::Male, G::Male, true, 1, "chocolate_boyboy@date_kiss01_flirt_main"},
        {G::Male, G::Male, false, 2, "fower_boyboy@date_kiss02_flirt_main"},
        {G::Male, G::Male, false, 4, "ice_boyboy@date_kiss02_flirt_main"},
        {G::Female, G::Male, true, 1, "chololate@date_kiss01_flirt"},
        {G::Male, G::Female, false, 2, "flower@date_kiss02_flirt"},
        {G::Male, G::Female, true, 4, "ice@date_kiss01_flirt"},
        {G::Female, G::Male, true, 3, ""},
        {G::Female, G::Female, true, 0, ""},
        {G::Male, G::Male, false, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop);
        EXPECT_EQ(DateGameToolKit::GetFlirtProp(c.main, c.second, c.standing, c.index), c.prop);
    }
}

TEST_F(DateGameToolKitTest, TheIdlePoseIsOneOfTheSixAndDrawsThemAll)
{
    // A fixed seed makes the 200 draws the same on each run, so the test cannot fail by chance now
    // and then.
    Engine::Random::InitState(11);
    std::set<std::string> seen;
    for (int n = 0; n < 200; ++n)
        seen.insert(DateGameToolKit::GetCupidRandomIdleAnim());
    // Comparing whole sets checks both directions: no name outside the six, and none of the six
    // missing.
    EXPECT_EQ(seen, (std::set<std::string>{"fly_pose01", "fly_pose02", "fly_pose03", "fly_pose04", "fly_pose05",
                                           "fly_pose06"}));
}

TEST_F(DateGameToolKitTest, TheHoverDrawsAClosedFigureOfEightAndTheHeartsSpeedUp)
{
    struct Point {
        float value, x, y;
    };
    // The value is an angle over two turns. Up to 360 it circles (0.892, 0.7) with radius 0.008;
    // from 360 to 720 it circles (0.908, 0.7) the other way round. Both circles touch at (0.9,
    // 0.7), so the samples at 359.99, 360 and 719.99 show that the path has no jump there.
    const Point points[] = {
        {0, 0.9f, 0.7f},   {90, 0.892f, 0.708f},  {180, 0.884f, 0.7f}, {270, 0.892f, 0.692f}, {359.99f, 0.9f, 0.7f},
        {360, 0.9f, 0.7f}, {450, 0.908f, 0.708f}, {540, 0.916f, 0.7f}, {630, 0.908f, 0.692f}, {719.99f, 0.9f, 0.7f},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.value);
        const Engine::Vector2 at = DateGameToolKit::GetCupidHoverPoint(p.value);
        EXPECT_NEAR(at.x, p.x, 1e-5f);
        EXPECT_NEAR(at.y, p.y, 1e-5f);
    }

    // The interval falls in a straight line from 0.8 to 0.25 over the first two seconds, so 1
    // gives the middle, 0.525. Times before 0 and after 2 are held at the end values.
    const std::pair<float, float> intervals[] = {{-1, 0.8f}, {0, 0.8f}, {1, 0.525f}, {2, 0.25f}, {9, 0.25f}};
    for (const auto& [since, interval] : intervals)
        EXPECT_FLOAT_EQ(DateGameToolKit::GetFlyHeartInterval(since), interval) << since;
}

TEST_F(DateGameToolKitTest, AMissionStartsOnceCompletesEveryTimeAndALevelUpHasNoSkin)
{
    // The id is left at its default, which the reports show as 0, and that id is what marks a
    // mission as the tutorial.
    MissionData tutorial;
    MissionData third;
    third.m_id = 2;
    DateGameToolKit::DDNAMissionStarted(&tutorial);
    DateGameToolKit::DDNAMissionCompleted(&tutorial);
    // This second start of the same mission is swallowed, so the six calls leave five events.
    DateGameToolKit::DDNAMissionStarted(&tutorial);
    DateGameToolKit::DDNAMissionCompleted(&tutorial);
    DateGameToolKit::DDNAMissionCompleted(&third);
    DateGameToolKit::DDNASent(3);

    const AnalyticsParams tutorialFields{{"missionID", "0"}, {"missionName", "0"}, {"isTutorial", true}};
    const AnalyticsParams thirdFields{{"missionID", "2"}, {"missionName", "2"}, {"isTutorial", false}};
    ASSERT_EQ(recorder->events.size(), 5u);
    EXPECT_EQ(recorder->events[0].name, "missionStarted");
    EXPECT_EQ(recorder->events[0].params, tutorialFields);
    // Both completions of the tutorial are present and directly follow its single start.
    for (size_t n : {1u, 2u}) {
        EXPECT_EQ(recorder->events[n].name, "missionCompleted");
        EXPECT_EQ(recorder->events[n].params, tutorialFields);
    }
    EXPECT_EQ(recorder->events[3].params, thirdFields);
    // Starts are remembered in the stored settings under the mission's id; a completion must not
    // write that key, or a later real start would go unreported.
    EXPECT_FALSE(Engine::StoredSettings::HasKey("MissionStarted_2")) << "completing never marks a start";
    EXPECT_EQ(recorder->events[4].name, "levelUp");
    // The level is sent twice, as text and as a 64-bit number, and the skin name is sent empty
    // instead of being left out.
    EXPECT_EQ(recorder->events[4].params,
              (AnalyticsParams{{"skinName", std::string()}, {"levelUpName", "3"}, {"userLevel", int64_t{3}}}));
}

TEST_F(DateGameToolKitTest, ANullMissionOrAMissingServiceSendsNothing)
{
    // A null mission is logged as an error and goes no further, even though a working service is
    // installed.
    DateGameToolKit::DDNAMissionStarted(nullptr);
    DateGameToolKit::DDNAMissionCompleted(nullptr);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "!!!!! Mission is null"));

    // Without a service of its own and without a framework context, the event is dropped.
    Quorvane::WeppFlurry::Service() = nullptr;
    MissionData mission;
    mission.m_id = 1;
    // A completion is used because it does not depend on whether an earlier start was stored.
    DateGameToolKit::DDNAMissionCompleted(&mission);
    DateGameToolKit::DDNASent(2);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "missionCompleted is dropped"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "levelUp is dropped"));
    // The recorder is still attached to the fixture's own service, so an event that reached that
    // service by another way would show up here.
    EXPECT_TRUE(recorder->events.empty());
}

} // namespace
