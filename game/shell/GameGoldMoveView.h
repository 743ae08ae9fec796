#pragma once

// One star of the reward flow and its small follower. A star waits idle (an intro clip, then a
// shake now and then) until it is tapped, swiped over or its wait runs out; then it flies along a
// curve to the HUD star icon ("statesIcon"), hands its share to the gold score bar and destroys
// its whole instance. Stars spawned to fly at once skip the idle steps.

#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "framework/kernel/GameView.h"
#include "studio/core/WeppIds.h"

#include <memory>
#include <vector>

namespace Game {

class GameGlobalData;
class GoldFlyToScoreBarFinishSignal;

// The star and bar-icon sprite of a scene: the heart in the dress-up, make-up, nail, spa, gym,
// kiss and dance scenes, the template's gold elsewhere.
inline constexpr const char* HeartSpriteName = "progress bar_heart_small";
bool UsesHeartSprite(WeppSceneID sceneId);
// Gives the image a copy of the heart sprite at its native size in the heart scenes; leaves it
// alone elsewhere, without global data, or (logged) when the sprite is missing.
void SetSceneSprite(Engine::Image& image, const GameGlobalData* globalData);

class GameGoldMoveView : public Vostrel::GameView,
                         public Engine::IPointerClickHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler {
public:
    static constexpr float IntroTime = 2.7f;
    static constexpr float FlyTime = 0.8f;
    static constexpr float ArrivalScale = 0.48f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;
    void Update() override;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& /*eventData*/) override {}

    void SetIcon();
    void FlyToTarget();
    void StartToTarget();
    void GoldDestorySelf();
    void PlayTargetAnimation();
    void PlayShakePosition();

    // The components T on the objects a physics ray from the camera through the screen point hits
    // (and their children), in hit order; hits without one are skipped.
    template <class T> static std::vector<T*> GoldGetComponents(const Engine::Camera* camera, Engine::Vector3 screen)
    {
        std::vector<T*> found;
        if (!camera)
            return found;
        for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(camera->ScreenPointToRay(screen), 1000.0f))
            if (Engine::SceneObject* object = hit.GetSceneObject())
                if (T* component = object->GetComponentInChildren<T>())
                    found.push_back(component);
        return found;
    }

    std::shared_ptr<GoldFlyToScoreBarFinishSignal> goldFlyToScoreBarFinishSignal;
    std::shared_ptr<GameGlobalData> m_GameData;

    int value = 0;
    bool isLeft = false;
    Engine::Ref<Engine::ParticleSystem> starPar;
    bool isPlaingAni = false;
    float destoryTime = 50.0f;
    Engine::Ref<Engine::Camera> uiCamera;
    int curStatusIndex = 0;
    float timeRecord = 0.0f;
    bool playShakePos = false;
    int playAnimStepIndex = 0;
    float shakePosTimeRecord = 0.0f;

private:
    void PlayClip(const char* clip);
};

// Keeps its object at the followed transform's local x and y.
class GameStarMoveView : public Engine::Component {
public:
    void Update() override;

    Engine::Ref<Engine::Transform> targetTrans;
};

} // namespace Game
