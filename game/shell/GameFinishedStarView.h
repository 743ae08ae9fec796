#pragma once

// The finished-star popup: a big star drops onto the HUD star icon's spot, flies into the star
// progress bar, which counts one more star, while the profile panel with the style, fitness and
// dance levels slides in and out; then the popup closes and raises FinishedStarCompleteSignal.
// An EndSceneSignal cuts the effect short the same way. It reads the record and writes nothing.

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/GameView.h"
#include "platform/ioc/Signal.h"
#include "studio/core/WeppIds.h"

#include <memory>
#include <vector>

namespace Vostrel {
class SoundManager;
}

namespace Game {

class EndSceneSignal;
class FinishedStarCompleteSignal;
class GameGlobalData;
class GameRecordStateModel;
class ProgressData;

class GameFinishedStarView : public Vostrel::GameView {
public:
    static constexpr float FallTime = 1.0f;
    static constexpr float LightDelay = 0.1f;
    static constexpr float FlyTime = 0.65f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnRegister() override;
    void Start() override;

    void ShowStarEffect();
    void onEndSceneEvent(WeppSceneID sceneId);
    void onStarClicked();
    void onStarFallUpdate(float value);
    void onIconFallUpdate(float value);
    bool IsFinished() const { return m_finished; }

    std::shared_ptr<Vostrel::SoundManager> soundManager;
    std::shared_ptr<GameGlobalData> m_GameData;
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<EndSceneSignal> endSceneSignal;
    std::shared_ptr<FinishedStarCompleteSignal> finishedStarCompleteSignal;
    std::shared_ptr<ProgressData> progressData;

    Engine::Ref<Engine::SceneObject> starUI;
    Engine::Ref<Engine::Camera> uiCamera;
    Engine::Ref<Engine::Camera> popupUICamera;
    Engine::Vector3 recordScale = Engine::Vector3::One();

    Engine::Ref<Engine::SceneObject> flyStarUI;
    Engine::Ref<Engine::SceneObject> flyIconUI;
    Engine::Ref<Engine::SceneObject> progressBarUI;
    Engine::Ref<Engine::SceneObject> profileUI;
    std::vector<Engine::Ref<Engine::SceneObject>> profileIcons;
    std::vector<Engine::Ref<Engine::Image>> profileFillUIs;
    std::vector<Engine::Ref<Engine::Text>> levelTexts;
    std::vector<Engine::Ref<Engine::ParticleSystem>> profileParticles;
    std::vector<Engine::Ref<Engine::SceneObject>> flyIconUIs;
    Engine::Color changeColor = Engine::Color::White();
    Engine::Ref<Engine::SceneObject> shiledImage;

    int curStarNum = 0;
    Engine::RoutineHandle effectCoro;

private:
    static Engine::Routine ProcessEffect(Engine::Ref<GameFinishedStarView> self);
    void ShowProfileRows();
    void PlaceOnStarIcon();
    void StartFall();
    void StartFlight();
    // Closes the popup and raises the finished-star signal, once.
    void Finish();

    Platform::Ioc::Connection m_endSceneConnection;
    bool m_finished = false;
};

} // namespace Game
