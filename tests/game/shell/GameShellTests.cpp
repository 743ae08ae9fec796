// The progress holder, and the scene base's mission tick and task completion over a scripted
// mission control. What the game's scene table opens is tested on the start-up road, in the game
// shell's road tests.

#include "engine/scene/SceneObject.h"
#include "game/model/missions/GameMissionControl.h"
#include "game/shell/GameGenericSceneBase.h"
#include "game/shell/ProgressModule.h"
#include "tests/game/shell/MissionControlTest.h"

#include <gmock/gmock.h>

using namespace Game;
using ::testing::ElementsAre;

namespace {

TEST(ProgressData, KeepsEachSceneOnceAndHandsOutCopies)
{
    ProgressData data;
    EXPECT_EQ(data.originStar, -1);
    data.AddSceneFinishStar(WeppSceneID::Spa);
    data.AddSceneFinishStar(WeppSceneID::Spa);
    data.AddSceneFinishStar(WeppSceneID::Makeup);
    auto copy = data.SceneFinishStar();
    copy.push_back(WeppSceneID::Gym);
    EXPECT_THAT(data.SceneFinishStar(), ElementsAre(WeppSceneID::Spa, WeppSceneID::Makeup));
    data.CleanSceneFinishStar();
    EXPECT_TRUE(data.SceneFinishStar().empty());
}

// Records the ticks and completions asked of it; the current mission has open tasks for `open`.
class ScriptedMissions : public IGameMissionControl {
public:
    WeppSceneID open = WeppSceneID::None;
    int ticks = 0;
    std::vector<WeppSceneID> completed;
    bool HasCurMission() const override { return open != WeppSceneID::None; }
    bool HasOpenTask(WeppSceneID sceneId) const override { return sceneId == open; }
    void HandleTaskComplete(WeppSceneID sceneId) override { completed.push_back(sceneId); }
    void Update(bool) override { ++ticks; }
};

class TestScene : public GameGenericSceneBase {
public:
    void SetScene(WeppSceneID id) { m_SceneID = id; }
};

class GameSceneBaseTest : public Testing::MissionControlTest<ScriptedMissions> {
protected:
    TestScene* MakeScene(WeppSceneID id)
    {
        auto* scene = Engine::SceneObject::Create("Scene")->AddComponent<TestScene>();
        scene->SetScene(id);
        return scene;
    }
};

TEST_F(GameSceneBaseTest, OnlyPlayableScenesTickTheMissionsOnceASecond)
{
    const std::pair<WeppSceneID, bool> cases[] = {{WeppSceneID::CoverPage, false},
                                                  {WeppSceneID::Map, false},
                                                  {WeppSceneID::BasicSceneStart, true},
                                                  {WeppSceneID::Spa, true},
                                                  {WeppSceneID::DateGame_Park, true}};
    for (const auto& [id, ticks] : cases) {
        SCOPED_TRACE(ToString(id));
        auto* scene = MakeScene(id);
        // The first frame ticks when a second of game time has passed since the start.
        Step();
        m_missions->ticks = 0;
        Step(3 * 60);
        EXPECT_EQ(m_missions->ticks, ticks ? 3 : 0);
        Engine::Object::Destroy(scene->GetSceneObject());
        Step();
    }
}

TEST_F(GameSceneBaseTest, AFullBarCompletesTheOpenTaskOfThisSceneOnly)
{
    auto* scene = MakeScene(WeppSceneID::Spa);
    m_missions->open = WeppSceneID::Makeup;
    scene->MissionComplete();
    EXPECT_TRUE(scene->IsComplete());
    EXPECT_TRUE(m_missions->completed.empty());
    m_missions->open = WeppSceneID::Spa;
    scene->MissionComplete();
    EXPECT_THAT(m_missions->completed, ElementsAre(WeppSceneID::Spa));
}

TEST_F(GameSceneBaseTest, TheNextButtonHidesOnSetUpAndComesBackWhenTheSceneCompletes)
{
    auto* button = Engine::SceneObject::Create("ButtonNext");
    auto* scene = MakeScene(WeppSceneID::Spa);
    scene->nextButton = button;
    Step();
    EXPECT_FALSE(button->ActiveSelf());
    scene->SceneComplete();
    EXPECT_TRUE(button->ActiveSelf());
    Step(61);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.0f, 0.05f);
}

} // namespace
