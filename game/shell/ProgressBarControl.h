#pragma once

// The star progress bar: a fill image and a "current/maximum" text over the record's stars,
// animated to a new count over half a second, with an effect shown when full. It can follow a
// character on screen, its offset shrinking as the character moves away from the model camera.

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/GameView.h"

#include <memory>

namespace Game {

class GameRecordStateModel;
class ProgressBarSignal;

class ProgressBarControl : public Vostrel::GameView {
public:
    static constexpr float AnimTime = 0.5f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void LateUpdate() override;

    Engine::Transform* flowTransform() const { return _flowTransform.Get(); }
    void SetFlowTransform(Engine::Transform* transform);
    int progressPrecent() const { return mprecent; }

    void updateStatus(int current, int maximum);
    void setProgressPrecent(int current, int maximum);
    void setProgressPrecent(int percent);
    void UpdateProgeress();
    int GetProressPrecent() const;
    void updateImage(float fraction);
    void ShowFullAnim(bool show);
    void UpdateProgerssBarPos();

    std::shared_ptr<ProgressBarSignal> progressBarSignal;
    std::shared_ptr<GameRecordStateModel> recordStateModel;

    Engine::Ref<Engine::Camera> mUICamera;
    Engine::Ref<Engine::Camera> mModelCamera;
    Engine::Ref<Engine::Image> ProgressMainImage;
    Engine::Ref<Engine::Text> progressNum;
    Engine::Ref<Engine::SceneObject> fullEffect;
    Engine::Vector3 offerset;
    float distance = 0.0f;
    int mprecent = 0;

private:
    static Engine::Routine progressBarAnim(Engine::Ref<ProgressBarControl> self, int target, int current, int maximum);
    void StartFill(int target, int current, int maximum);
    void ShowCount(int current, int maximum);
    float CameraDepthTo(const Engine::Transform& followed) const;

    Engine::Ref<Engine::Transform> _flowTransform;
    Engine::RoutineHandle m_fill;
};

} // namespace Game
