// The cover shoot's camera: the rig by shoot type, the drift that comes back to its spot, the
// glide in to a framing, and the look-at that turns toward a bone of the character.

#include "game/scenes/covershoot/CoverShootCameraControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/model/record/GameGlobalData.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleEntity.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Game;

namespace {

// Runs the shoot camera on a small rig and reads positions and rotations back after a set number
// of frames, at 60 a second. The camera starts at framing zero and, if moving is allowed, drifts
// from there; MoveIn stops the drift, glides to a framing and lets the drift begin again at that
// spot. The look-at works apart from this and needs a bone found under its centre as well as leave
// to move. Tolerances come in two sizes, this one for settled places and a wider one for the
// moment a glide passes into a drift.
constexpr float Near = 1e-3f;
// What the drift moves in a frame or so.
constexpr float FrameNear = 4e-3f;

// Compares axis by axis, so near bounds each component and not the distance, which may be up to
// about 1.7 times as large.
void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float near = Near)
{
    EXPECT_NEAR(actual.x, expected.x, near);
    EXPECT_NEAR(actual.y, expected.y, near);
    EXPECT_NEAR(actual.z, expected.z, near);
}

// Gets the angle in degrees from the normalised dot product. Rounding can push that slightly past
// 1 for parallel vectors, where acos gives NaN, hence the clamp; 57.29578 is 180 / pi. Neither
// vector may be zero, since the lengths divide.
float AngleBetween(Engine::Vector3 a, Engine::Vector3 b)
{
    const float dot = (a.x * b.x + a.y * b.y + a.z * b.z) / (a.Magnitude() * b.Magnitude());
    return std::acos(std::clamp(dot, -1.0f, 1.0f)) * 57.29578f;
}

class CoverShootCameraControlTest : public Testing::EngineTest {
protected:
    // The data and the framings are set before Step, because the control places the rig and the
    // camera as it starts. The rig's own spot of (1, 2, 3) shows whether a shoot type has moved
    // it.
    CoverShootCameraControl* MakeCamera(CoverShootType type, bool canMove = true)
    {
        m_global->CurShootType = type;
        m_rig = Engine::SceneObject::Create("CameraRig");
        m_rig->GetTransform().SetLocalPosition({1, 2, 3});
        auto* camera = Engine::SceneObject::Create("ShootCamera");
        camera->GetTransform().SetParent(&m_rig->GetTransform(), false);
        auto* control = camera->AddComponent<CoverShootCameraControl>();
        control->GlobalData = m_global;
        control->m_CameraPos = {{0, 1.5f, -3}, {0, 1.6f, -1.5f}, {0, 1.7f, -1}};
        control->m_CameraAngel = {{10, 0, 0}, {5, 0, 0}, {0, 0, 0}};
        control->_canMove = canMove;
        Step();
        return control;
    }

    // A character at the origin with the three bones the camera looks at.
    Engine::SceneObject* MakeRole()
    {
        auto* role = Engine::SceneObject::Create("Role");
        Engine::Transform* parent = &role->GetTransform();
        const std::pair<const char*, float> bones[] = {
            {"Bip001 Spine", 1.0f}, {"Bip001 Spine1", 1.2f}, {"Bip001 Neck", 1.5f}};
        for (const auto& [name, height] : bones) {
            auto* bone = Engine::SceneObject::Create(name);
            bone->GetTransform().SetParent(parent, false);
            // SetPosition takes world coordinates, so the heights are absolute although the bones
            // are nested: the neck is at 1.5, not at 1.0 + 1.2 + 1.5.
            bone->GetTransform().SetPosition({0.8f, height, 0});
            parent = &bone->GetTransform();
        }
        return role;
    }

    std::shared_ptr<GameGlobalData> m_global = std::make_shared<GameGlobalData>();
    Engine::SceneObject* m_rig = nullptr;
};

TEST_F(CoverShootCameraControlTest, TheRigIsPlacedByShootTypeAndTheCameraAtFramingZero)
{
    struct Case {
        CoverShootType type;
        Engine::Vector3 angles, position;
        const char* line;
    };
    // Training leaves the rig alone: the position expected for it is the one MakeCamera gave, with
    // no turn.
    const Case cases[] = {
        {CoverShootType::Girls, {0, 180, 0}, {4.66f, 0, 4.21f}, "type:Girls"},
        {CoverShootType::Boys, {0, -170, 0}, {0, 0, 5.2f}, "type:Boys"},
        {CoverShootType::Training, {0, 0, 0}, {1, 2, 3}, "type:Training"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CoverShootCameraControl* control = MakeCamera(c.type, false);
        const Engine::Quaternion expected = Engine::Quaternion::Euler(c.angles);
        // A quaternion and its negative are the same rotation, so the dot product may come out as
        // 1 or -1; fabs accepts both.
        EXPECT_NEAR(std::fabs(Engine::Quaternion::Dot(m_rig->GetTransform().LocalRotation(), expected)), 1, Near);
        ExpectNear(m_rig->GetTransform().LocalPosition(), c.position);
        ExpectNear(control->GetTransform().LocalPosition(), control->m_CameraPos[0]);
        EXPECT_TRUE(Log().Contains(Engine::LogType::Error, c.line));
    }
}

TEST_F(CoverShootCameraControlTest, TheDriftMovesLegByLegAndComesBackAfterSix)
{
    CoverShootCameraControl* control = MakeCamera(CoverShootType::Girls);
    const Engine::Vector3 start = control->GetTransform().LocalPosition();
    EXPECT_TRUE(control->IsDrifting());
    Step(300); // leg 1: (+0.5, 0, +0.5) at half scale
    ExpectNear(control->GetTransform().LocalPosition(), start + Engine::Vector3(0.25f, 0, 0.25f));
    // The legs add up: (0.25, 0, 0.25) plus (-0.25, 0.25, -0.25) gives (0, 0.25, 0). The 1200
    // frames after this are the remaining four legs of 300, which bring the sum back to zero.
    Step(300); // leg 2: (-0.5, +0.5, -0.5)
    ExpectNear(control->GetTransform().LocalPosition(), start + Engine::Vector3(0, 0.25f, 0));
    Step(1200);
    ExpectNear(control->GetTransform().LocalPosition(), start);
    EXPECT_TRUE(control->IsDrifting());
}

TEST_F(CoverShootCameraControlTest, NoDriftWhenMovingIsOffAtItsStart)
{
    CoverShootCameraControl* control = MakeCamera(CoverShootType::Boys, false);
    const Engine::Vector3 start = control->GetTransform().LocalPosition();
    Step(300);
    EXPECT_FALSE(control->IsDrifting());
    ExpectNear(control->GetTransform().LocalPosition(), start);
}

TEST_F(CoverShootCameraControlTest, GlidingInTakesTheFramingsTimeThenDriftsAtHalfTheOffsets)
{
    struct Case {
        int index, frames;
        float scale;
    };
    // Framing 1 takes 72 frames, or 1.2 s, the other two 48, or 0.8 s. Framing 0 drifts at a scale
    // of 0.5, the two closer ones at 0.25.
    for (const Case& c : {Case{1, 72, 0.25f}, Case{2, 48, 0.25f}, Case{0, 48, 0.5f}}) {
        SCOPED_TRACE(c.index);
        CoverShootCameraControl* control = MakeCamera(CoverShootType::Girls);
        Step(100); // mid-leg
        control->MoveIn(c.index);
        EXPECT_FALSE(control->IsDrifting());
        EXPECT_EQ(control->movescale, c.scale);
        // Six frames before the end the camera must still be on its way. The seven below go one
        // frame past the end, by which time the drift has started again.
        Step(c.frames - 6);
        EXPECT_GT(
            (control->GetTransform().LocalPosition() - control->m_CameraPos[static_cast<size_t>(c.index)]).Magnitude(),
            Near);
        Step(7);
        ExpectNear(control->GetTransform().LocalPosition(), control->m_CameraPos[static_cast<size_t>(c.index)],
                   FrameNear);
        EXPECT_TRUE(control->IsDrifting());
        // With the frame already spent above, 299 more complete leg 1. At a scale of 0.25 the
        // camera is then 0.5 * 0.25 = 0.125 off on x and z.
        Step(300 - 1);
        const Engine::Vector3 leg1 = Engine::Vector3(0.5f, 0, 0.5f) * c.scale;
        ExpectNear(control->GetTransform().LocalPosition(), control->m_CameraPos[static_cast<size_t>(c.index)] + leg1,
                   FrameNear);
        Engine::Object::Destroy(m_rig);
        Step();
    }
}

TEST_F(CoverShootCameraControlTest, TheCameraTurnsAFifthOfAFrameTowardTheBone)
{
    CoverShootCameraControl* control = MakeCamera(CoverShootType::Training, false);
    Engine::SceneObject* role = MakeRole();
    control->SetTempCenterRole(&role->GetTransform());
    ASSERT_TRUE(control->neck);
    EXPECT_EQ(control->neck->Name(), "Bip001 Spine");
    const auto toBone = [&] { return control->neck->GetTransform().Position() - control->GetTransform().Position(); };
    const auto offTarget = [&] {
        return Engine::Quaternion::Angle(control->GetTransform().Rotation(),
                                         Engine::Quaternion::LookRotation(toBone()));
    };
    // Not allowed to move: the look-at is idle.
    const float before = offTarget();
    ASSERT_GT(before, 5);
    Step();
    EXPECT_NEAR(offTarget(), before, 1e-3);

    control->SetCameraMove(true);
    Step();
    // One frame closes 5 % of the angle, so 20 degrees would become 19. After 200 more, 0.95 to
    // the 200th power leaves less than a ten-thousandth of it, well inside 0.1 degrees.
    EXPECT_NEAR(offTarget(), before * 0.95f, 0.02f);
    Step(200);
    EXPECT_LT(AngleBetween(control->GetTransform().Forward(), toBone()), 0.1f);

    // Bones by index; another index keeps the bone.
    control->SetFlowBone(2);
    EXPECT_EQ(control->neck->Name(), "Bip001 Neck");
    control->SetFlowBone(1);
    EXPECT_EQ(control->neck->Name(), "Bip001 Spine1");
    control->SetFlowBone(3);
    EXPECT_EQ(control->neck->Name(), "Bip001 Spine1");
    control->SetFlowBone(-1);
    EXPECT_EQ(control->neck->Name(), "Bip001 Spine1");
}

TEST_F(CoverShootCameraControlTest, WithoutACentreTheCurrentRoleIsFollowedAndAMissingBoneLeavesItIdle)
{
    auto* roles = Engine::SceneObject::Create("RoleControl")->AddComponent<Quorvane::WeppRoleControl>();
    Engine::SceneObject* role = MakeRole();
    roles->CurRole = role->AddComponent<Quorvane::WeppRoleEntity>();
    CoverShootCameraControl* control = MakeCamera(CoverShootType::Training, false);
    control->roleControl = roles;
    // No centre has been set, so choosing a bone is what makes the control take CurRole's
    // transform as its centre and search there.
    control->SetFlowBone(2);
    EXPECT_EQ(control->_centerTransform.Get(), &role->GetTransform());
    EXPECT_EQ(control->neck->Name(), "Bip001 Neck");

    auto* bare = Engine::SceneObject::Create("Bare");
    control->SetTempCenterRole(&bare->GetTransform());
    // A centre without the bones clears neck and does not keep the former character's, so there is
    // nothing to turn toward even once moving is allowed.
    EXPECT_FALSE(control->neck);
    control->SetCameraMove(true);
    const Engine::Quaternion rotation = control->GetTransform().Rotation();
    Step(10);
    EXPECT_NEAR(std::fabs(Engine::Quaternion::Dot(control->GetTransform().Rotation(), rotation)), 1, 1e-5);
}

} // namespace
