#pragma once

// A stepped engine with a fresh game record whose mission list is `missions` (slot 0 selected,
// the first task already complete), read by the mission controller, and the global data of the
// scene the test plays in. The mission cards' suites build on it.

#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "tests/framework/data/EconomyFixture.h"

#include <memory>
#include <string>

namespace Testing {

class MissionCardTest : public EconomyTest {
protected:
    void SetUpMissions(const std::string& missions, Game::WeppSceneID scene)
    {
        EconomyTest::SetUp();
        m_binder->Bind<Game::GameRecordStateModel>().ToSingleton();
        m_record = Get<Game::GameRecordStateModel>();
        m_record->SetIsFirstTaskComplete(true);
        m_record->SetMissionDatas(Platform::Json::Value::parse(missions));
        m_record->SetCurMissionID(0);
        Controller().SetRecordProvider([this] { return m_record; });
        Controller().Init();
        m_global->SetCurSceneID(scene);
    }
    void TearDown() override
    {
        Controller().SetRecordProvider(nullptr);
        Controller().Init();
        EconomyTest::TearDown();
    }
    static Game::MissionController& Controller() { return Game::MissionController::GetInstance(); }
    Game::MissionData& Mission() { return *Controller().GetCurMissionData(); }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / FrameTime + 0.5f)); }

    std::shared_ptr<Game::GameRecordStateModel> m_record;
    std::shared_ptr<Game::GameGlobalData> m_global = std::make_shared<Game::GameGlobalData>();
};

} // namespace Testing
