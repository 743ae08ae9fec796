// A head's point on the marks' rect through the kept world-to-rect map, against the engine's
// general conversion (screen point, ray, plane, rect space), with the shipped "DateGameWarningRoot"
// on the canvas: over a table of camera and canvas settings, and across changes made between two
// calls of one frame.

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/dating/DateGameUIFollow.h"
#include "game/scenes/dating/DateGameWarningManager.h"
#include "tests/game/scenes/dating/DateGameWatchTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Game;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Shared fixture: it puts the shipped warning manager on the test canvas, takes the rect its marks
// lie in, and adds a second camera for canvases that need one. General works out the reference
// point afresh on every call, while ExpectAsGeneral asks the kept path for the same point and
// compares the two. The members are public because the Setting functions, which stand outside the
// class, change them; both paths read scene, rect and canvas when called, so a changed member
// reaches both.
class DateGameUIFollowTest : public Testing::DateGameWatchTest {
public:
    using DateGameWatchTest::camera;
    using DateGameWatchTest::canvas;

    void SetUp() override
    {
        DateGameWatchTest::SetUp();
        manager = OnCanvas<DateGameWarningManager>(DateGameWarningManager::TemplatePath);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use manager
        // and rect without checking them again.
        ASSERT_NE(manager, nullptr);
        manager->OnRegister();
        rect = manager->waringParentTransform.Get();
        ASSERT_NE(rect, nullptr);
        Engine::SceneObject* uiObject = Engine::SceneObject::Create("UICamera");
        uiObject->GetTransform().SetPosition({0, 0, -500});
        uiCamera = uiObject->AddComponent<Engine::Camera>();
        uiCamera->SetDepth(1);
        // Kept apart from camera so that a setting can pass a null scene camera to both
        // conversions while the fixture still holds the real one.
        scene = camera;
        Step();
    }

    // The dating scenes' canvas: in front of its own camera.
    void CameraCanvas()
    {
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(uiCamera);
        // The canvas camera stands at z -500 and looks along +z, so the canvas plane lies at z
        // -490, far from the heads near the origin.
        canvas->SetPlaneDistance(10);
    }
    const Engine::Camera* CanvasCamera() const { return canvas->WorldCamera(); }

    Vector2 General(Vector3 world) const { return WorldToRectPointGeneral(scene, *rect, CanvasCamera(), world); }

    // The map's point and the kept path's both land on the general conversion's, within float
    // rounding of the larger of the two magnitudes.
    void ExpectAsGeneral(Vector3 world, const char* what = "") const
    {
        const Vector2 general = General(world);
        // The constant part serves points near zero, where a purely relative tolerance would
        // shrink to nothing. A general point of (300, -1200) allows 0.002 + 0.00002 * 1200 = 0.026
        // on both axes.
        const float tolerance = 2e-3f + 2e-5f * std::max(std::fabs(general.x), std::fabs(general.y));
        const Vector2 kept = WorldToRectPoint(scene, *rect, canvas, world);
        EXPECT_NEAR(kept.x, general.x, tolerance) << what;
        EXPECT_NEAR(kept.y, general.y, tolerance) << what;
    }

    DateGameWarningManager* manager = nullptr;
    Engine::RectTransform* rect = nullptr;
    Engine::Camera* uiCamera = nullptr;
    Engine::Camera* scene = nullptr;
};

// Heads in view, off screen, far, close to the near plane and behind the camera.
const std::vector<Vector3> Points{{0, 0, 10},      {1, 2, 10},       {-3, -5, 20},   {4, 7, 6},
                                  {0.1f, 0, 0.4f}, {0.5f, 0.5f, -5}, {-40, 25, 300}, {2, -1, 3}};

// One row of a parameter table. The name becomes the end of the test's name, so it must be unique
// within its suite and hold no spaces or punctuation. The change is a plain function pointer, so a
// lambda given here cannot capture and reaches everything through the fixture it is passed.
struct Setting {
    const char* name;
    void (*set)(DateGameUIFollowTest&);
};

class DateGameUIFollowSettingTest : public DateGameUIFollowTest, public ::testing::WithParamInterface<Setting> {};

TEST_P(DateGameUIFollowSettingTest, TheMapLandsWhereTheGeneralConversionDoes)
{
    // The setting comes on top of SetUp's state and then gets a whole frame before the map is
    // built. The change tests below leave that frame out on purpose.
    GetParam().set(*this);
    Step();
    const RectPointMap map(scene, *rect, CanvasCamera());
    // Every setting in the table must give a usable map, the one without a scene camera included.
    // The edge-on test at the end covers the opposite answer.
    EXPECT_TRUE(map.Usable());
    for (Vector3 p : Points) {
        SCOPED_TRACE(::testing::Message() << "at (" << p.x << ", " << p.y << ", " << p.z << ")");
        Vector2 local;
        // Project has to report success for points behind the camera as well, such as (0.5, 0.5,
        // -5): a negative depth is no reason to refuse.
        EXPECT_TRUE(map.Project(p, local));
        ExpectAsGeneral(p);
    }
}

// Each row runs on a fixture of its own, so no setting has to be undone. The first one changes
// nothing and thereby tests the overlay canvas that SetUp leaves.
INSTANTIATE_TEST_SUITE_P(
    Settings, DateGameUIFollowSettingTest,
    ::testing::Values(
        Setting{"OverlayCanvas", [](DateGameUIFollowTest&) {}},
        Setting{"CameraCanvas", [](DateGameUIFollowTest& t) { t.CameraCanvas(); }},
        Setting{"SceneCameraMovedAndTurned",
                [](DateGameUIFollowTest& t) {
                    t.CameraCanvas();
                    t.camera->GetTransform().SetPositionAndRotation({1, -2, -3}, Quaternion::Euler(10, -20, 5));
                }},
        Setting{"OrthographicSceneCamera",
                [](DateGameUIFollowTest& t) {
                    t.CameraCanvas();
                    t.camera->SetOrthographic(true);
                    t.camera->SetOrthographicSize(4);
                }},
        Setting{"PartOfTheScreenNarrowView",
                [](DateGameUIFollowTest& t) {
                    t.CameraCanvas();
                    // Position and size are fractions of the screen. On 200 x 400 pixels the view
                    // covers x 50 to 150 and y 40 to 360, so the map must take in the offset as
                    // well as the smaller size.
                    t.camera->SetRect({0.25f, 0.1f, 0.5f, 0.8f});
                    t.camera->SetFieldOfView(25);
                }},
        Setting{"NoSceneCamera", [](DateGameUIFollowTest& t) { t.scene = nullptr; }},
        Setting{"OrthographicCanvasCamera",
                [](DateGameUIFollowTest& t) {
                    t.CameraCanvas();
                    t.uiCamera->SetOrthographic(true);
                    t.uiCamera->SetOrthographicSize(7);
                }},
        Setting{"WorldCanvasAtASlantRectTurnedAndStretched",
                [](DateGameUIFollowTest& t) {
                    t.canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
                    t.canvas->SetWorldCamera(t.uiCamera);
                    // Twenty units in front of the canvas camera, which is at z -500. Turned about
                    // two axes, the plane is not parallel to the view, so depth varies across the
                    // rect and the map needs a true perspective division.
                    t.canvas->GetTransform().SetPositionAndRotation({3, 1, -480}, Quaternion::Euler(20, 35, 0));
                    t.canvas->GetTransform().SetLocalScale({0.02f, 0.02f, 0.02f});
                    t.rect->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 30));
                    // Unequal scales together with the 30 degree turn make the order of the two
                    // matter: a map that undid them the wrong way round would miss the general
                    // point.
                    t.rect->GetTransform().SetLocalScale({2, 0.5f, 1});
                }}),
    [](const ::testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

// A map kept from the first call must not answer for what changed before the second one.
class DateGameUIFollowChangeTest : public DateGameUIFollowTest, public ::testing::WithParamInterface<Setting> {};

// The first call leaves a map behind and no Step follows it, so the second call comes in the same
// frame and must notice the change by itself.
TEST_P(DateGameUIFollowChangeTest, AChangeBetweenTwoCallsOfOneFrameIsSeenByTheSecond)
{
    const Vector3 head{1, 2, 10};
    CameraCanvas();
    Step();
    const Vector2 before = WorldToRectPoint(scene, *rect, canvas, head);
    GetParam().set(*this);
    // Guards the test itself. If the change left the point where it was, a stale map would pass
    // the comparison below.
    EXPECT_GT((General(head) - before).Magnitude(), 0.01f) << "the change moves nothing";
    ExpectAsGeneral(head, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DateGameUIFollowChangeTest,
    ::testing::Values(Setting{"SceneCameraMoved",
                              [](DateGameUIFollowTest& t) {
                                  t.camera->GetTransform().SetPosition({0.5f, 0.2f, 1});
                              }},
                      Setting{"SceneCamerasParentTurned",
                              [](DateGameUIFollowTest& t) {
                                  // The camera keeps its local position and rotation here and
                                  // turns through its parent alone. A check that looked at the
                                  // camera's local values would miss it.
                                  Engine::SceneObject* rig = Engine::SceneObject::Create("Rig");
                                  t.camera->GetTransform().SetParent(&rig->GetTransform(), false);
                                  rig->GetTransform().SetRotation(Quaternion::Euler(0, 8, 0));
                              }},
                      Setting{"FieldOfView", [](DateGameUIFollowTest& t) { t.camera->SetFieldOfView(40); }},
                      Setting{"Orthographic", [](DateGameUIFollowTest& t) { t.camera->SetOrthographic(true); }},
                      Setting{"ViewportRect",
                              [](DateGameUIFollowTest& t) {
                                  // The view shrinks to the left half of the screen, so on a 200
                                  // pixel wide screen its middle moves from x 100 to x 50.
                                  t.camera->SetRect({0, 0, 0.5f, 1});
                              }},
                      Setting{"CanvasCameraFieldOfView",
                              [](DateGameUIFollowTest& t) { t.uiCamera->SetFieldOfView(30); }},
                      Setting{"CanvasCameraMoved",
                              [](DateGameUIFollowTest& t) {
                                  t.uiCamera->GetTransform().SetPosition({5, 0, -500});
                              }},
                      Setting{"RectMoved",
                              [](DateGameUIFollowTest& t) {
                                  t.rect->GetTransform().SetLocalPosition({30, -20, 0});
                              }},
                      Setting{"AnotherRect",
                              [](DateGameUIFollowTest& t) {
                                  Engine::SceneObject* other = Engine::SceneObject::Create("Other");
                                  // Both conversions now get a different rect under the same
                                  // canvas, with the cameras unchanged. A map kept for the first
                                  // rect must not answer for this one.
                                  t.rect = other->AddComponent<Engine::RectTransform>();
                                  other->GetTransform().SetParent(&t.canvas->GetTransform(), false);
                                  other->GetTransform().SetLocalPosition({-40, 60, 0});
                              }}),
    [](const ::testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

// What a call cannot see cheaply, a camera's custom matrix or set aspect, is checked at the next
// frame's first call.
TEST_F(DateGameUIFollowTest, ACustomMatrixOrAspectIsSeenFromTheNextFrame)
{
    const std::function<void(Engine::Camera&)> changes[] = {
        [](Engine::Camera& c) { c.SetProjectionMatrix(Engine::Matrix4x4::Perspective(35, 0.5f, 0.3f, 1000)); },
        [](Engine::Camera& c) {
            // The shift is multiplied on the left, so it acts after the world-to-camera step:
            // everything moves 0.3 units sideways in the camera's own space.
            c.SetWorldToCameraMatrix(Engine::Matrix4x4::TRS({0.3f, 0, 0}, Quaternion::Identity(), Vector3::One()) *
                                     c.WorldToCameraMatrix());
        },
        [](Engine::Camera& c) { c.SetAspect(1.2f); },
    };
    const Vector3 head{1, 2, 10};
    CameraCanvas();
    Step();
    for (size_t i = 0; i < std::size(changes); ++i) {
        // Takes back the previous round's change so that each one is measured alone. The resets
        // are themselves of the kind seen from the next frame, hence the Step before the first
        // call.
        camera->ResetProjectionMatrix();
        camera->ResetWorldToCameraMatrix();
        camera->ResetAspect();
        Step();
        const Vector2 before = WorldToRectPoint(scene, *rect, canvas, head);
        changes[i](*camera);
        // The general conversion follows the change at once, within the same frame, which proves
        // that the change matters before the kept path is asked.
        EXPECT_GT((General(head) - before).Magnitude(), 0.01f) << i;
        Step();
        SCOPED_TRACE(::testing::Message() << "change " << i);
        ExpectAsGeneral(head);
    }
}

// Seen edge on (as near as float rotations come), the map stands aside and the general conversion
// answers.
TEST_F(DateGameUIFollowTest, ARectSeenEdgeOnIsLeftToTheGeneralConversion)
{
    // Turns the rect's normal from the z axis to the x axis, so that the overlay canvas's view
    // along z runs within the rect's plane and meets it at no single point.
    rect->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    Step();
    EXPECT_FALSE(RectPointMap(scene, *rect, CanvasCamera()).Usable());
    for (Vector3 p : Points) {
        const Vector2 kept = WorldToRectPoint(scene, *rect, canvas, p);
        // Compared exactly, without a tolerance: the general conversion itself must have answered,
        // not a map that comes close. A NaN would fail here too, as it equals nothing.
        EXPECT_EQ(kept.x, General(p).x);
        EXPECT_EQ(kept.y, General(p).y);
    }
}

} // namespace
