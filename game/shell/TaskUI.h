#pragma once

// One task of a mission drawn as a line of a mission card: the scene's icon, the task text, a go
// button into the task's scene, a done tick and a strike-through, and under it the optional
// sub-task line with its own tick and strike-through. The map's mission card and the scene's
// mission popup both draw their tasks with it; in the scene it plays the completion animations
// once and clears the task's pending animation flags (saved with the missions).
//
// The line does not own its task: it keeps a pointer for drawing and checks that the task still
// belongs to a mission of the controller before it touches it again after a wait.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "platform/ioc/Signal.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
} // namespace Engine

namespace Quorvane {
class WeppUINormalButton;
}

namespace Game {

class GameGlobalData;
class ShowTaskTextSignal;
class TaskData;

// The sprite "mission_pop/<name>" of the mission cards. Names that come from saved text must be
// plain resource names: empty, absolute, "..", or backslash names are refused (logged) and give
// null, as does a sprite that cannot be loaded.
std::shared_ptr<Engine::Sprite> MissionPopSprite(const std::string& name);
bool IsPlainResourceName(const std::string& name);

class TaskUI : public Vostrel::GameView {
public:
    static constexpr const char* SpriteFolder = "mission_pop";
    static constexpr float WideAspect = 1.75f;
    // Screens at least 1.75 times as wide as high take the wide layout of the cards.
    static bool IsWideScreen();

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;

    // Draws the task without animation; with null the line forgets its task (callers hide it).
    void NormalFrssTaskUI(TaskData* task);
    // Draws the task; a task of the current scene then plays its pending completion animations
    // when the line is active.
    void FreshTaskUIWithAnim(TaskData* task, bool enterSceneAnim);
    // Hides what a pending animation is about to reveal.
    void PreparePlayAnim();
    void PlayGoButtonTween();
    void CancelGoButtonTween();
    // The line holds a task and shows its sub-task line.
    bool HasChildTask() const;
    // World position of the icon; zero without one.
    Engine::Vector3 GetIconPosition() const;
    // Stops the line's animations and puts ticks and strike-throughs back to rest.
    void Reset();
    void OnShowTaskTextSignal();

    TaskData* Task() const { return m_task; }
    bool HasTask() const { return m_hasTask; }
    bool IsPlayingAnim() const;

    // Set in the template.
    Engine::Ref<Engine::Image> m_icon;
    Engine::Ref<Engine::Text> m_taskName;
    Engine::Ref<Engine::RectTransform> m_line;
    Engine::Ref<Engine::SceneObject> m_done;
    Engine::Ref<Quorvane::WeppUINormalButton> m_goButton;
    Engine::Ref<Engine::ParticleSystem> m_particle;
    Engine::Ref<Engine::SceneObject> m_splitLine;
    Engine::Ref<Engine::SceneObject> m_childTask;
    Engine::Ref<Engine::Image> m_childIcon;
    Engine::Ref<Engine::Text> m_childText;
    Engine::Ref<Engine::RectTransform> m_childLine;
    Engine::Ref<Engine::SceneObject> m_childDone;
    Engine::Ref<Engine::SceneObject> m_taskParent;
    Engine::Ref<Engine::RectTransform> m_canvas;
    Engine::Ref<Engine::SceneObject> m_taskTip;
    Engine::Ref<Engine::SceneObject> m_lock;

    std::shared_ptr<ShowTaskTextSignal> showTaskTextSignal;
    std::shared_ptr<GameGlobalData> gameGlobalData;

    bool m_isCurrentSceneTask = false;
    Engine::Color m_fromColor{0.34509805f, 0.4117647f, 0.5803922f, 1.0f};
    Engine::Color m_toColor{0.21960784f, 0.41960785f, 0.9254902f, 1.0f};

private:
    static Engine::Routine PlayAnim(Engine::Ref<TaskUI> self);
    static Engine::Routine StrikeThrough(Engine::Ref<Engine::RectTransform> line, float width);
    static Engine::Routine ShowTick(Engine::Ref<Engine::SceneObject> done);
    bool TaskAlive() const;
    int FontSize() const;
    // Draws the task; with keepReveal a line whose text is shown, or about to be, keeps it so.
    void Draw(TaskData* task, bool keepReveal);
    // Shows icon, text and go button, popping icon and text in with `pop`.
    void ShowTaskText(bool pop);
    void DrawTaskInfo(bool firstTaskComplete);
    void DrawChildTaskInfo();

    TaskData* m_task = nullptr;
    bool m_hasTask = false;
    bool m_enterSceneAnim = false;
    bool m_taskTipShown = false;
    Engine::RoutineHandle m_anim;
    int64_t m_goTween = 0;
    int64_t m_childTween = 0;
    int64_t m_revealCall = 0;
    // The text has been revealed since the line last hid it.
    bool m_textRevealed = false;
    Platform::Ioc::Connection m_showTextConnection;
};

} // namespace Game
