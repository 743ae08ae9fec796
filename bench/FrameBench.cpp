// A whole frame with every system a game's runtime runs busy at once, beside an empty frame of the
// same runtime: updates, routines, tweens, the task queue, the interface layout and input pass,
// the immediate-mode overlay and the screen render (kept between frames, a few images moving).
// A regression in any one of them shows in the total.

#include "engine/core/Debug.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/TaskQueue.h"
#include "platform/tween/Tweens.h"

#include "bench/InterfaceBenchSupport.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr float Frame = 1.0f / 60.0f;

std::unique_ptr<Runtime> MakeRuntime()
{
    auto runtime = BenchSupport::MakeScreenRuntime("frame-bench", 1080, 1920);
    RenderSystem::SetScreenRendering(ScreenRendering::EveryFrame);
    return runtime;
}

class Counter : public Component {
public:
    void Update() override { ++m_updates; }

private:
    int m_updates = 0;
};

// A debug panel line, as the game's overlays draw them.
class Panel : public Component {
public:
    void OnGUI() override { GUI::Label(Rect(10, 10, 300, 30), "frame"); }
};

// Each frame queues a few instant tasks and shifts every tenth image by a pixel and back.
class Driver : public Component {
public:
    Vostrel::TaskQueue* queue = nullptr;
    std::vector<RectTransform*> moving;

    void Update() override
    {
        for (int i = 0; i < 20; ++i)
            queue->Enqueue([this] { ++m_tasks; }, "task");
        for (RectTransform* rect : moving)
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2(m_shift, 0));
        m_shift = -m_shift;
    }

private:
    int m_tasks = 0;
    float m_shift = 1;
};

Routine EveryFrame()
{
    while (true)
        co_yield nullptr;
}

void BuildBusyScene(Runtime& runtime)
{
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto texture = std::make_shared<Texture2D>(64, 64);
    texture->Fill(Color(0.8f, 0.4f, 0.2f, 1));
    auto sprite = Sprite::FromTexture(texture);
    auto* driver = SceneObject::Create("Driver")->AddComponent<Driver>();
    driver->queue = SceneObject::Create("Queue")->AddComponent<Vostrel::TaskQueue>();
    auto place = [&](const char* name, float x, float y, float w, float h) {
        return BenchSupport::PlaceRect(canvas, name, x, y, w, h);
    };
    for (int i = 0; i < 100; ++i) {
        float x = 60.0f + static_cast<float>(i % 10) * 105.0f, y = 60.0f + static_cast<float>(i / 10) * 92.0f;
        SceneObject* object = place("Image", x, y, 100, 86);
        auto* image = object->AddComponent<Image>();
        image->SetColor(Color(static_cast<float>(i % 7) / 7.0f, 0.5f, 0.9f, i % 3 == 0 ? 0.6f : 1.0f));
        if (i % 4 == 0)
            image->SetSprite(sprite);
        if (i % 10 == 0)
            driver->moving.push_back(object->GetComponent<RectTransform>());
    }
    for (int i = 0; i < 20; ++i) {
        auto* text = place("Label", 540, 1000.0f + static_cast<float>(i) * 37.0f, 900, 36)->AddComponent<Text>();
        text->SetFontSize(28);
        text->SetText("Label number " + std::to_string(i));
    }
    SceneObject::Create("Panel")->AddComponent<Panel>();
    for (int i = 0; i < 1000; ++i)
        SceneObject::Create("Counted")->AddComponent<Counter>();
    for (int i = 0; i < 200; ++i)
        runtime.Routines().Start(EveryFrame());
    for (int i = 0; i < 200; ++i) {
        SceneObject* o = SceneObject::Create("Tweened");
        Platform::Tween::MoveLocal(o, Vector3(static_cast<float>(i), 1, 0), 1.0f).SetLoopPingPong();
    }
}

void BM_FrameWithEverySystem(benchmark::State& state)
{
    LogCapture quiet;
    auto runtime = MakeRuntime();
    BuildBusyScene(*runtime);
    runtime->Step(Frame);
    for (auto _ : state)
        runtime->Step(Frame);
    // How much of the screen a frame draws again.
    state.counters["drawnPixels"] = static_cast<double>(RenderSystem::LastScreenDrawnPixels());
}
BENCHMARK(BM_FrameWithEverySystem)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state)
{
    LogCapture quiet;
    auto runtime = MakeRuntime();
    runtime->Step(Frame);
    for (auto _ : state)
        runtime->Step(Frame);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
