// The dating level's marks and watch beams keeping over their onlookers' heads: one frame with as
// many marks and held beams as the argument (three, as a level with three onlookers has, and
// thirty), beside the same frame without them, and beside a plain loop of the same projections
// (head to screen through the main camera, screen to the canvas rect through the canvas camera).
// The shipped templates ("DateGameWarningRoot", "Warning", "BeamRoot", "BeamItemRoot") are used, on
// a camera canvas as the dating scenes have. The follow's own cost is the frame with the tips
// minus the frame without; the house goal is twice the plain loop. The game's projection alone,
// in the plain loop's shape, is timed beside them.

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/dating/DateGameUIFollow.h"
#include "game/scenes/dating/DateGameWarningManager.h"
#include "game/scenes/dating/DateGameWatchBeamManager.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace Game;
using Engine::Vector2;
using Engine::Vector3;
using Load = Quorvane::WeppLoad;

constexpr float Frame = 1.0f / 60.0f;

// A level's interface without the level: a main camera, a canvas camera, a camera canvas holding
// the warning and beam managers, and onlookers' heads spread in front of the main camera.
class FollowScene {
public:
    explicit FollowScene(int onlookers)
    {
        auto dir = std::filesystem::temp_directory_path() / "dating-follow-bench";
        std::filesystem::create_directories(dir);
        m_runtime = std::make_unique<Engine::Runtime>(
            Engine::RuntimeOptions{dir / "data", std::filesystem::path(HOUSE_SOURCE_DIR) / "assets"});
        Engine::Screen::SetResolution(1080, 1920);
        Engine::SceneObject* mainObject = Engine::SceneObject::Create("Main Camera");
        mainObject->SetTag("MainCamera");
        mainCamera = mainObject->AddComponent<Engine::Camera>();
        Engine::SceneObject* uiObject = Engine::SceneObject::Create("UICamera");
        uiObject->GetTransform().SetPosition({0, 0, -500});
        uiCamera = uiObject->AddComponent<Engine::Camera>();
        uiCamera->SetDepth(1);
        Engine::SceneObject* canvasObject = Engine::SceneObject::Create("Canvas_UI");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(uiCamera);
        canvas->SetPlaneDistance(10);

        Engine::Transform* ui = &canvasObject->GetTransform();
        warnings = Load::Instantiate<DateGameWarningManager>(DateGameWarningManager::TemplatePath, ui,
                                                             Load::TransStayOption::Non);
        beams = Load::Instantiate<DateGameWatchBeamManager>(DateGameWatchBeamManager::TemplatePath, ui,
                                                            Load::TransStayOption::Non);
        if (!warnings || !beams)
            return;
        warnings->OnRegister();
        beams->mainCamera = mainCamera;
        beams->uiCamera = uiCamera;
        beams->uiCanvas = canvas;
        for (int i = 0; i < onlookers; ++i) {
            Engine::SceneObject* role = Engine::SceneObject::Create("Onlooker");
            role->GetTransform().SetPosition(
                {-3.0f + 6.0f * static_cast<float>(i % 10) / 9.0f, -1.0f + 0.4f * static_cast<float>(i / 10), 8.0f});
            roles.push_back(role->AddComponent<Quorvane::WeppRoleEntity>());
            heads.push_back(&role->GetTransform());
        }
        beams->kissRoleMainHead = heads.empty() ? nullptr : heads.front();
        beams->kissRoleLessHead = heads.empty() ? nullptr : heads.back();
        m_runtime->StepFrames(2, Frame);
    }
    ~FollowScene()
    {
        DateGameWatchBeamManager::isSceondFlowGod = false;
        DateGameWatchBeamItem::FlowSceondBeamCanNext = false;
        Engine::Screen::SetResolution(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
    }
    FollowScene(const FollowScene&) = delete;
    FollowScene& operator=(const FollowScene&) = delete;

    bool Ready(benchmark::State& state) const
    {
        if (warnings && beams)
            return true;
        state.SkipWithError("the shipped watch templates did not load");
        return false;
    }
    // A mark over every head and a beam from every head, held (the tutorial's beam waits).
    void ShowAll()
    {
        DateGameWatchBeamManager::isSceondFlowGod = true;
        for (size_t i = 0; i < roles.size(); ++i) {
            warnings->WarningControl(roles[i], WarningActType::add_warning, Vector2(0, 0.4f));
            beams->ShowBeam(heads[i], 1.0f, Vector3());
        }
        m_runtime->StepFrames(3 * 60, Frame); // past the beams' half growth
    }
    void Step() { m_runtime->Step(Frame); }

    Engine::Camera* mainCamera = nullptr;
    Engine::Camera* uiCamera = nullptr;
    Engine::Canvas* canvas = nullptr;
    DateGameWarningManager* warnings = nullptr;
    DateGameWatchBeamManager* beams = nullptr;
    std::vector<Quorvane::WeppRoleEntity*> roles;
    std::vector<Engine::Transform*> heads;

private:
    Engine::LogCapture m_quiet; // the bare onlookers' "no head bone" lines
    std::unique_ptr<Engine::Runtime> m_runtime;
};

void BM_FrameFollowingMarksAndBeams(benchmark::State& state)
{
    FollowScene scene(static_cast<int>(state.range(0)));
    if (!scene.Ready(state))
        return;
    scene.ShowAll();
    for (auto _ : state)
        scene.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_FrameFollowingMarksAndBeams)->Arg(3)->Arg(30);

// The same scene with nothing shown, to take the frame's own cost out of the comparison.
void BM_FrameWithout(benchmark::State& state)
{
    FollowScene scene(static_cast<int>(state.range(0)));
    if (!scene.Ready(state))
        return;
    for (auto _ : state)
        scene.Step();
}
BENCHMARK(BM_FrameWithout)->Arg(3)->Arg(30);

// A transform's world matrix and rotation from its local values up the parent chain, worked out
// afresh: the engine keeps them between calls, the plain loop works them out once a frame.
Engine::Matrix4x4 WalkedWorld(const Engine::Transform& t)
{
    const Engine::Matrix4x4 local = Engine::Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    return t.Parent() ? WalkedWorld(*t.Parent()) * local : local;
}
Engine::Quaternion WalkedRotation(const Engine::Transform& t)
{
    return t.Parent() ? WalkedRotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}

// The screen of a camera as one matrix: world point to (x w, y w, -, w) in pixels, made from the
// camera's settings and placement.
Engine::Matrix4x4 WorldToPixels(const Engine::Camera& camera)
{
    const Engine::Rect pixels = camera.PixelRect();
    Engine::Matrix4x4 viewport;
    viewport(0, 0) = pixels.width * 0.5f;
    viewport(0, 3) = pixels.x + pixels.width * 0.5f;
    viewport(1, 1) = pixels.height * 0.5f;
    viewport(1, 3) = pixels.y + pixels.height * 0.5f;
    const float aspect = camera.Aspect(), size = camera.OrthographicSize();
    const Engine::Matrix4x4 projection =
        camera.Orthographic() ? Engine::Matrix4x4::Ortho(-size * aspect, size * aspect, -size, size,
                                                         camera.NearClipPlane(), camera.FarClipPlane())
                              : Engine::Matrix4x4::Perspective(camera.FieldOfView(), aspect, camera.NearClipPlane(),
                                                               camera.FarClipPlane());
    const Engine::Transform& t = camera.GetTransform();
    const Engine::Matrix4x4 view =
        Engine::Matrix4x4::Scale({1, 1, -1}) *
        Engine::Matrix4x4::TRS(WalkedWorld(t).MultiplyPoint3x4({}), WalkedRotation(t), Vector3::One()).Inverse();
    return viewport * projection * view;
}

// The pixel-to-rect map of a point on the rect's plane: the inverse of the 3 x 3 homography that
// takes the rect's local (x, y) through the canvas camera to the screen.
struct PixelsToRect {
    float h[3][3];
    explicit PixelsToRect(const Engine::Camera& canvasCamera, const Engine::RectTransform& rect)
    {
        const Engine::Matrix4x4 m = WorldToPixels(canvasCamera) * WalkedWorld(rect.GetTransform());
        const int rows[3] = {0, 1, 3}, cols[3] = {0, 1, 3};
        float a[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                a[r][c] = m(rows[r], cols[c]);
        const float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                          a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                          a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        const float inv = det != 0 ? 1.0f / det : 0.0f;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
                h[r][c] = (a[r1][c1] * a[r2][c2] - a[r1][c2] * a[r2][c1]) * inv;
            }
    }
};

// Two projections per head (its mark and its beam) into the same rect, written into a plain array:
// the arithmetic done directly, as one would write it by hand: the main camera's world-to-pixel
// matrix and the rect's pixel-to-local homography made once a frame from the cameras' settings and
// the local values of the placements, then per point one 4 x 4 product, a divide, one 3 x 3
// product and a divide.
void BM_PlainProjectionLoop(benchmark::State& state)
{
    FollowScene scene(static_cast<int>(state.range(0)));
    if (!scene.Ready(state))
        return;
    const Engine::RectTransform& rect = *scene.warnings->waringParentTransform;
    std::vector<Vector2> placed(scene.heads.size() * 2);
    auto project = [](const Engine::Matrix4x4& world, const PixelsToRect& toRect, Vector3 p) {
        const Engine::Vector4 s = world * Engine::Vector4(p, 1.0f);
        const float w = std::fabs(s.w) > 1e-12f ? s.w : 1e-12f;
        const float x = s.x / w, y = s.y / w;
        const float u = toRect.h[0][0] * x + toRect.h[0][1] * y + toRect.h[0][2];
        const float v = toRect.h[1][0] * x + toRect.h[1][1] * y + toRect.h[1][2];
        const float q = toRect.h[2][0] * x + toRect.h[2][1] * y + toRect.h[2][2];
        return Vector2(u / q, v / q);
    };
    {
        // The direct arithmetic lands where the game's projection does.
        const Engine::Matrix4x4 world = WorldToPixels(*scene.mainCamera);
        const PixelsToRect toRect(*scene.canvas->WorldCamera(), rect);
        const Vector3 head = scene.heads[0]->Position() + Vector3(0, 0.4f, 0);
        const Vector2 ours = WorldToRectPoint(scene.mainCamera, rect, scene.canvas, head);
        const Vector2 plain = project(world, toRect, head);
        if (std::fabs(ours.x - plain.x) > 0.5f || std::fabs(ours.y - plain.y) > 0.5f) {
            state.SkipWithError("the direct projection differs from the game's");
            return;
        }
    }
    for (auto _ : state) {
        const Engine::Matrix4x4 world = WorldToPixels(*scene.mainCamera);
        const PixelsToRect toRect(*scene.canvas->WorldCamera(), rect);
        for (size_t i = 0; i < scene.heads.size(); ++i) {
            const Vector3 head = scene.heads[i]->Position();
            placed[2 * i] = project(world, toRect, head + Vector3(0, 0.4f, 0));
            placed[2 * i + 1] = project(world, toRect, head + Vector3(0, 0.05f, 0));
        }
        benchmark::DoNotOptimize(placed.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_PlainProjectionLoop)->Arg(3)->Arg(30);

// The same points through the game's projection (the marks' and beams' WorldToRectPoint: the kept
// world-to-rect map, checked against the cameras and the rect at every call and in full at a
// frame's first), in the same loop: the cost of a head's screen point without the rest of the frame.
void BM_GameProjectionLoop(benchmark::State& state)
{
    FollowScene scene(static_cast<int>(state.range(0)));
    if (!scene.Ready(state))
        return;
    const Engine::RectTransform& rect = *scene.warnings->waringParentTransform;
    std::vector<Vector2> placed(scene.heads.size() * 2);
    for (auto _ : state) {
        // A new frame each round: the kept map's first use in a frame checks it in full.
        Engine::Time::BeginFrame(Frame);
        for (size_t i = 0; i < scene.heads.size(); ++i) {
            const Vector3 head = scene.heads[i]->Position();
            placed[2 * i] = WorldToRectPoint(scene.mainCamera, rect, scene.canvas, head + Vector3(0, 0.4f, 0));
            placed[2 * i + 1] = WorldToRectPoint(scene.mainCamera, rect, scene.canvas, head + Vector3(0, 0.05f, 0));
        }
        benchmark::DoNotOptimize(placed.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_GameProjectionLoop)->Arg(3)->Arg(30);

} // namespace

BENCHMARK_MAIN();
