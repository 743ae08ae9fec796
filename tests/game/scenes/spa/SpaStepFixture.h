#pragma once

// The layers a spa step's tool set lives in: a face layer holding the tool holder, the holder the
// tool set; every object at the origin, so local places are world places. The spa data's flags
// start free.

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/model/spa/SpaData.h"
#include "game/scenes/spa/SpaPlantControl.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace Testing {

inline void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.z, expected.z, 0.01f);
}

class SpaStepTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Game::SpaData& data = Game::SpaData::Instance();
        data.canDrag = true;
        data.isPasteMask = false;
        face = Engine::SceneObject::Create("Face");
        Engine::SceneObject* holder = Engine::SceneObject::Create("Holder");
        holder->GetTransform().SetParent(&face->GetTransform(), false);
        plant = holder->AddComponent<Game::SpaPlantControl>();
        set = Engine::SceneObject::Create("ToolSet");
        set->GetTransform().SetParent(&holder->GetTransform(), false);
    }

    Engine::SceneObject* face = nullptr;
    Engine::SceneObject* set = nullptr;
    Game::SpaPlantControl* plant = nullptr;
};

} // namespace Testing
