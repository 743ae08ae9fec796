// The map UI's time-bonus gift box: when the counter of spare dating seconds is full, the box
// opens and the level-reached panel shows the drawn gifts; the closing sequence of the level-up
// hands them out.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameMapGiftProgress.h"
#include "game/scenes/map/GameMapMissionButton.h"
#include "game/scenes/map/GameMapUI.h"
#include "game/scenes/map/GameMapUIParts.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppMainController.h"

#include <algorithm>

namespace Game {
namespace {

using MapUIParts::SetActive;
using MapUIParts::SetTouch;

constexpr float ProgressAsideX = -70.9f;
// The grid's local x for exactly one gift; GiftsGridX serves any other number.
constexpr float OneGiftGridX = -163.0f;
constexpr float GiftsGridX = -270.7f;
// Amount taken off the displayed counter after the box has opened.
constexpr int CounterDrop = 100;

} // namespace

// A counter above the maximum is full as well; without a record the box never counts as full.
bool GameMapUI::IsTimeCountFull() const
{
    std::shared_ptr<GameRecordStateModel> record = Record();
    return record && record->CurTimeCount() >= record->MaxTimeCount();
}

void GameMapUI::FreshGiftProgress()
{
    if (m_giftProgress)
        m_giftProgress->Fresh();
}

// Waits half a second, then yields the box routine so that this one ends only after the whole
// sequence has played.
Engine::Routine GameMapUI::PlayGiftAnim()
{
    co_yield Engine::WaitForSeconds{0.5f};
    Engine::Routine box = StartShowTimeBounsBox();
    co_yield std::move(box);
}

Engine::Routine GameMapUI::StartShowTimeBounsBox()
{
    // Held as a shared pointer for the length of the routine, so the record outlives the waits
    // below.
    std::shared_ptr<GameRecordStateModel> record = Record();
    m_needShowHand = true;
    isProgress = false;
    isTimeBouns = true;
    // The closing sequence hands out the record's time-bonus gifts, not an earlier level-up's.
    m_levelUpData.reset();
    SetTouch(false);
    if (m_popupCalls.isActive && m_popupCalls.isActive()) {
        if (m_popupCalls.hide)
            m_popupCalls.hide();
        for (const Engine::Ref<GameMapMissionButton>& folder : m_missionButtons)
            if (folder)
                folder->Switch(false);
    }
    // Emptied before the grid is filled, because the loop further down scales up whatever
    // m_reachedItems holds and would otherwise pick up items from an earlier panel.
    m_reachedItems.clear();
    m_reachedGiftIds.clear();
    if (m_giftProgress) {
        Platform::Tween::MoveLocalX(m_giftProgress->GetSceneObject(), ProgressAsideX, 0.5f);
        // As long as the slide above, so the bar is out of the way before the box opens.
        co_yield Engine::WaitForSeconds{0.5f};
    }
    Quorvane::WeppAudio::PlaySound("sound_effect/cupid_get_persent-2.52");
    co_yield Engine::WaitForSeconds{0.01f};

    // OpenGiftBox gets a pointer to this local, and the box is put back at that position near the
    // end. The pointer stays valid because this routine waits for the opening to finish.
    Engine::Vector3 origin{};
    if (m_giftBox) {
        Engine::Routine open = OpenGiftBox(m_giftBox.Get(), m_giftParticle.Get(), &origin);
        co_yield std::move(open);
    }
    // Hidden while the gifts are on show and turned on again when the box is put back.
    if (m_giftBoxSpr)
        m_giftBoxSpr->GetSceneObject()->SetActive(false);
    // A copy, so the list shown does not change if the record does during the waits.
    const std::vector<std::string> gifts = record ? record->TimeBounsGiftIDs() : std::vector<std::string>{};
    SetActive(m_levelReachedGrid.Get(), true);
    SetActive(m_levelReachedGrid1.Get(), false);
    if (m_levelReachedGrid) {
        Engine::Transform& grid = m_levelReachedGrid->GetTransform();
        const Engine::Vector3 at = grid.LocalPosition();
        // Just x changes: one gift gives -163, three give -270.7, while y and z keep their values.
        grid.SetLocalPosition(Engine::Vector3{gifts.size() == 1 ? OneGiftGridX : GiftsGridX, at.y, at.z});
    }
    FillReachedGrid(m_levelReachedGrid.Get(), gifts);
    // The background and the OK button start at scale zero before the panel is shown, otherwise
    // they would be seen at full size before the tweens below grow them.
    if (m_levelReachedBg)
        m_levelReachedBg->GetTransform().SetLocalScale(Engine::Vector3{0, 0, 0});
    if (m_levelReachedOkBtn)
        m_levelReachedOkBtn->GetTransform().SetLocalScale(Engine::Vector3{0, 0, 0});
    ShowReached();
    Quorvane::WeppAudio::PlaySound("sound_effect/cupid_get_persent-2.56");
    if (m_reachedText)
        m_reachedText->SetText("Time Bonus Gift!!");
    SetActive(m_levelReachedParticle.Get(), true);
    co_yield Engine::WaitForSeconds{0.5f};

    if (m_levelReachedBg)
        Platform::Tween::Scale(m_levelReachedBg.Get(), Engine::Vector3{1, 1, 1}, 0.5f);
    // Shorter than the 0.5 second tween just started, so the button begins to grow while the
    // background is still growing.
    co_yield Engine::WaitForSeconds{0.3f};
    if (m_levelReachedOkBtn)
        Platform::Tween::Scale(m_levelReachedOkBtn.Get(), Engine::Vector3{1, 1, 1}, 0.5f);
    co_yield Engine::WaitForSeconds{0.3f};
    // The items pop up 0.3 seconds apart, each with its own sound: the first item plays gift_01,
    // the second gift_02.
    for (size_t n = 0; n < m_reachedItems.size(); ++n) {
        if (Engine::SceneObject* item = m_reachedItems[n].Get())
            Platform::Tween::Scale(item, Engine::Vector3{1.2f, 1.2f, 1.2f}, 0.5f)
                .SetEase(Platform::Tween::Ease::OutBack);
        Quorvane::WeppAudio::PlaySound("sound_effect/gift_0" + std::to_string(n + 1));
        co_yield Engine::WaitForSeconds{0.3f};
    }

    // The counter shows empty now; the record empties it when the closing sequence hands the
    // gifts out, so leaving before OK plays the box again and no gift is lost.
    if (m_giftProgress) {
        // Stops any tween still running on the bar before its display is set.
        Platform::Tween::CancelAll(m_giftProgress->GetSceneObject());
        // Changes the display alone: a count of 130 shows as 30, and anything below 100 shows as
        // 0.
        m_giftProgress->Fresh(record ? std::max(0, record->CurTimeCount() - CounterDrop) : 0,
                              record ? record->MaxTimeCount() : 0);
    }
    if (m_giftBoxSpr)
        m_giftBoxSpr->GetSceneObject()->SetActive(true);
    if (m_giftBox) {
        // The world position goes first; the local z it results in is then flattened to 0, with x
        // and y kept. Scale and active state follow, so the box is ready to be opened again.
        m_giftBox->GetTransform().SetPosition(origin);
        const Engine::Vector3 local = m_giftBox->GetTransform().LocalPosition();
        m_giftBox->GetTransform().SetLocalPosition(Engine::Vector3{local.x, local.y, 0});
        m_giftBox->GetTransform().SetLocalScale(Engine::Vector3{1, 1, 1});
        m_giftBox->SetActive(true);
    }
    // Pairs with the SetTouch(false) at the start. An early return added between the two would
    // leave touch off.
    SetTouch(true);
    m_needShowHand = false;
}

} // namespace Game
