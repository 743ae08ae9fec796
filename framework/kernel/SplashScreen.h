#pragma once

// An optional companion of the GameInitializer: a task queue that shows a sequence of sprites
// while it holds a task, with a transition from a captured still of the previous sprite to the
// next one. The initializer queues the application's start-up on it; when the queue is empty
// after a pass the splash raises Done once.
//
// Each pass captures the camera's image, starts the transition when a sprite was shown, waits a
// frame, shows the next segment and waits its delay (at least the transition's duration when
// there is an effect). The queue is tested only between passes.

#include "framework/core/CameraUtils.h"
#include "framework/core/Event.h"
#include "framework/core/TaskQueue.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <vector>

namespace Vostrel {

class SplashScreen : public TaskQueue {
public:
    struct SplashScreenSegment {
        std::shared_ptr<Engine::Sprite> sprite;
        float delay = 0;
        static void DescribeFields(Engine::TypeBuilder<SplashScreenSegment>& t);
    };
    struct Transition {
        std::shared_ptr<Engine::Material> effect;
        float duration = 2.0f;
        static void DescribeFields(Engine::TypeBuilder<Transition>& t);
    };

    // Set in the scene.
    bool autoFit = true;
    std::vector<SplashScreenSegment> segments;
    bool cyclic = false;
    Transition transition;

    void Awake() override;
    // Finds or makes the camera, the capture and the transition material, then starts the queue.
    void Start() override;
    void Update() override;
    // Starts the sprite sequence, then the queue's run loop.
    void ManualStart() override;

    Engine::Routine ShowSplashScreen();
    // Shows the segment's sprite; the seconds to wait before the next pass.
    float SetSprite(const SplashScreenSegment& segment);
    void AutoFit();
    bool TasksPending() const { return Count() > 0; }
    Event<>& Done() { return m_done; }

    Engine::Camera* Camera() const { return _camera.Get(); }
    Engine::SpriteRenderer* Renderer() const { return _renderer.Get(); }
    ShaderProcessor* Processor() const { return _processor.Get(); }
    int SplashIndex() const { return _splashIndex; }

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::unique_ptr<CaptureCamera> _captureCamera;
    int _splashIndex = 0;
    Engine::Ref<ShaderProcessor> _processor;
    float _switchTime = 0;
    int _loggerModule = 0;
    Event<> m_done;
};

} // namespace Vostrel
