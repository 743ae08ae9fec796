/*
 * Runs a scene transition as two coroutines on the transition's own object, one before the load
 * and one after it, with _stage telling which half is active. Activation starts the out routine;
 * the level-loaded report cuts that short if it is still running and starts the in routine, which
 * ends by destroying the object. Both turn elapsed game time into _progress, which the fade and
 * the crossfade read when they draw. The effects plug into the start and end hooks, and an
 * override of OnActivate must call the base version or no stage begins.
 */
#include "framework/scenes/SceneTransition.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ResourceCodecs.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/GUI.h"
#include "framework/core/CoreLogger.h"

#include <algorithm>

namespace Vostrel {
namespace {

// The fields are declared in SceneTransition, so &T::transitionName has the type of a pointer to a
// member of the base even when T is a derived effect. The casts turn it into a member pointer of
// T, the type this builder describes.
template <class T> void DescribeTransition(Engine::TypeBuilder<T>& t)
{
    t.Field("transitionOutMinimalDuration", static_cast<float T::*>(&T::transitionOutMinimalDuration))
        .Field("transitionInMinimalDuration", static_cast<float T::*>(&T::transitionInMinimalDuration))
        .Field("transitionName", static_cast<std::string T::*>(&T::transitionName));
}

const Engine::TypeRegistrar<SceneTransition, Engine::Component, ISceneExit>
    s_transition("SceneTransition", [](Engine::TypeBuilder<SceneTransition>& t) { DescribeTransition(t); });
const Engine::TypeRegistrar<SceneFadeOutIn, Engine::Component, ISceneExit>
    s_fade("SceneFadeOutIn", [](Engine::TypeBuilder<SceneFadeOutIn>& t) {
        DescribeTransition(t);
        t.Field("fadeColor", &SceneFadeOutIn::fadeColor)
            .Field("fadeIn", &SceneFadeOutIn::fadeIn)
            .Field("fadeOut", &SceneFadeOutIn::fadeOut);
    });
const Engine::TypeRegistrar<SceneCrossfade, Engine::Component, ISceneExit>
    s_crossfade("SceneCrossfade", [](Engine::TypeBuilder<SceneCrossfade>& t) { DescribeTransition(t); });
const Engine::TypeRegistrar<ShaderSceneTransition, Engine::Component, ISceneExit>
    s_shader("ShaderSceneTransition", [](Engine::TypeBuilder<ShaderSceneTransition>& t) {
        DescribeTransition(t);
        t.Field("material", &ShaderSceneTransition::material)
            .Field("targetCameraName", &ShaderSceneTransition::targetCameraName);
    });

int SceneModule() { return LoggerModules::SceneManager(); }

} // namespace

void SceneTransition::Awake()
{
    if (transitionName.empty())
        transitionName = TypeName();
}

void SceneTransition::OnActivate()
{
    Debugger::Assert(_stage == Stage::Inactive, "Activated twice!");
    _now = Engine::Time::GameTime();
    CoreLogger::LogDebug(SceneModule(), GetSceneObject()->Name() + " activated!");
    // Only a root survives loads on its own; a child of the old scene's controller is kept once
    // its out stage detaches it, so the old scene itself is not kept.
    if (!GetTransform().Parent())
        Engine::Runtime::Current().DontDestroyOnLoad(GetSceneObject());
    // Set before the routine starts, because the loop in TransitionOut runs only while the stage
    // is Out.
    _stage = Stage::Out;
    StartRoutine(TransitionOut(this), "TransitionOut");
}

Engine::Routine SceneTransition::TransitionOut(SceneTransition* self)
{
    CoreLogger::LogInfo(SceneModule(), "starting transition out...");
    self->m_startOut.Fire(self);
    self->OnStartTransitionOut();
    self->_transitionStartTime = Engine::Time::GameTime();
    float elapsed = 0;
    // The stage is tested as well as the time, so a stage change also ends the loop. With the
    // default duration of 0 the body never runs and _progress stays 0.
    while (elapsed < self->transitionOutMinimalDuration && self->_stage == Stage::Out) {
        self->HandleOut(elapsed);
        co_yield nullptr;
        self->_now = Engine::Time::GameTime();
        elapsed = self->_now - self->_transitionStartTime;
    }
    CoreLogger::LogInfo(SceneModule(), self->_stage == Stage::Out ? "breaking from transition out - timeout..."
                                                                  : "breaking from transition out - stage changed...");
    // Changed before the event and the hook, so listeners that ask for CurrentStage() see Limbo
    // and not Out.
    self->_stage = Stage::Limbo;
    CoreLogger::LogInfo(SceneModule(), "ending transition out...");
    self->m_endOut.Fire(self);
    self->OnEndTransitionOut();
    CoreLogger::LogInfo(SceneModule(), "transition out ended");
    // It was a child of the old scene's controller; on its own it survives the load.
    self->GetTransform().SetParent(nullptr, true);
    Engine::Runtime::Current().DontDestroyOnLoad(self->GetSceneObject());
    // Releases the WaitForFadeout waiters first; _done follows one resume later.
    self->_outDone = true;
    co_yield nullptr;
    self->_done = true;
}

void SceneTransition::OnLevelWasLoaded(int level) { HandleLevelLoaded(level); }

void SceneTransition::HandleLevelLoaded(int)
{
    CoreLogger::LogInfo(SceneModule(), "Received Level Loaded event - stopping fade out if still running");
    // A load report counts once, and only after activation. A second report for the same load, or
    // a later load during the in stage, finds In or Done and is ignored.
    if (_stage == Stage::Inactive || _stage == Stage::In || _stage == Stage::Done)
        return;
    _stage = Stage::In;
    // If the out routine was still in its loop it is stopped, so it can no longer set its flags;
    // they are set here, or whoever waits for the out stage would hang. If _outDone is already
    // true the routine is left alone and sets _done itself.
    if (!_outDone) {
        StopRoutine("TransitionOut");
        _outDone = true;
        _done = true;
    }
    StartRoutine(TransitionIn(this), "TransitionIn");
}

Engine::Routine SceneTransition::TransitionIn(SceneTransition* self)
{
    CoreLogger::LogInfo(SceneModule(), "staring transition in...");
    self->m_startIn.Fire(self);
    self->OnStartTransitionIn();
    CoreLogger::LogInfo(SceneModule(), "transition in started");
    self->_transitionStartTime = Engine::Time::GameTime();
    float elapsed = 0;
    while (elapsed < self->transitionInMinimalDuration) {
        self->HandleIn(elapsed);
        co_yield nullptr;
        self->_now = Engine::Time::GameTime();
        elapsed = self->_now - self->_transitionStartTime;
    }
    self->_stage = Stage::Done;
    CoreLogger::LogInfo(SceneModule(), "ending transition in...");
    self->m_endIn.Fire(self);
    self->OnEndTransitionIn();
    CoreLogger::LogInfo(SceneModule(), "transition in ended");
    // The yield between the flag and Destroy gives WaitForFadein waiters a chance to see _inDone
    // while the object still exists.
    self->_inDone = true;
    co_yield nullptr;
    Engine::Object::Destroy(self->GetSceneObject());
}

// Maps time to a rising 0 to 1: with a duration of 2, elapsed 0.5 gives 0.25. A zero duration
// gives 0 and avoids the division.
void SceneTransition::HandleOut(float elapsed)
{
    _progress =
        transitionOutMinimalDuration > 0 ? std::clamp(elapsed / transitionOutMinimalDuration, 0.0f, 1.0f) : 0.0f;
}

// The mirror of HandleOut, falling from 1 to 0: with a duration of 3, elapsed 0.75 is a share of
// 0.25 and leaves 0.75. Negative time counts as the very start, and a zero duration as already
// finished.
void SceneTransition::HandleIn(float elapsed)
{
    if (elapsed < 0) {
        _progress = 1;
        return;
    }
    float share = transitionInMinimalDuration > 0 ? std::min(elapsed / transitionInMinimalDuration, 1.0f) : 1.0f;
    _progress = 1 - share;
}

// Shared by both waits; the member pointer picks the flag. The Ref is tested before self is
// dereferenced, so the wait also ends when the transition is destroyed before its flag is set.
Engine::Routine SceneTransition::WaitFor(SceneTransition* self, bool SceneTransition::*flag)
{
    Engine::Ref<SceneTransition> alive(self);
    while (alive && !(self->*flag))
        co_yield nullptr;
}

RoutineFactory SceneTransition::WaitForFadeout()
{
    return [this]() { return WaitFor(this, &SceneTransition::_outDone); };
}

RoutineFactory SceneTransition::WaitForFadein()
{
    return [this]() { return WaitFor(this, &SceneTransition::_inDone); };
}

void SceneFadeOutIn::Start()
{
    _texture = std::make_shared<Engine::Texture2D>(1, 1, Engine::TextureFormat::RGB24, false);
    // The size is taken once, so the overlay keeps the screen size it had at Start.
    _rect =
        Engine::Rect(0, 0, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
}

// Switching off one side does not hide the overlay there; it stays opaque for that whole stage.
// With fadeOut false the screen is covered at once, then fades as usual during In.
float SceneFadeOutIn::OverlayAlpha() const
{
    if ((!fadeOut && _stage == Stage::Out) || (!fadeIn && _stage == Stage::In))
        return 1;
    return _progress;
}

void SceneFadeOutIn::OnGUI()
{
    Engine::GUI::SetDepth(0);
    // The GUI colour is shared state, so it is put back after drawing; otherwise later GUI drawing
    // would take on the fade's tint and alpha.
    Engine::Color kept = Engine::GUI::GetColor();
    Engine::GUI::SetColor({fadeColor.r, fadeColor.g, fadeColor.b, OverlayAlpha()});
    Engine::GUI::DrawTexture(_rect, _texture);
    Engine::GUI::SetColor(kept);
}

void SceneCrossfade::OnActivate()
{
    // Must exist before the base call, which starts the out routine whose hook hands this texture
    // to the camera.
    _targetTexture = std::make_shared<Engine::RenderTexture>(Engine::Screen::Width(), Engine::Screen::Height(), 24);
    SceneTransition::OnActivate();
}

// From here the main camera draws into the texture and not to the screen; OnGUI puts the picture
// back on screen at full opacity until the in stage begins.
void SceneCrossfade::OnStartTransitionOut()
{
    if (Engine::Camera* camera = Engine::Camera::Main())
        camera->SetTargetTexture(_targetTexture);
}

void SceneCrossfade::OnGUI()
{
    if (_stage == Stage::Inactive || _stage == Stage::Done || !_targetTexture)
        return;
    Engine::GUI::SetDepth(0);
    Engine::Color kept = Engine::GUI::GetColor();
    // Opaque through Out and Limbo, since _progress is still rising or at rest there. Only in the
    // in stage does the falling progress fade the old picture away.
    Engine::GUI::SetColor({kept.r, kept.g, kept.b, _stage == Stage::In ? _progress : 1.0f});
    Engine::GUI::DrawTexture(
        Engine::Rect(0, 0, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())),
        _targetTexture);
    Engine::GUI::SetColor(kept);
}

void SceneCrossfade::OnEndTransitionIn() { _targetTexture.reset(); }

void ShaderSceneTransition::OnStartTransitionOut()
{
    if (!material)
        return;
    // One texture receives the old scene from every camera copy. Each copy renders once right
    // away, so the picture does not depend on the original cameras surviving the load.
    _oldSceneTexture = std::make_shared<Engine::RenderTexture>(Engine::Screen::Width(), Engine::Screen::Height(), 24);
    for (Engine::Camera* camera : Engine::Camera::AllCameras()) {
        Engine::Camera* copy = CameraUtils::CloneCamera(*camera);
        if (!copy)
            continue;
        // A copy of a child camera stands beside it; only a root survives loads.
        copy->GetTransform().SetParent(nullptr, true);
        Engine::Runtime::Current().DontDestroyOnLoad(copy->GetSceneObject());
        _clonedCameras.emplace_back(copy);
        copy->SetTargetTexture(_oldSceneTexture);
        copy->Render();
    }
}

void ShaderSceneTransition::OnStartTransitionIn()
{
    // The copies belong to the old picture and are removed before TargetCamera() looks through the
    // cameras; they are dropped even if there is no material or no target. The Ref skips copies
    // that are already gone.
    for (auto& copy : _clonedCameras)
        if (Engine::Camera* camera = copy.Get())
            Engine::Object::Destroy(camera->GetSceneObject());
    _clonedCameras.clear();
    if (!material)
        return;
    Engine::Camera* target = TargetCamera();
    if (!target)
        return;
    _shaderProcessors.clear();
    _shaderProcessors.emplace(target, CreateShaderProcessor(*target));
    StartRoutine(UpdateShader(this), "UpdateShader");
}

// The match is by substring, so "Main" would also accept an object called "MainCamera".
Engine::Camera* ShaderSceneTransition::TargetCamera() const
{
    for (Engine::Camera* camera : Engine::Camera::AllCameras())
        if (camera->GetSceneObject()->Name().find(targetCameraName) != std::string::npos)
            return camera;
    return Engine::Camera::Main();
}

ShaderProcessor* ShaderSceneTransition::CreateShaderProcessor(Engine::Camera& camera)
{
    auto* processor = camera.GetSceneObject()->AddComponent<ShaderProcessor>();
    // Works on a copy, so the values set below do not change the material assigned to the
    // transition or shared with others.
    processor->material = material ? std::make_shared<Engine::Material>(*material) : nullptr;
    if (Engine::Material* copy = processor->material.get()) {
        copy->SetTexture("_tex1", _oldSceneTexture);
        copy->SetFloat("_startTime", 0);
        copy->SetFloat("_endTime", transitionInMinimalDuration);
        copy->SetFloat("_now", Now() - StageStartTime());
    }
    return processor;
}

// Keeps its own start time, because TransitionIn calls OnStartTransitionIn, which launches this
// routine, before it stamps _transitionStartTime.
Engine::Routine ShaderSceneTransition::UpdateShader(ShaderSceneTransition* self)
{
    const float start = Engine::Time::GameTime();
    float elapsed = 0;
    while (elapsed < self->transitionInMinimalDuration) {
        for (auto& [camera, processor] : self->_shaderProcessors)
            if (processor && processor->material)
                processor->material->SetFloat("_now", elapsed);
        co_yield nullptr;
        elapsed = Engine::Time::GameTime() - start;
    }
}

// Removes only the added component and leaves the new scene's camera in place. The texture is
// released last, once no processor is tracked any more.
void ShaderSceneTransition::OnEndTransitionIn()
{
    for (auto& [camera, processor] : _shaderProcessors)
        if (processor)
            Engine::Object::Destroy(processor.Get());
    _shaderProcessors.clear();
    _oldSceneTexture.reset();
}

} // namespace Vostrel
