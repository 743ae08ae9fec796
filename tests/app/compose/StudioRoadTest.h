#pragma once

// The start-up road up to a running studio: the main controller from its template and the first
// scene started, with the studio's audio reset around each test.

#include "studio/core/WeppAudio.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppSceneModule.h"
#include "studio/core/WeppSceneSwitch.h"
#include "studio/core/WeppStartModule.h"
#include "tests/app/compose/RoadTest.h"

namespace Testing {

class StudioRoadTest : public RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        Quorvane::WeppAudio::ResetInstance();
    }
    void TearDown() override
    {
        Quorvane::WeppAudio::ResetInstance();
        RoadTest::TearDown();
    }

    static Quorvane::WeppMainController* Studio() { return Quorvane::WeppMainController::Instance(); }
    static bool SceneStarted()
    {
        Quorvane::WeppStartModule* start = Studio() ? Studio()->StartModule() : nullptr;
        Quorvane::WeppSceneModuleBase* module = start ? start->CurrSceneModule() : nullptr;
        return module && module->SceneManager();
    }
    // Runs the start-up until the controller runs and its first scene has started.
    void RunStudio()
    {
        ASSERT_TRUE(RunStartUp());
        for (int frame = 0; frame < 30 && !SceneStarted(); ++frame)
            Step();
        Step(2);
        ASSERT_NE(Studio(), nullptr);
        ASSERT_TRUE(SceneStarted());
    }
    // Steps while a scene switch runs (at most `frames`); whether it ended.
    bool RunSwitch(int frames = 300)
    {
        for (int frame = 0; frame < frames && Quorvane::WeppMainController::SceneSwitchControl(); ++frame)
            Step();
        return Quorvane::WeppMainController::SceneSwitchControl() == nullptr;
    }
};

} // namespace Testing
