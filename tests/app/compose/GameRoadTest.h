#pragma once

// The start-up road up to the game's cover page.

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/GameCoverSceneManage.h"
#include "studio/core/WeppMainController.h"
#include "tests/app/compose/RoadTest.h"

#include <string>

namespace Testing {

class GameRoadTest : public RoadTest {
protected:
    static Game::GameCoverSceneManage* Cover() { return Engine::FindObjectOfType<Game::GameCoverSceneManage>(); }
    // Runs the start-up, then the frames in which the cover page starts.
    void StartGame()
    {
        ASSERT_TRUE(RunStartUp());
        WaitForCover();
    }
    // Enters a scene and steps until its switch has ended, and a frame more.
    void Enter(Game::WeppSceneID id)
    {
        Quorvane::WeppMainController::EnterScene(id);
        Step();
        for (int i = 0; i < 300 && Quorvane::WeppMainController::SceneSwitchControl(); ++i)
            Step();
        Step();
    }
    static std::string ActiveScene() { return Engine::SceneManager::GetActiveScene()->Name(); }
    // Steps until the cover page runs, and two frames more.
    void WaitForCover()
    {
        for (int i = 0; i < 60 && !Cover(); ++i)
            Step();
        Step(2);
        ASSERT_NE(Cover(), nullptr);
    }
};

} // namespace Testing
