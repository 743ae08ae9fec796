// The dating level's marks and watch beams keeping over their onlookers' heads: one frame with as
// many marks and held beams as the argument (three, as a level with three onlookers has, and
// thirty), beside the same frame without them, and beside a plain loop of the same projections
// (head to screen through the main camera, screen to the canvas rect through the canvas camera).
// The shipped templates ("DateGameWarningRoot", "Warning", "BeamRoot", "BeamItemRoot") are used, on
// a camera canvas as the dating scenes have. The follow's own cost is the frame with the tips
// minus the frame without; the house goal is twice the plain loop.

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/dating/scene/DateGameUIFollow.h"
#include "game/dating/scene/DateGameWarningManager.h"
#include "game/dating/scene/DateGameWatchBeamManager.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"

#include <benchmark/benchmark.h>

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

// Two projections per head (its mark and its beam) into the same rect, written into a plain array.
void BM_PlainProjectionLoop(benchmark::State& state)
{
    FollowScene scene(static_cast<int>(state.range(0)));
    if (!scene.Ready(state))
        return;
    const Engine::RectTransform& rect = *scene.warnings->waringParentTransform;
    std::vector<Vector2> placed(scene.heads.size() * 2);
    for (auto _ : state) {
        for (size_t i = 0; i < scene.heads.size(); ++i) {
            const Vector3 head = scene.heads[i]->Position();
            placed[2 * i] = WorldToRectPoint(scene.mainCamera, rect, scene.canvas, head + Vector3(0, 0.4f, 0));
            placed[2 * i + 1] = WorldToRectPoint(scene.mainCamera, rect, scene.canvas, head + Vector3(0, 0.05f, 0));
        }
        benchmark::DoNotOptimize(placed.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_PlainProjectionLoop)->Arg(3)->Arg(30);

} // namespace

BENCHMARK_MAIN();
