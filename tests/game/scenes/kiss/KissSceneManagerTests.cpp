// The kiss scene over a mission with the scene's task: the idle rotation, each kiss's particle, shot,
// entry and pause repeated until the score bar is full, the pillow achievement once a visit, the
// cupid's first-time tip that holds taps back until its hand hint shows, and leaving the scene.

#include "game/scenes/kiss/KissSceneManager.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/settings/StoredSettings.h"
#include "game/scenes/kiss/KissSceneModule.h"
#include "studio/core/WeppSignals.h"
#include "tests/game/scenes/practice/PracticeSceneTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

using namespace Game;
using ::testing::ElementsAre;

namespace {

// Plays the kiss scene against a stepped clock and checks clips, particles, camera shots, hints
// and the stored pillow count. Each table row goes through RunKiss, which times two passes of a
// kiss and then fills the bar to see it stop at its next check. Whether the first-time tip runs
// depends on a flag that the fixture writes to the record while furnishing the scene, so that flag
// has to be set before the set-up starts. The expected rhythm comes from the tables and not from
// the clip lengths here, which the boy's waits do not follow.
const std::vector<std::pair<std::string, float>> KissClips{
    {"practice_kiss_standby", 2.0f}, {"practice_kiss_pose01", 2.0f},  {"practice_kiss_air", 3.2f},
    {"practice_kiss_hand", 5.267f},  {"practice_kiss_pillow", 2.33f}, {"practice", 3.2f},
    {"practice_air", 3.667f},        {"practice_hand", 5.267f},       {"practice_pillow", 2.33f},
    {"practice_standby", 4.0f},
};

// One kiss of the table: its particle, shot, entry clip, wait and pause between passes.
struct KissRow {
    ActionType type;
    // A pointer to member, because the scene object is only known once the visit has begun; the
    // girl's and the boy's rows name different particles.
    Engine::Ref<Engine::ParticleSystem> KissSceneManager::*particle;
    const char* shot;
    const char* clip;
    // Seconds the particle emits in one pass. The boy's hand kiss waits 3.967 although
    // practice_kiss_hand lasts 5.267, so this cannot be read off the clip.
    float wait;
    // Seconds without particles between passes; a new pass begins each wait + pause, and 0 means
    // that passes follow directly.
    float pause;
};

class KissTest : public Testing::PracticeSceneTest<KissSceneManager, WeppSceneID::Kiss> {
protected:
    std::vector<std::pair<std::string, float>> Clips() const override { return KissClips; }
    std::vector<ActionType> Actions() const override
    {
        return {ActionType::KissAir, ActionType::KissHand, ActionType::KissPillow};
    }
    // Rooms, pillows and hints start out hidden, so when a test finds one active, something after
    // this point has shown it.
    void Furnish(Scene& scene) override
    {
        // Decides whether the cupid's tip holds taps back; KissFirstTimeTest turns the flag off
        // before this runs.
        m_record->SetIsFirstTaskComplete(m_firstTaskComplete);
        scene.girlScene = Hidden("girl_room");
        scene.boyScene = Hidden("boy_room");
        for (auto field : {&KissSceneManager::kissAirParticle, &KissSceneManager::kissHandParticle,
                           &KissSceneManager::kissPillowParticle, &KissSceneManager::kissAirParticle_Gril,
                           &KissSceneManager::kissHandParticle_Gril, &KissSceneManager::kissPillowParticle_Gril})
            scene.*field = Engine::SceneObject::Create("particle")->AddComponent<Engine::ParticleSystem>();
        for (auto field : {&KissSceneManager::m_GirlPillowAnimation, &KissSceneManager::m_BoyPillowAnimation}) {
            auto* pillow = Hidden("pillow")->AddComponent<Engine::Animation>();
            pillow->SetClip(Engine::AnimationClip::Create("pillow", 1.0f));
            scene.*field = pillow;
        }
        scene.handTip = Hidden("handTip");
        scene.handTip1 = Hidden("handTip1");
        scene.cupidPos = Engine::SceneObject::Create("cupidPos");
        // The cupid takes x and y from here, while its depth is expected to be
        // KissSceneManager::CupidDepth and not this z.
        scene.cupidPos->GetTransform().SetPosition({1.5f, 2.5f, 9});
    }
    Engine::ParticleSystem* Particle(Engine::Ref<Engine::ParticleSystem> KissSceneManager::*field) const
    {
        return (m_scene->*field).Get();
    }
    // Plays the kiss in a visit of its own: two passes at the row's rhythm, then (the bar full)
    // the kiss ends at its next check, back to standby.
    void RunKiss(const KissRow& row)
    {
        SCOPED_TRACE(ToString(row.type));
        // A visit of its own starts each row with an empty score bar, since the row before it
        // ended by filling the bar.
        Revisit();
        ActionPlayAnimationButton* button = Deal(row.type);
        ASSERT_NE(button, nullptr);
        Engine::ParticleSystem* particle = Particle(row.particle);
        m_plays.clear();
        // Taken before the tap, so that the first pass can be shown to start at once and not after
        // a delay.
        const float start = Engine::Time::GameTime();
        Tap(button);
        Step(2);
        EXPECT_TRUE(m_scene->IsShowingAction());
        EXPECT_FALSE(m_animation->m_AutoSwitchEanble);
        EXPECT_TRUE(particle->IsEmitting());
        EXPECT_EQ(RigState(Girl() ? m_girlRig : m_boyRig), row.shot);
        Seconds(row.wait - 0.1f);
        EXPECT_TRUE(particle->IsEmitting());
        Seconds(0.2f);
        // Without a pause the next pass is already emitting at this moment, so the stop can be
        // checked only for rows that have one.
        if (row.pause > 0) {
            EXPECT_FALSE(particle->IsEmitting()) << "stopped for the pause";
        }
        // Brings the clock to about 2 * wait + pause + 0.1. The girl's air kiss is then at 7.5 s,
        // with passes begun at 0 and 4.2; her hand kiss is at 10.634 s and has just begun a third
        // at 10.534, hence at least two passes and not exactly two.
        Seconds(row.wait + row.pause);
        const std::vector<float> passes = TimesOf(row.clip);
        ASSERT_GE(passes.size(), 2u);
        EXPECT_NEAR(passes[1] - passes[0], row.wait + row.pause, 0.05f);
        EXPECT_NEAR(passes[0] - start, 0, 0.05f);

        // Counted right before the bar fills, because the number of passes begun by now differs
        // between rows.
        const size_t begun = TimesOf(row.clip).size();
        m_scene->MissionComplete();
        // One whole period and a little more: wherever the pass under way stands, its next check
        // falls within this time.
        Seconds(row.wait + row.pause + 0.1f);
        EXPECT_FALSE(m_scene->IsShowingAction());
        EXPECT_TRUE(m_animation->m_AutoSwitchEanble);
        EXPECT_EQ(TimesOf(row.clip).size(), begun) << "the pass under way ends, no other begins";
        const std::vector<std::string> played = Played();
        // Searching backwards finds the last play of the kiss. In a reversed range std::prev moves
        // towards the end of the log, so it yields the clip that was started right after it.
        const auto last = std::find(played.rbegin(), played.rend(), row.clip);
        // If the kiss were the last entry there would be nothing after it, and std::prev would
        // step outside the range; the test has to stop here.
        ASSERT_NE(last, played.rbegin());
        EXPECT_EQ(*std::prev(last), "practice_kiss_standby") << "then the idle goes on";
        EXPECT_EQ(RigState(Girl() ? m_girlRig : m_boyRig), "practice_standby");
    }
    bool m_firstTaskComplete = true;
};

class KissBoyTest : public KissTest {
protected:
    bool Girl() const override { return false; }
};

class KissFirstTimeTest : public KissTest {
protected:
    void SetUp() override
    {
        // Has to come before the base set-up, which furnishes the scene and copies the flag into
        // the record.
        m_firstTaskComplete = false;
        KissTest::SetUp();
    }
};

TEST(KissAnimationData, StandbyStandbyThenTheFirstPoseOfTheCharactersSex)
{
    for (bool girl : {true, false}) {
        // A fresh rotation for each sex, so both start at its first entry.
        KissAnimationData idle(girl);
        const std::string who = girl ? "player@" : "player01@";
        std::vector<std::string> picks;
        // Six picks cover the round of three twice, which shows that it starts over in the same
        // order.
        for (int i = 0; i < 6; ++i) {
            auto entry = idle.GetNextAnimData();
            ASSERT_NE(entry, nullptr);
            picks.push_back(entry->AssetsPath);
        }
        const std::string standby = who + "practice_kiss_standby";
        const std::string pose = who + "practice_kiss_pose01";
        EXPECT_THAT(picks, ElementsAre(standby, standby, pose, standby, standby, pose)) << "pose 2 never comes";
    }
}

TEST_F(KissTest, SetUpShowsTheGirlsRoomPillowRigAndPanelAndTakesTapsAtOnce)
{
    EXPECT_TRUE(m_scene->girlScene->ActiveSelf());
    EXPECT_FALSE(m_scene->boyScene->ActiveSelf());
    EXPECT_TRUE(m_scene->m_GirlPillowAnimation->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(m_scene->m_BoyPillowAnimation->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(m_girlRig->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(RigState(m_girlRig), "practice_standby");
    EXPECT_TRUE(m_scene->girlUIButton->ActiveSelf());
    EXPECT_EQ(m_panel->LineUp().size(), 3u);
    EXPECT_TRUE(m_scene->IsCanClickBtn()) << "the first task is complete: no tip";
    EXPECT_THAT(Played(), ElementsAre("practice_kiss_standby"));
}

// The girl's waits equal the lengths of her clips: 3.2, 5.267 and 2.33.
const KissRow GirlKisses[] = {
    {ActionType::KissAir, &KissSceneManager::kissAirParticle_Gril, "practice", "practice_kiss_air", 3.2f, 1.0f},
    // The girl's hand kisses follow each other without a pause.
    {ActionType::KissHand, &KissSceneManager::kissHandParticle_Gril, "practice_hand", "practice_kiss_hand", 5.267f,
     0.0f},
    {ActionType::KissPillow, &KissSceneManager::kissPillowParticle_Gril, "practice_pillow", "practice_kiss_pillow",
     2.33f, 2.0f},
};
// The boy plays the same clips as the girl but with other waits, his own particles, another shot
// for the air kiss and a pause after the hand kiss.
const KissRow BoyKisses[] = {
    {ActionType::KissAir, &KissSceneManager::kissAirParticle, "practice_air", "practice_kiss_air", 3.667f, 1.0f},
    {ActionType::KissHand, &KissSceneManager::kissHandParticle, "practice_hand", "practice_kiss_hand", 3.967f, 1.0f},
    {ActionType::KissPillow, &KissSceneManager::kissPillowParticle, "practice_pillow", "practice_kiss_pillow", 2.8f,
     2.0f},
};

TEST_F(KissTest, EachGirlsKissRepeatsAtItsRhythmUntilTheBarIsFull)
{
    for (const KissRow& row : GirlKisses)
        RunKiss(row);
}

TEST_F(KissBoyTest, EachBoysKissRepeatsAtItsRhythmUntilTheBarIsFull)
{
    EXPECT_TRUE(m_scene->boyScene->ActiveSelf());
    EXPECT_TRUE(m_scene->m_BoyPillowAnimation->GetSceneObject()->ActiveSelf());
    for (const KissRow& row : BoyKisses)
        RunKiss(row);
}

TEST_F(KissTest, APillowKissPlaysThePillowFromTheStartAndCountsOnceAVisit)
{
    // The count lives in stored settings and not in the scene, so a value left by an earlier run
    // would shift the numbers expected below.
    Engine::StoredSettings::DeleteKey("PillowKisser");
    ActionPlayAnimationButton* pillow = Deal(ActionType::KissPillow);
    Tap(pillow);
    Step(2);
    EXPECT_TRUE(m_scene->IsKissPillow());
    EXPECT_TRUE(m_scene->m_GirlPillowAnimation->IsPlaying());
    EXPECT_EQ(Engine::StoredSettings::GetInt("PillowKisser", 0), 1);
    // The burst flies, the line-up comes back; a second pillow kiss in this visit counts nothing.
    Seconds(2);
    // The line-up returns only after the burst has flown, and the pillow kiss has to be dealt from
    // it again.
    TapBubbles();
    Seconds(1);
    m_scene->MissionComplete();
    // Five seconds exceed one pillow period of 2.33 + 2 = 4.33, so the kiss has reached its next
    // check and ended.
    Seconds(5);
    // A kiss still running could turn the second tap away, and the unchanged count below would
    // then prove nothing.
    ASSERT_FALSE(m_scene->IsShowingAction());
    Tap(Deal(ActionType::KissPillow));
    Step(2);
    EXPECT_EQ(Engine::StoredSettings::GetInt("PillowKisser", 0), 1);
    // A new visit counts again.
    Seconds(2);
    // Only the new visit lets the achievement count again; the stored number itself carries on
    // from 1 to 2.
    Revisit();
    Tap(Deal(ActionType::KissPillow));
    Step(2);
    EXPECT_EQ(Engine::StoredSettings::GetInt("PillowKisser", 0), 2);
}

TEST_F(KissTest, ATapOnAKissHidesTheSecondHintAndOneWhileBubblesSpawnIsIgnored)
{
    // Shown by hand, as the test is about the tap hiding it and not about how it appears. The
    // check follows the tap without a step, so the hint has to go at once.
    m_scene->handTip1->SetActive(true);
    ActionPlayAnimationButton* first = m_panel->LineUp()[0].Get();
    ActionPlayAnimationButton* second = m_panel->LineUp()[1].Get();
    Tap(first);
    EXPECT_FALSE(m_scene->handTip1->ActiveSelf());
    ASSERT_TRUE(m_panel->IsGenerateBubble());
    // Sent under the name ButtonNext so that, had the tap been passed on, the base's count would
    // have risen.
    Tap(second, "ButtonNext");
    EXPECT_EQ(m_scene->CurClickButton(), first);
    EXPECT_EQ(NextTaps(), 0u);
}

TEST_F(KissFirstTimeTest, TheCupidsTipHoldsTapsBackUntilItsHandHintShows)
{
    EXPECT_FALSE(m_scene->IsCanClickBtn());
    ActionPlayAnimationButton* first = m_panel->LineUp()[0].Get();
    Tap(first, "Action");
    EXPECT_EQ(m_scene->CurClickButton(), nullptr) << "refused";
    EXPECT_FALSE(m_panel->IsGenerateBubble());
    // Calls the handler directly without a button, so the refusal is shown not to depend on which
    // kiss was tapped.
    m_scene->OnButtonClickWithButtonName(nullptr, "ButtonNext");
    EXPECT_EQ(NextTaps(), 0u) << "the base is refused too";

    // The three delays add up to 4.5 s: at 4.4 s the hint is hidden and taps are refused, at 4.6 s
    // both have changed together.
    Seconds(3 + 0.5f + 1 - 0.1f);
    EXPECT_FALSE(m_scene->handTip->ActiveSelf());
    EXPECT_FALSE(m_scene->IsCanClickBtn());
    Seconds(0.2f);
    EXPECT_TRUE(m_scene->handTip->ActiveSelf());
    EXPECT_EQ(m_scene->handTip->GetTransform().LocalPosition(), (Engine::Vector3{519, 62, 0}));
    EXPECT_TRUE(m_scene->IsCanClickBtn());
    Tap(first);
    EXPECT_EQ(m_scene->CurClickButton(), first);
}

TEST_F(KissFirstTimeTest, TheCupidFliesToItsSpotTurnedAndLargeAndLeavingPutsItBack)
{
    Engine::SceneObject* body = Engine::SceneObject::Create("Cupid");
    // Turn, scale and place differ from the defaults, so the checks after leaving can tell values
    // that were put back from values that were merely reset.
    body->GetTransform().SetLocalEulerAngles({0, 30, 0});
    body->GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
    body->GetTransform().SetPosition({4, 5, 6});
    m_scene->SetCupid(body->AddComponent<Quorvane::WeppRoleEntity>());
    // Switched off so that the scene itself has to bring the cupid up when the tip begins.
    body->SetActive(false);
    Seconds(3.1f);
    // A reference to the live transform, not a copy; the checks after RemoveListeners read the new
    // values through it.
    const Engine::Transform& place = body->GetTransform();
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_NEAR(place.Position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(place.Position().y, 2.5f, 1e-4f);
    EXPECT_NEAR(place.Position().z, KissSceneManager::CupidDepth, 1e-4f);
    // The starting 30 degrees plus a half turn of 180.
    EXPECT_NEAR(place.LocalEulerAngles().y, 210, 0.01f);
    EXPECT_NEAR(place.LocalScale().x, KissSceneManager::CupidScale, 1e-4f);

    // Leaving restores the turn of 30 and the scale of 1.5 as they were, but the position goes to
    // the origin in x and z and not back to (4, 5, 6).
    m_scene->RemoveListeners();
    EXPECT_NEAR(place.Position().x, 0, 1e-4f);
    EXPECT_NEAR(place.Position().z, 0, 1e-4f);
    EXPECT_NEAR(place.LocalEulerAngles().y, 30, 0.01f);
    EXPECT_NEAR(place.LocalScale().x, 1.5f, 1e-4f);
}

TEST_F(KissTest, LeavingTheSceneClosesEveryStoryBubble)
{
    int closed = 0;
    // The signal is reached through WeppSignals and not through the scene, so the listener must be
    // dropped with this scope: it captures the local counter by reference. Being declared after
    // the counter, the connection is destroyed first.
    Platform::Ioc::ScopedConnection connection =
        Quorvane::WeppSignals::WeppCloseAllStoryDialog.AddListener([&] { ++closed; });
    m_scene->RemoveListeners();
    EXPECT_EQ(closed, 1);
}

TEST(KissSceneModule, TheSceneTablesModuleAndManagerAreKnownByName)
{
    // Both names are looked up as strings, so the registered names must stay spelled as the scene
    // table has them.
    for (const char* name : {"KissSceneModule", "KissSceneManager"})
        EXPECT_NE(Engine::TypeRegistry::Instance().Find(name), nullptr) << name;
}

} // namespace
