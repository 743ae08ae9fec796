#pragma once

// The UI rays that show where an onlooker looks while it observes: a pool of beam items, each
// following its onlooker's head over the canvas. The level makes the manager from "BeamRoot" under
// its interface and gives it the cameras, the canvas and the couple's heads. A beam's direction is
// fixed when it starts; only its origin follows the head afterwards.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "game/scenes/dating/DateGameObserverBase.h"

#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
class SceneObject;
class Transform;
} // namespace Engine

namespace Game {

// One beam: it grows from its head towards its target, holds and flattens away. Free for the next
// beam once `isBeamShowing` is false again.
class DateGameWatchBeamItem : public Vostrel::GameView {
public:
    // Lets the tutorial's held beam go on; cleared when any beam item goes.
    static inline bool FlowSceondBeamCanNext = false;

    void OnDestroy() override;

    // Puts the item over the head (plus the offset) on the parent rect.
    void HeadPos2UIPos();
    // The rotation that points the beam from the item towards the target on screen.
    Engine::Vector3 Angle() const;

    // The show routines run on whichever component starts them and end quietly when the item goes.
    Engine::Routine FollowRole() { return FollowRoleOf(this); }
    Engine::Routine ShowBeam() { return ShowBeamOf(this); }
    Engine::Routine ShowFlowSceondBeam() { return ShowFlowSceondBeamOf(this); }
    Engine::Routine ShowRunBeam() { return ShowRunBeamOf(this); }

    Engine::Ref<Engine::SceneObject> m_Beam;
    Engine::Ref<Engine::SceneObject> m_Root;
    Engine::Ref<Engine::Transform> OriginTransform;
    Engine::Vector3 headBoneOffset;
    Engine::Vector3 TargetPosition;
    bool isBeamShowing = false;
    float ShowTime = 0.2f;
    float BeamTime = 0;
    float _CloseTime = 0.2f;
    Engine::Ref<Engine::RectTransform> uiRect;
    Engine::Ref<Engine::Canvas> uiCanvas;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Camera> uiCamera;

private:
    using Self = Engine::Ref<DateGameWatchBeamItem>;
    static Engine::Routine FollowRoleOf(Self self);
    static Engine::Routine ShowBeamOf(Self self);
    static Engine::Routine ShowFlowSceondBeamOf(Self self);
    static Engine::Routine ShowRunBeamOf(Self self);
    // Takes the item, shows the beam at no size and starts following the head.
    void Begin();
    // Begins and turns the item towards the target, then waits for the end of the frame.
    static Engine::Routine Aim(Self self);
    // Grows the beam over the show time, holds it and closes it by the end of the beam time.
    static Engine::Routine GrowHoldAndClose(Self self);
    // Flattens the beam over the close time, then hides it and frees the item.
    static Engine::Routine Close(Self self);
    void ScaleBeam(Engine::Vector3 to, float time);

    Engine::RoutineHandle m_Follow;
};

class DateGameWatchBeamManager : public Vostrel::GameView {
public:
    static constexpr const char* TemplatePath = "BeamRoot";
    static constexpr const char* _BeamItemPath = "BeamItemRoot";
    static constexpr float BeamShowTime = 0.2f;

    // True while the tutorial's watched step runs; cleared when a manager goes.
    static inline bool isSceondFlowGod = false;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    // Hears both beam signals.
    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroy() override;

    // A stationary onlooker's beam from its head towards the middle of the couple's heads (the
    // offset is not used: beams start just above the head); the tutorial's held beam while
    // `isSceondFlowGod` is set. A null head shows nothing.
    void ShowBeam(Engine::Transform* head, float time, Engine::Vector3 offset);
    // A walking onlooker's beam, always pointing left.
    void ShowRunBeam(Engine::Transform* head, float time, Engine::Vector3 offset);
    // The first item not showing, or a new one from the template (a bare item when it is missing)
    // under the item parent (the manager when none is set). A new item takes the manager's cameras
    // and canvas; the scene's main camera and the canvas above stand in for any not handed over yet.
    DateGameWatchBeamItem* GetIdleBeamItem();

    std::shared_ptr<ObserberWatchBeamSingle> WatchBeamSingle;
    std::shared_ptr<RunObserberWatchBeamSingle> RunWatchBeamSingle;
    Engine::Ref<Engine::Transform> m_Root;
    Engine::Ref<Engine::RectTransform> m_RootRect;
    Engine::Ref<Engine::Camera> uiCamera;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Canvas> uiCanvas;
    Engine::Ref<Engine::Transform> kissRoleMainHead;
    Engine::Ref<Engine::Transform> kissRoleLessHead;
    std::vector<Engine::Ref<DateGameWatchBeamItem>> _Cache;

private:
    DateGameWatchBeamItem* PrepareItem(Engine::Transform* head, float time, Engine::Vector3 offset);
};

} // namespace Game
