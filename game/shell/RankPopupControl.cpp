/*
 * Runs the ranking popup: it grows out of an origin point, builds the rows, scrolls to the
 * player's old place and moves the row to the new one. Control passes along callbacks and
 * routines, from ShowRankPopup to InitRankDatas, LoadRankItems, InitAction and OnRankPositioned,
 * then to ShowRankAnim or straight to DoHandTips, which permits closing by the back button. The
 * country list shares content, m_ScrollRect, m_GridLayout and the measures, so UseContent must
 * select the tab before they are read. Ranks count from 1, children from 0.
 */
#include "game/shell/RankPopupControl.h"

#include "engine/core/Debug.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/model/record/CountryJsonData.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/shell/GameCountryScore.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"

#include <cmath>
#include <map>

namespace Game {
namespace {

const Engine::TypeRegistrar<RankPopupControl, Engine::Component, Vostrel::GameView>
    s_popup("RankPopupControl", [](Engine::TypeBuilder<RankPopupControl>& t) {
        t.Field("m_ScaleParent", &RankPopupControl::m_ScaleParent)
            .Field("m_Origin", &RankPopupControl::m_Origin)
            .Field("m_AnimDuration", &RankPopupControl::m_AnimDuration)
            .Field("m_GymContent", &RankPopupControl::m_GymContent)
            .Field("m_CountryContent", &RankPopupControl::m_CountryContent)
            .Field("m_GymParent", &RankPopupControl::m_GymParent)
            .Field("m_CountryParent", &RankPopupControl::m_CountryParent)
            .Field("m_LevelupPar", &RankPopupControl::m_LevelupPar)
            .Field("m_Mask", &RankPopupControl::m_Mask)
            .Field("m_CountryBtnPar", &RankPopupControl::m_CountryBtnPar)
            .Field("m_LoadingMask", &RankPopupControl::m_LoadingMask)
            .Field("m_DebugModePanel", &RankPopupControl::m_DebugModePanel)
            .Field("m_CloseDebug", &RankPopupControl::m_CloseDebug)
            .Field("m_ftueFlag", &RankPopupControl::m_ftueFlag)
            .Field("handTip", &RankPopupControl::handTip);
    });

constexpr float InitialContentY = -235.0f;
constexpr float PositionTime = 1.0f;
constexpr float GrowScale = 1.05f;
constexpr float GrowTime = 0.3f;
constexpr float ShrinkTime = 0.06f;
constexpr float HintDelay = 0.5f;
constexpr float UpScoreFadeTime = 0.5f;
constexpr int UpScoreFades = 5;
constexpr int CountryRows = 194;

float LocalY(const Engine::SceneObject* object) { return object ? object->GetTransform().LocalPosition().y : 0.0f; }

void SetLocalY(Engine::SceneObject* object, float y)
{
    if (!object)
        return;
    Engine::Vector3 p = object->GetTransform().LocalPosition();
    p.y = y;
    object->GetTransform().SetLocalPosition(p);
}

float RectHeight(const Engine::SceneObject* object)
{
    const auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
    return rect ? rect->GetRect().height : 0.0f;
}

// Moves a grown row to its new height, then gives it its size back.
void MoveAndSettle(Engine::SceneObject* row, float targetY, float moveTime)
{
    Engine::Ref<Engine::SceneObject> rowRef(row);
    // The size is restored in the move's completion, so the row stays enlarged for the whole way.
    // The callback holds a reference and tests it, as the row can be destroyed before the tween
    // ends.
    Platform::Tween::MoveLocalY(row, targetY, moveTime).SetEase(Platform::Tween::Ease::InOutQuart).OnComplete([rowRef] {
        if (rowRef)
            Platform::Tween::Scale(rowRef.Get(), Engine::Vector3::One(), ShrinkTime);
    });
}

// Declared ahead of its definition because ShiftRows already calls it with an explicit template
// argument.
template <class T> T* ChildView(Engine::SceneObject* parent, int index);

// Moves the content's rows `first` to `last` (row i is child i - 1), all but `skip`, one place in the
// direction of `step` (`distance` down for +1) over `time`, and maps each to its new number.
template <class T>
void ShiftRows(Engine::SceneObject* content, int first, int last, int skip, int step, float distance, float time,
               std::map<int, Engine::Ref<T>>& renumbered)
{
    // For a player rising from 8 to 5 the call has first 5, last 8, skip 8 and step 1: rows 5, 6
    // and 7 slide down and become 6, 7 and 8. The lower bound of 1 keeps a rank of 0 from
    // addressing a child before the first.
    for (int i = std::max(1, first); i <= last; ++i) {
        T* row = i == skip ? nullptr : ChildView<T>(content, i - 1);
        if (!row)
            continue;
        // The map is keyed by the new number, and the rows keep their old numbers until Renumber
        // runs after the move.
        renumbered[i + step] = row;
        Platform::Tween::MoveLocalY(row->GetSceneObject(), LocalY(row->GetSceneObject()) - distance * step, time);
    }
}

// Gives every mapped row that still lives its new number and shows it.
template <class T, class F> void Renumber(const std::map<int, Engine::Ref<T>>& renumbered, F setNumber)
{
    for (const auto& [number, row] : renumbered) {
        if (!row)
            continue;
        // SetNumber takes no argument, so the new number has to be stored in the row first.
        setNumber(*row.Get(), number);
        row->SetNumber();
    }
}

template <class T> T* ChildView(Engine::SceneObject* parent, int index)
{
    // Ranks are turned into indexes by subtracting 1, so a rank of 0 arrives as -1 and yields
    // null, as does a rank beyond the rows built.
    if (!parent || index < 0 || index >= parent->GetTransform().ChildCount())
        return nullptr;
    return parent->GetTransform().GetChild(index)->GetSceneObject().GetComponent<T>();
}

} // namespace

float RankPopupControl::MoveTime(int distance)
{
    // The sign is dropped, so rising and falling take equally long. Longer ways cost less per row:
    // 10 places take 1 s, 30 take 1.5 s and 100 take 2 s. The total drops at each threshold, from
    // 2 s for 20 places to 1.05 s for 21.
    const int d = std::abs(distance);
    if (d >= 51)
        return d * 0.02f;
    if (d >= 21)
        return d * 0.05f;
    return d * 0.1f;
}

void RankPopupControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(globalData)(recordStateModel)(closeSignal)(GlobalRecordModel)(backButtonService);
}

void RankPopupControl::Start()
{
    GameView::Start();
    // The back button cannot close the popup until DoHandTips sets this, by which time the rank
    // has been recorded.
    m_enableClose = false;
    SetShown(m_ftueFlag.Get(), true);
    InitDebugModeItems();
    ShowRankPopup(Vostrel::IModalMaskType::Masked);
}

void RankPopupControl::AddListeners()
{
    GameView::AddListeners();
    if (closeSignal)
        m_closeConnection = closeSignal->AddListener(*this, [this](std::string key) { OnCountryChanged(key); });
    if (m_CloseDebug)
        m_closeDebugClick =
            m_CloseDebug->OnClickEvent.Subscribe([this](Quorvane::WeppUINormalButton*) { CloseDebug(); });
}

void RankPopupControl::RemoveListeners()
{
    m_closeConnection.Disconnect();
    if (m_CloseDebug)
        m_CloseDebug->OnClickEvent.Unsubscribe(m_closeDebugClick);
    GameView::RemoveListeners();
}

void RankPopupControl::ShowRankPopup(Vostrel::IModalMaskType maskType)
{
    Active = true;
    SubscribeToBackButtonEvent();
    SetShown(m_Mask.Get(), maskType == Vostrel::IModalMaskType::Masked);
    // The origin object is scaled to nothing but its position still counts: the popup grows from
    // there and shrinks back to it.
    if (m_Origin)
        m_Origin->GetTransform().SetLocalScale(Engine::Vector3::Zero());
    // With nothing to scale there is no tween whose end could start the list, so it is started
    // here.
    if (!m_ScaleParent) {
        InitRankDatas();
        return;
    }
    Engine::Transform& scaled = m_ScaleParent->GetTransform();
    // The laid-out position is read before the object is moved to the origin, because it is the
    // tween's destination.
    const Engine::Vector3 shown = scaled.Position();
    if (m_Origin)
        scaled.SetPosition(m_Origin->GetTransform().Position());
    scaled.SetLocalScale(Engine::Vector3::Zero());
    TweenScaleParent(shown, Engine::Vector3::One(), &RankPopupControl::InitRankDatas);
}

void RankPopupControl::TweenScaleParent(Engine::Vector3 position, Engine::Vector3 scale,
                                        void (RankPopupControl::*done)())
{
    // Move and scale share duration and easing, so they end together. Only the scale carries the
    // callback, which keeps `done` from running twice.
    Platform::Tween::Move(m_ScaleParent.Get(), position, m_AnimDuration).SetEase(Platform::Tween::Ease::InOutSine);
    Engine::Ref<RankPopupControl> self(this);
    Platform::Tween::Scale(m_ScaleParent.Get(), scale, m_AnimDuration)
        .SetEase(Platform::Tween::Ease::InOutSine)
        .OnComplete([self, done] {
            if (self)
                (self.Get()->*done)();
        });
}

void RankPopupControl::InitRankDatas()
{
    SetLocalY(m_GymContent.Get(), 0.0f);
    // Init and InitAction work on whatever content is current, so the gym tab is selected before
    // either is called.
    UseContent(m_GymContent.Get());
    SetShown(m_GymParent.Get(), true);
    SetShown(m_CountryParent.Get(), false);
    // The rows are built once; a later call goes straight to positioning and animating the
    // existing ones.
    if (isInited) {
        InitAction();
    } else {
        Init();
        isInited = true;
    }
}

void RankPopupControl::UseContent(Engine::SceneObject* tabContent)
{
    content = tabContent;
    // The scroll rect is looked up two levels above the content: content, viewport, view. If a
    // level is missing the reference becomes null, and its users test for that.
    Engine::Transform* viewport = tabContent ? tabContent->GetTransform().Parent() : nullptr;
    Engine::Transform* view = viewport ? viewport->Parent() : nullptr;
    m_ScrollRect = view ? view->GetSceneObject().GetComponent<Engine::ScrollRect>() : nullptr;
    m_GridLayout = tabContent ? tabContent->GetComponent<Engine::GridLayoutGroup>() : nullptr;
}

void RankPopupControl::Init()
{
    SetLocalY(content.Get(), InitialContentY);
    SetPlayerData();
    StartRoutine(LoadRankItems(Engine::Ref<RankPopupControl>(this)), "LoadRankItems");
}

void RankPopupControl::SetPlayerData()
{
    data = RankCharacterData();
    data.isMy = true;
    const GameRoleID role = globalData ? globalData->CurGameRoleId() : GameRoleID::Wepp;
    if (recordStateModel) {
        data.fansNum = recordStateModel->CharacterFans();
        data.Name = recordStateModel->GetRoleNameByRoleID(ToString(role));
        // The last recorded rank, not the new one: the player's row begins at its old place and is
        // moved from there.
        data.Level = recordStateModel->CharacterLastIndex();
    }
    data.countrySimpleName = CountryJsonData::Instance().GetRecordCountryIcon();
}

Engine::Routine RankPopupControl::LoadRankItems(Engine::Ref<RankPopupControl> self)
{
    SetShown(self->m_LoadingMask.Get(), true);
    // Scrolling stays off while rows are added, and the grid stays on so that it can place them.
    if (self->m_ScrollRect)
        self->m_ScrollRect->SetEnabled(false);
    if (self->m_GridLayout)
        self->m_GridLayout->SetEnabled(true);
    // The rows are held in a local vector, so the indexes stay valid across the frames this
    // routine waits.
    std::vector<RankCharacterData> rows;
    if (self->recordStateModel)
        rows = self->recordStateModel->RankItemDataList();
    Engine::Transform* parent = self->content ? &self->content->GetTransform() : &self->GetTransform();
    for (size_t i = 0; i < rows.size(); ++i) {
        RankItemButton* item = RankItemButton::Create(parent, rows[i]);
        item->globalData = self->globalData;
        item->recordStateModel = self->recordStateModel;
        // Rows are created in rank order, so the row of rank n is child n - 1. ShiftRows and
        // ChildView depend on this.
        item->level = static_cast<int>(i) + 1;
        item->SetData();
        if (rows[i].isMy)
            self->PlayerRankButton = item;
        // Waits after rows 0, 10, 20 and so on: the first pass builds one row, the following ones
        // up to ten each.
        if (i % 10 == 0) {
            co_yield Engine::WaitForEndOfFrame{};
            if (!self)
                co_return;
            // Fetched again after the wait, as the content may have been destroyed in the
            // meantime.
            parent = self->content ? &self->content->GetTransform() : &self->GetTransform();
        }
    }
    co_yield Engine::WaitForEndOfFrame{};
    co_yield Engine::WaitForEndOfFrame{};
    if (!self)
        co_return;
    if (self->m_GridLayout) {
        self->m_GridLayout->SetLayout();
        // Switched off after a final layout: the rows keep their places, and the grid cannot pull
        // them back into its cells while tweens move them.
        self->m_GridLayout->SetEnabled(false);
    }
    if (self->m_ScrollRect)
        self->m_ScrollRect->SetEnabled(true);
    SetShown(self->m_LoadingMask.Get(), false);
    // Called last because it needs the finished content height and the rows in place.
    self->InitAction();
}

void RankPopupControl::TakeMeasures()
{
    scroll_Height = m_ScrollRect ? RectHeight(m_ScrollRect->GetSceneObject()) : 0.0f;
    content_Height = RectHeight(content.Get());
    cellsizeY = m_GridLayout ? m_GridLayout->CellSize().y : 0.0f;
    spacingY = m_GridLayout ? m_GridLayout->Spacing().y : 0.0f;
}

void RankPopupControl::TakeCentredMeasures()
{
    TakeMeasures();
    // These limits are for a centred row. With a view of 800 and a content of 5000, y runs from
    // 400 to 4600, so no empty space shows beyond either end.
    minY = scroll_Height / 2;
    maxY = content_Height - scroll_Height / 2;
}

float RankPopupControl::Clamped(float y) const
{
    if (y < minY)
        return minY;
    return y > maxY ? maxY : y;
}

float RankPopupControl::RowTarget(int row, float spacing) const
{
    // The distance from the content's top to the middle of the row. With cells of 100 and a
    // spacing of 10, row 5 gives 50 + 110 * 4 = 490. Row 1 gives 50, which limits of 400 to 4600
    // raise to 400.
    return Clamped(cellsizeY / 2 + (cellsizeY + spacing) * static_cast<float>(row - 1));
}

void RankPopupControl::SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

void RankPopupControl::InitAction()
{
    RankCharacterDataView& view = RankCharacterDataView::Instance();
    // Without a record model the last rank equals the current one, so no move is played.
    const int last = recordStateModel ? recordStateModel->CharacterLastIndex() : view.CharacterCurIndex;
    // After a level change the list is shown at the old rank, so the player sees the row leave it;
    // otherwise it opens at the current rank.
    const int start = view.isLevelChanged ? last : view.CharacterCurIndex;
    curIndex = view.CharacterCurIndex;
    lastIndex = last;
    // Off while a tween moves the content, so that dragging does not compete with it;
    // PositionContent turns it on again when done.
    if (m_ScrollRect)
        m_ScrollRect->SetEnabled(false);
    TakeCentredMeasures();
    PositionContent(RowTarget(start, spacingY), &RankPopupControl::OnRankPositioned);
}

void RankPopupControl::OnRankPositioned()
{
    Engine::Ref<RankPopupControl> self(this);
    // With no change of rank the animation is skipped, and DoHandTips records the rank and permits
    // closing.
    if (curIndex == lastIndex) {
        StartRoutine(DoHandTips(self), "DoHandTips");
        return;
    }
    // The flag governs just the effect and the sound; the row animation follows whenever the ranks
    // differ.
    if (RankCharacterDataView::Instance().isLevelup) {
        if (m_LevelupPar)
            m_LevelupPar->Play();
        Quorvane::WeppAudio::PlaySound(FireworkSound, false);
    }
    StartRoutine(ShowRankAnim(self), "ShowRankAnim");
}

void RankPopupControl::PositionContent(float y, void (RankPopupControl::*next)())
{
    Engine::Ref<RankPopupControl> self(this);
    auto done = [self, next] {
        if (!self)
            return;
        if (self->m_ScrollRect)
            self->m_ScrollRect->SetEnabled(true);
        (self.Get()->*next)();
    };
    // Without content there is nothing to tween, so the next step is run directly and the sequence
    // does not stall.
    if (!content) {
        done();
        return;
    }
    Platform::Tween::MoveLocalY(content.Get(), y, PositionTime).OnComplete(std::move(done));
}

Engine::Routine RankPopupControl::ShowRankAnim(Engine::Ref<RankPopupControl> self)
{
    // Touch stays off until the rows have arrived. ClosePopup switches it on too, which covers a
    // popup closed before this routine gets that far.
    SetTouch(false);
    self->TakeCentredMeasures();
    RankCharacterDataView& view = RankCharacterDataView::Instance();
    const int last = self->recordStateModel ? self->recordStateModel->CharacterLastIndex() : view.CharacterCurIndex;
    const int current = view.CharacterCurIndex;
    const float cell = self->cellsizeY + self->spacingY;
    // The player's row, its neighbours and the content all use this time, so they arrive together
    // and one wait covers them.
    const float moveTime = MoveTime(last - current);

    std::map<int, Engine::Ref<RankItemButton>> renumbered;
    Engine::Ref<RankItemButton> moving = self->PlayerRankButton;
    if (moving) {
        renumbered[current] = moving;
        Engine::SceneObject* row = moving->GetSceneObject();
        // A smaller rank lies higher, at a larger y. Going from 8 to 5 with a cell of 110 adds 330
        // to the row's height.
        const float target = LocalY(row) + cell * static_cast<float>(last - current);
        Platform::Tween::Scale(row, Engine::Vector3::One() * GrowScale, GrowTime);
        // The row finishes growing before anything moves. Both the popup and the row are tested
        // afterwards, since either may be gone.
        co_yield Engine::WaitForSeconds{GrowTime};
        if (!self)
            co_return;
        if (moving)
            MoveAndSettle(moving->GetSceneObject(), target, moveTime);
    } else {
        Engine::Debug::LogWarning("RankPopupControl->ShowRankAnim: the player's row is NOT built; only the rows move");
    }

    const int step = current < last ? 1 : -1;
    // The old rank is passed as the row to skip, because that child is the player's own row, which
    // already has its tween and its entry in the map.
    ShiftRows(self->content.Get(), std::min(self->curIndex, self->lastIndex),
              std::min(last, std::max(self->curIndex, self->lastIndex)), self->lastIndex, step, cell, moveTime,
              renumbered);
    // The content eases with the same curve as the player's row, so the view follows it to the new
    // rank.
    if (self->content)
        Platform::Tween::MoveLocalY(self->content.Get(), self->RowTarget(current, self->spacingY), moveTime)
            .SetEase(Platform::Tween::Ease::InOutQuart);
    co_yield Engine::WaitForSeconds{moveTime};
    if (!self)
        co_return;

    // Numbers change after the wait, when the rows stand in their new places.
    Renumber(renumbered, [](RankItemButton& row, int number) { row.level = number; });
    SetTouch(true);
    // Cleared so that a later InitAction neither starts from the old rank nor repeats the
    // celebration.
    view.isLevelup = false;
    view.isLevelChanged = false;
    // The new rank becomes the last one, so the next opening finds them equal unless the rank has
    // changed again.
    if (self->recordStateModel)
        self->recordStateModel->SetCharacterLastIndex(current);
    Engine::RoutineHandle hint = self->StartRoutine(DoHandTips(self), "DoHandTips");
    co_yield hint;
}

Engine::Routine RankPopupControl::DoHandTips(Engine::Ref<RankPopupControl> self)
{
    // Recorded here as well because an unchanged rank comes straight to this routine without
    // ShowRankAnim. The fans are stored as last seen at the same time.
    if (self->recordStateModel) {
        self->recordStateModel->SetCharacterLastIndex(RankCharacterDataView::Instance().CharacterCurIndex);
        self->recordStateModel->SetLastCharacterFans(self->recordStateModel->CharacterFans());
    }
    self->m_enableClose = true;
    co_yield Engine::WaitForSeconds{HintDelay};
    if (!self || !self->m_ftueFlag)
        co_return;
    self->m_ftueFlag->SetActive(false);
    // The flag object was just hidden; the routine now idles, frame by frame, until other code
    // activates it again, and then shows the hand. It also ends if the popup or the flag is
    // destroyed.
    while (self && self->m_ftueFlag && !self->m_ftueFlag->ActiveSelf())
        co_yield Engine::WaitForEndOfFrame{};
    if (self && self->m_ftueFlag)
        SetShown(self->handTip.Get(), true);
}

void RankPopupControl::CloseBtnClick()
{
    if (m_CountryBtnPar && m_CountryBtnPar->IsPlaying())
        m_CountryBtnPar->GetSceneObject()->SetActive(false);
    SetShown(handTip.Get(), false);
    Active = false;
    if (!m_ScaleParent) {
        ClosePopup();
        return;
    }
    // Without an origin object the popup shrinks where it stands.
    const Engine::Vector3 origin =
        m_Origin ? m_Origin->GetTransform().Position() : m_ScaleParent->GetTransform().Position();
    TweenScaleParent(origin, Engine::Vector3::Zero(), &RankPopupControl::ClosePopup);
}

void RankPopupControl::ClosePopup()
{
    SetShown(m_Mask.Get(), false);
    SetTouch(true);
    // The service was given a plain pointer to this object, so it has to be withdrawn before the
    // object is destroyed.
    UnSubscribeFromBackButtonEvent();
    if (myRank)
        SetShown(myRank->m_UpScore.Get(), false);
    Engine::Object::Destroy(GetSceneObject());
}

void RankPopupControl::ClosePopup(Engine::SceneObject* button)
{
    // Acts for a button named "StoryButton" and ignores others, null included.
    if (!button || button->Name() != "StoryButton")
        return;
    CloseBtnClick();
    isStoryToClose = true;
}

void RankPopupControl::OnCountryChanged(const std::string& key)
{
    // The key must be that of the country selection, and before the first Init there are no rows
    // to update.
    if (key != SelectCountryPopupKey || !isInited || !m_GymParent)
        return;
    for (RankItemButton* row : m_GymParent->GetComponentsInChildren<RankItemButton>(true)) {
        if (!row->MyData.isMy)
            continue;
        SetRankSprite(row->Country.Get(), CountryJsonData::Instance().GetRecordCountryIcon(), false);
        // One row belongs to the player, so the search ends at the first match.
        return;
    }
}

void RankPopupControl::InitDebugModeItems()
{
    const auto& records = RankCharacterDataView::Instance().TestModeList;
    if (!records.empty() && m_DebugModePanel) {
        auto* grid = m_DebugModePanel->GetComponentInChildren<Engine::GridLayoutGroup>(true);
        Engine::Transform* parent = grid ? &grid->GetTransform() : &m_DebugModePanel->GetTransform();
        for (const DebugDataClass& record : records) {
            auto* item = Quorvane::WeppLoad::InstantiateOrCreate<DebugItem>(DebugItem::ResourceName, parent,
                                                                            Quorvane::WeppLoad::TransStayOption::Non);
            if (item)
                item->SetData(record.flagName, record.extraScore, record.countryClass);
        }
    }
    // Hidden whether or not it was filled; OpenDebug shows it later if there are records.
    SetShown(m_DebugModePanel.Get(), false);
}

void RankPopupControl::OpenDebug()
{
    if (!RankCharacterDataView::Instance().TestModeList.empty())
        SetShown(m_DebugModePanel.Get(), true);
}

void RankPopupControl::CloseDebug() { SetShown(m_DebugModePanel.Get(), false); }

void RankPopupControl::SubscribeToBackButtonEvent()
{
    // m_listening pairs each registration with one removal, so repeated calls neither add a second
    // listener nor remove one twice.
    if (backButtonService && !m_listening) {
        backButtonService->AddListener(this);
        m_listening = true;
    }
}

void RankPopupControl::UnSubscribeFromBackButtonEvent()
{
    if (backButtonService && m_listening) {
        backButtonService->RemoveListener(this);
        m_listening = false;
    }
}

bool RankPopupControl::HandleBackButtonPress()
{
    OnBackButtonPress();
    return true;
}

bool RankPopupControl::OnBackButtonPress()
{
    Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance();
    // A missing controller counts as touch enabled. During the rank animation touch is off and
    // m_enableClose is still false, so the press does not close the popup; the result is true
    // either way.
    if ((!controller || controller->TouchEnable()) && m_enableClose)
        CloseBtnClick();
    return true;
}

void RankPopupControl::ShowRankStory()
{
    if (!recordStateModel)
        return;
    const char* key = nullptr;
    // Stories belong to the first, third and fourth completion; with other counts nothing is
    // recorded.
    switch (recordStateModel->ShowCompleteTimes()) {
    case 1:
        key = GameRecordKeys::RankStoryFirst;
        break;
    case 3:
        key = GameRecordKeys::RankStoryThree;
        break;
    case 4:
        key = GameRecordKeys::RankStoryFour;
        break;
    default:
        return;
    }
    // An existing entry is left as it is, so a value stored since the first time is not reset to
    // 1.
    if (!recordStateModel->HasKey(key))
        recordStateModel->SetData(key, 1);
}

bool RankPopupControl::RankInRange(int rank) const
{
    // The old rank is left out because that row is the one that travels. With a current rank of 5
    // and a last rank of 8, the ranks 5, 6 and 7 are in range.
    if (rank == lastIndex)
        return false;
    return rank >= std::min(curIndex, lastIndex) && rank <= std::max(curIndex, lastIndex);
}

void RankPopupControl::InitCountry()
{
    SetLocalY(m_CountryContent.Get(), 0.0f);
    StartRoutine(LoadCountryItems(Engine::Ref<RankPopupControl>(this)), "LoadCountryItems");
}

Engine::Routine RankPopupControl::LoadCountryItems(Engine::Ref<RankPopupControl> /*self*/)
{
    co_yield Engine::WaitForNextFrame{};
}

void RankPopupControl::Action()
{
    // Comes first because the scroll rect, the grid and the measures below are taken from the
    // selected content.
    UseContent(m_CountryContent.Get());
    curIndex = CountryScoreDataTool::Instance().curCountryIndex;
    lastIndex = recordStateModel ? recordStateModel->CountryLastIndex() : curIndex;
    if (m_ScrollRect)
        m_ScrollRect->SetEnabled(false);
    TakeCentredMeasures();
    SetLocalY(content.Get(), -content_Height / 2);
    // The country rows are reckoned without spacing: with cells of 100, row 5 lies at 50 + 100 * 4
    // = 450 before clamping.
    PositionContent(RowTarget(lastIndex, 0.0f), &RankPopupControl::OnCountryPositioned);
}

void RankPopupControl::OnCountryPositioned()
{
    if (curIndex != lastIndex)
        StartRoutine(ShowCountryAnim(Engine::Ref<RankPopupControl>(this)), "ShowCountryAnim");
}

Engine::Routine RankPopupControl::ShowCountryAnim(Engine::Ref<RankPopupControl> self)
{
    SetTouch(false);
    self->TakeMeasures();
    // Unlike the centred limits these run from 0 to the content height less the view: 0 to 4200
    // for a content of 5000 and a view of 800.
    self->minY = 0;
    self->maxY = self->content_Height - self->scroll_Height;
    const int cur = self->curIndex;
    const int last = self->lastIndex;
    // Fetched by the old rank, since the children keep their old order until the end of this
    // routine.
    self->myRank = ChildView<CountryItemButtton>(self->content.Get(), last - 1);
    std::map<int, Engine::Ref<CountryItemButtton>> renumbered;
    const float moveTime = static_cast<float>(std::abs(last - cur)) * 0.1f;
    if (CountryItemButtton* moving = self->myRank.Get()) {
        // The score label and the particles appear for a rise only, that is when the rank number
        // gets smaller.
        if (cur < last) {
            SetShown(moving->m_UpScore.Get(), true);
            self->par = Quorvane::WeppLoad::Instantiate("CountryUpParicle", &moving->GetTransform(),
                                                        Quorvane::WeppLoad::TransStayOption::Non);
            self->ps = self->par ? self->par->GetComponentInChildren<Engine::ParticleSystem>(true) : nullptr;
            if (self->ps)
                self->ps->Play();
        }
        const float target = LocalY(moving->GetSceneObject()) + self->cellsizeY * static_cast<float>(last - cur);
        renumbered[cur] = moving;
        Platform::Tween::Scale(moving->GetSceneObject(), Engine::Vector3::One() * GrowScale, GrowTime);
        co_yield Engine::WaitForSeconds{GrowTime};
        if (!self)
            co_return;
        if (self->myRank)
            MoveAndSettle(self->myRank->GetSceneObject(), target, moveTime);
    }
    const int step = cur < last ? 1 : -1;
    // A fall from 5 to 8 gives step -1 and skips row 5: rows 6, 7 and 8 slide up and become 5, 6
    // and 7. The upper bound stops at the last country row.
    ShiftRows(self->content.Get(), std::min(cur, last), std::min(CountryRows, std::max(cur, last)), last, step,
              self->cellsizeY, moveTime, renumbered);
    if (self->content)
        Platform::Tween::MoveLocalY(self->content.Get(), self->RowTarget(cur, 0.0f), moveTime);
    co_yield Engine::WaitForSeconds{moveTime};
    if (!self)
        co_return;
    // The map's key goes into each surviving row through SetIndex before its number is redrawn.
    Renumber(renumbered, [](CountryItemButtton& row, int number) { row.SetIndex(number); });
    SetTouch(true);
    if (self->myRank && self->myRank->m_UpScore) {
        Engine::Text* upScore = self->myRank->m_UpScore.Get();
        Engine::Ref<Engine::Text> upRef(upScore);
        Engine::Color faded = upScore->GetColor();
        // The label starts fully transparent so that the first pass fades it in. The passes then
        // alternate, and the final callback sets plain white whatever alpha the last one left.
        faded.a = 0;
        upScore->SetColor(faded);
        Platform::Tween::AlphaTo(upScore, 1.0f, UpScoreFadeTime).SetLoopPingPong(UpScoreFades).OnComplete([upRef] {
            if (upRef)
                upRef->SetColor(Engine::Color::White());
        });
    }
    const int curCountryIndex = CountryScoreDataTool::Instance().curCountryIndex;
    // Rows are found by child index, so the moved row must take the place of its new rank: rank 5
    // becomes child 4. The rows between shift by one, which matches their new numbers.
    if (self->myRank)
        self->myRank->GetTransform().SetSiblingIndex(curCountryIndex - 1);
    // Stored last, so that the next Action starts from the rank now shown.
    if (self->recordStateModel)
        self->recordStateModel->SetCountryLastIndex(curCountryIndex);
}

} // namespace Game
