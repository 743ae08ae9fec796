#pragma once

// A letter balloon: it floats up to its place on the map and bobs there; a tap sends its letter
// flying to where the new mission will show and, 2.3 s later, removes the balloon. The map UI sets
// the shared callbacks each time it creates one. The hand hint is shared: one balloon at a time
// shows it.

#include "engine/core/Math.h"
#include "game/scenes/map/GameMapSignals.h"
#include "studio/ui/WeppUINormalButton.h"

#include <functional>
#include <memory>

namespace Engine {
class SceneObject;
}

namespace Game {

class GameRecordStateModel;

class GameMapMissionLetterButton : public Quorvane::WeppUINormalButton {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void FixedUpdate() override;
    void OnClick() override;

    void PlayIn();
    // Runs once per balloon.
    void PlayOut();
    void FreshAllowShowTips(bool allow);

    Engine::Ref<Engine::SceneObject> m_balloon;
    Engine::Ref<Engine::SceneObject> m_letter;
    Engine::Ref<Engine::SceneObject> m_parent;
    Engine::Ref<Engine::SceneObject> m_particle;
    Engine::Ref<Engine::SceneObject> m_particle1;
    Engine::Ref<Engine::SceneObject> m_particle2;
    Engine::Ref<Engine::SceneObject> m_handTips;
    bool m_addExp = false;
    bool m_playParticle = false;
    bool m_isCreate = false;
    std::shared_ptr<MissionBalloonClickSignal> MissionClickSignal;
    std::shared_ptr<GameRecordStateModel> StateModel;

    static inline DGetMissionButtonPosition MissionButtonPosAction;
    static inline std::function<void(GameMapMissionLetterButton*)> DestoryMissionButtonAction;
    static inline std::function<void(bool addExp)> MissionButtonClickAction;
    static inline bool m_showHandTips = false;
    static inline bool m_allowShowTips = false;
    static inline float m_time = 0;

    static constexpr float DestroyDelay = 2.3f;
    static constexpr float FlyTime = 0.8f;

private:
    std::shared_ptr<GameRecordStateModel> Record() const;
    void OnLetterArrived();
};

} // namespace Game
