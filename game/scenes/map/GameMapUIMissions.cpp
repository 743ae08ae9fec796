// The map UI's mission folders, the opening of the mission popup and the letter balloons.

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameMapMissionButton.h"
#include "game/scenes/map/GameMapMissionLetterButton.h"
#include "game/scenes/map/GameMapProgress.h"
#include "game/scenes/map/GameMapUI.h"
#include "game/scenes/map/GameMapUIParts.h"
#include "game/scenes/map/MissionPopup.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"

namespace Game {
namespace {

using MapUIParts::SetTouch;

// Seconds a folder takes to shrink to nothing in FreshMissionButton.
constexpr float ShrinkTime = 0.5f;
constexpr float MissionsBgX = 47.6f;
constexpr float PopupCupidScale = 6.0f;

} // namespace

// Fills just the hooks that are still empty, so a call set beforehand stays in place. The popup is
// looked up again on each call instead of being captured, so the hooks cope with a popup that is
// not there: isActive and isShown give false, cupidTransform gives null, and show and hide do
// nothing.
void GameMapUI::BindDefaultCalls()
{
    Engine::Ref<GameMapUI> self(this);
    auto popup = [self]() { return self ? self->ActiveMissionPopup() : nullptr; };
    if (!m_popupCalls.isActive)
        m_popupCalls.isActive = [popup] { return popup() != nullptr; };
    if (!m_popupCalls.isShown)
        m_popupCalls.isShown = [popup] { return popup() && popup()->IsShown(); };
    if (!m_popupCalls.show)
        m_popupCalls.show = [popup](Engine::Vector3 at, bool changed) {
            if (MissionPopup* shown = popup())
                shown->ShowPopup(at, changed);
        };
    if (!m_popupCalls.hide)
        m_popupCalls.hide = [popup] {
            if (MissionPopup* shown = popup())
                shown->HidePoup(nullptr);
        };
    if (!m_popupCalls.cupidTransform)
        m_popupCalls.cupidTransform = [popup] { return popup() ? popup()->m_cupidTransform.Get() : nullptr; };
    if (!m_selectMission)
        m_selectMission = [](int id) { MissionController::GetInstance().OnSelectMissionIndex(id); };
    BindGiftItemCalls();
}

void GameMapUI::CloseAllMissionButtons()
{
    for (const Engine::Ref<GameMapMissionButton>& folder : m_missionButtons)
        if (folder)
            folder->Switch(false);
}

void GameMapUI::ShowFirstMissionHand()
{
    ResetRecordTime();
    m_needShowHand = true;
    if (!m_missionButtons.empty() && m_missionButtons.front())
        m_missionButtons.front()->SetHandActive(true);
}

// Falls back to the controller's record while StateModel is unset. The callers here test the
// result before using it.
std::shared_ptr<GameRecordStateModel> GameMapUI::Record() const
{
    return StateModel ? StateModel : MissionController::GetInstance().Record();
}

// Counts filled slots, not the length of the list: an empty slot is a null entry, so three slots
// with one empty give 2.
int GameMapUI::MissionCount()
{
    int count = 0;
    for (const MissionDataPtr& slot : MissionController::GetInstance().GetMissionDatas())
        count += slot ? 1 : 0;
    return count;
}

// Having no record counts as "not complete", which keeps the map on its behaviour from before the
// first task.
bool GameMapUI::IsFirstTaskComplete() const
{
    std::shared_ptr<GameRecordStateModel> record = Record();
    return record && record->IsFirstTaskComplete();
}

// Folders and mission slots are paired by index. An empty slot, or a folder beyond the last slot,
// passes null to Fresh, so the folder is told that it has no mission.
void GameMapUI::FreshAllMission()
{
    const std::vector<MissionDataPtr>& slots = MissionController::GetInstance().GetMissionDatas();
    for (size_t i = 0; i < m_missionButtons.size(); ++i)
        if (GameMapMissionButton* folder = m_missionButtons[i].Get())
            folder->Fresh(i < slots.size() ? slots[i].get() : nullptr);
}

// Looks the id up in the slots, not in the folders, because a folder may not yet know the mission
// that has just been put into its slot. An id that is in no slot changes nothing.
void GameMapUI::FreshMission(int id)
{
    const std::vector<MissionDataPtr>& slots = MissionController::GetInstance().GetMissionDatas();
    for (size_t i = 0; i < slots.size() && i < m_missionButtons.size(); ++i)
        if (slots[i] && slots[i]->m_id == id && m_missionButtons[i])
            m_missionButtons[i]->Fresh(slots[i].get());
}

// Shrinks away the first active folder that holds this mission. Touch goes off first and must come
// back on both paths: when the tween completes, or at the end of the method when no folder
// matched.
void GameMapUI::FreshMissionButton(int id)
{
    SetTouch(false);
    for (const Engine::Ref<GameMapMissionButton>& folder : m_missionButtons) {
        if (!folder || !folder->GetSceneObject()->ActiveSelf() || folder->MissionID() != id)
            continue;
        Engine::Ref<GameMapMissionButton> shown = folder;
        Platform::Tween::Scale(folder->GetSceneObject(), Engine::Vector3{0, 0, 0}, ShrinkTime).OnComplete([shown] {
            if (shown) {
                shown->GetSceneObject()->SetActive(false);
                // Back to full size once hidden, otherwise the folder would still be at scale zero
                // the next time it is activated.
                shown->GetTransform().SetLocalScale(Engine::Vector3{1, 1, 1});
            }
            // Stands outside the test above so that touch returns even if the folder is gone by
            // now.
            SetTouch(true);
        });
        return;
    }
    SetTouch(true);
}

// Goes through the same path as a tap on the folder, so it also toggles: if the popup is already
// open on this mission, the call closes it.
void GameMapUI::ShowMissionPopup()
{
    MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    if (!mission)
        return;
    for (const Engine::Ref<GameMapMissionButton>& folder : m_missionButtons)
        if (folder && folder->MissionID() == mission->m_id) {
            OnMissionButtonClick(folder.Get());
            return;
        }
}

void GameMapUI::CancelAllFolderTweens(GameMapMissionButton* except)
{
    for (const Engine::Ref<GameMapMissionButton>& folder : m_missionButtons)
        if (folder && folder.Get() != except)
            folder->CancelLearnTween();
}

// A tap does one of three things: it opens the popup, swaps it to another mission, or closes it
// when the tapped folder is the one already shown. The id of the last tap in m_preID and the
// popup's state before the call decide which. At cupid level 3 taps are ignored until the record's
// ShowRateUs is set.
void GameMapUI::OnMissionButtonClick(GameMapMissionButton* button)
{
    std::shared_ptr<GameRecordStateModel> record = Record();
    if (record && record->CupidLevel() == 3 && !record->ShowRateUs())
        return;
    m_needShowHand = false;
    ResetRecordTime();
    if (!button)
        return;
    const bool hasMission = MissionController::GetInstance().GetMissionDataByID(button->MissionID()) != nullptr;
    // With a mission in the tapped folder all folder tweens stop; without one, the tapped folder
    // keeps its own.
    CancelAllFolderTweens(hasMission ? nullptr : button);
    if (!m_popupCalls.isActive || !m_popupCalls.isActive())
        return;

    const int id = button->MissionID();
    // Must come before show, because the popup fills itself from the controller's selected
    // mission.
    if (m_selectMission)
        m_selectMission(id);
    const bool changed = id != m_preID;
    // Read before show is called, since that call changes the popup's state.
    const bool wasOpen = m_popupCalls.isShown && m_popupCalls.isShown();
    Engine::Vector3 at = button->GetMissionButton();
    // Until the first task is complete the popup grows out of the centre node instead of the
    // folder.
    if (!IsFirstTaskComplete())
        at = m_centerNode ? m_centerNode->GetTransform().Position() : Engine::Vector3{};
    if (m_popupCalls.show)
        m_popupCalls.show(at, changed);
    m_preID = id;
    // With folder 4 open, tapping 4 gives changed false and wasOpen true, so every folder is
    // switched off. Tapping 5 gives changed true, so 5 goes on and the others off. Tapping 4 again
    // after closing gives wasOpen false, and 4 goes on.
    for (const Engine::Ref<GameMapMissionButton>& folder : m_missionButtons)
        if (folder)
            folder->Switch(folder.Get() == button && (changed || !wasOpen));
    if (wasOpen && !changed) {
        // The popup closes itself; the cupid goes home.
        if (m_resetCuipdPosition)
            m_resetCuipdPosition();
        return;
    }
    if (MissionPopupShowHide)
        MissionPopupShowHide(true, m_popupCalls.cupidTransform ? m_popupCalls.cupidTransform() : nullptr,
                             Engine::Vector3{PopupCupidScale, PopupCupidScale, PopupCupidScale});
    m_needShowHand = true;
}

// Picks the wait by how full the balloon places are, leaving out null places. With four places,
// none filled gives 0 and all four filled give 40; two filled give 5 while there is room for
// another mission and 20 when there is none. The test for zero comes first, so having no places at
// all also gives 0.
float GameMapUI::GetMissionCreateTime() const
{
    int present = 0;
    int filled = 0;
    for (const Engine::Ref<Engine::Transform>& place : m_balloonParents)
        if (place) {
            ++present;
            filled += place->ChildCount() > 0 ? 1 : 0;
        }
    if (filled == 0)
        return 0;
    if (filled == present)
        return 40;
    return MissionCount() < MissionController::MISSION_MAX_COUNT ? 5 : 20;
}

// Collects the places that have no child yet. With four empty places this gives three before the
// first task and four after it.
std::vector<Engine::Transform*> GameMapUI::GetNeedCreateNodeParent() const
{
    // Before the first task the last place is kept free (the intro uses the others).
    size_t usable = m_balloonParents.size();
    if (!IsFirstTaskComplete() && usable > 0)
        --usable;
    std::vector<Engine::Transform*> free;
    for (size_t i = 0; i < usable; ++i)
        if (Engine::Transform* place = m_balloonParents[i].Get(); place && place->ChildCount() == 0)
            free.push_back(place);
    return free;
}

Engine::SceneObject* GameMapUI::CreateMissionBalloon()
{
    std::vector<Engine::Transform*> free = GetNeedCreateNodeParent();
    // Missions and waiting balloons together may not pass three: one mission and one balloon still
    // allow a new one, two missions and one balloon do not. Asking for two free places leaves one
    // free after this balloon is placed.
    if (MissionCount() + m_curBalloonCount > 2 || free.size() < 2)
        return nullptr;
    Engine::Transform* place = free[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
    Engine::SceneObject* balloon =
        Quorvane::WeppLoad::Instantiate("MissionLetters", place, Quorvane::WeppLoad::TransStayOption::Local);
    if (!balloon) {
        Engine::Debug::LogError("MissionLetters: the balloon template did not load");
        return nullptr;
    }
    // While m_cupidTweenShow is set the balloon starts fully transparent. Inactive child images
    // are included, so none turns up later at the wrong alpha.
    const float alpha = m_cupidTweenShow ? 0.0f : 1.0f;
    for (Engine::Image* image : balloon->GetComponentsInChildren<Engine::Image>(true)) {
        Engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
    Engine::Ref<GameMapUI> self(this);
    // These three actions are static and so shared by all letters. Setting them again with each
    // balloon points them at the map UI that made the latest one.
    GameMapMissionLetterButton::DestoryMissionButtonAction = [self](GameMapMissionLetterButton* letter) {
        if (self)
            self->DestroyMissionButton(letter);
    };
    GameMapMissionLetterButton::MissionButtonPosAction = [self] {
        return self ? self->GetMissionButtonPos() : Engine::Vector3{};
    };
    GameMapMissionLetterButton::MissionButtonClickAction = [self](bool addExp) {
        if (self)
            self->OnMissionButtonClickAction(addExp);
    };
    if (auto* letter = balloon->GetComponentInChildren<GameMapMissionLetterButton>(true))
        letter->PlayIn();
    // Counted only after the template has loaded; OnMissionButtonClickAction takes it off again
    // through UpdateBallonCount.
    ++m_curBalloonCount;
    return balloon;
}

// Picks the target in order: the centre node before the first task, then the folder of the first
// empty slot, then the progress bar when all slots are taken. A missing object gives the zero
// vector.
Engine::Vector3 GameMapUI::GetMissionButtonPos() const
{
    if (!IsFirstTaskComplete())
        return m_centerNode ? m_centerNode->GetTransform().Position() : Engine::Vector3{};
    const std::vector<MissionDataPtr>& slots = MissionController::GetInstance().GetMissionDatas();
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i])
            return i < m_missionButtons.size() && m_missionButtons[i] ? m_missionButtons[i]->GetMissionButton()
                                                                      : Engine::Vector3{};
    return m_progress ? m_progress->GetTransform().Position() : Engine::Vector3{};
}

void GameMapUI::OnMissionButtonClickAction(bool addExp)
{
    Quorvane::WeppAudio::PlaySound("sound_effect/button_click_04");
    // Until the first mission has been won the factory deals that scripted mission again and
    // again, and the map holds it alone: a letter that arrives while it is there (the intro
    // replays on every visit) opens it instead of bringing a copy.
    MissionController& missions = MissionController::GetInstance();
    const bool firstMissionHeld = !IsFirstTaskComplete() && missions.GetMissionCount() > 0;
    // A negative id means that no mission was created, so there is no folder to refresh.
    const int id = firstMissionHeld ? -1 : missions.HandleCreateMission();
    if (id >= 0)
        FreshMission(id);
    // Comes after FreshMission because the click handler reads the mission id from the folder.
    if (!IsFirstTaskComplete() && !m_missionButtons.empty())
        OnMissionButtonClick(m_missionButtons.front().Get());
    if (m_missionsBg)
        Platform::Tween::MoveLocalX(m_missionsBg.Get(), MissionsBgX, 0.5f);
    ResetRecordTime();
    BalloonClickSignal(addExp);
    UpdateBallonCount();
}

void GameMapUI::BalloonClickSignal(bool addExp)
{
    std::shared_ptr<GameRecordStateModel> record = Record();
    if (!record)
        return;
    CupidLevelControl& cupid = CupidLevelControl::GetInstance();
    // Works out the goal from the record's level at the time of the call. It is asked again after
    // the award below, so the bar uses the level that holds by then. Without a config row the goal
    // is 0.
    auto need = [&cupid, &record] {
        const CupidLevelConfigData* row =
            cupid.LevelConfig() ? cupid.LevelConfig()->GetCupidLevelConfigData(record->CupidLevel()) : nullptr;
        return row ? row->xp_to_next_lvl_real : 0;
    };
    // No experience is added once the goal for the level is reached.
    if (addExp && record->CupidExp() < need())
        cupid.CompeleteMission(ECompeleteMissionType::Balloon, WeppSceneID::None, false);
    const int needed = need();
    // 30 of 120 fills the bar to 0.25 and shows "30/120"; a goal of 0 shows an empty bar instead
    // of dividing by zero.
    if (m_progress)
        m_progress->SetValue(needed > 0 ? static_cast<float>(record->CupidExp()) / static_cast<float>(needed) : 0.0f,
                             std::to_string(record->CupidExp()) + "/" + std::to_string(needed), record->CupidLevel());
}

// Removes just the letter's object; the balloon count is lowered separately in UpdateBallonCount.
void GameMapUI::DestroyMissionButton(GameMapMissionLetterButton* letter)
{
    if (letter)
        Engine::Object::Destroy(letter->GetSceneObject());
}

void GameMapUI::UpdateBallonCount()
{
    if (m_curBalloonCount > 0)
        --m_curBalloonCount;
}

} // namespace Game
