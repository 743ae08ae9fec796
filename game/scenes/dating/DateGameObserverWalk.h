#pragma once

// The onlookers that walk across the scene along their watch point. A pass enters beyond the
// screen's right edge, warns, looks at the couple while crossing the middle and idles while
// walking out past the left edge; then the next pass starts. The pass is timed by the distance
// walked: the warning, the look and the idling are stretches of the walk. Before a walker is in
// sight the player sees a warning at the screen's edge.

#include "game/scenes/dating/DateGameObserverWithInfos.h"

#include <memory>
#include <optional>

namespace Engine {
class Camera;
}
namespace Quorvane {
class WeppRoleControl;
}

namespace Game {

class DateGameObserverWalkWoman : public DateGameObserverWithInfos {
public:
    // Walked in one pass before the look starts and after it ends, beyond the look's own stretch.
    static constexpr float EdgeDistance = 0.45f;
    // Units of the natural pace: _BaseTime is the time for this many.
    static constexpr float BaseDistance = 5;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void InitInfos() override;
    // Fills the look of the kind.
    virtual void InitInfo();
    // The pass's timing and speeds from the level row; checks only log.
    void InitSceneData();

    Engine::Routine Run() override;
    void Idle() override;
    void Warning() override {}
    void Observe() override;
    void OnCatch() override;
    void OnFinish() override;

    std::shared_ptr<RunObserberWatchBeamSingle> RunWatchBeamSingle;
    Engine::Ref<Engine::Camera> MainCamera;

    float _BaseTime = 7.5f;
    float _WatchDis = 1.6f;
    Engine::Vector3 headBoneOffset{0.09f, 0.05f, 0};

    // Seconds from the start of a pass.
    float _FirstIdleTime = 0;
    float _ObserverBeforeTime = 0;
    float _ObserverAfterTime = 0;
    float _LevelAllTime = 0;
    // Units per second.
    float _InitSpeed = 0;
    float _CurSpeed = 0;
    // Local x where a pass starts.
    float _StartPos = 0;
    float _WatchBaseTime = 0;
    float _SecondIdleTime = 0;
    float _LevelIdleTime = 0;

    bool CanShowBeam = false;
    bool _LeftWarningIsShowing = false;
    bool _HeadWarningIsShowing = false;
    bool _Finished = false;

private:
    // Ahead of its look: the edge warning while the walker is beyond the right edge, its head
    // mark once it is in sight.
    void WarnAhead();
    // Where the main camera sees the walker across the screen; nothing without a camera.
    std::optional<float> ViewportX() const;
    void SendLeftWarning(bool show);
};

class DateGameObserverWalkBoy : public DateGameObserverWalkWoman {
public:
    void InitInfo() override;
};

class DateGameObserverWalkGirl : public DateGameObserverWalkWoman {
public:
    void InitInfo() override;
};

// An old lady on a crutch, shown as the principal's model beside a hidden stand-in character.
class DateGameObserverWalkCrutch : public DateGameObserverWalkWoman {
public:
    static constexpr const char* ModelPath = "npc_principal";

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void InitInfo() override;
    void CreateRoleEntity() override;
    void CreateProp() override;

    Engine::Ref<Quorvane::WeppRoleControl> RoleControl;
};

} // namespace Game
