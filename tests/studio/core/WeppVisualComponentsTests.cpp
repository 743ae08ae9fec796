// Render-queue setters, constant rotation and the FPS window.

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GUI.h"
#include "studio/core/WeppHudFPS.h"
#include "studio/core/WeppRenderQueueSetter.h"
#include "studio/core/WeppTransformRotate.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// Runs components that change how objects look or turn, and an on-screen frame rate display, by
// stepping frames and reading the state they leave. Fields are set after AddComponent and before
// the first Step, because the components read them when they start. The queue arithmetic is
// checked directly first, as the setter builds on it.
class WeppVisualComponentsTest : public Testing::EngineTest {};

TEST_F(WeppVisualComponentsTest, QueueKindsMapToThemselvesAndEverythingElseToGeometry)
{
    // Only an exact queue kind is kept: 2500 and 3001 lie next to known ones but still fall back
    // to 2000.
    const std::pair<int, int> cases[] = {{1000, 1000}, {2000, 2000}, {2450, 2450}, {2500, 2000},
                                         {3000, 3000}, {4000, 4000}, {-1, 2000},   {3001, 2000}};
    for (auto [queue, value] : cases)
        EXPECT_EQ(WeppRenderQueue::GetQueueValue(queue), value) << queue;
    // The offset is added after the kind has been resolved: 3000 + 5.
    EXPECT_EQ(WeppRenderQueue(3000, 5).Value(), 3005);
}

TEST_F(WeppVisualComponentsTest, TheSetterChangesTheRenderersOwnMaterialOnStartAndOnRequest)
{
    auto shared = std::make_shared<Engine::Material>("Sprites/Default");
    shared->SetRenderQueue(2000);
    SceneObject* sparkle = SceneObject::Create("Sparkle");
    auto* renderer = sparkle->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    auto* setter = sparkle->AddComponent<WeppRenderQueueSetter>();
    setter->m_TargetQueue.Set(3000, 5);
    Step();
    // On start the setter works on the renderer's own copy of the material, which is why the
    // shared one still reads 2000 below.
    ASSERT_NE(setter->TargetMaterial(), nullptr);
    EXPECT_EQ(setter->TargetMaterial()->RenderQueue(), 3005);
    EXPECT_EQ(shared->RenderQueue(), 2000) << "other users of the shared material keep their queue";
    // A later request replaces kind and offset together: 4000 - 1, with nothing left of the
    // earlier 5.
    setter->SetQueue(4000, -1);
    EXPECT_EQ(setter->TargetMaterial()->RenderQueue(), 3999);

    auto* idle = SceneObject::Create("Idle")->AddComponent<WeppRenderQueueSetter>();
    idle->m_ExecuteOnStart = false;
    // A separate copy at queue 2000 shows that a frame passes without the setter touching it.
    idle->m_TargetMaterial = std::make_shared<Engine::Material>(*shared);
    Step();
    EXPECT_EQ(idle->m_TargetMaterial->RenderQueue(), 2000);
}

TEST_F(WeppVisualComponentsTest, RotationTurnsAboutTheChosenAxisAndNonLeavesTheObjectStill)
{
    auto* turner = SceneObject::Create("Turner")->AddComponent<WeppTransformRotate>();
    turner->speed = 90;
    turner->axis = WeppTransformRotate::AroundAxis::Z;
    auto* still = SceneObject::Create("Still")->AddComponent<WeppTransformRotate>();
    still->axis = WeppTransformRotate::AroundAxis::Non;
    // Sixty frames make one second, so 90 degrees per second is a quarter turn about z and takes
    // up from +y to -x.
    Step(60);
    EXPECT_EQ(turner->GetTransform().Up(), Vector3(-1, 0, 0));
    EXPECT_EQ(still->GetTransform().Rotation().EulerAngles(), Vector3::Zero());
}

class SwitchedOnHud : public WeppHudFPS {
protected:
    // The plain component removes itself when its switch is off, so the display test needs this
    // subclass to keep it alive.
    bool IsSwitchOn() const override { return true; }
};

TEST_F(WeppVisualComponentsTest, TheFpsWindowStaysOnScreenAndReadsTheRateInItsColour)
{
    Engine::Screen::SetResolution(1000, 500);
    auto* hud = SceneObject::Create("Hud")->AddComponent<SwitchedOnHud>();
    // The start is a share of the screen: 0.99 would put the window at (990, 495). It is pushed
    // back to (925, 450) to fit, and startPos is rewritten to match, 925 / 1000 and 450 / 500.
    hud->startPos = {0.99f, 0.99f};
    Step();
    EXPECT_FLOAT_EQ(hud->displayRect.x, 925);
    EXPECT_FLOAT_EQ(hud->displayRect.y, 450);
    EXPECT_FLOAT_EQ(hud->startPos.x, 0.925f);
    EXPECT_FLOAT_EQ(hud->startPos.y, 0.9f);

    struct Case {
        float fps;
        const char* text;
        Engine::Color color;
    };
    const Case cases[] = {{60, "60.0", Engine::Color::Green()},
                          {20, "20.0", Engine::Color::Yellow()},
                          {10, "10.0", Engine::Color::Red()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        // As many frames as the rate, each 1 / rate long, make one second for every case.
        Runtime().StepFrames(static_cast<int>(c.fps), 1.0f / c.fps); // two readings a second
        EXPECT_EQ(hud->sFPS, c.text);
        EXPECT_EQ(hud->color, c.color);
    }
    bool drawn = false;
    // The label is looked up by the last case's text, since the commands read here come from the
    // latest frames.
    for (const auto& command : Engine::GUI::Commands())
        if (command.kind == Engine::GUICommand::Kind::Label && command.text == "10.0 FPS") {
            drawn = true;
            EXPECT_FLOAT_EQ(command.rect.x, 925);
            EXPECT_FLOAT_EQ(command.rect.y, 450);
        }
    EXPECT_TRUE(drawn);
}

TEST_F(WeppVisualComponentsTest, WithTheSwitchOffTheFpsWindowRemovesItselfButNotItsObject)
{
    SceneObject* host = SceneObject::Create("Host");
    host->AddComponent<WeppHudFPS>();
    Step(2);
    // The component is gone, while the object that carried it must survive for its other
    // components.
    EXPECT_EQ(host->GetComponent<WeppHudFPS>(), nullptr);
    EXPECT_FALSE(host->IsDestroying());
}

} // namespace
