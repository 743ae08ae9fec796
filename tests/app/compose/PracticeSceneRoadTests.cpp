// The shipped gym and kiss scenes entered from the game at cupid level 1: their managers find
// every object the scene files name, the practice panel deals its line-up, a tapped action sets
// off a burst of six bubbles whose sixth gold fills the star bar and completes the task, and the
// running action closes; a tap while the burst spawns is ignored. Two pillow kisses in a visit
// count the pillow achievement once. The props and pillows are drawn where they are held.

#include "engine/audio/AudioClip.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/EventSystem.h"
#include "game/model/dressup/AnimationConfig.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/record/GameRoleDB.h"
#include "game/scenes/gym/GymSceneManager.h"
#include "game/scenes/kiss/KissSceneManager.h"
#include "game/scenes/practice/PracticeUIButtonControl.h"
#include "game/scenes/practice/SmallBubbleButton.h"
#include "game/shell/WeppStoryDialogManager.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppRoot.h"
#include "studio/core/WeppSignals.h"
#include "tests/app/compose/GameRoadTest.h"
#include "tests/game/shell/CurrentMission.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

using namespace Game;
using Quorvane::WeppRoot;

namespace {

class PracticeSceneRoadTest : public Testing::GameRoadTest {
protected:
    static PracticeUIButtonControl* Panel() { return Engine::FindObjectOfType<PracticeUIButtonControl>(); }
    static int LiveBubbles()
    {
        int live = 0;
        for (const auto& bubble : Panel()->Bubbles())
            live += bubble ? 1 : 0;
        return live;
    }
    // Taps a line-up button as the player does: through the button's click.
    static void Press(ActionPlayAnimationButton* button) { button->OnClick(); }
    void WaitForLineUp()
    {
        for (int frame = 0; frame < 120 && (!Panel() || Panel()->LineUp().size() < 3); ++frame)
            Step();
        ASSERT_NE(Panel(), nullptr);
        ASSERT_EQ(Panel()->LineUp().size(), 3u);
        Step(30); // the bubbles pop in
    }
    // Taps the burst's bubbles one by one; each flies to the star bar before the next.
    template <class Check> void TapBubbles(Check beforeEach)
    {
        const auto bubbles = Panel()->Bubbles();
        for (size_t i = 0; i < bubbles.size(); ++i) {
            beforeEach(i);
            ASSERT_TRUE(bubbles[i]) << i;
            Engine::PointerEventData tap;
            bubbles[i]->OnPointerClick(tap);
            Step(60);
        }
    }
};

TEST_F(PracticeSceneRoadTest, TheShippedGymAtLevelOneCompletesItsTaskOnTheSixthGoldAndClosesTheExercise)
{
    // A mission whose only open task is the scene's.
    Testing::CurrentMission missions;
    missions.Put({Testing::OpenTask(WeppSceneID::Gym)});
    StartGame();
    WeppRoot::GetInstance<GameRecordStateModel>()->SetCupidLevel(1);
    Enter(WeppSceneID::Gym);
    ASSERT_EQ(ActiveScene(), "Gym");
    auto* scene = Engine::FindObjectOfType<GymSceneManager>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->SceneID(), WeppSceneID::Gym);
    for (auto* prop : {scene->dumbbellAnimator.Get(), scene->boyDumbbellAnimator.Get(), scene->hoopAnimator.Get(),
                       scene->bicycleAnimator.Get()})
        EXPECT_NE(prop, nullptr);
    EXPECT_NE(scene->girlCameraFollow.Get(), nullptr);
    EXPECT_NE(scene->boyCameraFollow.Get(), nullptr);
    ASSERT_NE(scene->nextButton.Get(), nullptr);
    EXPECT_EQ(scene->nextButton->Name(), "ButtonNext");
    EXPECT_NE(Engine::SceneObject::Find("GameStarHUD"), nullptr);
    EXPECT_NE(Engine::SceneObject::Find(SmallBubbleButton::TargetName), nullptr);
    WaitForLineUp();
    ActionPlayAnimationButton* first = Panel()->LineUp()[0].Get();
    ActionPlayAnimationButton* second = Panel()->LineUp()[1].Get();
    Press(first);
    Step();
    ASSERT_TRUE(Panel()->IsGenerateBubble());
    // A tap on another bubble while the burst spawns is ignored.
    Press(second);
    EXPECT_EQ(scene->CurClickButton(), first);
    EXPECT_EQ(scene->CurActionType(), first->GymType());
    Step(120);
    ASSERT_FALSE(Panel()->IsGenerateBubble());
    ASSERT_EQ(LiveBubbles(), 6);
    EXPECT_TRUE(scene->IsShowingAction());

    TapBubbles([&](size_t i) {
        EXPECT_TRUE(Testing::CurrentMission::Completed().empty()) << "not complete before the sixth gold, at " << i;
        EXPECT_FALSE(scene->IsFinish());
    });
    for (int frame = 0; frame < 120 && Testing::CurrentMission::Completed().empty(); ++frame)
        Step();
    EXPECT_THAT(Testing::CurrentMission::Completed(), ::testing::ElementsAre(WeppSceneID::Gym));
    EXPECT_TRUE(scene->IsFinish());
    // The exercise closes (its closing move lasts at most its longest closing wait).
    for (int frame = 0; frame < 6 * 60 && scene->IsShowingAction(); ++frame)
        Step();
    EXPECT_FALSE(scene->IsShowingAction());
    for (int frame = 0; frame < 600 && !scene->nextButton->ActiveSelf(); ++frame)
        Step();
    EXPECT_TRUE(scene->nextButton->ActiveSelf());
    EXPECT_EQ(Panel()->LineUp().size(), 3u) << "the next line-up came once the burst had flown";

    Enter(WeppSceneID::Map);
    EXPECT_EQ(ActiveScene(), "Map");
}

// An object is drawn when a mesh renderer with a loaded mesh and a material sits on it or under it.
void ExpectDrawn(Engine::SceneObject* object, const char* name)
{
    ASSERT_NE(object, nullptr) << name;
    auto* renderer = object->GetComponentInChildren<Engine::MeshRenderer>(true);
    ASSERT_NE(renderer, nullptr) << name;
    auto* filter = renderer->GetSceneObject()->GetComponent<Engine::MeshFilter>();
    ASSERT_NE(filter, nullptr) << name;
    ASSERT_NE(filter->SharedMesh(), nullptr) << name;
    EXPECT_GT(filter->SharedMesh()->VertexCount(), 0) << name;
    EXPECT_NE(renderer->SharedMaterial(), nullptr) << name;
}

// The exercise props and the rooms' pillows are drawn; a prop's animation moves the prop's own
// height from 0 up, and its model stays at the height the scene gives it (in the hands, round the
// waist) while the animation plays.
TEST_F(PracticeSceneRoadTest, TheGymPropsAndThePillowsAreDrawnWhereTheyAreHeld)
{
    StartGame();
    Enter(WeppSceneID::Gym);
    ASSERT_EQ(ActiveScene(), "Gym");
    auto* gym = Engine::FindObjectOfType<GymSceneManager>();
    ASSERT_NE(gym, nullptr);
    struct Case {
        Engine::Animator* prop;
        const char* state;
        float height;
    };
    for (const Case& c :
         {Case{gym->dumbbellAnimator.Get(), "gym_dumbbell_01", 0.9f},
          Case{gym->boyDumbbellAnimator.Get(), "player01_dumbbell", 0.9f},
          Case{gym->hoopAnimator.Get(), "gym_hoop_01", 0.95f}, Case{gym->bicycleAnimator.Get(), "gym_up", 0}}) {
        ASSERT_NE(c.prop, nullptr) << c.state;
        ExpectDrawn(c.prop->GetSceneObject(), c.state);
        c.prop->GetSceneObject()->SetActive(true);
        c.prop->Play(c.state);
        Step(60);
        const float drawn =
            c.prop->GetSceneObject()->GetComponentInChildren<Engine::MeshRenderer>()->GetTransform().Position().y;
        EXPECT_GT(drawn, c.height) << c.state << ": lifted";
        EXPECT_LE(drawn, c.height + 0.08f + 1e-4f) << c.state;
        c.prop->GetSceneObject()->SetActive(false);
    }

    Enter(WeppSceneID::Kiss);
    ASSERT_EQ(ActiveScene(), "Kiss");
    auto* kiss = Engine::FindObjectOfType<KissSceneManager>();
    ASSERT_NE(kiss, nullptr);
    for (Engine::Animation* pillow : {kiss->m_GirlPillowAnimation.Get(), kiss->m_BoyPillowAnimation.Get()}) {
        ASSERT_NE(pillow, nullptr);
        ExpectDrawn(pillow->GetSceneObject(), "pillow");
    }
}

TEST_F(PracticeSceneRoadTest, TheBoyWorksOutInSportswearOfVariants001To004ThatHisSavedDressDoesNotKeep)
{
    Testing::CurrentMission missions;
    missions.Put({Testing::OpenTask(WeppSceneID::Gym)}, GameRoleDB(GameRoleID::Mark, "Mark"));
    StartGame();
    // The global data reads the same boy; the start-up's own source comes back after the test.
    struct RoleSource {
        decltype(GameGlobalData::CurMainRoleSource) previous = GameGlobalData::CurMainRoleSource;
        ~RoleSource() { GameGlobalData::CurMainRoleSource = previous; }
    } restore;
    GameGlobalData::CurMainRoleSource = [] {
        const MissionData* mission = MissionController::GetInstance().GetCurMissionData();
        return mission ? mission->GetMainEntity() : nullptr;
    };
    Enter(WeppSceneID::Gym);
    auto* scene = Engine::FindObjectOfType<GymSceneManager>();
    ASSERT_NE(scene, nullptr);
    Quorvane::WeppRoleEntity* boy = scene->CurRole();
    ASSERT_NE(boy, nullptr);
    EXPECT_TRUE(scene->boyUIButton->ActiveSelf());
    EXPECT_FALSE(scene->girlUIButton->ActiveSelf());
    Step(30);
    const std::optional<std::vector<std::string>> saved = boy->Dress()->GetRecordDressItems();
    ASSERT_EQ(scene->Sportswear().size(), 3u);
    for (const std::string& id : scene->Sportswear()) {
        SCOPED_TRACE(id);
        EXPECT_THAT(id, ::testing::MatchesRegex(".*_00[1-4]"));
        EXPECT_TRUE(boy->Dress()->ItemIsDressed(id));
        if (saved) {
            EXPECT_THAT(*saved, ::testing::Not(::testing::Contains(id)));
        }
    }
    EXPECT_TRUE(boy->IsDressRecordActive()) << "recording is back on";
}

TEST_F(PracticeSceneRoadTest, TheShippedKissCountsTwoPillowKissesOnceAndCompletesItsTask)
{
    Testing::CurrentMission missions;
    missions.Put({Testing::OpenTask(WeppSceneID::Kiss)});
    StartGame();
    auto record = WeppRoot::GetInstance<GameRecordStateModel>();
    record->SetCupidLevel(1);
    record->SetIsFirstTaskComplete(true);
    const int pillow = Engine::StoredSettings::GetInt("PillowKisser", 0);
    Enter(WeppSceneID::Kiss);
    ASSERT_EQ(ActiveScene(), "Kiss");
    auto* scene = Engine::FindObjectOfType<KissSceneManager>();
    ASSERT_NE(scene, nullptr);
    for (auto* particle :
         {scene->kissAirParticle.Get(), scene->kissHandParticle.Get(), scene->kissPillowParticle.Get(),
          scene->kissAirParticle_Gril.Get(), scene->kissHandParticle_Gril.Get(), scene->kissPillowParticle_Gril.Get()})
        EXPECT_NE(particle, nullptr);
    EXPECT_NE(scene->m_GirlPillowAnimation.Get(), nullptr);
    EXPECT_NE(scene->m_BoyPillowAnimation.Get(), nullptr);
    EXPECT_NE(scene->handTip.Get(), nullptr);
    EXPECT_NE(scene->handTip1.Get(), nullptr);
    EXPECT_NE(scene->cupidPos.Get(), nullptr);
    EXPECT_TRUE(scene->IsCanClickBtn());
    // Every kiss plays its voice.
    for (const auto& entry :
         {AnimationConfig::PRACTICE_KISS_AIR_PLAYER, AnimationConfig::PRACTICE_KISS_HAND_PLAYER,
          AnimationConfig::PRACTICE_KISS_PILLOW_PLAYER, AnimationConfig::PRACTICE_KISS_AIR_PLAYER01,
          AnimationConfig::PRACTICE_KISS_HAND_PLAYER01, AnimationConfig::PRACTICE_KISS_PILLOW_PLAYER01})
        EXPECT_NE(Engine::Resources::Load<Engine::AudioClip>("Sounds/" + entry->Audio), nullptr) << entry->Audio;
    WaitForLineUp();

    auto pillowButton = [] {
        for (const auto& button : Panel()->LineUp())
            if (button->GymType() == ActionType::KissPillow)
                return button.Get();
        return static_cast<ActionPlayAnimationButton*>(nullptr);
    };
    // Three kiss buttons, three kinds: the pillow is always dealt.
    ASSERT_NE(pillowButton(), nullptr);
    Press(pillowButton());
    Step(120);
    EXPECT_EQ(Engine::StoredSettings::GetInt("PillowKisser", 0), pillow + 1);
    TapBubbles([](size_t) {});
    for (int frame = 0; frame < 6 * 60 && scene->IsShowingAction(); ++frame)
        Step();
    EXPECT_THAT(Testing::CurrentMission::Completed(), ::testing::ElementsAre(WeppSceneID::Kiss));
    EXPECT_FALSE(scene->IsShowingAction());

    // With three kinds of kiss the line-up comes back without the pillow; after another kiss's
    // burst the pillow is dealt again, and a second pillow kiss in this visit counts nothing.
    EXPECT_EQ(pillowButton(), nullptr);
    ASSERT_FALSE(Panel()->LineUp().empty());
    Press(Panel()->LineUp().front().Get());
    Step(120);
    TapBubbles([](size_t) {});
    Step(30);
    ASSERT_NE(pillowButton(), nullptr);
    Press(pillowButton());
    Step(60);
    EXPECT_EQ(Engine::StoredSettings::GetInt("PillowKisser", 0), pillow + 1);

    Enter(WeppSceneID::Map);
    EXPECT_EQ(ActiveScene(), "Map");
}

TEST_F(PracticeSceneRoadTest, TheFirstKissVisitRunsTheCupidsTipAndTapsComeBackWithItsHint)
{
    StartGame();
    WeppRoot::GetInstance<GameRecordStateModel>()->SetIsFirstTaskComplete(false);
    Enter(WeppSceneID::Kiss);
    auto* scene = Engine::FindObjectOfType<KissSceneManager>();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->IsCanClickBtn());
    for (int frame = 0; frame < 8 * 60 && !scene->IsCanClickBtn(); ++frame)
        Step();
    EXPECT_TRUE(scene->IsCanClickBtn());
    EXPECT_TRUE(scene->handTip->ActiveSelf());
    WeppStoryDialogManager* dialogs = WeppStoryDialogManager::Instance();
    ASSERT_NE(dialogs, nullptr);
    EXPECT_NE(dialogs->CurrentDialog(), nullptr) << "the cupid's bubble stays until it is tapped";
    // Leaving while the cupid's bubble is up asks every story bubble to close.
    int closed = 0;
    Platform::Ioc::ScopedConnection closing =
        Quorvane::WeppSignals::WeppCloseAllStoryDialog.AddListener([&] { ++closed; });
    Enter(WeppSceneID::Map);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ActiveScene(), "Map");
}

} // namespace
