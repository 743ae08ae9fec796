/*
 * Draws a task and its sub-task, holds the text back until a reveal, and plays the completion
 * animations as a routine. Draw stores the task and works out whether it belongs to the current
 * scene before anything else, since the drawing helpers read both. FreshTaskUIWithAnim then hides
 * the marks about to be animated and starts PlayAnim. The reveal comes from a delayed call, or
 * earlier when the show-text signal fires. Tween ids and the routine handle are kept in members so
 * that later calls can stop what is running.
 */
#include "game/shell/TaskUI.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppLocalization.h"
#include "studio/ui/WeppUINormalButton.h"

#include <filesystem>

namespace Game {
namespace {

const Engine::TypeRegistrar<TaskUI, Engine::Component, Vostrel::GameView>
    s_type("TaskUI", [](Engine::TypeBuilder<TaskUI>& t) {
        t.Field("m_icon", &TaskUI::m_icon)
            .Field("m_taskName", &TaskUI::m_taskName)
            .Field("m_line", &TaskUI::m_line)
            .Field("m_done", &TaskUI::m_done)
            .Field("m_goButton", &TaskUI::m_goButton)
            .Field("m_particle", &TaskUI::m_particle)
            .Field("m_splitLine", &TaskUI::m_splitLine)
            .Field("m_childTask", &TaskUI::m_childTask)
            .Field("m_childIcon", &TaskUI::m_childIcon)
            .Field("m_childText", &TaskUI::m_childText)
            .Field("m_childLine", &TaskUI::m_childLine)
            .Field("m_childDone", &TaskUI::m_childDone)
            .Field("m_taskParent", &TaskUI::m_taskParent)
            .Field("m_canvas", &TaskUI::m_canvas)
            .Field("m_taskTip", &TaskUI::m_taskTip)
            .Field("m_lock", &TaskUI::m_lock);
    });

constexpr float RevealDelay = 1.3f;
constexpr float IconScale = 1.2f;
constexpr float StrikeSeconds = 0.3f;
constexpr float TickSeconds = 0.5f;
constexpr float TickStartScale = 2.5f;
constexpr const char* PencilSound = "sound_effect/pencil_erase-1.42";

// Takes a scene object or a component, whose owner is then switched. A null pointer fails both
// casts and nothing happens, so callers can pass unset references straight in.
void SetActive(Engine::Object* object, bool active)
{
    if (auto* sceneObject = dynamic_cast<Engine::SceneObject*>(object))
        sceneObject->SetActive(active);
    else if (auto* component = dynamic_cast<Engine::Component*>(object))
        component->GetSceneObject()->SetActive(active);
}

void SetLineWidth(Engine::RectTransform* line, float width)
{
    if (line)
        line->SetSizeDelta({width, line->SizeDelta().y});
}

// The tick's scale animation runs on the first child when there is one, else on the object itself.
// Null in gives null out, which Reset checks for.
Engine::SceneObject* TickMark(Engine::SceneObject* done)
{
    if (!done || done->GetTransform().ChildCount() == 0)
        return done;
    return &done->GetTransform().GetChild(0)->GetSceneObject();
}

bool FirstTaskComplete()
{
    auto record = MissionController::GetInstance().Record();
    return record && record->IsFirstTaskComplete();
}

} // namespace

bool IsPlainResourceName(const std::string& name)
{
    // The ".." test looks for a substring, so "a..b" is refused as well as "../a", while a name
    // with an inner slash such as "a/b" passes.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos)
        return false;
    return !std::filesystem::path(name).is_absolute();
}

std::shared_ptr<Engine::Sprite> MissionPopSprite(const std::string& name)
{
    if (!IsPlainResourceName(name)) {
        Engine::Debug::LogError("MissionPopSprite: refused the sprite name '" + name +
                                "'; only plain resource names are loaded");
        return nullptr;
    }
    return Quorvane::WeppLoad::LoadAsset<Engine::Sprite>(std::string(TaskUI::SpriteFolder) + "/" + name);
}

void TaskUI::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(showTaskTextSignal)(gameGlobalData);
}

void TaskUI::AddListeners()
{
    GameView::AddListeners();
    if (showTaskTextSignal)
        m_showTextConnection =
            showTaskTextSignal->AddListener(*this, [this](const std::string&) { OnShowTaskTextSignal(); });
}

void TaskUI::RemoveListeners()
{
    m_showTextConnection.Disconnect();
    GameView::RemoveListeners();
}

bool TaskUI::IsWideScreen()
{
    // The height is tested first so that zero gives false instead of a division by zero. 1920 by
    // 1080 is about 1.78 and counts as wide; 1600 by 1000 is 1.6 and does not.
    return Engine::Screen::Height() > 0 &&
           static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height()) >= WideAspect;
}

int TaskUI::FontSize() const
{
    const bool english = Quorvane::Localization::WeppLocalization::language() ==
                         Quorvane::Localization::WeppLocalization::DEFAULT_LANGUAGE;
    if (IsWideScreen())
        return english ? 45 : 40;
    return english ? 27 : 25;
}

// Compares addresses and never reads through m_task, which may point to a task that is gone. The
// loop takes tasks by reference because a copy would have another address and never match.
bool TaskUI::TaskAlive() const
{
    if (!m_task)
        return false;
    for (const MissionDataPtr& mission : MissionController::GetInstance().GetMissionDatas()) {
        if (!mission)
            continue;
        for (const TaskData& task : mission->m_taskDatas)
            if (&task == m_task)
                return true;
    }
    return false;
}

void TaskUI::NormalFrssTaskUI(TaskData* task) { Draw(task, false); }

void TaskUI::Draw(TaskData* task, bool keepReveal)
{
    m_task = task;
    m_hasTask = task != nullptr;
    const WeppSceneID current = gameGlobalData ? gameGlobalData->CurSceneID() : WeppSceneID::None;
    m_isCurrentSceneTask = task && task->SceneID() == current;
    if (!task)
        return;
    const bool firstTaskComplete = FirstTaskComplete();
    // Has to run before the reveal logic: it sets the go button by its own rule, and both branches
    // below then override that.
    DrawTaskInfo(firstTaskComplete);
    const MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    // A redraw while the card is open leaves the reveal where it is: the text shown stays shown and
    // a pending reveal comes at its time, so the completion animation plays on the visible text.
    const bool reveals = !firstTaskComplete && !(mission && mission->MissionIsComplete());
    const bool keepShown = reveals && keepReveal && m_textRevealed;
    if (keepShown) {
        ShowTaskText(false);
    } else if (reveals) {
        SetActive(m_icon.Get(), false);
        SetActive(m_taskName.Get(), false);
        SetActive(m_goButton.Get(), false);
        // A plain draw, or a redraw with no reveal pending, starts the 1.3 second delay afresh and
        // cancels the old call so that two never run. A redraw with keepReveal while the call is
        // pending skips this, so frequent redraws cannot keep pushing the text back.
        if (!keepReveal || !Platform::Tween::IsTweening(m_revealCall)) {
            m_textRevealed = false;
            Platform::Tween::Cancel(m_revealCall);
            Engine::Ref<TaskUI> self(this);
            m_revealCall = Platform::Tween::DelayedCall(
                               RevealDelay,
                               [self]() {
                                   if (self)
                                       self->OnShowTaskTextSignal();
                               },
                               GetSceneObject())
                               .SetIgnoreTimeScale()
                               .Id();
        }
    }
    DrawChildTaskInfo();
    if (!m_isCurrentSceneTask && !keepShown)
        SetActive(m_icon.Get(), firstTaskComplete);
}

void TaskUI::DrawTaskInfo(bool firstTaskComplete)
{
    const bool done = m_task->CompleteState() == ETaskCompleteState::Completed;
    if (Engine::Text* text = m_taskName.Get()) {
        text->SetText(m_task->TaskName());
        text->SetFontSize(FontSize());
    }
    if (Engine::Image* icon = m_icon.Get()) {
        icon->SetSprite(MissionPopSprite(m_task->SceneIcon()));
        icon->GetTransform().SetLocalScale(Engine::Vector3::One() * IconScale);
    }
    SetActive(m_done.Get(), done);
    SetActive(m_line.Get(), done);
    // Measured after the text and font size are set, since both change the preferred width.
    SetLineWidth(m_line.Get(), m_taskName ? m_taskName->PreferredWidth() : 0.0f);
    if (Quorvane::WeppUINormalButton* go = m_goButton.Get()) {
        go->SetButtonKey(ToString(m_task->SceneID()));
        const bool onMap = gameGlobalData && gameGlobalData->CurSceneID() == WeppSceneID::Map;
        // The button shows for an unfinished task of another scene; on the map it also needs the
        // first task to be complete.
        go->GetSceneObject()->SetActive(!done && !m_isCurrentSceneTask && (!onMap || firstTaskComplete));
    }
    SetActive(m_lock.Get(), false);
}

void TaskUI::DrawChildTaskInfo()
{
    const bool hasChild = m_task->HasChildTask();
    SetActive(m_childTask.Get(), hasChild);
    // A sub-task whose animation is still pending is drawn as open, so its tick does not show
    // before PlayAnim brings it in.
    const bool fulfilled = m_task->SceneChildTaskComplete() && !m_task->m_playChildTaskAnim;
    SetActive(m_childDone.Get(), fulfilled);
    SetActive(m_childLine.Get(), fulfilled);
    if (Engine::Text* text = m_childText.Get()) {
        text->SetText(m_task->SceneChildTask());
        text->SetFontSize(FontSize());
        SetLineWidth(m_childLine.Get(), text->PreferredWidth());
    }
}

void TaskUI::FreshTaskUIWithAnim(TaskData* task, bool enterSceneAnim)
{
    Draw(task, true);
    m_enterSceneAnim = enterSceneAnim;
    if (!task || !m_isCurrentSceneTask)
        return;
    // Draw has just shown the marks of a finished task, so hiding them must come after it;
    // otherwise they would be visible before they are animated in.
    PreparePlayAnim();
    if (GetSceneObject()->ActiveInHierarchy()) {
        // A routine left from an earlier refresh is stopped first, as two at once would animate
        // the same marks.
        if (m_anim.IsValid() && !m_anim.IsDone())
            StopRoutine(m_anim);
        m_anim = StartRoutine(PlayAnim(Engine::Ref<TaskUI>(this)));
    }
}

void TaskUI::PreparePlayAnim()
{
    if (!m_task)
        return;
    if (m_task->m_playCompleteAnim) {
        SetActive(m_line.Get(), false);
        SetActive(m_done.Get(), false);
    }
    if (m_task->m_playChildTaskAnim) {
        SetActive(m_childLine.Get(), false);
        SetActive(m_childDone.Get(), false);
    }
}

bool TaskUI::IsPlayingAnim() const { return m_anim.IsValid() && !m_anim.IsDone(); }

// Starts the line growing from zero and ends without waiting for the tween; PlayAnim adds the
// waits. After the main text it waits 0.5 seconds, which covers the 0.3 second stroke.
Engine::Routine TaskUI::StrikeThrough(Engine::Ref<Engine::RectTransform> line, float width)
{
    if (!line)
        co_return;
    line->GetSceneObject()->SetActive(true);
    SetLineWidth(line.Get(), 0.0f);
    Quorvane::WeppAudio::PlaySound(PencilSound);
    // The line is captured by value because the tween goes on after this routine has ended;
    // SetLineWidth ignores a line that is gone by then.
    Platform::Tween::Value(line.Get(), 0.0f, width, StrikeSeconds, [line](float value) {
        SetLineWidth(line.Get(), value);
    }).SetIgnoreTimeScale();
}

Engine::Routine TaskUI::ShowTick(Engine::Ref<Engine::SceneObject> done)
{
    if (!done)
        co_return;
    done->SetActive(true);
    Quorvane::WeppAudio::PlaySound(WeppAudioID::Button_Click_03);
    Engine::SceneObject* mark = TickMark(done.Get());
    mark->GetTransform().SetLocalScale(Engine::Vector3::One() * TickStartScale);
    Platform::Tween::Scale(mark, Engine::Vector3::One(), TickSeconds)
        .SetEase(Platform::Tween::Ease::InBack)
        .SetIgnoreTimeScale();
}

// The Ref is passed by value, so the routine's own frame holds it and no step relies on a raw this
// pointer. Each timed wait is followed by a check of component and task, since either may vanish
// meanwhile. Waits and tweens both ignore the time scale, which keeps them in step when time is
// slowed.
Engine::Routine TaskUI::PlayAnim(Engine::Ref<TaskUI> self)
{
    if (!self || !self->TaskAlive())
        co_return;
    if (self->m_task->m_playCompleteAnim) {
        co_yield self->StrikeThrough(self->m_line, self->m_taskName ? self->m_taskName->PreferredWidth() : 0.0f);
        co_yield Engine::WaitForSecondsRealtime{0.5f};
        if (!self || !self->TaskAlive())
            co_return;
        co_yield self->ShowTick(self->m_done);
        co_yield Engine::WaitForSecondsRealtime{0.3f};
        if (!self || !self->TaskAlive())
            co_return;
        // Cleared only after stroke and tick have started, so an animation broken off earlier can
        // play again on a later refresh. The order is stroke, 0.5 seconds, tick, 0.3 seconds,
        // particles, 0.8 seconds; the particles thus begin while the 0.5 second tick is still
        // shrinking.
        self->m_task->m_playCompleteAnim = false;
        if (self->m_task->CompleteState() == ETaskCompleteState::Completed && self->m_particle) {
            self->m_particle->Stop();
            self->m_particle->Play();
        }
        co_yield Engine::WaitForSecondsRealtime{0.8f};
        if (!self || !self->TaskAlive())
            co_return;
    }
    TaskData* task = self->m_task;
    if (self->m_childText)
        self->m_childText->SetColor(self->m_fromColor);
    SetActive(self->m_taskTip.Get(), false);
    const bool open = task->CompleteState() != ETaskCompleteState::Completed;
    // The tip appears at most once in the life of this line, for an open task of the current scene
    // drawn on scene entry with sub-task text. The hide just above takes it away again on the next
    // run.
    if (open && self->m_isCurrentSceneTask && self->m_enterSceneAnim && self->m_childText &&
        !self->m_childText->GetText().empty() && !self->m_taskTipShown) {
        self->m_taskTipShown = true;
        SetActive(self->m_taskTip.Get(), true);
    }
    if (!open && task->HasChildTask()) {
        // A finished main task either animates its completed sub-task, tick first and then stroke,
        // the reverse of the main text, or makes a sub-task that is still open pulse.
        if (task->SceneChildTaskComplete() && task->m_playChildTaskAnim) {
            co_yield Engine::WaitForSecondsRealtime{0.4f};
            if (!self || !self->TaskAlive())
                co_return;
            co_yield self->ShowTick(self->m_childDone);
            co_yield Engine::WaitForSecondsRealtime{0.5f};
            if (!self || !self->TaskAlive())
                co_return;
            co_yield self->StrikeThrough(self->m_childLine,
                                         self->m_childText ? self->m_childText->PreferredWidth() : 0.0f);
            co_yield Engine::WaitForSecondsRealtime{0.5f};
            if (!self || !self->TaskAlive())
                co_return;
            self->m_task->m_playChildTaskAnim = false;
            co_yield Engine::WaitForSecondsRealtime{0.8f};
            if (!self || !self->TaskAlive())
                co_return;
        } else if (!task->SceneChildTaskComplete() && self->m_childTask) {
            Engine::SceneObject* line = self->m_childTask.Get();
            // The old pulse is cancelled first, because its id is about to be overwritten and
            // Reset could no longer stop it. The new one swings between 1.05 and 0.95.
            Platform::Tween::Cancel(self->m_childTween);
            line->GetTransform().SetLocalScale(Engine::Vector3::One() * 1.05f);
            self->m_childTween = Platform::Tween::Scale(line, Engine::Vector3::One() * 0.95f, 1.0f)
                                     .SetLoopPingPong(-1)
                                     .SetIgnoreTimeScale()
                                     .Id();
        }
    }
    // Stores the cleared flags with the missions. A run that returned early above does not get
    // here.
    MissionController::GetInstance().SaveMission();
}

void TaskUI::PlayGoButtonTween()
{
    Quorvane::WeppUINormalButton* go = m_goButton.Get();
    // A pulse already running is left alone, so repeated calls neither stack tweens nor lose the
    // id.
    if (!go || Platform::Tween::IsTweening(m_goTween))
        return;
    m_goTween = Platform::Tween::Scale(go->GetSceneObject(), Engine::Vector3::One() * 1.1f, 0.8f)
                    .SetLoopPingPong(-1)
                    .SetIgnoreTimeScale()
                    .Id();
}

void TaskUI::CancelGoButtonTween()
{
    Platform::Tween::Cancel(m_goTween);
    m_goTween = 0;
    if (Quorvane::WeppUINormalButton* go = m_goButton.Get())
        go->GetTransform().SetLocalScale(Engine::Vector3::One());
}

bool TaskUI::HasChildTask() const { return m_hasTask && m_childTask && m_childTask->ActiveSelf(); }

Engine::Vector3 TaskUI::GetIconPosition() const
{
    return m_icon ? m_icon->GetTransform().Position() : Engine::Vector3::Zero();
}

// Tweens run apart from the routine that launched them, so stopping the routine is not enough and
// they are cancelled by id or by target. The delayed reveal and the go button's pulse are left
// running.
void TaskUI::Reset()
{
    if (m_anim.IsValid() && !m_anim.IsDone())
        StopRoutine(m_anim);
    Platform::Tween::Cancel(m_childTween);
    m_childTween = 0;
    for (Engine::Object* object :
         {static_cast<Engine::Object*>(m_line.Get()), static_cast<Engine::Object*>(m_childLine.Get())})
        if (object)
            Platform::Tween::CancelAll(object);
    for (Engine::SceneObject* done : {m_done.Get(), m_childDone.Get()})
        if (Engine::SceneObject* mark = TickMark(done)) {
            Platform::Tween::CancelAll(mark);
            mark->GetTransform().SetLocalScale(Engine::Vector3::One());
        }
    if (m_childTask)
        m_childTask->GetTransform().SetLocalScale(Engine::Vector3::One());
    SetActive(m_taskTip.Get(), false);
}

void TaskUI::OnShowTaskTextSignal() { ShowTaskText(true); }

// The delayed call and the signal both arrive here with pop set; a redraw passes false, so text
// already visible does not bounce again.
void TaskUI::ShowTaskText(bool pop)
{
    m_textRevealed = true;
    SetActive(m_icon.Get(), true);
    SetActive(m_taskName.Get(), true);
    // Unlike the rule in DrawTaskInfo this one has no map condition, so on the map a reveal shows
    // the button even before the first task is complete.
    if (m_task)
        SetActive(m_goButton.Get(), m_task->CompleteState() != ETaskCompleteState::Completed && !m_isCurrentSceneTask);
    if (!pop)
        return;
    if (Engine::Image* icon = m_icon.Get()) {
        icon->GetTransform().SetLocalScale(Engine::Vector3::One() * 1.3f);
        Platform::Tween::Scale(icon->GetSceneObject(), Engine::Vector3::One() * IconScale, 0.3f)
            .SetEase(Platform::Tween::Ease::OutBack)
            .SetIgnoreTimeScale();
    }
    if (Engine::Text* text = m_taskName.Get()) {
        text->GetTransform().SetLocalScale(Engine::Vector3::One() * 1.1f);
        Platform::Tween::Scale(text->GetSceneObject(), Engine::Vector3::One(), 0.3f)
            .SetEase(Platform::Tween::Ease::OutBack)
            .SetIgnoreTimeScale();
    }
    CancelGoButtonTween();
    SetActive(m_lock.Get(), false);
}

} // namespace Game
