#pragma once

// The marks over the onlookers' heads: an attention mark before an onlooker looks, a think bubble
// while it muses, and the screen-edge warning of a walking onlooker still off screen. It lives in
// the dating scene's interface (the template "DateGameWarningRoot"), hears the onlookers' mark
// signals and keeps at most one tip per character, each following its head every frame. Any act
// for a character first removes the tip it had.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "game/scenes/dating/DateGameObserverBase.h"
#include "game/scenes/dating/DateGameWarningAutoFlash.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
class SceneObject;
class Transform;
} // namespace Engine

namespace Quorvane {
class WeppRoleEntity;
}

namespace Game {

// One character's tip and the routine that keeps it over the head.
struct WarningInstance {
    Engine::Ref<Engine::SceneObject> go;
    Engine::RoutineHandle cor;
};

class DateGameWarningManager : public Vostrel::GameView {
public:
    static constexpr const char* TemplatePath = "DateGameWarningRoot";
    static constexpr const char* WarningPath = "Warning";
    static constexpr std::array<const char*, 3> _ThinkPopupPaths{"DateGameThinkPopup_001", "DateGameThinkPopup_002",
                                                                 "DateGameThinkPopup_003"};
    static constexpr const char* ThinkSound = "sound_effect/Watcher";
    static constexpr const char* AttentionSound = "sound_effect/watcher_attention-2.12";
    // Seconds between two pieces of the edge warning lighting up.
    static constexpr float LeftWarningStep = 0.15f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    // Hears both signals, hides the edge warning and takes the main camera; a missing tip parent
    // or canvas is taken from the manager's own rect and the canvas above it.
    void AddListeners() override;
    void RemoveListeners() override;

    // Removes the character's tip, then makes the one the act asks for (delete acts make none).
    // A null character is ignored.
    void WarningControl(Quorvane::WeppRoleEntity* role, WarningActType act, Engine::Vector2 offset);
    // Shows the edge warning and (re)starts its sequence from the first piece, or stops and hides it.
    void LeftWarningEnable(bool show);
    // A mark or bubble under the tip parent (a bare object when the template is missing).
    Engine::SceneObject* CreateWarningMark();
    Engine::SceneObject* CreateThinkPopup();

    // The character's tip, or null.
    Engine::SceneObject* TipOf(const Quorvane::WeppRoleEntity* role) const;

    std::shared_ptr<::Game::WarningSingle> WarningSingle;
    std::shared_ptr<::Game::WarningLeftSingle> WarningLeftSingle;
    Engine::Ref<Engine::RectTransform> waringParentTransform;
    Engine::Ref<Engine::Canvas> UICanvas;
    Engine::Ref<Engine::Camera> _MainCamera;
    std::map<const Quorvane::WeppRoleEntity*, WarningInstance> _RoleTips;
    int _ThinkPopupIndex = 0;
    Engine::Ref<Engine::SceneObject> m_LeftWarning;
    Engine::RoutineHandle m_LeftWarningRoutine;
    std::vector<Engine::Ref<Engine::SceneObject>> tLeftWarnings;

private:
    // Keeps the tip over the head (plus the offset) until stopped or either goes.
    static Engine::Routine ShowTip(Engine::Ref<DateGameWarningManager> self, Engine::Ref<Engine::SceneObject> tip,
                                   Engine::Ref<Engine::Transform> head, Engine::Vector2 offset);
    static Engine::Routine StartLeftWarning(Engine::Ref<DateGameWarningManager> self);
    void RemoveTip(const Quorvane::WeppRoleEntity* role);
    void CollectLeftWarnings();
    void PlaceTip(Engine::SceneObject& tip, Engine::Vector3 world);

    KeptSound m_AttentionSound;
};

} // namespace Game
