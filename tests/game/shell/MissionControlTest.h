#pragma once

// A stepped engine with a scripted mission control: `Missions` is installed before each test as
// the game's mission control and taken out after it.

#include "game/model/missions/GameMissionControl.h"
#include "tests/support/EngineTest.h"

#include <memory>

namespace Testing {

template <class Missions> class MissionControlTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Game::IGameMissionControl::Install(m_missions);
    }
    void TearDown() override
    {
        Game::IGameMissionControl::Install(nullptr);
        EngineTest::TearDown();
    }

    std::shared_ptr<Missions> m_missions = std::make_shared<Missions>();
};

} // namespace Testing
