/*
 * Shows the current mission's tasks in a card that grows open and shrinks shut. ShowPopup stores
 * its arguments in members, fills the card, slides the mission button in on a first opening and
 * then grows the card; OnOpened starts DelayedRefresh, which plays the progress, runs the caller's
 * action and may close the card again. Two flags track this: m_show is set as soon as showing
 * begins, isOpen only when the card has finished growing and its refresh starts. The mission
 * belongs to MissionController and is looked up anew at each step instead of being kept.
 */
#include "game/shell/MissionScenePopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/shell/TaskUI.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/PopupInput.h"
#include "studio/ui/WeppUINormalButton.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<MissionScenePopup, Engine::Component, Vostrel::GameView>
    s_type("MissionScenePopup", [](Engine::TypeBuilder<MissionScenePopup>& t) {
        t.Field("m_missionButton", &MissionScenePopup::m_missionButton)
            .Field("m_popup", &MissionScenePopup::m_popup)
            .Field("m_title", &MissionScenePopup::m_title)
            .Field("m_grid", &MissionScenePopup::m_grid)
            .Field("m_dateButton", &MissionScenePopup::m_dateButton)
            .Field("m_dateDisable", &MissionScenePopup::m_dateDisable)
            .Field("m_nameText", &MissionScenePopup::m_nameText)
            .Field("m_mask", &MissionScenePopup::m_mask)
            .Field("m_mask1", &MissionScenePopup::m_mask1);
    });

constexpr float ScaleSeconds = 0.5f;
// A little longer than the 0.8 seconds the gold bar's icon takes to move on the same signal, so
// the caller's action runs after it has arrived.
constexpr float IconFlightSeconds = 0.9f;
constexpr Engine::Vector3 SplitLine{13.4f, -34.7f, 0.0f};
constexpr Engine::Vector3 SplitLineWithChild{13.4f, -59.9f, 0.0f};
constexpr float LineGap = 55.0f;
// A row with a child task takes 25 units more (80 against 55), and its split line sits lower by
// about as much (-59.9 against -34.7).
constexpr float LineGapWithChild = 80.0f;

MissionData* CurMission() { return MissionController::GetInstance().GetCurMissionData(); }

// Gives null without a mission or past its last task. The pointer leads into the mission's own
// vector, so it must not be kept across changes to that vector.
TaskData* TaskAt(MissionData* mission, size_t index)
{
    if (!mission || index >= mission->m_taskDatas.size())
        return nullptr;
    return &mission->m_taskDatas[index];
}

void SetActive(Engine::SceneObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// Grows the box by a rectangle given in `root`'s space, as world points.
void AddLocalRect(Engine::Transform& root, Engine::Vector3 at, const Engine::Rect& rect, Engine::Vector2& min,
                  Engine::Vector2& max)
{
    // Two opposite corners are enough while the root is not rotated. The part's own scale is not
    // applied, so a card shrunk to zero still counts at full size.
    for (Engine::Vector3 corner :
         {at + Engine::Vector3{rect.XMin(), rect.YMin(), 0}, at + Engine::Vector3{rect.XMax(), rect.YMax(), 0}}) {
        const Engine::Vector3 world = root.TransformPoint(corner);
        min = Engine::Vector2::Min(min, {world.x, world.y});
        max = Engine::Vector2::Max(max, {world.x, world.y});
    }
}

} // namespace

void MissionScenePopup::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(uiButtonClickSignal)(gameGlobalData)(taskCompleteAnimSignal)(recordStateModel)(backButtonService);
}

void MissionScenePopup::AddListeners()
{
    GameView::AddListeners();
    // Drops an earlier connection first, so a repeated call does not get one click handled twice.
    m_clickConnection.Disconnect();
    if (uiButtonClickSignal)
        m_clickConnection = uiButtonClickSignal->AddListener(
            *this, [this](Quorvane::IWeppUIButton* button) { Quorvane::PopupInput::RouteButtonClick(*this, button); });
}

void MissionScenePopup::RemoveListeners()
{
    m_clickConnection.Disconnect();
    GameView::RemoveListeners();
}

void MissionScenePopup::Start()
{
    GameView::Start();
    CollectTaskLines();
    // The card stays invisible at zero scale until ScaleBodyIn grows it.
    if (m_popup)
        m_popup->GetTransform().SetLocalScale(Engine::Vector3::Zero());
    if (MissionData* mission = CurMission())
        if (m_nameText && mission->GetMainEntity())
            m_nameText->SetText(mission->GetMainEntity()->name);
    KeepOnScreen();
    if (m_missionButton) {
        Engine::Transform& button = m_missionButton->GetTransform();
        // The rest position must be read before the shift below; otherwise the hidden place would
        // pass for the rest place and the slide-in would end there.
        m_buttonRestX = button.LocalPosition().x;
        if (!FirstTaskComplete()) {
            const Engine::Vector3 at = button.LocalPosition();
            button.SetLocalPosition({*m_buttonRestX + HiddenButtonX, at.y, at.z});
        }
    }
}

// Builds one world-space box around the card and the mission button, then moves the whole popup by
// the smallest shift that brings the box inside the root canvas. Without a canvas the popup stays
// where it is.
void MissionScenePopup::KeepOnScreen()
{
    Engine::SceneObject* self = GetSceneObject();
    Engine::Canvas* canvas = self->GetComponentInParent<Engine::Canvas>();
    Engine::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    Engine::RectTransform* screen = root ? root->GetRectTransform() : nullptr;
    if (!screen)
        return;
    // Applies pending layout changes, so the rectangles read below are current.
    Engine::Canvas::ForceUpdateCanvases();
    // The card at full size and the mission button at rest, in the root's space.
    Engine::Transform& card = self->GetTransform();
    // Starting from an inverted infinite box lets the first corner set both ends. If neither part
    // has a rectangle, min stays above max and the method gives up below.
    Engine::Vector2 min{Engine::Mathf::Infinity, Engine::Mathf::Infinity};
    Engine::Vector2 max{-Engine::Mathf::Infinity, -Engine::Mathf::Infinity};
    for (Engine::SceneObject* part : {m_popup.Get(), m_missionButton.Get()}) {
        auto* rect = part ? part->GetComponent<Engine::RectTransform>() : nullptr;
        if (!rect)
            continue;
        Engine::Vector3 at = part->GetTransform().LocalPosition();
        // The button may be parked off to the side or still sliding. Measuring it at rest keeps
        // that offset from pulling the card along.
        if (part == m_missionButton.Get() && m_buttonRestX)
            at.x = *m_buttonRestX;
        AddLocalRect(card, at, rect->GetRect(), min, max);
    }
    if (min.x > max.x)
        return;
    Engine::Vector3 corners[4];
    screen->GetWorldCorners(corners);
    const Engine::Vector2 low{corners[0].x, corners[0].y};
    const Engine::Vector2 high{corners[2].x, corners[2].y};
    // Shift along one axis. For a screen from 0 to 1000, a box from -30 to 200 moves by 30 and one
    // from 900 to 1040 by -40. A box wider than the screen is lined up with the low edge, so the
    // overflow is at the high end.
    auto shift = [](float lo, float hi, float from, float to) {
        if (hi - lo > to - from)
            return from - lo;
        if (lo < from)
            return from - lo;
        if (hi > to)
            return to - hi;
        return 0.0f;
    };
    const Engine::Vector3 by{shift(min.x, max.x, low.x, high.x), shift(min.y, max.y, low.y, high.y), 0};
    if (by.x != 0 || by.y != 0)
        card.SetPosition(card.Position() + by);
}

// Called from both Start and ShowPopup, so the lines are there whichever runs first, and the flag
// keeps them from being added twice. Child order matters: line i shows task i of the mission.
void MissionScenePopup::CollectTaskLines()
{
    if (m_linesCollected)
        return;
    m_linesCollected = true;
    if (!m_grid)
        return;
    Engine::Transform& grid = m_grid->GetTransform();
    for (int i = 0; i < grid.ChildCount(); ++i)
        if (TaskUI* line = grid.GetChild(i)->GetSceneObject().GetComponent<TaskUI>())
            m_taskList.emplace_back(line);
}

bool MissionScenePopup::FirstTaskComplete() const
{
    // Prefers the injected record and falls back to the controller's. With neither, the first task
    // counts as not complete, which keeps the button hidden until the first opening.
    std::shared_ptr<GameRecordStateModel> record =
        recordStateModel ? recordStateModel : MissionController::GetInstance().Record();
    return record && record->IsFirstTaskComplete();
}

void MissionScenePopup::ShowPopup(Engine::Vector3 /*position*/, float time, std::function<void()> action, bool needHide,
                                  bool autoOpen, bool enterSceneAnim)
{
    CollectTaskLines();
    KeepOnScreen();
    // Once on the back key's stack, however often it opens before a close ends.
    Quorvane::PopupInput::UnSubscribeFromBackButton(backButtonService, this);
    Quorvane::PopupInput::SubscribeToBackButton(backButtonService, this);
    Quorvane::WeppAudio::PlaySound("sound_effect/pop");
    GetSceneObject()->SetActive(true);
    m_show = true;
    m_time = time;
    m_action = std::move(action);
    m_needHide = needHide;
    m_autoOpen = autoOpen;
    m_enterSceneAnim = enterSceneAnim;
    if (m_popup) {
        // A shrink from a close that has not ended would otherwise work against the new opening.
        Platform::Tween::CancelAll(m_popup.Get());
        m_popup->GetTransform().SetLocalScale(Engine::Vector3::Zero());
    }
    FreshTask();
    FreshBasePanel();
    // Uses the same condition as OnOpened: lines are prepared for animation only when the refresh
    // that plays it will follow.
    if (time > 0)
        for (const Engine::Ref<TaskUI>& line : m_taskList)
            if (line)
                line->PreparePlayAnim();
    // On this first opening the button slides in and the card waits for it; its growth starts from
    // the slide's callback, and only if the popup is still meant to show. Later openings go
    // straight to ScaleBodyIn.
    if (isFirstOpenPopup && !FirstTaskComplete() && m_missionButton) {
        isFirstOpenPopup = false;
        Engine::Ref<MissionScenePopup> self(this);
        Engine::SceneObject* button = m_missionButton.Get();
        const Engine::Vector3 at = button->GetTransform().LocalPosition();
        const float rest = m_buttonRestX.value_or(at.x);
        button->GetTransform().SetLocalPosition({rest + HiddenButtonX, at.y, at.z});
        Platform::Tween::MoveLocalX(button, rest, ScaleSeconds).SetIgnoreTimeScale().OnComplete([self]() {
            if (self && self->m_show)
                self->ScaleBodyIn();
        });
        return;
    }
    isFirstOpenPopup = false;
    ScaleBodyIn();
}

void MissionScenePopup::ScaleBodyIn()
{
    Quorvane::WeppAudio::PlaySound("sound_effect/pop_up-1.41");
    // With no card to grow, the opening counts as finished at once.
    if (!m_popup) {
        OnOpened();
        return;
    }
    Engine::Ref<MissionScenePopup> self(this);
    Platform::Tween::Scale(m_popup.Get(), Engine::Vector3::One(), ScaleSeconds)
        .SetEase(Platform::Tween::Ease::OutBack)
        .SetIgnoreTimeScale()
        .OnComplete([self]() {
            if (self)
                self->OnOpened();
        });
}

void MissionScenePopup::OnOpened()
{
    // Here the time is only a switch: a value above 0 starts the refresh, while the length of the
    // stay comes from StaySeconds.
    if (!(m_time > 0) || !m_show)
        return;
    // Ends an earlier refresh, so two never run side by side and the caller's action is not raced
    // for.
    StopAllRoutines();
    isOpen = true;
    m_refresh = StartRoutine(DelayedRefresh(Engine::Ref<MissionScenePopup>(this)));
}

void MissionScenePopup::FreshTask()
{
    MissionData* mission = CurMission();
    float y = 0.0f;
    for (size_t i = 0; i < m_taskList.size(); ++i) {
        TaskUI* line = m_taskList[i].Get();
        if (!line)
            continue;
        TaskData* task = TaskAt(mission, i);
        // Lines beyond the mission's last task are switched off.
        line->GetSceneObject()->SetActive(task != nullptr);
        if (!task)
            continue;
        line->NormalFrssTaskUI(task);
        if (line->m_splitLine)
            line->m_splitLine->GetTransform().SetLocalPosition(task->HasChildTask() ? SplitLineWithChild : SplitLine);
        Engine::Transform& at = line->GetTransform();
        // The first row keeps its place and each later one hangs below the row before it, by a gap
        // that depends on the previous task. With the first row at -40 and a child task only in
        // task 0, row 1 lands at -120 and row 2 at -175.
        if (i == 0) {
            y = at.LocalPosition().y;
        } else {
            const TaskData* previous = TaskAt(mission, i - 1);
            y -= previous && previous->HasChildTask() ? LineGapWithChild : LineGap;
            at.SetLocalPosition({at.LocalPosition().x, y, at.LocalPosition().z});
        }
    }
}

void MissionScenePopup::FreshBasePanel()
{
    MissionData* mission = CurMission();
    if (!mission) {
        HidePopup();
        return;
    }
    const bool complete = mission->MissionIsComplete();
    if (Quorvane::WeppUINormalButton* date = m_dateButton.Get()) {
        date->SetButtonKey(ToString(mission->DateSceneID()));
        date->GetSceneObject()->SetActive(complete);
        // Each refresh cancels the old pulse before it resets the scale, so pulses do not pile up
        // and the button of an incomplete mission stands still.
        Platform::Tween::Cancel(m_dateTween);
        date->GetTransform().SetLocalScale(Engine::Vector3::One());
        if (complete)
            m_dateTween = Platform::Tween::Scale(date->GetSceneObject(), Engine::Vector3::One() * 1.1f, ScaleSeconds)
                              .SetLoopPingPong(-1)
                              .SetIgnoreTimeScale()
                              .Id();
    }
    SetActive(m_dateDisable.Get(), !complete);
    if (m_title)
        m_title->SetText(mission->GetBothEntityName());
}

void MissionScenePopup::Fresh()
{
    FreshTask();
    FreshBasePanel();
}

// Runs in steps with waits between them, and the popup can be destroyed during a wait or inside
// the action. That is why self is tested again after each of these points.
Engine::Routine MissionScenePopup::DelayedRefresh(Engine::Ref<MissionScenePopup> self)
{
    const WeppSceneID scene = self->gameGlobalData ? self->gameGlobalData->CurSceneID() : WeppSceneID::None;
    for (const Engine::Ref<TaskUI>& line : self->m_taskList) {
        TaskData* task = line ? line->Task() : nullptr;
        // Only a task of the current scene whose completion has not been played yet qualifies, and
        // only the first such line sends the signal.
        if (!task || task->SceneID() != scene || !task->m_playCompleteAnim)
            continue;
        if (self->taskCompleteAnimSignal)
            self->taskCompleteAnimSignal->Dispatch(line->GetIconPosition());
        co_yield Engine::WaitForSecondsRealtime{IconFlightSeconds};
        // Leaving the loop right after the wait means that the line list is not read again before
        // self has been tested.
        break;
    }
    if (!self)
        co_return;
    // The action is moved out and the member cleared before the call, so it runs once, and a new
    // action stored during the call is not wiped afterwards.
    if (std::function<void()> action = std::move(self->m_action)) {
        self->m_action = nullptr;
        action();
        if (!self)
            co_return;
    }
    // Looked up after the action, which may have changed the current mission.
    MissionData* mission = CurMission();
    for (size_t i = 0; i < self->m_taskList.size(); ++i)
        if (TaskUI* line = self->m_taskList[i].Get(); line && line->GetSceneObject()->ActiveSelf())
            line->FreshTaskUIWithAnim(TaskAt(mission, i), self->m_enterSceneAnim);
    co_yield Engine::WaitForSecondsRealtime{StaySeconds};
    if (self && self->m_needHide)
        self->HidePopup();
}

void MissionScenePopup::HidePopup()
{
    // Closes only a card that has finished opening; a call during the growth has no effect.
    if (!isOpen)
        return;
    isOpen = false;
    if (!m_show)
        return;
    m_show = false;
    Quorvane::WeppAudio::PlaySound("sound_effect/pop");
    // Stops DelayedRefresh together with its own pending close. If the icon was still in flight,
    // the action had not run yet and is dropped below.
    StopAllRoutines();
    m_action = nullptr;
    // Clears the play-once marks and saves them, so the next opening does not replay the same
    // completions.
    if (MissionData* mission = CurMission()) {
        for (TaskData& task : mission->m_taskDatas) {
            task.m_playCompleteAnim = false;
            task.m_playChildTaskAnim = false;
        }
        MissionController::GetInstance().SaveMission();
    }
    for (const Engine::Ref<TaskUI>& line : m_taskList)
        if (line)
            line->Reset();
    Engine::Ref<MissionScenePopup> self(this);
    // Runs when the shrink has ended, not at the start of the close. Until then back presses still
    // arrive, but m_show is already false and HandleBackButtonPress passes them on.
    auto unsubscribe = [self]() {
        if (self)
            Quorvane::PopupInput::UnSubscribeFromBackButton(self->backButtonService, self.Get());
    };
    if (!m_popup) {
        unsubscribe();
        return;
    }
    Platform::Tween::CancelAll(m_popup.Get());
    Platform::Tween::Scale(m_popup.Get(), Engine::Vector3::Zero(), ScaleSeconds)
        .SetEase(Platform::Tween::Ease::InBack)
        .SetIgnoreTimeScale()
        .OnComplete(unsubscribe);
}

void MissionScenePopup::OnTrophyButtonClick(int /*index*/, MissionData* /*mission*/, Engine::Vector3 position)
{
    // Works as a toggle. A second press while the card is still growing changes nothing, because
    // HidePopup waits for isOpen.
    if (m_show)
        HidePopup();
    else
        ShowPopup(position, ButtonShowSeconds, nullptr, true, false, false);
}

void MissionScenePopup::OnButtonClickWithButtonName(const std::string& buttonKey)
{
    if (buttonKey == "SceneMission") {
        const Engine::Vector3 at =
            m_missionButton ? m_missionButton->GetTransform().Position() : Engine::Vector3::Zero();
        OnTrophyButtonClick(0, CurMission(), at);
    } else if (buttonKey == "Contest") {
        MissionData* mission = CurMission();
        // Tests completion again at the click, so the date scene is entered only for a finished
        // mission, whatever the button shows.
        if (mission && mission->MissionIsComplete())
            Quorvane::WeppMainController::EnterScene(mission->DateSceneID());
    }
}

bool MissionScenePopup::HandleBackButtonPress()
{
    // A hidden or closing popup returns false and does not claim the press. While showing it
    // claims the press, even during the growth, when HidePopup does nothing.
    if (!m_show)
        return false;
    HidePopup();
    return true;
}

} // namespace Game
