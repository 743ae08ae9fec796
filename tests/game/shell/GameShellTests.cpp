// The progress holder, and the scene base's mission tick and task completion over a mission in the
// mission controller. What the game's scene table opens is tested on the start-up road, in the game
// shell's road tests.

#include "engine/scene/SceneObject.h"
#include "game/model/missions/MissionController.h"
#include "game/shell/GameGenericSceneBase.h"
#include "game/shell/ProgressModule.h"
#include "tests/game/shell/CurrentMission.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Game;
using ::testing::ElementsAre;

namespace {

// Covers the record of finished scenes, and then a bare scene that ticks missions, completes tasks
// and shows its next button. The scene tests share a fixture that owns the current mission and
// makes a scene with a chosen id. A scene acts on the mission controller, so its effects are read
// there and not from the scene. Time passes only through Step.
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

// Opens the protected scene id to the tests; it has to be set before the first frame.
class TestScene : public GameGenericSceneBase {
public:
    void SetScene(WeppSceneID id) { m_SceneID = id; }
};

class GameSceneBaseTest : public Testing::EngineTest {
protected:
    Testing::CurrentMission m_missions;
    TestScene* MakeScene(WeppSceneID id)
    {
        auto* scene = Engine::SceneObject::Create("Scene")->AddComponent<TestScene>();
        scene->SetScene(id);
        return scene;
    }
};

TEST_F(GameSceneBaseTest, OnlyPlayableScenesTickTheMissionsOnceASecond)
{
    // BasicSceneStart is itself playable, while the cover page and the map aren't.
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
        // The count is taken after the first frame, so a tick in that frame isn't included. The
        // next 180 frames at 60 a second make three seconds, and so three ticks in a playable
        // scene.
        const int before = MissionController::GetInstance().TickCount();
        Step(3 * 60);
        EXPECT_EQ(MissionController::GetInstance().TickCount() - before, ticks ? 3 : 0);
        // The old scene has to be gone before the next one is made, or its ticks would be added to
        // the next count.
        Engine::Object::Destroy(scene->GetSceneObject());
        Step();
    }
}

TEST_F(GameSceneBaseTest, AFullBarCompletesTheOpenTaskOfThisSceneOnly)
{
    auto* scene = MakeScene(WeppSceneID::Spa);
    // The one open task belongs to another scene. The scene still becomes complete, but no task is
    // closed.
    m_missions.Put({Testing::OpenTask(WeppSceneID::Makeup)});
    scene->MissionComplete();
    EXPECT_TRUE(scene->IsComplete());
    EXPECT_TRUE(Testing::CurrentMission::Completed().empty());
    // With two open tasks, the match goes by scene id and not by position: the Spa task stands
    // second and is the one completed.
    m_missions.Put({Testing::OpenTask(WeppSceneID::Makeup), Testing::OpenTask(WeppSceneID::Spa)});
    scene->MissionComplete();
    EXPECT_THAT(Testing::CurrentMission::Completed(), ElementsAre(WeppSceneID::Spa));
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
    // The button is active at once, but its scale is animated; after about a second it has settled
    // near full size.
    Step(61);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.0f, 0.05f);
}

} // namespace
