#pragma once

// Visual effects that cover a scene switch. A transition is a scene exit: the scene loader task
// places a copy of a transition template under the old scene's controller, the controller's exit
// phase activates it and its out stage runs while the old scene closes. It survives the load;
// when the engine reports the new scene loaded it runs its in stage and then destroys itself.
//   Stage     Inactive -> Out -> Limbo -> In -> Done; a load during Out cuts it off (no end-of-out)
//   progress  rises over the out stage, falls over the in stage
//   events    raised before the matching hook, carrying the transition
// Effects: SceneFadeOutIn fades a full-screen colour; SceneCrossfade keeps the old scene's last
// picture and fades it out over the new one; ShaderSceneTransition renders the old scene into a
// texture with copies of every camera and blends it into the new scene through a material on one
// camera. Messages go to the SceneManager logger module.

#include "engine/core/Math.h"
#include "framework/core/CameraUtils.h"
#include "framework/scenes/SceneController.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class Material;
class RenderTexture;
class Texture2D;
} // namespace Engine

namespace Vostrel {

class SceneTransition : public SceneExit {
public:
    enum class Stage : int32_t { Inactive = 0, Out = 1, Limbo = 2, In = 3, Done = 4 };

    void Awake() override;
    void OnLevelWasLoaded(int level) override;
    // The level-loaded report, also handed over by the additive loader.
    void HandleLevelLoaded(int level);

    RoutineFactory WaitForFadeout();
    RoutineFactory WaitForFadein();
    void HandleOut(float elapsed);
    void HandleIn(float elapsed);

    Stage CurrentStage() const { return _stage; }
    float Progress() const { return _progress; }
    bool OutDone() const { return _outDone; }
    bool InDone() const { return _inDone; }
    Event<SceneTransition*>& StartTransitionIn() { return m_startIn; }
    Event<SceneTransition*>& EndTransitionIn() { return m_endIn; }
    Event<SceneTransition*>& StartTransitionOut() { return m_startOut; }
    Event<SceneTransition*>& EndTransitionOut() { return m_endOut; }

    float transitionOutMinimalDuration = 0;
    float transitionInMinimalDuration = 3;
    std::string transitionName;

protected:
    void OnActivate() override;
    // Game time of the last stage step, and the current stage's start.
    float Now() const { return _now; }
    float StageStartTime() const { return _transitionStartTime; }
    virtual void OnStartTransitionIn() {}
    virtual void OnEndTransitionIn() {}
    virtual void OnStartTransitionOut() {}
    virtual void OnEndTransitionOut() {}

    Stage _stage = Stage::Inactive;
    float _progress = 0;

private:
    static Engine::Routine TransitionOut(SceneTransition* self);
    static Engine::Routine TransitionIn(SceneTransition* self);
    static Engine::Routine WaitFor(SceneTransition* self, bool SceneTransition::*flag);

    float _transitionStartTime = 0;
    float _now = 0;
    bool _outDone = false;
    bool _inDone = false;
    Event<SceneTransition*> m_startIn;
    Event<SceneTransition*> m_endIn;
    Event<SceneTransition*> m_startOut;
    Event<SceneTransition*> m_endOut;
};

class SceneFadeOutIn : public SceneTransition {
public:
    void Start() override;
    void OnGUI() override;
    // The overlay's alpha now: the progress, or full while the off side's stage runs.
    float OverlayAlpha() const;

    Engine::Color fadeColor{0, 0, 0, 1};
    bool fadeIn = true;
    bool fadeOut = true;

private:
    std::shared_ptr<Engine::Texture2D> _texture;
    Engine::Rect _rect;
};

class SceneCrossfade : public SceneTransition {
public:
    void OnGUI() override;

protected:
    void OnActivate() override;
    void OnStartTransitionOut() override;
    void OnEndTransitionIn() override;

private:
    std::shared_ptr<Engine::RenderTexture> _targetTexture;
};

// Without a material the effect does nothing; the material receives "_tex1" (the old scene),
// "_startTime" 0, "_endTime" (the in stage's length) and "_now" (seconds into the in stage).
class ShaderSceneTransition : public SceneTransition {
public:
    // A ShaderProcessor on the camera's object with a copy of the material.
    ShaderProcessor* CreateShaderProcessor(Engine::Camera& camera);
    const std::map<Engine::Camera*, Engine::Ref<ShaderProcessor>>& ShaderProcessors() const
    {
        return _shaderProcessors;
    }
    const std::shared_ptr<Engine::RenderTexture>& OldSceneTexture() const { return _oldSceneTexture; }

    std::shared_ptr<Engine::Material> material;
    std::string targetCameraName = "<unknown>";

protected:
    void OnStartTransitionIn() override;
    void OnEndTransitionIn() override;
    void OnStartTransitionOut() override;

private:
    static Engine::Routine UpdateShader(ShaderSceneTransition* self);
    // The first enabled camera whose name holds targetCameraName, else the main camera.
    Engine::Camera* TargetCamera() const;

    std::shared_ptr<Engine::RenderTexture> _oldSceneTexture;
    std::vector<Engine::Ref<Engine::Camera>> _clonedCameras;
    std::map<Engine::Camera*, Engine::Ref<ShaderProcessor>> _shaderProcessors;
};

} // namespace Vostrel
