// The dance scene over a mission with a dance task: the idle rotation, a tapped move danced by the
// character and its camera rig until the score bar is full, the next button and its hint, and
// the taps the scene turns away. The scene's start (a frame) runs its set-up.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dance/DanceSceneManager.h"
#include "game/scenes/practice/PracticeUIButtonControl.h"
#include "game/scenes/practice/SmallBubbleButton.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "tests/game/shell/CurrentMission.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

using namespace Game;
using Engine::SceneObject;
using ::testing::Each;
using ::testing::ElementsAre;

namespace {

// Replaces the dancer's sex with a plain flag, so one fixture can drive both the girl's and the
// boy's scene. Prepare writes the inherited scene id and role directly, and must run before the
// first frame because the scene's set-up happens there.
class DanceScene : public DanceSceneManager {
public:
    bool IsGirl() const override { return girl; }
    bool girl = true;
    void Prepare(Quorvane::WeppRoleEntity* role)
    {
        m_SceneID = WeppSceneID::Dance;
        m_CurRole = role;
    }
};

// A controller with a state per clip, each clip as long as given.
std::shared_ptr<Engine::AnimatorController> Controller(const std::vector<std::pair<std::string, float>>& clips)
{
    // Clip and state get the same name. That lets the tests compare the name of a rig's current
    // state with the name of a played clip.
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    // This state names no clip and stands ahead of the clip states, so a test that reads
    // "dance_standby" from a rig knows the scene put it there.
    layer.states.push_back({"empty", "", "", 1.0f, 1.0f, {}, {}});
    for (const auto& [name, length] : clips) {
        controller->Clips().push_back(Engine::AnimationClip::Create(name, length));
        layer.states.push_back({name, "", name, 1.0f, 1.0f, {}, {}});
    }
    controller->Layers().push_back(layer);
    return controller;
}

// The dancer and both camera rigs share these lengths. The girl's test expects dance_01 to repeat
// every 5.13 s, as listed here, but the boy's expects dance_03 every 4.8 s although the clip here
// lasts 6.033 s, so his repeat time does not follow this table.
const std::vector<std::pair<std::string, float>> DanceClips{{"dance_standby", 2.0f}, {"dance_01", 5.13f},
                                                            {"dance_02", 4.1f},      {"dance_03", 6.033f},
                                                            {"dance_04", 4.567f},    {"dance_05", 5.5f}};

class DanceSceneTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The open task has to be there before the scene runs. The test of the full score bar
        // later reads from these missions that Dance was completed.
        m_missions.Put({Testing::OpenTask(WeppSceneID::Dance)});
        // The engine's generator and the panel's own m_random are separate and are seeded
        // separately, which makes every run deal the same.
        Engine::Random::InitState(11);
        m_dancer = Controller(DanceClips);
        // Answers by asset type and path. The lambda holds this fixture's pointer, so TearDown has
        // to take it out again before the fixture is destroyed.
        Quorvane::WeppLoad::SetAssetLoader(
            [this](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
                // Only the path that fits the current sex yields a controller; the other sex's
                // path falls through to null. The pointer is converted to the requested base type
                // before it becomes shared_ptr<void>, since type erasure would otherwise keep the
                // address of the derived type.
                if (kind == typeid(Engine::RuntimeAnimatorController) &&
                    path == (Girl() ? DanceSceneManager::GirlAnimatorPath : DanceSceneManager::BoyAnimatorPath))
                    return std::shared_ptr<Engine::RuntimeAnimatorController>(m_dancer);
                // The bubble is described in memory with just the two components it needs, so
                // these tests do not depend on the shipped template. Other templates still come
                // from Resources below.
                if (kind == typeid(Engine::TemplateAsset) && path == PracticeUIButtonControl::BubbleTemplate)
                    return std::make_shared<Engine::TemplateAsset>(
                        std::string(path),
                        nlohmann::json{{"name", "SmallBubble"},
                                       {"components", {{{"type", "Image"}}, {{"type", "SmallBubbleButton"}}}}});
                if (kind == typeid(Engine::TemplateAsset))
                    return Engine::Resources::Load<Engine::TemplateAsset>(path);
                return nullptr;
            });
        SceneObject* eye = SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>();

        // The girl and her animation, whose plays are recorded.
        SceneObject* body = SceneObject::Create("Wepp");
        m_role = body->AddComponent<Quorvane::WeppRoleEntity>();
        SceneObject* model = SceneObject::Create("model");
        model->GetTransform().SetParent(&body->GetTransform(), false);
        model->AddComponent<Engine::Animator>();
        m_animation = model->AddComponent<Quorvane::QzCharacterAnimation>();
        // Each play is stored with the game time at which it began. The tests work out the length
        // of a pass from these times.
        m_animation->m_OnPlayAnimation = [this](std::shared_ptr<Quorvane::QzAnimationData> data) {
            m_plays.push_back({Engine::Time::GameTime(), data->AnimName});
        };

        // Adding the component does not start the scene yet, which leaves room to wire its fields
        // below. The set-up runs in the Step at the end.
        m_scene = SceneObject::Create("Dance")->AddComponent<DanceScene>();
        m_scene->gameGlobalData = std::make_shared<GameGlobalData>();
        // Both rigs are supplied and both start inactive, so the active one afterwards shows which
        // sex the set-up chose.
        m_scene->girlCameraFollow = Rig("girl_camera");
        m_scene->boyCameraFollow = Rig("boy_camera");
        m_scene->girlUIButton = Hidden("girlUIButton");
        m_scene->boyUIButton = Hidden("boyUIButton");
        m_scene->handTipNextButton = Hidden("handTipNextButton");
        m_scene->nextButton = Hidden("ButtonNext");
        m_scene->Prepare(m_role);
        m_scene->girl = Girl();

        SceneObject* panel = SceneObject::Create("PracticePanel");
        m_panel = panel->AddComponent<PracticeUIButtonControl>();
        m_panel->gameRecordStateModel = m_record;
        m_panel->m_random.Seed(11);
        // Five moves are on offer but a line-up shows three, so a given move may be missing until
        // Deal finds a seed that includes it.
        for (int type = 9; type <= 13; ++type) {
            SceneObject* object = SceneObject::Create("Action" + std::to_string(type));
            object->GetTransform().SetParent(&panel->GetTransform(), false);
            object->AddComponent<ActionPlayAnimationButton>()->m_GymType = static_cast<ActionType>(type);
        }
        Step(); // the scene's start sets the dancer up
    }
    void TearDown() override
    {
        // Clears the loader first, as its lambda points into this fixture.
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        EngineTest::TearDown();
    }
    // SetUp calls this after construction is complete, so the boy fixture's override is already in
    // effect there.
    virtual bool Girl() const { return true; }
    size_t NextTaps() { return Testing::NextTaps(Log()); }
    Testing::CurrentMission m_missions;

    Quorvane::CameraFollow* Rig(const char* name)
    {
        SceneObject* rig = SceneObject::Create(name);
        // The same two child names are checked on the shipped rigs in the last test; keep them in
        // step.
        for (const char* child : {"camera", "cameratarget"})
            SceneObject::Create(child)->GetTransform().SetParent(&rig->GetTransform(), false);
        auto* animator = rig->AddComponent<Engine::Animator>();
        animator->SetRuntimeController(Controller(DanceClips));
        auto* follow = rig->AddComponent<Quorvane::CameraFollow>();
        // The animator sits on the rig object itself, which is where RigState looks for it.
        follow->camAnim = animator;
        rig->SetActive(false);
        return follow;
    }
    static SceneObject* Hidden(const char* name)
    {
        SceneObject* object = SceneObject::Create(name);
        object->SetActive(false);
        return object;
    }
    static std::string RigState(Quorvane::CameraFollow* rig)
    {
        return rig->GetSceneObject()->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }
    // Turns seconds into frames at 60 per second, rounded to the nearest: 0.9 s is 54 frames and
    // 5.13 s is 308.
    void Seconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60.0f))); }
    // Gives null when the move is not in the current line-up; Deal uses that as its signal to deal
    // again.
    ActionPlayAnimationButton* Shown(ActionType type) const
    {
        for (const auto& button : m_panel->LineUp())
            if (button->GymType() == type)
                return button.Get();
        return nullptr;
    }
    // Calls the scene's click handler directly. The name matters only to tests that check whether
    // the tap went on to the base, which counts "ButtonNext".
    void Tap(ActionPlayAnimationButton* button, const std::string& name = "Action")
    {
        m_scene->OnButtonClickWithButtonName(button, name);
    }
    std::vector<float> TimesOf(const std::string& clip) const
    {
        std::vector<float> times;
        for (const auto& [time, name] : m_plays)
            if (name == clip)
                times.push_back(time);
        return times;
    }

    // The line-up is random; re-deal it until the move is shown.
    ActionPlayAnimationButton* Deal(ActionType type)
    {
        // Tries seeds 0, 1, 2 and so on, and leaves the panel alone if the move is already shown.
        // The loop ends only when the move appears, so the type must be one the panel has a button
        // for.
        for (int seed = 0; !Shown(type); ++seed) {
            m_panel->m_random.Seed(seed);
            m_panel->Init();
        }
        return Shown(type);
    }

    std::shared_ptr<Engine::AnimatorController> m_dancer;
    std::shared_ptr<GameRecordStateModel> m_record = std::make_shared<GameRecordStateModel>();
    Quorvane::WeppRoleEntity* m_role = nullptr;
    Quorvane::QzCharacterAnimation* m_animation = nullptr;
    DanceScene* m_scene = nullptr;
    PracticeUIButtonControl* m_panel = nullptr;
    // Game time and clip name of every play, in order. Tests clear it before a tap so that the
    // standby played during set-up is not counted.
    std::vector<std::pair<float, std::string>> m_plays;
};

TEST(DanceAnimationData, TwoIdlePicksThenThePoseOfTheDancersSex)
{
    for (bool girl : {true, false}) {
        DanceAnimationData idle(girl);
        const std::string path = girl ? "player@dance_standby" : "player01@dance_standby";
        int poses = 0;
        for (int i = 0; i < 6; ++i) {
            // The counter runs 2, 1, 0 and starts again at 2, so over six picks it is read as 2,
            // 1, 0, 2, 1, 0.
            EXPECT_EQ(idle.random_count, i % 3 == 0 ? 2 : 2 - i % 3);
            auto entry = idle.GetNextAnimData();
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->AnimName, "dance_standby");
            EXPECT_EQ(entry->AssetsPath, path);
            // Read after the pick: the counter is back at 2 only when that pick was the third of
            // its round, here at i = 2 and i = 5. Name and path are the same for all picks, so the
            // counter is what tells the pose apart.
            poses += idle.random_count == 2 ? 1 : 0;
        }
        EXPECT_EQ(poses, 2) << "every third pick is the pose";
    }
}

TEST_F(DanceSceneTest, SetUpShowsTheGirlsRigAndPanelAndALineUpOfThreeMoves)
{
    EXPECT_TRUE(m_role->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(m_scene->girlCameraFollow->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(m_scene->boyCameraFollow->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(RigState(m_scene->girlCameraFollow.Get()), "dance_standby");
    EXPECT_TRUE(m_scene->girlUIButton->ActiveSelf());
    EXPECT_FALSE(m_scene->boyUIButton->ActiveSelf());
    EXPECT_FALSE(m_scene->nextButton->ActiveSelf());
    EXPECT_EQ(m_scene->UIButtonControl(), m_panel);
    EXPECT_EQ(m_panel->LineUp().size(), 3u);
    // The expected time is taken from the record itself, so this checks only that there was
    // exactly one play and that it was standby.
    EXPECT_THAT(m_plays, ElementsAre(std::pair{m_plays[0].first, std::string("dance_standby")}));
}

TEST_F(DanceSceneTest, Dance01RepeatsUntilTheBarIsFullThenStandbyTheNextButtonAndItsHint)
{
    ActionPlayAnimationButton* dance01 = Deal(ActionType::Dance01);
    m_plays.clear();
    const float start = Engine::Time::GameTime();
    Tap(dance01);
    EXPECT_EQ(m_scene->CurActionType(), ActionType::Dance01);
    EXPECT_TRUE(m_panel->IsGenerateBubble());
    Step(2);
    EXPECT_TRUE(m_scene->IsShowingAction());
    EXPECT_EQ(RigState(m_scene->girlCameraFollow.Get()), "dance_01");
    for (const auto& button : m_panel->LineUp())
        EXPECT_FALSE(button->CanClick()) << "the other moves shrink away";

    // Runs for 16.39 s. Passes begin at 0, 5.13, 10.26 and 15.39 s, which makes four; a fifth
    // would begin at 20.52 s.
    Seconds(3 * 5.13f + 1);
    const std::vector<float> passes = TimesOf("dance_01");
    ASSERT_EQ(passes.size(), 4u);
    for (size_t i = 0; i < passes.size(); ++i)
        EXPECT_NEAR(passes[i] - start, 5.13f * static_cast<float>(i), 0.05f) << i;
    EXPECT_TRUE(TimesOf("dance_standby").empty());

    m_scene->MissionComplete(); // the score bar is full
    EXPECT_TRUE(m_scene->IsFinish());
    EXPECT_THAT(Testing::CurrentMission::Completed(), ElementsAre(WeppSceneID::Dance));
    // The bar filled during the fourth pass. Another 5.13 s leads to about 21.5 s, beyond the
    // 20.52 s at which a fifth pass would have begun.
    Seconds(5.13f);
    EXPECT_EQ(TimesOf("dance_01").size(), 4u) << "no pass after the bar is full";
    EXPECT_EQ(TimesOf("dance_standby").size(), 1u);
    EXPECT_EQ(RigState(m_scene->girlCameraFollow.Get()), "dance_standby");
    EXPECT_FALSE(m_scene->IsShowingAction());
    EXPECT_TRUE(m_animation->m_AutoSwitchEanble);

    m_scene->SceneComplete(); // the finished stars
    EXPECT_TRUE(m_scene->nextButton->ActiveSelf());
    // Brackets the hint's delay: still hidden after 0.9 s, visible by 1.1 s.
    Seconds(0.9f);
    EXPECT_FALSE(m_scene->handTipNextButton->ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(m_scene->handTipNextButton->ActiveSelf());

    // Kept as it is: the scene stays finished, so a later move ends at once in standby.
    m_panel->SetActionBtnEnable();
    m_plays.clear();
    Tap(m_panel->LineUp().front().Get());
    Step(3);
    EXPECT_TRUE(m_scene->IsFinish());
    EXPECT_FALSE(m_scene->IsShowingAction());
    EXPECT_THAT(m_plays, ElementsAre(std::pair{m_plays.at(0).first, std::string("dance_standby")}));
}

TEST_F(DanceSceneTest, ATapWhileBubblesSpawnReachesNeitherTheMoveNorTheBase)
{
    ActionPlayAnimationButton* first = m_panel->LineUp()[0].Get();
    ActionPlayAnimationButton* second = m_panel->LineUp()[1].Get();
    Tap(first);
    ASSERT_TRUE(m_panel->IsGenerateBubble());
    Step();
    // The second tap carries the next button's name on purpose. If it slipped through to the base,
    // NextTaps would count it.
    Tap(second, "ButtonNext");
    EXPECT_EQ(m_scene->CurClickButton(), first);
    EXPECT_EQ(m_scene->CurActionType(), first->GymType());
    EXPECT_EQ(NextTaps(), 0u) << "the base did not see the tap";
    // Long enough for the bubble burst to finish, which the next line confirms.
    Seconds(3);
    EXPECT_FALSE(m_panel->IsGenerateBubble());
    // Once the burst is out, taps pass to the base again.
    m_scene->OnButtonClickWithButtonName(nullptr, "ButtonNext");
    EXPECT_EQ(NextTaps(), 1u);
}

TEST_F(DanceSceneTest, AnActionThatIsNoDanceReturnsToStandbyAtOnce)
{
    for (ActionType type : {ActionType::Hoop, ActionType::BodyBuilding02Girl, static_cast<ActionType>(40)}) {
        SCOPED_TRACE(static_cast<int>(type));
        ActionPlayAnimationButton* button = m_panel->LineUp().front().Get();
        // Changes the type of a button already in the line-up, so the tap takes the normal route
        // but carries an action that is no dance.
        button->m_GymType = type;
        m_plays.clear();
        Tap(button);
        Step(2);
        EXPECT_FALSE(m_scene->IsShowingAction());
        EXPECT_TRUE(m_animation->m_AutoSwitchEanble);
        EXPECT_THAT(m_plays, ElementsAre(std::pair{m_plays.at(0).first, std::string("dance_standby")}));
        EXPECT_EQ(RigState(m_scene->girlCameraFollow.Get()), "dance_standby");
        // The burst runs its course; the next line-up comes with the panel's binding.
        Seconds(3);
        // Puts a dance back and enables the line-up, so the next round of the loop begins with a
        // button that can be tapped.
        button->m_GymType = ActionType::Dance02;
        m_panel->SetActionBtnEnable();
    }
}

TEST_F(DanceSceneTest, WithoutAHandHintTheNextButtonStillShows)
{
    // The wait below goes past the hint's delay of about one second, so the moment at which the
    // hint would appear is also reached without one.
    m_scene->handTipNextButton = nullptr;
    m_scene->SceneComplete();
    Seconds(1.5f);
    EXPECT_TRUE(m_scene->nextButton->ActiveSelf());
}

// Reruns the same set-up with Girl() false, which changes both the flag given to the scene and the
// controller path the loader answers.
class BoyDanceSceneTest : public DanceSceneTest {
protected:
    bool Girl() const override { return false; }
};

TEST_F(BoyDanceSceneTest, TheBoyDancesOnHisOwnRigAndPanelAtHisOwnPace)
{
    EXPECT_TRUE(m_scene->boyCameraFollow->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(m_scene->girlCameraFollow->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(m_scene->boyUIButton->ActiveSelf());
    EXPECT_FALSE(m_scene->girlUIButton->ActiveSelf());
    EXPECT_FALSE(Log().ContainsAny("RuntimeAnimatorController is null")) << "the boy's dance controller was given";
    ActionPlayAnimationButton* dance03 = Deal(ActionType::Dance03);
    m_plays.clear();
    const float start = Engine::Time::GameTime();
    Tap(dance03);
    // Runs for 10.6 s, with passes at 0, 4.8 and 9.6 s. At the clip's own 6.033 s there would be
    // only two, so the count of three confirms the boy's pace.
    Seconds(2 * 4.8f + 1);
    EXPECT_EQ(RigState(m_scene->boyCameraFollow.Get()), "dance_03");
    const std::vector<float> passes = TimesOf("dance_03");
    ASSERT_EQ(passes.size(), 3u);
    for (size_t i = 0; i < passes.size(); ++i)
        EXPECT_NEAR(passes[i] - start, 4.8f * static_cast<float>(i), 0.05f) << i;
    EXPECT_EQ(m_animation->CurrAnimData()->AssetsPath, "player01@dance_03");
}

class ShippedDanceSceneTest : public Testing::EngineTest {};

// The shipped scene, built without being started: every part the manager and the panels need is
// there and wired.
TEST_F(ShippedDanceSceneTest, BothRigsAndPanelsTheNextButtonItsHintAndTheBubbleTemplate)
{
    std::ifstream file(Testing::AssetsDir() / "Scenes" / "Dance.json");
    Engine::SceneFile::BuildScene(nlohmann::json::parse(file), *Engine::SceneManager::GetActiveScene(), "Dance");
    // The argument lets the search include inactive objects.
    auto* scene = Engine::FindObjectOfType<DanceSceneManager>(true);
    ASSERT_NE(scene, nullptr);
    const std::vector<std::string> clips{"dance_standby", "dance_01", "dance_02", "dance_03", "dance_04", "dance_05"};
    for (Quorvane::CameraFollow* rig : {scene->girlCameraFollow.Get(), scene->boyCameraFollow.Get()}) {
        ASSERT_NE(rig, nullptr);
        ASSERT_NE(rig->camAnim.Get(), nullptr);
        rig->GetSceneObject()->SetActive(true); // the animator takes its controller when it wakes
        for (const std::string& clip : clips)
            EXPECT_TRUE(rig->camAnim->HasState(0, clip)) << rig->GetSceneObject()->Name() << " " << clip;
        EXPECT_NE(rig->GetTransform().Find("camera"), nullptr);
        EXPECT_NE(rig->GetTransform().Find("cameratarget"), nullptr);
    }
    for (SceneObject* panel : {scene->girlUIButton.Get(), scene->boyUIButton.Get()}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->ActiveSelf());
        auto* control = panel->GetComponent<PracticeUIButtonControl>();
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->ParentMiniBubble.Get(), nullptr);
        EXPECT_GE(control->ParentMiniBubble->GetTransform().ChildCount(), 6);
        EXPECT_NE(control->handTip.Get(), nullptr);
        std::vector<int> moves;
        // The panels are inactive at this point, so the search has to include inactive children or
        // it would find no buttons.
        for (auto* button : panel->GetComponentsInChildren<ActionPlayAnimationButton>(true)) {
            moves.push_back(static_cast<int>(button->GymType()));
            EXPECT_EQ(button->m_StoredButtonKey, ToString(button->GymType()));
            EXPECT_NE(button->m_ImageFull.Get(), nullptr);
            EXPECT_NE(button->m_ImageIcon.Get(), nullptr);
        }
        // Checks order as well as content: each panel must list its five moves as 9 to 13.
        EXPECT_THAT(moves, ElementsAre(9, 10, 11, 12, 13));
    }
    ASSERT_NE(scene->nextButton.Get(), nullptr);
    EXPECT_FALSE(scene->nextButton->ActiveSelf());
    ASSERT_NE(scene->handTipNextButton.Get(), nullptr);
    EXPECT_FALSE(scene->handTipNextButton->ActiveSelf());
    EXPECT_NE(SceneObject::Find("statesIcon"), nullptr);

    SceneObject* bubble = Quorvane::WeppLoad::Instantiate(PracticeUIButtonControl::BubbleTemplate, nullptr,
                                                          Quorvane::WeppLoad::TransStayOption::Non);
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->GetComponent<SmallBubbleButton>(), nullptr);
    EXPECT_NE(bubble->GetComponent<SmallBubbleButton>()->icon.Get(), nullptr);
    for (const char* path : {DanceSceneManager::GirlAnimatorPath, DanceSceneManager::BoyAnimatorPath}) {
        // The loader hands back the base type; the cast reaches the concrete controller, whose
        // layers and states can be listed.
        auto controller = std::dynamic_pointer_cast<Engine::AnimatorController>(
            Quorvane::WeppLoad::LoadAsset<Engine::RuntimeAnimatorController>(path));
        ASSERT_NE(controller, nullptr) << path;
        std::vector<std::string> states;
        for (const auto& state : controller->Layers().at(0).states)
            states.push_back(state.name);
        // Extra states are allowed, but each clip must have one under its own name, the same names
        // the camera rigs were checked for above.
        for (const std::string& clip : clips)
            EXPECT_THAT(states, ::testing::Contains(clip)) << path;
    }
}

} // namespace
