/*
 * Checks the mouse messages a component gets when the pointer moves, presses and releases over its
 * collider. Each test sets the mouse state through InputDriver and then calls Step, which delivers
 * the messages for that frame; the recorded calls are compared in exact order.
 */
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PointerMessages.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class Clickable : public Component {
public:
    std::vector<std::string> calls;
    void OnMouseEnter() override { calls.push_back("enter"); }
    void OnMouseExit() override { calls.push_back("exit"); }
    void OnMouseDown() override { calls.push_back("down"); }
    void OnMouseDrag() override { calls.push_back("drag"); }
    void OnMouseUp() override { calls.push_back("up"); }
    void OnMouseUpAsButton() override { calls.push_back("click"); }
};

class PointerMessagesTest : public Testing::EngineTest {
protected:
    Clickable* target = nullptr;
    Vector2 m_center, m_aside;
    void SetUp() override
    {
        EngineTest::SetUp();
        SceneObject* eye = SceneObject::Create("Main Camera");
        ASSERT_TRUE(eye->SetTag("MainCamera"));
        eye->GetTransform().SetPosition({0, 0, -10});
        eye->AddComponent<Camera>();
        SceneObject* cupid = SceneObject::Create("CupidCollider");
        cupid->AddComponent<BoxCollider>();
        target = cupid->AddComponent<Clickable>();
        // The camera sits at z -10 in line with the box at the origin, so the middle of the screen
        // is over it and a point near the corner is not.
        m_center = Vector2(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
        m_aside = Vector2(5, 5);
    }
};

TEST_F(PointerMessagesTest, APressAndReleaseOverTheColliderIsAClick)
{
    InputDriver::MouseMove(m_aside);
    Step();
    InputDriver::MouseMove(m_center);
    Step();
    EXPECT_EQ(PointerMessages::Hovered(), target->GetSceneObject());
    InputDriver::MouseDown();
    Step();
    // The button is still held in this second frame, which gives the one drag; the press frame
    // gives only down.
    Step();
    InputDriver::MouseUp();
    Step();
    EXPECT_THAT(target->calls, ElementsAre("enter", "down", "drag", "up", "click"));
}

TEST_F(PointerMessagesTest, AReleaseElsewhereIsNoClick)
{
    InputDriver::MouseMove(m_center);
    // Move and press share one frame, and enter still comes before down.
    InputDriver::MouseDown();
    Step();
    InputDriver::MouseMove(m_aside);
    Step();
    InputDriver::MouseUp();
    Step();
    // Drag and up go to the object that was pressed even after the pointer has left it; only the
    // click needs the release to be over it.
    EXPECT_THAT(target->calls, ElementsAre("enter", "down", "exit", "drag", "up"));
}

} // namespace
