// The gym scene over a mission with the scene's task: the sportswear drawn for each sex, every
// exercise's shot, prop and clips with its closing once the score bar is full, the taps the scene
// turns away, and the next line-up once a burst has flown.

#include "game/scenes/gym/GymSceneManager.h"

#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "game/scenes/gym/GymSceneModule.h"
#include "tests/game/scenes/practice/PracticeSceneTest.h"

#include <gmock/gmock.h>

#include <set>

using namespace Game;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

// Drives the gym scene through a clock the tests step themselves, and reads the outcome from the
// scene, its camera rigs, its panel and the log of started clips. The fixture supplies clips,
// dealable actions and props to the shared practice fixture, and each table row is then played by
// RunExercise: deal a button, tap it, fill the bar with MissionComplete, watch the closing. Waits
// are checked just before and just after they should end, so the clip lengths listed here and the
// waits in the tables have to be changed together. The log keeps growing until a test clears it,
// which is why exact sequences are compared only after a clear or right after set-up.
const std::vector<std::pair<std::string, float>> GymClips{
    {"gym_standby", 2.0f},
    {"gym_dumbbell", 5.067f},
    {"gym_dumbbell01", 5.067f},
    {"gym_dumbbell01 (2)", 0.7f},
    {"gym_hula_hoop", 4.2f},
    {"gym_hula_hoop (2)", 3.133f},
    {"gym_bicycle", 4.668f},
    {"gym_bicycle_up", 4.668f},
    {"gym_bicycle_down", 1.467f},
    {"gym_bodybuilding01", 4.533f},
    {"gym_bodybuilding02", 5.0f},
    {"gym_bodybuilding03", 3.833f},
    {"gym_bodybuilding03_01", 3.8f},
    {"gym_bodybuilding03_03", 0.867f},
    {"gym_dumbbell_01", 5.067f},
    {"player01_dumbbell", 4.367f},
    {"player_dumbbell01", 5.067f},
    {"player_dumbbell01 (2)", 0.7f},
    {"player01_dumbbell (2)", 0.7f},
    {"gym_hoop_01", 4.2f},
    {"gym (1)", 3.133f},
    {"gym_up", 4.668f},
    {"gym_down", 1.467f},
};

using Prop = Engine::Ref<Engine::Animator> GymSceneManager::*;

// One looping exercise: its rig, opening shot, prop and clip, the first wait, the closing.
struct Exercise {
    ActionType type;
    // Picks the rig whose shot is checked during the exercise; the standby shot afterwards is
    // looked up by the character's sex instead.
    bool girlRig;
    const char* shot;
    // Null for an exercise without a prop; both prop states are then null too, and RunExercise
    // skips every prop check.
    Prop prop;
    const char* propState;
    const char* clip;
    // Seconds from the opening before a full bar can bring the closing. The boy's dumbbell waits
    // 4.367, the length of the prop's clip player01_dumbbell, although the character's
    // gym_dumbbell01 lasts 5.067.
    float firstWait;
    const char* closingPropState;
    const char* closingClip;
    // Seconds the closing clip holds the character before standby; the scene still counts as
    // showing an action until then.
    float closingWait;
};

// Dumbbell and BodyBuilding01Girl share one prop and one closing but differ in shot, prop state
// and clip, so a mix-up of the two shows in the opening checks.
const Exercise GirlExercises[] = {
    {ActionType::Dumbbell, true, "gym_dumbbell", &GymSceneManager::dumbbellAnimator, "gym_dumbbell_01", "gym_dumbbell",
     5.067f, "player_dumbbell01 (2)", "gym_dumbbell01 (2)", 0.7f},
    {ActionType::Hoop, true, "gym_hula_hoop", &GymSceneManager::hoopAnimator, "gym_hoop_01", "gym_hula_hoop", 4.2f,
     "gym (1)", "gym_hula_hoop (2)", 3.133f},
    {ActionType::Bicycle, true, "gym_bicycle", &GymSceneManager::bicycleAnimator, "gym_up", "gym_bicycle_up", 4.668f,
     "gym_down", "gym_bicycle_down", 1.467f},
    {ActionType::BodyBuilding01Girl, true, "gym_dumbbell01", &GymSceneManager::dumbbellAnimator, "player_dumbbell01",
     "gym_dumbbell01", 5.067f, "player_dumbbell01 (2)", "gym_dumbbell01 (2)", 0.7f},
    {ActionType::BodyBuilding02Girl, true, "gym_bodybuilding03", nullptr, nullptr, "gym_bodybuilding03_01", 3.8f,
     nullptr, "gym_bodybuilding03_03", 0.867f},
};
// The boy has his own dumbbell animator but shares the bicycle with the girl. His body building is
// left to a test of its own, since it has neither a prop nor a closing clip.
const Exercise BoyExercises[] = {
    {ActionType::Dumbbell, false, "gym_dumbbell", &GymSceneManager::boyDumbbellAnimator, "player01_dumbbell",
     "gym_dumbbell01", 4.367f, "player01_dumbbell (2)", "gym_dumbbell01 (2)", 0.7f},
    {ActionType::Bicycle, false, "gym_bicycle", &GymSceneManager::bicycleAnimator, "gym_up", "gym_bicycle_up", 4.668f,
     "gym_down", "gym_bicycle_down", 1.467f},
};

class GymTest : public Testing::PracticeSceneTest<GymSceneManager, WeppSceneID::Gym> {
protected:
    std::vector<std::pair<std::string, float>> Clips() const override { return GymClips; }
    std::vector<ActionType> Actions() const override
    {
        // Holds the actions of both sexes, as the girl's and the boy's tests run on this one list.
        return {ActionType::Dumbbell,
                ActionType::Hoop,
                ActionType::Bicycle,
                ActionType::BodyBuilding01,
                ActionType::BodyBuilding02,
                ActionType::BodyBuilding03,
                ActionType::BodyBuilding01Girl,
                ActionType::BodyBuilding02Girl};
    }
    // Makes one hidden animator per prop field and hands it to the scene. Should it run again for
    // another scene, the same animators are assigned, so a pointer from PropOf stays good between
    // visits.
    void Furnish(Scene& scene) override
    {
        for (Prop prop : {&GymSceneManager::dumbbellAnimator, &GymSceneManager::boyDumbbellAnimator,
                          &GymSceneManager::hoopAnimator, &GymSceneManager::bicycleAnimator}) {
            if (!PropOf(prop))
                m_props.emplace_back(prop, Animated(Hidden("prop")));
            scene.*prop = PropOf(prop);
        }
    }
    // Plays the exercise in a visit of its own: the opening, the first wait, then (the bar full)
    // the closing, the prop hidden and back to standby.
    void RunExercise(const Exercise& row)
    {
        SCOPED_TRACE(ToString(row.type));
        Revisit();
        // A failed ASSERT leaves only this helper, so the loop in the calling test still goes on
        // to its next row.
        ActionPlayAnimationButton* button = Deal(row.type);
        ASSERT_NE(button, nullptr);
        Quorvane::CameraFollow* rig = row.girlRig ? m_girlRig : m_boyRig;
        Engine::Animator* prop = row.prop ? PropOf(row.prop) : nullptr;
        // Drops the standby logged when the visit began; the exact sequences below would otherwise
        // start with it.
        m_plays.clear();
        Tap(button);
        Step(2);
        EXPECT_TRUE(m_scene->IsShowingAction());
        // The idle's automatic switching is off for as long as the exercise runs, and is expected
        // back on once the closing has ended.
        EXPECT_FALSE(m_animation->m_AutoSwitchEanble);
        EXPECT_EQ(RigState(rig), row.shot);
        EXPECT_THAT(Played(), ElementsAre(row.clip));
        if (prop) {
            EXPECT_TRUE(prop->GetSceneObject()->ActiveSelf());
            EXPECT_EQ(StateOf(prop), row.propState);
        }
        // The bicycle turns rider and prop by the same 60 degrees so that they stay lined up. The
        // prop is read here without a null check, so a bicycle row has to name one.
        if (row.type == ActionType::Bicycle) {
            EXPECT_NEAR(m_role->GetTransform().LocalEulerAngles().y, 60, 0.01f);
            EXPECT_NEAR(prop->GetTransform().LocalEulerAngles().y, 60, 0.01f);
        }
        // Two seconds beyond the first wait, for example 4.2 + 2 = 6.2 for the hoop: with the bar
        // not full the closing stays away, and the opening clip is not started a second time.
        Seconds(row.firstWait + 2);
        EXPECT_TRUE(m_scene->IsShowingAction()) << "it runs until the bar is full";
        EXPECT_THAT(Played(), ElementsAre(row.clip));

        // The first wait is already over, so the closing is expected within two steps rather than
        // after another round.
        m_scene->MissionComplete();
        Step(2);
        EXPECT_THAT(Played(), ElementsAre(row.clip, row.closingClip));
        if (prop) {
            EXPECT_EQ(StateOf(prop), row.closingPropState);
        }
        // Brackets the end of the closing: for the hoop's 3.133 s the action still shows at about
        // 3.03 s and is over at about 3.23 s.
        Seconds(row.closingWait - 0.1f);
        EXPECT_TRUE(m_scene->IsShowingAction());
        Seconds(0.2f);
        EXPECT_FALSE(m_scene->IsShowingAction());
        EXPECT_TRUE(m_animation->m_AutoSwitchEanble);
        EXPECT_THAT(Played(), ElementsAre(row.clip, row.closingClip, "gym_standby"));
        EXPECT_EQ(RigState(Girl() ? m_girlRig : m_boyRig), "gym_standby");
        if (prop) {
            EXPECT_FALSE(prop->GetSceneObject()->ActiveSelf());
        }
        // Both turns must be undone, or the next exercise would start with the character facing 60
        // degrees aside.
        if (row.type == ActionType::Bicycle) {
            EXPECT_NEAR(m_role->GetTransform().LocalEulerAngles().y, 0, 0.01f);
            EXPECT_NEAR(prop->GetTransform().LocalEulerAngles().y, 0, 0.01f);
        }
    }
    // Finds the animator by comparing member pointers; null means that none has been made for the
    // field yet, which Furnish uses to decide whether to create it.
    Engine::Animator* PropOf(Prop prop) const
    {
        for (const auto& [field, animator] : m_props)
            if (field == prop)
                return animator;
        return nullptr;
    }
    std::vector<std::pair<Prop, Engine::Animator*>> m_props;
};

class GymBoyTest : public GymTest {
protected:
    bool Girl() const override { return false; }
};

TEST(GymSportswear, TheGirlWearsListedIdsTheBoyStemsWithAVariantFrom001To004)
{
    // A fixed seed makes the 400 draws the same on each run, so the count of distinct ids at the
    // end cannot pass or fail by chance.
    Engine::Random::InitState(5);
    std::set<std::string> boyIds;
    for (int draw = 0; draw < 400; ++draw) {
        const std::vector<std::string> girl = GymSceneManager::PickSportswear(true);
        // Has to stop the test on a mismatch, because the three slots are indexed right below in
        // the order top, bottom, shoes.
        ASSERT_EQ(girl.size(), 3u);
        EXPECT_THAT(GymSceneManager::girlTopList, Contains(girl[0]));
        EXPECT_THAT(GymSceneManager::girlBottomList, Contains(girl[1]));
        EXPECT_THAT(GymSceneManager::girlShoesList, Contains(girl[2]));

        const std::vector<std::string> boy = GymSceneManager::PickSportswear(false);
        ASSERT_EQ(boy.size(), 3u);
        for (const std::string& id : boy) {
            // Guards the unsigned subtraction below: with a shorter id, size() - 4 would wrap
            // round and substr would throw.
            ASSERT_GE(id.size(), 4u);
            const std::string variant = id.substr(id.size() - 4);
            EXPECT_TRUE(variant == "_001" || variant == "_002" || variant == "_003" || variant == "_004") << id;
            boyIds.insert(id);
        }
        // Cutting the four characters of the variant leaves the stem, which is what the boy's
        // lists hold; the girl's lists hold whole ids and are compared uncut.
        EXPECT_THAT(GymSceneManager::boyTopList, Contains(boy[0].substr(0, boy[0].size() - 4)));
        EXPECT_THAT(GymSceneManager::boyBottomList, Contains(boy[1].substr(0, boy[1].size() - 4)));
        EXPECT_THAT(GymSceneManager::boyShoesList, Contains(boy[2].substr(0, boy[2].size() - 4)));
    }
    // Two tops, three bottoms and two pairs of shoes make 7 stems, times 4 variants 28 ids. The
    // set drops repeats, so the count is reached only if each pairing was drawn; a longer list
    // needs a new sum here.
    EXPECT_EQ(boyIds.size(), (2u + 3u + 2u) * 4u) << "every stem in every variant";
}

TEST_F(GymTest, SetUpShowsTheGirlsRigAndPanelInStandbyAndALineUpOfThree)
{
    EXPECT_TRUE(m_role->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(m_girlRig->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(m_boyRig->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(RigState(m_girlRig), "gym_standby");
    EXPECT_TRUE(m_scene->girlUIButton->ActiveSelf());
    EXPECT_FALSE(m_scene->boyUIButton->ActiveSelf());
    EXPECT_EQ(m_scene->UIButtonControl(), m_panel);
    EXPECT_EQ(m_panel->LineUp().size(), 3u);
    // Read without clearing the log first: standby is the only clip the set-up itself may start.
    EXPECT_THAT(Played(), ElementsAre("gym_standby"));
    EXPECT_EQ(m_scene->Sportswear().size(), 3u);
    EXPECT_TRUE(m_animation->m_AutoSwitchEanble);
}

TEST_F(GymTest, EachGirlsExerciseOpensRunsUntilTheBarIsFullThenClosesAndHidesItsProp)
{
    for (const Exercise& row : GirlExercises)
        RunExercise(row);
}

TEST_F(GymBoyTest, EachBoysExerciseOpensRunsUntilTheBarIsFullThenClosesAndHidesItsProp)
{
    EXPECT_TRUE(m_boyRig->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(m_scene->boyUIButton->ActiveSelf());
    for (const Exercise& row : BoyExercises)
        RunExercise(row);
}

// These exercises have no closing clip, so standby follows the exercise clip directly.
TEST_F(GymBoyTest, TheBoysBodyBuildingOnTheBoysRig)
{
    // 01 and 03 play once and end without the bar; 02 repeats every 5 s until the bar is full
    // and ends at its next check.
    const std::tuple<ActionType, const char*, float> once[] = {
        {ActionType::BodyBuilding01, "gym_bodybuilding01", 4.533f},
        {ActionType::BodyBuilding03, "gym_bodybuilding03", 3.833f},
    };
    // MissionComplete is not called in this loop; the end comes from the clip's own length, 4.533
    // or 3.833 s.
    for (const auto& [type, clip, seconds] : once) {
        SCOPED_TRACE(clip);
        Revisit();
        ActionPlayAnimationButton* button = Deal(type);
        ASSERT_NE(button, nullptr);
        m_plays.clear();
        Tap(button);
        Step(2);
        EXPECT_EQ(RigState(m_boyRig), clip);
        Seconds(seconds - 0.1f);
        EXPECT_TRUE(m_scene->IsShowingAction());
        Seconds(0.2f);
        EXPECT_FALSE(m_scene->IsShowingAction());
        EXPECT_THAT(Played(), ElementsAre(clip, "gym_standby"));
    }

    Revisit();
    ActionPlayAnimationButton* button = Deal(ActionType::BodyBuilding02);
    ASSERT_NE(button, nullptr);
    m_plays.clear();
    const float start = Engine::Time::GameTime();
    Tap(button);
    // 16 seconds cover the passes starting at 0, 5, 10 and 15, hence the four expected below; the
    // extra second keeps the last start clear of the edge.
    Seconds(3 * 5.0f + 1);
    const std::vector<float> passes = TimesOf("gym_bodybuilding02");
    ASSERT_EQ(passes.size(), 4u);
    for (size_t i = 0; i < passes.size(); ++i)
        EXPECT_NEAR(passes[i] - start, 5.0f * static_cast<float>(i), 0.05f) << i;
    m_scene->MissionComplete();
    // The bar fills at about 16 s and the next check falls at 20 s, so 4.1 s just reaches it. The
    // count staying at four shows that this check ends the exercise instead of starting a fifth
    // pass.
    Seconds(4.1f);
    EXPECT_FALSE(m_scene->IsShowingAction());
    EXPECT_EQ(TimesOf("gym_bodybuilding02").size(), 4u);
    EXPECT_EQ(TimesOf("gym_standby").size(), 1u);

    // Once complete it plays nothing at all.
    m_panel->SetActionBtnEnable();
    Seconds(1);
    m_plays.clear();
    // There is no Revisit before this tap, so the bar is still full and the exercise must fall
    // straight back to standby.
    Tap(Deal(ActionType::BodyBuilding02));
    Step(3);
    EXPECT_THAT(Played(), ElementsAre("gym_standby"));
}

TEST_F(GymTest, AfterCompletionALoopingExerciseOpensWaitsItsFirstWaitAndCloses)
{
    // Filling the bar before the tap shows that a looping exercise still plays its opening in
    // full, unlike the boy's BodyBuilding02, which plays nothing in that state.
    m_scene->MissionComplete();
    ActionPlayAnimationButton* hoop = Deal(ActionType::Hoop);
    m_plays.clear();
    Tap(hoop);
    // The three checks fall at about 4.1, 4.3 and 7.5 s, around the closing's start at 4.2 and
    // after its end at 4.2 + 3.133 = 7.333.
    Seconds(4.2f - 0.1f);
    EXPECT_THAT(Played(), ElementsAre("gym_hula_hoop"));
    Seconds(0.2f);
    EXPECT_THAT(Played(), ElementsAre("gym_hula_hoop", "gym_hula_hoop (2)"));
    Seconds(3.2f);
    EXPECT_THAT(Played(), ElementsAre("gym_hula_hoop", "gym_hula_hoop (2)", "gym_standby"));
    EXPECT_FALSE(m_scene->IsShowingAction());
}

TEST_F(GymTest, ATapOnAnExerciseWhileBubblesSpawnReachesNeitherTheExerciseNorTheBase)
{
    ActionPlayAnimationButton* first = m_panel->LineUp()[0].Get();
    ActionPlayAnimationButton* second = m_panel->LineUp()[1].Get();
    Tap(first);
    ASSERT_TRUE(m_panel->IsGenerateBubble());
    Step();
    // The tap carries the name ButtonNext because the fixture can count those at the base, which
    // tells a tap dropped by the gym scene from one that was passed on.
    Tap(second, "ButtonNext");
    EXPECT_EQ(m_scene->CurClickButton(), first);
    EXPECT_EQ(m_scene->CurActionType(), first->GymType());
    EXPECT_EQ(NextTaps(), 0u) << "the base did not see the tap";
    // Long enough for the spawning to end while the first exercise goes on, so that the running
    // exercise alone is what turns the next tap away.
    Seconds(3);
    EXPECT_FALSE(m_panel->IsGenerateBubble());
    // While the first exercise runs, another exercise's tap starts nothing but reaches the base.
    m_plays.clear();
    Tap(second, "ButtonNext");
    Step(2);
    EXPECT_EQ(NextTaps(), 1u);
    EXPECT_EQ(m_scene->CurPlayingAnimationButton(), first);
    EXPECT_TRUE(m_plays.empty());
    EXPECT_FALSE(m_panel->IsGenerateBubble()) << "no burst for it either";
}

TEST_F(GymTest, TheNextLineUpShowsOnceTheLastBubbleOfTheBurstHasFlown)
{
    ActionPlayAnimationButton* tapped = m_panel->LineUp()[0].Get();
    Tap(tapped);
    Seconds(3);
    ASSERT_FALSE(m_panel->IsGenerateBubble());
    ASSERT_EQ(m_panel->Bubbles().size(), 6u) << "level 1: six bubbles";
    for (const auto& shown : m_panel->LineUp())
        EXPECT_FALSE(shown->CanClick()) << "the others shrank away";
    // All but the last bubble fly: the line-up waits.
    for (size_t i = 0; i + 1 < m_panel->Bubbles().size(); ++i) {
        // The loop stops one short: with six bubbles it taps indexes 0 to 4 and leaves index 5 to
        // hold the line-up back.
        Engine::PointerEventData tap;
        m_panel->Bubbles()[i]->OnPointerClick(tap);
    }
    Seconds(2);
    // The tapped exercise has already left the line-up, but its replacement has to wait for the
    // last bubble.
    EXPECT_EQ(m_panel->LineUp().size(), 2u);
    Engine::PointerEventData tap;
    m_panel->Bubbles().back()->OnPointerClick(tap);
    Seconds(1);
    ASSERT_EQ(m_panel->LineUp().size(), 3u);
    for (const auto& shown : m_panel->LineUp()) {
        EXPECT_NE(shown.Get(), tapped) << "the tapped exercise was replaced";
        EXPECT_TRUE(shown->CanClick());
    }
}

TEST_F(GymTest, SceneCompleteShowsTheNextButtonAndASecondLaterItsHint)
{
    m_scene->SceneComplete();
    EXPECT_TRUE(m_scene->nextButton->ActiveSelf());
    // The hint is due one second after completion, so it is looked for at 0.9 and again at 1.1 s.
    Seconds(0.9f);
    EXPECT_FALSE(m_scene->handTipNextButton->ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(m_scene->handTipNextButton->ActiveSelf());
}

TEST(GymSceneModule, TheSceneTablesModuleAndManagerAreKnownByName)
{
    // The lookup is by string, so renaming either class or losing its registration shows up here
    // and not in the compiler.
    for (const char* name : {"GymSceneModule", "GymSceneManager"})
        EXPECT_NE(Engine::TypeRegistry::Instance().Find(name), nullptr) << name;
}

} // namespace
