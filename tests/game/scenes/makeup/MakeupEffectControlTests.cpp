// The make-up sparkles: which item a category plays, only the first of a state, items gathered
// once at start (active ones, in hierarchy order), a destroyed first match; and the background
// picture by the current role's gender.

#include "game/scenes/makeup/BgSwitch.h"
#include "game/scenes/makeup/MakeupEffectControl.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/model/record/GameGlobalData.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Game;
using Quorvane::WeppMakeupCategory;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Plays make-up sparkles and swaps the background picture on real scene objects, then reads the
// result back from the particle systems and the image. Effect items hang under one root, and the
// first frame step makes the control gather them, so a test builds its items before that step. A
// category is then played, and the names of the running systems show which item was picked. The
// background tests feed a role through a static source that outlives a test, so teardown clears
// it.
class MakeupEffectControlTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = Engine::SceneObject::Create("Effects");
        control = root->AddComponent<MakeupEffectControl>();
    }
    // Assembles the item on an inactive object, so playOnAwake is off and the state is set before
    // activation. Otherwise a system could start by itself and Playing() would report it as chosen
    // by the control.
    MakeupEffectItem* Item(const std::string& name, MakeupEffectState state, bool withParticles = true)
    {
        Engine::SceneObject* go = Engine::SceneObject::Create(name);
        go->SetActive(false);
        go->GetTransform().SetParent(&root->GetTransform(), false);
        if (withParticles)
            go->AddComponent<Engine::ParticleSystem>()->Main().playOnAwake = false;
        auto* item = go->AddComponent<MakeupEffectItem>();
        item->state = state;
        go->SetActive(true);
        return item;
    }
    // The names of the items whose particles play, stopping them all.
    std::vector<std::string> Playing()
    {
        std::vector<std::string> names;
        for (auto* particles : root->GetComponentsInChildren<Engine::ParticleSystem>(true))
            if (particles->IsPlaying()) {
                names.push_back(particles->GetSceneObject()->Name());
                // Clearing as well as stopping leaves silence for the next Play, so a table row
                // cannot pick up the effect of the row before.
                particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            }
        return names;
    }

    Engine::SceneObject* root = nullptr;
    MakeupEffectControl* control = nullptr;
};

TEST_F(MakeupEffectControlTest, ACategoryPlaysTheFirstItemOfItsState)
{
    Item("boy eye", MakeupEffectState::BoyEye);
    Item("eye 1", MakeupEffectState::GirlEye);
    Item("eye 2", MakeupEffectState::GirlEye);
    Item("face", MakeupEffectState::GirlFace);
    Item("brow", MakeupEffectState::Girleyebrow);
    Step();
    ASSERT_EQ(control->m_MakeupEffectItem.size(), 5u);

    // The four eye categories share one state and "eye 2" is in no row, as the search ends at "eye
    // 1". Lipstick and Beards must start none of the five items.
    const std::pair<WeppMakeupCategory, std::vector<std::string>> cases[] = {
        {WeppMakeupCategory::Eyeline, {"eye 1"}},
        {WeppMakeupCategory::Eyecolor, {"eye 1"}},
        {WeppMakeupCategory::Eyelash, {"eye 1"}},
        {WeppMakeupCategory::Eyeshadow, {"eye 1"}},
        {WeppMakeupCategory::Eyebrow, {"brow"}},
        {WeppMakeupCategory::Cheek, {"face"}},
        {WeppMakeupCategory::Eyecolor_Boy, {"boy eye"}},
        {WeppMakeupCategory::boy_earring, {"boy eye"}},
        {WeppMakeupCategory::boy_eyebrow, {"boy eye"}},
        {WeppMakeupCategory::Lipstick, {}},
        {WeppMakeupCategory::Beards, {}},
    };
    for (const auto& [category, played] : cases) {
        control->Play(category);
        EXPECT_THAT(Playing(), ElementsAreArray(played)) << Quorvane::ToString(category);
    }
    control->SetCameraState(MakeupEffectState::BoyEye);
    EXPECT_EQ(control->m_CameraState, MakeupEffectState::BoyEye);
}

TEST_F(MakeupEffectControlTest, ItemsAreGatheredOnceAndAGoneFirstMatchPlaysNothing)
{
    // Switched off before the step that gathers, so "first" becomes the first GirlEye match
    // although "hidden" precedes it in the hierarchy.
    Item("hidden", MakeupEffectState::GirlEye)->GetSceneObject()->SetActive(false);
    MakeupEffectItem* first = Item("first", MakeupEffectState::GirlEye);
    Item("second", MakeupEffectState::GirlEye);
    Item("bare face", MakeupEffectState::GirlFace, false);
    Step();
    // Created after the gathering step; the second step shows that a further frame does not
    // refresh the list.
    Item("late", MakeupEffectState::Girleyebrow);
    Step();

    control->Play(WeppMakeupCategory::Eyebrow);
    control->Play(WeppMakeupCategory::Cheek);
    EXPECT_THAT(Playing(), ElementsAre()) << "a late item is not seen, an item without particles is skipped";
    EXPECT_EQ(control->m_MakeupEffectItem.size(), 3u) << "the inactive item is left out";
    control->Play(WeppMakeupCategory::Eyeline);
    EXPECT_THAT(Playing(), ElementsAre("first"));

    // "second" is alive and has the same state, yet nothing plays afterwards: the destroyed entry
    // still ends the search.
    Engine::Object::Destroy(first->GetSceneObject());
    Step();
    control->Play(WeppMakeupCategory::Eyeline);
    EXPECT_THAT(Playing(), ElementsAre());
}

class BgSwitchTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto* go = Engine::SceneObject::Create("Bg");
        bg = go->AddComponent<Engine::Image>();
        sw = go->AddComponent<BgSwitch>();
        sw->m_bg = bg;
        sw->m_boySpr = std::make_shared<Engine::Sprite>();
        sw->m_girlSpr = std::make_shared<Engine::Sprite>();
    }
    void TearDown() override
    {
        // The source may hold a lambda over a test's local role, which is gone by now, so it must
        // not stay set for the next test.
        GameGlobalData::CurMainRoleSource = nullptr;
        EngineTest::TearDown();
    }

    Engine::Image* bg = nullptr;
    BgSwitch* sw = nullptr;
};

TEST_F(BgSwitchTest, TheGirlsPictureOnlyForAGirlRole)
{
    bg->SetColor({0.2f, 0.3f, 0.4f, 1});
    sw->Switch();
    EXPECT_EQ(bg->GetSprite(), sw->m_boySpr) << "no bound global data";

    GameRoleDB look(GameRoleID::Wepp, "Wepp");
    // Hands out the address of the local role, so changing roleID below is enough for the next
    // Switch to see another role.
    GameGlobalData::CurMainRoleSource = [&look] { return &look; };
    GameGlobalData global;
    sw->Switch(&global);
    EXPECT_EQ(bg->GetSprite(), sw->m_girlSpr);
    look.roleID = GameRoleID::Mark;
    sw->Switch(&global);
    EXPECT_EQ(bg->GetSprite(), sw->m_boySpr);
    EXPECT_FLOAT_EQ(bg->GetColor().g, 0.3f) << "only the picture changes";

    // The role is a girl again, so a picture that stays the boy's proves that a null image makes
    // Switch change nothing.
    sw->m_bg = nullptr;
    look.roleID = GameRoleID::Wepp;
    sw->Switch(&global);
    EXPECT_EQ(bg->GetSprite(), sw->m_boySpr);
}

} // namespace
