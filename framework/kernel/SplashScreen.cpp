/*
 * Shows a row of sprites for as long as the task queue it derives from still holds tasks, then
 * raises Done. Start prepares the camera, the still-image capture and a private copy of the
 * transition material, and ManualStart launches the ShowSplashScreen routine beside the queue's
 * own run. The routine and Update share _switchTime: the routine stamps it on a pass that begins
 * with a sprite on screen, and Update turns it into the material's clock.
 */
#include "framework/kernel/SplashScreen.h"

#include "engine/core/Time.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/SceneGraphExtensions.h"

#include <algorithm>

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<SplashScreen, TaskQueue, TaskFactory, CoroutineFactory, TarnDispatcher, Engine::Component>
    s_type("SplashScreen", [](Engine::TypeBuilder<SplashScreen>& t) {
        // autoStart is declared in a base class, so &SplashScreen::autoStart is a pointer to a
        // base member; the cast gives it the derived class's type, like the other fields.
        t.Field("autoFit", &SplashScreen::autoFit)
            .Field("segments", &SplashScreen::segments)
            .Field("cyclic", &SplashScreen::cyclic)
            .Field("transition", &SplashScreen::transition)
            .Field("autoStart", static_cast<bool SplashScreen::*>(&SplashScreen::autoStart));
    });

} // namespace

void SplashScreen::SplashScreenSegment::DescribeFields(Engine::TypeBuilder<SplashScreenSegment>& t)
{
    t.Field("sprite", &SplashScreenSegment::sprite).Field("delay", &SplashScreenSegment::delay);
}

void SplashScreen::Transition::DescribeFields(Engine::TypeBuilder<Transition>& t)
{
    t.Field("effect", &Transition::effect).Field("duration", &Transition::duration);
}

void SplashScreen::Awake()
{
    TaskQueue::Awake();
    _loggerModule = CoreLogger::RegisterModule("SplashScreen");
}

void SplashScreen::Start()
{
    _renderer = GetComponent<Engine::SpriteRenderer>();
    Engine::Transform* parent = GetTransform().Parent();
    // The search covers the parent's children, so a camera beside the splash is found too. Whether
    // found or made, the camera is then switched to orthographic and moved.
    Engine::Camera* camera = parent ? parent->GetSceneObject().GetComponentInChildren<Engine::Camera>() : nullptr;
    if (!camera) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Splash_Camera");
        camera = GameObjectExtensions::AddMissingComponent<Engine::Camera>(*object);
    }
    _camera = camera;
    camera->SetOrthographic(true);
    camera->GetTransform().SetPosition(Engine::Vector3(0, 0, -1));
    _captureCamera = std::make_unique<CaptureCamera>(*camera);
    if (transition.effect) {
        ShaderProcessor* processor =
            GameObjectExtensions::AddMissingComponent<ShaderProcessor>(*camera->GetSceneObject());
        // The copy keeps the values set below out of the shared effect material.
        auto material = Engine::Material::Copy(*transition.effect);
        material->SetTexture("_tex1", _captureCamera->Texture());
        material->SetFloat("_startTime", 0);
        material->SetFloat("_endTime", transition.duration);
        // The clock starts at its end value, equal to _endTime, and stays there until the first
        // switch is stamped.
        material->SetFloat("_now", transition.duration);
        processor->material = material;
        _processor = processor;
    }
    TaskQueue::Start();
}

void SplashScreen::Update()
{
    // A _switchTime of 0 means that no sprite has been replaced yet, so the first sprite appears
    // without a transition.
    if (ShaderProcessor* processor = _processor.Get(); processor && processor->material && _switchTime > 0)
        processor->material->SetFloat("_now", Engine::Time::GameTime() - _switchTime);
}

void SplashScreen::ManualStart()
{
    StartRoutine(ShowSplashScreen(), "ShowSplashScreen");
    TaskQueue::ManualStart();
}

Engine::Routine SplashScreen::ShowSplashScreen()
{
    // Clearing the sprite keeps one left in the scene from counting as the previous sprite on the
    // first pass, or from making SetSprite skip an equal first segment.
    if (_renderer)
        _renderer->SetSprite(nullptr);
    const int tasks = Count();
    const int segmentCount = static_cast<int>(segments.size());
    CoreLogger::LogDebug(_loggerModule, "starting with " + std::to_string(segmentCount) + " sprites and " +
                                            std::to_string(tasks) + " tasks...");
    // With nothing to show, the routine just waits for the queue to drain, so Done still fires. An
    // empty queue fires it at once.
    if (segments.empty()) {
        while (Count() > 0)
            co_yield Engine::WaitForEndOfFrame{};
        CoreLogger::LogDebug(_loggerModule, "finished with 0 sprites and " + std::to_string(tasks) + " tasks");
        m_done.Fire();
        co_return;
    }
    int passes = 0;
    while (Count() > 0) {
        // The capture must come before SetSprite, while the previous sprite is still the one on
        // screen.
        if (_captureCamera)
            _captureCamera->Capture();
        if (_renderer && _renderer->GetSprite())
            _switchTime = Engine::Time::GameTime();
        co_yield nullptr;
        const float wait = SetSprite(segments[static_cast<size_t>(_splashIndex)]);
        if (wait > 0)
            co_yield Engine::WaitForSeconds{wait};
        ++passes;
        // With three segments the index runs 0, 1, 2, 0 when cyclic and 0, 1, 2, 2 otherwise.
        // Staying on the last segment makes SetSprite return 0, so such a pass lasts one frame and
        // the queue is tested again soon.
        if (cyclic)
            _splashIndex = (_splashIndex + 1) % segmentCount;
        else
            _splashIndex = std::min(_splashIndex + 1, segmentCount - 1);
    }
    CoreLogger::LogDebug(_loggerModule, "done showing " + std::to_string(passes) + " sprites out of " +
                                            std::to_string(segmentCount) + ", with " + std::to_string(tasks) +
                                            " tasks");
    m_done.Fire();
}

float SplashScreen::SetSprite(const SplashScreenSegment& segment)
{
    Engine::SpriteRenderer* renderer = _renderer.Get();
    // A sprite already on screen is not set again and asks for no wait, whatever its delay.
    if (renderer && renderer->GetSprite() == segment.sprite)
        return 0;
    CoreLogger::LogDebug(_loggerModule, "setting new sprite");
    if (renderer)
        renderer->SetSprite(segment.sprite);
    if (autoFit)
        AutoFit();
    // The wait is stretched to cover the transition: with an effect, a delay of 0.5 and a duration
    // of 2 give 2 seconds, and without one 0.5.
    return _processor ? std::max(segment.delay, transition.duration) : segment.delay;
}

void SplashScreen::AutoFit()
{
    // The orthographic size is half the visible height, so a sprite 10 units tall gives 5 and
    // fills the view from top to bottom. Its width is not considered.
    if (_camera && _renderer)
        _camera->SetOrthographicSize(_renderer->GetBounds().Size().y * 0.5f);
}

} // namespace Vostrel
