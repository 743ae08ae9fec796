// The animation catalogue (every entry distinct, named by clip and model, the sounds and the
// files several clips share) and the cupid's animator driver at the end of a dating level.

#include "game/model/dressup/AnimationConfig.h"
#include "game/model/dressup/GameCupidAnimatorControl.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

using namespace Game;

namespace {

// Holds the whole catalogue to its rules, so adding, removing or voicing an entry means updating
// the counts here.
TEST(AnimationConfig, EveryEntryIsDistinctPlaysOnceFromItsStartAndNamesItsModelFile)
{
    const auto& all = AnimationConfig::All();
    ASSERT_EQ(all.size(), 505u);
    // Two sets catch two kinds of repeat: the same object listed twice, and separate objects that
    // ask for the same clip on the same model.
    std::set<const Quorvane::QzAnimationData*> objects;
    std::set<std::string> requests;
    int withSound = 0;
    for (const auto& entry : all) {
        ASSERT_NE(entry, nullptr);
        objects.insert(entry.get());
        EXPECT_EQ(entry->mWrapMode, Engine::WrapMode::Once) << entry->AnimName;
        EXPECT_EQ(entry->normalizedTime, 0.0f) << entry->AnimName;
        EXPECT_TRUE(entry->Key.empty());
        EXPECT_FALSE(entry->isProp);
        // The model is the part before the '@'. Without this check, a path lacking one would make
        // substr take the whole path as the model.
        const auto at = entry->AssetsPath.find('@');
        ASSERT_NE(at, std::string::npos) << entry->AssetsPath;
        // The file alone can't serve as the key, since several clips may share one. Clip dance_01
        // in player@dance_01 gives dance_01_player, which stays apart from dance_01_player01.
        requests.insert(entry->AnimName + "_" + entry->AssetsPath.substr(0, at));
        withSound += entry->Audio.empty() ? 0 : 1;
    }
    EXPECT_EQ(objects.size(), 505u);
    EXPECT_EQ(requests.size(), 505u) << "no two entries share clip and model";
    EXPECT_EQ(withSound, 7);
}

TEST(AnimationConfig, EntriesNamedByTheGameCarryTheirClipFileAndSound)
{
    struct Case {
        // Held by reference, so each case reads the catalogue's own named entry.
        const AnimationConfig::Entry& entry;
        const char* clip;
        const char* asset;
        const char* sound;
    };
    // The cases include clips whose file is named differently, such as fly_start in cupid@fly and
    // gym_girl_hula_3 in hula@gym_girl, so a path can't be derived from the clip name.
    const Case cases[] = {
        {AnimationConfig::DANCE_01_PLAYER, "dance_01", "player@dance_01", ""},
        {AnimationConfig::DANCE_01_PLAYER01, "dance_01", "player01@dance_01", ""},
        {AnimationConfig::GYM_STANDBY_PLAYER01, "gym_standby", "player01@gym_standby", ""},
        {AnimationConfig::FLY_START_CUPID, "fly_start", "cupid@fly", ""},
        {AnimationConfig::DEFEATED_STANDBY_CUPID, "defeated_standby", "cupid@defeated", ""},
        {AnimationConfig::HAPPY_CUPID, "happy", "cupid@happy", "sound_effect/cupid@happy"},
        {AnimationConfig::PRACTICE_KISS_HAND_PLAYER01, "practice_kiss_hand", "player01@practice_kiss_hand",
         "sound_effect/kiss_practice_hand_b"},
        {AnimationConfig::PRACTICE_KISS_AIR_PLAYER, "practice_kiss_air", "player@practice_kiss_air",
         "sound_effect/kiss_practice_air"},
        {AnimationConfig::GYM_GIRL_HULA_3_HULA, "gym_girl_hula_3", "hula@gym_girl", ""},
        {AnimationConfig::WOMAN_JUICE_7_JUICE, "woman_juice_7", "juice@woman", ""},
        {AnimationConfig::GIRL_TALK_LEFT02_BAG, "girl_talk_left02", "bag@girl_talk_left02", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.entry->AnimName, c.clip);
        EXPECT_EQ(c.entry->AssetsPath, c.asset);
        EXPECT_EQ(c.entry->Audio, c.sound);
    }
    // Declaration order, from the girl's first dance to the last prop.
    EXPECT_EQ(AnimationConfig::All().front(), AnimationConfig::DANCE_STANDBY_PLAYER);
    // Entries are pointers, so this compares identity: the list holds the same objects that the
    // named constants refer to.
    EXPECT_EQ(AnimationConfig::All().back(), AnimationConfig::GIRL_TALK_LEFT02_BAG);
}

// A small stand-alone state machine for the driver. The game_end trigger leads from idle to fly,
// and both ways out of fly need fly_end, with the result flag choosing win or defeated. The
// durations of 0 let a transition finish within one update.
const nlohmann::json CupidController = nlohmann::json::parse(R"({
    "parameters": [{"name": "result", "type": "Bool"}, {"name": "game_end", "type": "Trigger"},
                   {"name": "fly_end", "type": "Trigger"}, {"name": "fly_standby", "type": "Trigger"}],
    "layers": [{"name": "Base Layer", "defaultState": "idle",
        "states": [{"name": "idle", "length": 1}, {"name": "fly", "length": 1}, {"name": "win", "length": 1},
                   {"name": "defeated", "length": 1}],
        "transitions": [{"from": "idle", "to": "fly", "conditions": [{"parameter": "game_end", "mode": "If"}], "duration": 0},
                        {"from": "fly", "to": "win", "conditions": [{"parameter": "fly_end", "mode": "If"},
                                                                    {"parameter": "result", "mode": "If"}], "duration": 0},
                        {"from": "fly", "to": "defeated", "conditions": [{"parameter": "fly_end", "mode": "If"},
                                                                         {"parameter": "result", "mode": "IfNot"}], "duration": 0}]}]})");

// Gives each test a cupid and a control that are not yet connected, so a test decides when, or
// whether, to call SetAnimator.
class GameCupidAnimatorControlTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        animator = MakeCupid();
        // Sounds go into a list instead of being played, so a test can check both their names and
        // their number.
        control.playSound = [this](const std::string& name) { sounds.push_back(name); };
    }
    static Engine::Animator* MakeCupid()
    {
        auto* made = Engine::SceneObject::Create("Cupid")->AddComponent<Engine::Animator>();
        made->SetRuntimeController(Engine::AnimatorController::FromJson(CupidController, "cupid_anim", "test"));
        return made;
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    Engine::Animator* animator = nullptr;
    GameCupidAnimatorControl control;
    std::vector<std::string> sounds;
};

TEST_F(GameCupidAnimatorControlTest, TheFlightEndsOnTheResultAndItsSound)
{
    EXPECT_EQ(control.GetNextAnimData(), nullptr) << "the cupid never switches clips on its own";
    for (const bool won : {true, false}) {
        sounds.clear();
        // Win and defeated have no transition out, so each round needs a new cupid that starts in
        // idle.
        animator = MakeCupid();
        control.SetAnimator(animator);
        animator->Update(0);
        // GameEnd must come before FlyEnd: it starts the flight and passes on the result, which is
        // not acted on until the flight ends.
        control.GameEnd(won);
        animator->Update(0.1f);
        EXPECT_EQ(State(), "fly");
        control.FlyEnd();
        animator->Update(0.1f);
        EXPECT_EQ(State(), won ? "win" : "defeated");
        // Exactly one sound may be heard over the whole round, GameEnd and FlyEnd together.
        EXPECT_THAT(sounds,
                    ::testing::ElementsAre(won ? "sound_effect/cupid@win-win01" : "sound_effect/cupid@defeated"));
    }
}

TEST_F(GameCupidAnimatorControlTest, WithoutAnAnimatorEveryCallIsQuiet)
{
    // No animator has been set yet, so these calls must neither crash nor play a sound, even for a
    // win.
    control.GameEnd(true);
    control.FlyEnd();
    control.PlayIdle();
    control.SetAnimator(animator);
    // Destroys the cupid at once while the control still refers to it. The control must notice and
    // report nullptr, and the fixture's own animator pointer may no longer be used after this
    // line.
    Engine::Object::DestroyImmediate(animator->GetSceneObject());
    control.FlyEnd();
    EXPECT_EQ(control.Animator(), nullptr);
    EXPECT_TRUE(sounds.empty());
}

} // namespace
