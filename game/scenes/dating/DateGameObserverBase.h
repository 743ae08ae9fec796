#pragma once

// The onlookers of a dating level. Each one runs its own timed cycle (warning, getting ready,
// observing, idling, again), reports every state change, drives the warning marks and watch beams
// through signals, and builds its character and prop at a watch point. An onlooker in Catch or
// Finish never starts another cycle. Concrete onlookers register a maker for their kind, through
// which a mission row adds the right component.

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "game/model/dating/DateGameSceneData.h"
#include "game/model/dating/DateGameSceneLevel.h"
#include "game/model/roles/RoleUtils.h"
#include "platform/ioc/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane {
class WeppRoleEntity;
}

namespace Game {

enum class DateGameObserverState : int32_t {
    None = 0,
    Idle = 1,
    Warning = 2,
    PrepObserve = 3,
    Observe = 4,
    Catch = 5,
    Finish = 6
};

enum class WarningActType : int32_t { add_warning = 0, delete_warning = 1, add_thinkpopup = 2, delete_thinkpopup = 3 };

// An onlooker's mark: its character, what to do with the mark, and the mark's offset from the head.
class WarningSingle : public Platform::Ioc::Signal<Quorvane::WeppRoleEntity*, WarningActType, Engine::Vector2> {};
// The screen-edge warning of a walking onlooker: shown or hidden.
class WarningLeftSingle : public Platform::Ioc::Signal<bool> {};
// A watch beam: from the head, for that many seconds, at that offset.
class ObserberWatchBeamSingle : public Platform::Ioc::Signal<Engine::Transform*, float, Engine::Vector3> {};
class RunObserberWatchBeamSingle : public Platform::Ioc::Signal<Engine::Transform*, float, Engine::Vector3> {};

class AbstractDateGameObserver : public Vostrel::GameView {
public:
    // Runs Init only; the injected members are already there from the view's registration.
    void Start() override;

    virtual Engine::Routine Run() = 0;
    virtual void Idle() = 0;
    virtual void Warning() = 0;
    virtual void PrepObserve() = 0;
    virtual void Observe() = 0;
    virtual void OnCatch() = 0;
    virtual void OnFinish() = 0;
    virtual void Init() {}

    // Starts the cycle; once per level.
    void StartShow();
    void Catch() { StateChange(DateGameObserverState::Catch); }
    void Finish() { StateChange(DateGameObserverState::Finish); }
    void ChangeWarning() { StateChange(DateGameObserverState::Warning); }
    void ChangeIdle() { StateChange(DateGameObserverState::Idle); }
    // Stores a new state, calls its handler and reports it; the state it already has does nothing.
    void StateChange(DateGameObserverState state);
    bool isEnd() const { return State == DateGameObserverState::Catch || State == DateGameObserverState::Finish; }

    Engine::RoutineHandle _Run;
    DateGameObserverLevel Level;
    DateGameObserverState State = DateGameObserverState::None;
    std::function<void(DateGameObserverState)> onStateChangel;
    Engine::Vector3 cameraPos;
    std::function<void()> OnWarning;
    std::function<void()> OnIdle;
    // Holds the cycle before its next step, checked every 0.1 s.
    bool Pause = false;
};

class DateGameObserverBase : public AbstractDateGameObserver {
public:
    static constexpr const char* IdleTrigger = "idle";
    static constexpr const char* MoveTrigger = "move";
    static constexpr const char* WarningTrigger = "warning";
    static constexpr const char* ObserveTrigger = "observe";
    static constexpr const char* CatchTrigger = "catch";
    static constexpr const char* HeadBoneName = "Bip001 Head";

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnUnRegister() override;

    Engine::Routine Run() override;
    void Idle() override;
    void Warning() override;
    void PrepObserve() override;
    void Observe() override {}
    void OnCatch() override;
    void OnFinish() override;
    void Init() override;

    virtual GameRoleID RoleId() const = 0;
    virtual void SetRoleId(GameRoleID id) = 0;
    virtual std::string RoleName() const = 0;
    virtual void SetRoleName(std::string name) = 0;
    virtual std::string RoleAnimPath() const = 0;
    virtual void SetRoleAnimPath(std::string path) = 0;
    virtual std::string PropPath() const = 0;
    virtual void SetPropPath(std::string path) = 0;
    virtual std::string PropAnimPath() const = 0;
    virtual void SetPropAnimPath(std::string path) = 0;
    virtual Engine::Vector3 roleLocalPosition() const = 0;
    virtual void SetRoleLocalPosition(Engine::Vector3 position) = 0;
    virtual Engine::Vector3 roleLocalAngle() const = 0;
    virtual void SetRoleLocalAngle(Engine::Vector3 angle) = 0;
    virtual void InitInfos() = 0;
    virtual void CreateRoleEntity();
    virtual void AfterRoleCreate();
    virtual std::vector<std::string> GetRoleDress();
    virtual void CreateProp();
    virtual void AfterCreateProp() {}

    Quorvane::WeppRoleEntity* ObserverRole() const { return role.Get(); }
    void SetRoleInfos() {}
    void ChangeRole() {}

    // Fires the trigger on every animator of the onlooker that is there and has a controller.
    void SetAnimatorTrigger(const std::string& trigger);
    // The head is the root's descendant named "Bip001 Head" (null when there is none).
    void SetRoleHeadBone(Engine::Transform* root);
    // Turns the character and the props to face the other way when mirror is set.
    void Mirror();
    void CleanAnim();

    std::shared_ptr<WarningSingle> warningSingle;
    std::shared_ptr<WarningLeftSingle> warningLeftSingle;
    std::shared_ptr<ObserberWatchBeamSingle> WatchBeamSingle;

    bool mirror = false;
    DateGameDir WatchPointDirState = DateGameDir::Left;
    DateGameDir ObserverDirState = DateGameDir::Left;
    Engine::Ref<Engine::Transform> ObserverHead;
    bool GymDress = false;
    Engine::Vector2 tip_offset{0, 0.4f};
    Engine::Ref<Quorvane::WeppRoleEntity> role;
    std::vector<Engine::Ref<Engine::Animator>> AllAnimators;

protected:
    void SendWarning(WarningActType act);
    // Gives the first animator under the root its own copy of the controller at that path and
    // keeps it; false when there is no animator or no controller.
    bool AddAnimator(Engine::SceneObject& root, const std::string& controllerPath);
    // A random character of the id under the onlooker, named and dressed as given, with its
    // double materials replaced and a random body size; null when no character can be made.
    Quorvane::WeppRoleEntity* CreateCharacter(GameRoleID id, const std::string& name, std::vector<std::string> dress);

private:
    // One step of the cycle: waits while paused, then changes to the state and waits its time.
    Engine::Routine Step(DateGameObserverState state);
};

// Makers of the onlooker components, one per kind; the concrete onlookers register theirs.
class DateGameObserverFactory {
public:
    using Maker = std::function<DateGameObserverBase*(Engine::SceneObject&)>;

    static void Register(ObserverType type, Maker maker);
    template <class T> static void Register(ObserverType type)
    {
        Register(type, [](Engine::SceneObject& object) -> DateGameObserverBase* { return object.AddComponent<T>(); });
    }
    static void Unregister(ObserverType type);
    // The kind whose onlooker stands in for a kind without one of its own.
    static constexpr ObserverType FallbackType = ObserverType::Boy_Stand_PlayPhone;

    // The onlooker component of the row's kind added to the object (the fallback kind's for a kind
    // without a maker); null, with an error line, when neither has one.
    static DateGameObserverBase* AddObserverBase(const DateGameObserverData& data, Engine::SceneObject& object);
};

} // namespace Game
