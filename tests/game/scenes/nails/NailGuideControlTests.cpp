#include "game/scenes/nails/NailColliderControl.h"
#include "game/scenes/nails/NailGuideControl.h"
#include "game/scenes/nails/QzNailControl.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/QzGuide.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace Game;
using Engine::SceneObject;
using Engine::Vector3;
using Quorvane::QzGuideCircle;

// Two orthographic cameras looking down +z: the scene camera sees 5 units above its centre, the
// UI camera 10 units above a centre at x = 50, so a scene point (x, y) is the UI point
// (50 + 2x, 2y). The hand's nails stand at x = finger, y = 1; its ring bones at y = 2; its
// bracelet bone at (0, -1).
class NailGuideControlTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::Random::InitState(29);
        // Answers for the circle template alone and returns null for any other type or path. The
        // template holds just a QzGuideCircle component, so position tests do not depend on the
        // shipped asset.
        Quorvane::WeppLoad::SetAssetLoader([](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
            if (kind != typeid(Engine::TemplateAsset) || path != NailGuideControl::CircleTemplatePath)
                return nullptr;
            return std::make_shared<Engine::TemplateAsset>(
                std::string(path),
                nlohmann::json{{"name", "nail_guide"}, {"components", {{{"type", "QzGuideCircle"}}}}});
        });
        m_controller = SceneObject::Create("WeppMainController")->AddComponent<Quorvane::WeppMainController>();
        Step();
        // The scene camera is marked by its tag, while the UI camera is handed to the main
        // controller directly.
        Camera("Main Camera", {0, 0, -10}, 5)->GetSceneObject()->SetTag("MainCamera");
        Quorvane::WeppMainController::SetUICamera(Camera("UI Camera", {50, 0, -10}, 10));

        m_hand = SceneObject::Create("hand_001");
        // The bones must exist before InitCollider and InitColliderDict, which look them up by the
        // same path tables BuildSkeleton uses.
        BuildSkeleton(m_hand->GetTransform());
        m_nails = m_hand->AddComponent<QzNailControl>();
        m_nails->InitCollider(&m_hand->GetTransform());
        m_nails->ColliderControl()->InitColliderDict(nullptr);
        m_guide = SceneObject::Create("NailGuide")->AddComponent<NailGuideControl>();
        m_accessory = SceneObject::Create("AccessoryGuide")->AddComponent<QzGuideCircle>();
        m_accessory->GetTransform().SetParent(&m_guide->GetTransform(), false);
        // The wrist circle is assigned before InitGuide, so the guide has it when it sets itself
        // up.
        m_guide->m_AccessoryGuide = m_accessory;
        m_guide->InitGuide(m_nails->ColliderControl());
        Step();
    }
    void TearDown() override
    {
        // The loader is static and would otherwise serve this fixture's template to later tests.
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        EngineTest::TearDown();
    }

    static Engine::Camera* Camera(const char* name, Vector3 position, float size)
    {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(size);
        return camera;
    }
    // Returns the existing child of that name if there is one, so paths with a common beginning
    // share their nodes instead of growing duplicate branches.
    static SceneObject* Child(Engine::Transform& parent, const std::string& name)
    {
        if (Engine::Transform* found = parent.Find(name))
            return &found->GetSceneObject();
        SceneObject* child = SceneObject::Create(name);
        child->GetTransform().SetParent(&parent, false);
        return child;
    }
    static void BuildSkeleton(Engine::Transform& root)
    {
        for (int finger = 1; finger <= 5; ++finger) {
            Engine::Transform* node = &root;
            // Each nail path is split at its slashes and walked down from the root, one node per
            // part. The last node is the nail, and it alone is given a position here.
            std::stringstream path(NailColliderControl::NailPaths[static_cast<size_t>(finger - 1)]);
            for (std::string name; std::getline(path, name, '/');)
                node = &Child(*node, name)->GetTransform();
            node->SetPosition({static_cast<float>(finger), 1, 0});
            SceneObject* ring = Child(root, NailColliderControl::RingPaths[static_cast<size_t>(finger - 1)]);
            ring->GetTransform().SetPosition({static_cast<float>(finger), 2, 0});
        }
        Child(root, NailColliderControl::AccessoryPath)->GetTransform().SetPosition({0, -1, 0});
    }
    // The factor 2 is the ratio of the camera sizes, 10 to 5. Scene point (3, 1) lies 3 right of
    // the centre, which is 6 in the UI, so it becomes (56, 2).
    static Vector3 UI(float x, float y) { return {50 + 2 * x, 2 * y, 0}; }
    // The tolerance absorbs float rounding from the trip through two cameras.
    static void ExpectNear(Vector3 actual, Vector3 expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }

    Quorvane::WeppMainController* m_controller = nullptr;
    SceneObject* m_hand = nullptr;
    QzNailControl* m_nails = nullptr;
    NailGuideControl* m_guide = nullptr;
    QzGuideCircle* m_accessory = nullptr;
};

// Positions are taken anew at each show, while the circles themselves are kept. Between the two
// shows the hand moves, so stale positions would be caught.
TEST_F(NailGuideControlTest, NailCirclesStandOverTheNailsThroughTheCamerasAndFollowTheHand)
{
    m_guide->ShowGuide(NailCategory::Polish);
    ASSERT_EQ(m_guide->ShapeGuide().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const QzGuideCircle* circle = m_guide->ShapeGuide()[static_cast<size_t>(i)].Get();
        ExpectNear(circle->m_TipPos, UI(static_cast<float>(i + 1), 1));
        EXPECT_EQ(circle->m_ArrowType, Quorvane::GuideArrowType::Up);
        EXPECT_FALSE(circle->ArrowEnable);
        EXPECT_EQ(&circle->GetTransform().Parent()->GetSceneObject(), m_guide->GetSceneObject());
    }

    // The bones are children of the hand and move with it: the nail of finger 1 goes from (1, 1)
    // to (2, -1), which is (54, -2) in the UI.
    m_hand->GetTransform().SetPosition({1, -2, 0});
    m_guide->ShowStateGuide();
    ASSERT_EQ(m_guide->ShapeGuide().size(), 5u) << "the circles are made once";
    for (int i = 0; i < 5; ++i) {
        const QzGuideCircle* circle = m_guide->ShapeGuide()[static_cast<size_t>(i)].Get();
        ExpectNear(circle->m_TipPos, UI(static_cast<float>(i + 2), -1));
        EXPECT_TRUE(circle->ArrowEnable) << "the state guide asks for a tap with arrows";
    }

    m_guide->ShowGuide(NailCategory::Ring);
    ASSERT_EQ(m_guide->RingGuide().size(), 5u);
    // Entry 2 is finger 3. Its ring bone stood at (3, 2) and the hand has moved by (1, -2), giving
    // (4, 0).
    ExpectNear(m_guide->RingGuide()[2]->m_TipPos, UI(4, 0));
    EXPECT_FALSE(m_guide->RingGuide()[2]->ArrowEnable);
    m_guide->Stop();
}

// The tip is the wrist's UI point, (50, -2) for the bone at (0, -1). The shift seen after two
// shows is in the circle's local position, a separate value from the tip.
TEST_F(NailGuideControlTest, TheAccessoryCircleStandsOverTheWristAndStepsAsideEachTimeItShows)
{
    EXPECT_FALSE(m_accessory->ArrowEnable);
    m_guide->InitAccessoryPosition();
    ExpectNear(m_accessory->m_TipPos, UI(0, -1));
    m_guide->ShowGuide(NailCategory::Bracelets);
    m_guide->ShowGuide(NailCategory::Bracelets);
    ExpectNear(m_accessory->GetTransform().LocalPosition(), {12, 44, 0});
    m_guide->HideGuide(NailCategory::Bracelets);
    // Nail circles are made when a category first needs them, and nothing here has asked for any.
    EXPECT_TRUE(m_guide->ShapeGuide().empty()) << "the bracelet shows no nail circles";
}

// The index counts from 0, so ring 3 is the fourth finger at x = 4. An index of -1 draws a nail at
// random, and one past the last gives the zero vector.
TEST_F(NailGuideControlTest, AGuidePositionIsATagOfTheCategoryOrOfTheNails)
{
    ExpectNear(m_guide->GetGuidePos(NailCategory::Ring, 3), UI(4, 2));
    ExpectNear(m_guide->GetGuidePos(NailCategory::Bracelets, 0), UI(0, -1));
    // Polish has no tags of its own: the nails serve.
    ExpectNear(m_guide->GetGuidePos(NailCategory::Polish, 1), UI(2, 1));
    // The nails stand at x = 1 to 5 and y = 1, so any draw must have y = 2 and x from 52 to 60 in
    // the UI. Repeating it gives a draw outside the range more chances to show.
    for (int draw = 0; draw < 20; ++draw) {
        const Vector3 at = m_guide->GetGuidePos(NailCategory::Shape, -1);
        EXPECT_NEAR(at.y, 2, 1e-3f);
        EXPECT_TRUE(at.x >= 52 - 1e-3f && at.x <= 60 + 1e-3f) << at.x;
    }
    ExpectNear(m_guide->GetGuidePos(NailCategory::Shape, 7), {0, 0, 0});
}

TEST_F(NailGuideControlTest, TheShippedCircleTemplateHasItsCircleAndArrow)
{
    // Must come before the first ShowGuide, since that is when the template is loaded and the
    // circles are made.
    Quorvane::WeppLoad::SetAssetLoader(nullptr);
    m_guide->ShowGuide(NailCategory::Shape);
    ASSERT_EQ(m_guide->ShapeGuide().size(), 5u);
    const QzGuideCircle* circle = m_guide->ShapeGuide()[0].Get();
    ASSERT_NE(circle, nullptr);
    EXPECT_NE(circle->targetCircle.Get(), nullptr);
    EXPECT_NE(circle->targetArrow.Get(), nullptr);
    // Here the visible circle object itself is measured, not the stored tip: finger 1 at (1, 1) is
    // (52, 2) in the UI.
    ExpectNear(circle->targetCircle->GetTransform().Position(), UI(1, 1));
}

} // namespace
