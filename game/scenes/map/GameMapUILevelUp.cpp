// The map UI's experience bar, the cupid level-up sequence, the level-reached panel and the
// closing sequence that hands out its gifts (the time-bonus box shares the panel and the closing).

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameMapMissionButton.h"
#include "game/scenes/map/GameMapProgress.h"
#include "game/scenes/map/GameMapUI.h"
#include "game/scenes/map/GameMapUIParts.h"
#include "game/shell/GameCenterRecordModel.h"
#include "platform/tween/Tweens.h"
#include "publishing/sdk/QvPServices.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppSprite.h"

#include <algorithm>

namespace Game {
namespace {

using MapUIParts::SetActive;
using MapUIParts::SetTouch;

using Platform::Tween::Ease;

constexpr Engine::Vector3 One{1, 1, 1};
constexpr Engine::Vector3 Zero{0, 0, 0};

void SetScale(Engine::SceneObject* object, Engine::Vector3 scale)
{
    if (object)
        object->GetTransform().SetLocalScale(scale);
}

Engine::Vector3 Uniform(float s) { return Engine::Vector3{s, s, s}; }

// A scale tween with overshoot.
void Pop(Engine::SceneObject* object, float scale, float time)
{
    if (object)
        Platform::Tween::Scale(object, Uniform(scale), time).SetEase(Ease::OutBack);
}

// Gifts are left out of the comparison on purpose: a stored entry may still have none while the
// copy being played has already drawn its own.
bool SameLevelUp(const CupidLevelUpData& a, const CupidLevelUpData& b)
{
    return a.m_preLevel == b.m_preLevel && a.m_curLevel == b.m_curLevel && a.m_preExp == b.m_preExp;
}

// Returns direct children only, in sibling order, which decides which gift each cell receives. A
// null grid gives an empty list.
std::vector<Engine::SceneObject*> GridItems(Engine::SceneObject* grid)
{
    std::vector<Engine::SceneObject*> items;
    if (!grid)
        return items;
    Engine::Transform& transform = grid->GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        items.push_back(&transform.GetChild(i)->GetSceneObject());
    return items;
}

// An id that the cupid control doesn't know counts as not being a dress, so it gets no place in
// the panel.
bool IsCupidDress(const std::string& giftId)
{
    CupidGiftPtr gift = CupidLevelControl::GetInstance().GetCupidLevelGiftDataById(giftId);
    return gift && gift->IsCupidDress();
}

void SetGridLayoutEnabled(Engine::Transform* parent, bool enabled)
{
    if (!parent)
        return;
    if (auto* grid = parent->GetSceneObject().GetComponent<Engine::GridLayoutGroup>())
        grid->SetEnabled(enabled);
}

} // namespace

void GameMapUI::FreshExpProgress()
{
    std::shared_ptr<GameRecordStateModel> record = Record();
    if (!m_progress || !record)
        return;
    CupidLevelControl& cupid = CupidLevelControl::GetInstance();
    m_progress->SetValue(cupid.GetCurExpProgress(), cupid.GetCurExpProgressText(), record->CupidLevel());
}

// Shows the bar as it stood before the oldest pending level-up, so that the sequence can fill it
// from there. With nothing pending the bar is left untouched.
void GameMapUI::FreshPreProgress()
{
    std::shared_ptr<GameRecordStateModel> record = Record();
    if (!m_progress || !record || record->CupidLevelUpDatas().empty())
        return;
    CupidLevelControl& cupid = CupidLevelControl::GetInstance();
    m_progress->SetValue(cupid.GetPreExpProgress(record->CupidLevelUpDatas().front()), cupid.GetPreExpProgressText(),
                         record->PreLevel());
}

// Step of the first fill, up to the full bar, labelled with the level being left. SetTweenUpdate1
// is its counterpart for the fill after the panel closes and uses the level reached: going from 4
// to 5, the first shows 4 and the second 5.
void GameMapUI::SetTweenUpdate(float value)
{
    if (m_progress && m_levelUpData)
        m_progress->SetValue(value,
                             CupidLevelControl::GetInstance().GetTweenProgressText(value, m_levelUpData->m_preLevel),
                             m_levelUpData->m_preLevel);
}

void GameMapUI::SetTweenUpdate1(float value)
{
    if (m_progress && m_levelUpData)
        m_progress->SetValue(value,
                             CupidLevelControl::GetInstance().GetTweenProgressText(value, m_levelUpData->m_curLevel),
                             m_levelUpData->m_curLevel);
}

void GameMapUI::FreshLevelGiftIcon(int level)
{
    if (m_gift)
        Quorvane::WeppSprite::SetSprite(
            *m_gift, CupidLevelControl::IsGoldGift(level) ? "UI/Map/Gift_01" : "UI/Map/gift_red", false);
}

// A sequence requested while the UI is inactive is dropped with an error, not queued, so nothing
// it would have done happens later.
void GameMapUI::RunRoutine(Engine::Routine routine)
{
    if (GetSceneObject()->ActiveInHierarchy())
        StartRoutine(std::move(routine));
    else
        Engine::Debug::LogError("GameMapUI: a sequence was asked for while the map UI is inactive");
}

// Keeps m_reachedItems and m_reachedGiftIds in step: the same index means the same gift in both,
// which FlyReachedItems relies on. Spare cells are hidden, so 3 gifts in a grid of 4 cells leave
// the fourth inactive.
void GameMapUI::FillReachedGrid(Engine::SceneObject* grid, const std::vector<std::string>& gifts)
{
    m_reachedItems.clear();
    m_reachedGiftIds.clear();
    size_t i = 0;
    for (Engine::SceneObject* item : GridItems(grid)) {
        if (i >= gifts.size()) {
            item->SetActive(false);
            continue;
        }
        item->SetActive(true);
        if (m_giftItemCalls.bind)
            m_giftItemCalls.bind(item, gifts[i]);
        // The item is active but practically invisible until StartPlayExpProgress pops it up.
        SetScale(item, Uniform(0.001f));
        m_reachedItems.emplace_back(item);
        m_reachedGiftIds.push_back(gifts[i]);
        ++i;
    }
}

// Plays the opening in about 2.6 seconds and writes the box's resting position to origin after the
// first second, just before the box moves. The origin must outlive the routine; the caller keeps
// it in its own frame and waits for the end. The box is left at the centre and enlarged, and the
// caller puts it back.
Engine::Routine GameMapUI::OpenGiftBox(Engine::SceneObject* box, Engine::SceneObject* particle, Engine::Vector3* origin)
{
    Engine::Ref<Engine::SceneObject> light(Quorvane::WeppLoad::Instantiate("gift_bg_light", &box->GetTransform(),
                                                                           Quorvane::WeppLoad::TransStayOption::Local));
    if (light)
        light->GetTransform().SetAsFirstSibling();
    Pop(box, 1.5f, 0.5f);
    co_yield Engine::WaitForSeconds{0.5f};
    Pop(box, 1.0f, 0.5f);
    co_yield Engine::WaitForSeconds{0.5f};
    *origin = box->GetTransform().Position();
    // The move takes 0.7 seconds but the wait below only 0.5, so the shake begins while the box is
    // still travelling its last 0.2 seconds.
    if (m_centerNode)
        Platform::Tween::Move(box, m_centerNode->GetTransform().Position(), 0.7f);
    Platform::Tween::Scale(box, Uniform(1.15f), 0.5f);
    co_yield Engine::WaitForSeconds{0.5f};
    // The shake: back and forth until it is stopped.
    Platform::Tween::RotateLocalZ(box, 5.0f, 0.1f).SetLoopPingPong(-1);
    Pop(box, 0.86f, 0.7f);
    co_yield Engine::WaitForSeconds{0.8f};
    // The rotation loop has no end of its own, so it is cancelled here. It can stop at any angle,
    // which is why the rotation is reset right after.
    Platform::Tween::CancelAll(box);
    box->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    Pop(box, 1.5f, 0.3f);
    co_yield Engine::WaitForSeconds{0.1f};
    // Comes on 0.1 seconds into the 0.3 second swell, so the burst overlaps the growing box.
    SetActive(particle, true);
    Quorvane::WeppAudio::PlaySound("sound_effect/cupid_open_persent-2.53");
    co_yield Engine::WaitForSeconds{0.2f};
    if (light)
        Engine::Object::Destroy(light.Get());
}

// Plays one level-up: draws and stores the gifts, fills the bar, opens the box and shows the gifts
// in the panel. It ends with the panel still open; the closing starts from OnReachedButtonClick,
// which uses the action1 stored here.
Engine::Routine GameMapUI::StartPlayExpProgress(CupidLevelUpData data, CheckCupidDuAction check)
{
    std::shared_ptr<GameRecordStateModel> record = Record();
    CupidLevelControl& cupid = CupidLevelControl::GetInstance();
    m_needShowHand = true;
    cupid.RandomGifts(data);
    m_levelUpData = data;
    if (record) {
        // The drawn gifts are kept with the pending level-up, so a replay shows the same ones.
        std::vector<CupidLevelUpData> pending = record->CupidLevelUpDatas();
        for (CupidLevelUpData& entry : pending)
            if (SameLevelUp(entry, data) && entry.m_gifts.empty()) {
                // Only an entry without gifts is overwritten, and only the first match, so gifts
                // that were already stored for a level-up are not replaced by a new draw.
                entry = data;
                break;
            }
        record->SetCupidLevelUpDatas(std::move(pending));
    }
    SetTouch(false);
    // TweenDuEnd reads this flag to choose whose gifts to hand out: those of the level-up when it
    // is set, those of the time bonus otherwise.
    isProgress = true;
    action1 = check;
    FreshLevelGiftIcon(data.m_preLevel);
    // Without a bar there is no sequence, so touch and both flags are put back before leaving;
    // otherwise the map would stay locked.
    if (!m_progress) {
        SetTouch(true);
        m_needShowHand = false;
        isProgress = false;
        co_return;
    }

    // Each gift count from 2 to 4 has its own grid and at most one is shown: 3 gifts show and fill
    // m_levelReachedGrid1 while the other two are off.
    const int gifts = static_cast<int>(data.m_gifts.size());
    SetActive(m_levelReachedGrid.Get(), gifts == 2);
    SetActive(m_levelReachedGrid1.Get(), gifts == 3);
    SetActive(m_levelReachedGrid2.Get(), gifts == 4);
    Engine::SceneObject* grid =
        gifts == 4 ? m_levelReachedGrid2.Get() : (gifts == 3 ? m_levelReachedGrid1.Get() : m_levelReachedGrid.Get());
    FillReachedGrid(grid, data.m_gifts);
    co_yield Engine::WaitForSeconds{0.1f};

    m_startValue = cupid.GetPreExpProgress(data);
    // A whole bar takes 2 seconds and a partly filled one proportionally less: starting at 0.25
    // leaves 0.75 to fill, which takes 1.5 seconds.
    const float fillTime = (1.0f - m_startValue) * 2.0f;
    Engine::Ref<GameMapUI> self(this);
    Platform::Tween::Value(this, m_startValue, 1.0f, fillTime, [self](float value) {
        if (self)
            self->SetTweenUpdate(value);
    }).SetEase(Ease::Linear);
    // Background and button start at nothing, so they can grow in once the panel is open.
    SetScale(m_levelReachedBg.Get(), Zero);
    SetScale(m_levelReachedOkBtn.Get(), Zero);
    co_yield Engine::WaitForSeconds{fillTime};
    Quorvane::WeppAudio::PlaySound("sound_effect/cupid_get_persent-2.52");
    co_yield Engine::WaitForSeconds{0.01f};

    Engine::Vector3 origin{};
    if (m_levelBox) {
        // The outer sequence waits until the opening has finished, so origin is set by the time
        // the box is put back below.
        Engine::Routine open = OpenGiftBox(m_levelBox.Get(), m_levelParticle.Get(), &origin);
        co_yield std::move(open);
    }
    // The closed box picture; held by reference, since the opening's light (an image under the box
    // too) is destroyed while this sequence waits.
    Engine::Ref<Engine::Image> closed = m_gift;
    if (!closed && m_levelBox)
        closed = m_levelBox->GetComponentInChildren<Engine::Image>(true);
    if (closed)
        closed->GetSceneObject()->SetActive(false);
    ShowReached();
    Quorvane::WeppAudio::PlaySound("sound_effect/cupid_get_persent-2.56");
    if (m_reachedText)
        m_reachedText->SetText(Quorvane::Localization::WeppLocalization::Format("txt_levelup_title", data.m_curLevel));
    SetActive(m_levelReachedParticle.Get(), true);
    co_yield Engine::WaitForSeconds{0.7f};

    if (m_levelReachedBg)
        Platform::Tween::Scale(m_levelReachedBg.Get(), One, 0.5f);
    if (m_levelReachedOkBtn)
        Platform::Tween::Scale(m_levelReachedOkBtn.Get(), One, 0.5f);
    // Gifts appear one after another, 0.3 seconds apart, so four take 1.2 seconds. Sound names
    // count from 1: index 0 plays gift_01. An item that is gone still uses up its turn.
    for (size_t n = 0; n < m_reachedItems.size(); ++n) {
        Engine::SceneObject* item = m_reachedItems[n].Get();
        if (item) {
            item->SetActive(true);
            SetScale(item, Zero);
            Pop(item, 1.2f, 0.3f);
        }
        Quorvane::WeppAudio::PlaySound("sound_effect/gift_0" + std::to_string(n + 1));
        if (n < m_reachedGiftIds.size() && m_reachedGiftIds[n].find("cupid_weapon") != std::string::npos)
            GameCenterData::Instance().StylishCupid();
        co_yield Engine::WaitForSeconds{0.3f};
    }

    if (closed)
        closed->GetSceneObject()->SetActive(true);
    if (m_levelBox) {
        // The box goes back in world space to where it stood before the move, and its local depth
        // is then set to 0. Its scale needs resetting as well, because the opening ends with the
        // box at 1.5.
        m_levelBox->GetTransform().SetPosition(origin);
        Engine::Vector3 local = m_levelBox->GetTransform().LocalPosition();
        m_levelBox->GetTransform().SetLocalPosition(Engine::Vector3{local.x, local.y, 0});
        SetScale(m_levelBox.Get(), One);
        m_levelBox->SetActive(true);
    }
    SetTouch(true);
    m_needShowHand = false;
}

// Opens the panel by growing it from nearly nothing to full size. The panel and the iPhone adapter
// are shifted by opposite depths, -220 and 220, and TweenDuEnd sets both back to zero.
void GameMapUI::ShowReached()
{
    std::shared_ptr<GameRecordStateModel> record = Record();
    if (!record || !m_levelReached)
        return;
    showReachedEnable = true;
    SetActive(m_mask.Get(), true);
    SetScale(m_levelReachedHideParent.Get(), One);
    SetScale(m_levelReachedParent.Get(), Uniform(0.005f));
    m_levelReached->SetActive(true);
    m_levelReached->GetTransform().SetLocalPosition(Engine::Vector3{0, 0, -220});
    SetIphoneAdapterPosition(Engine::Vector3{0, 0, 220});
    if (m_levelReachedParent)
        Platform::Tween::Scale(m_levelReachedParent.Get(), One, 0.5f);
}

void GameMapUI::OnReachedButtonClick()
{
    showReachedEnable = false;
    RunRoutine(LevelReachedOk(action1));
    ResetRecordTime();
}

Engine::Routine GameMapUI::LevelReachedOk(CheckCupidDuAction check)
{
    Engine::Routine closing = TweenDuEnd(std::move(check));
    co_yield std::move(closing);
}

// Sends the gifts to the top right corner one at a time, last to first, 0.6 seconds each, so three
// take 1.8 seconds. Dresses are then handed to the panel, where the holders are taken in the same
// backward order.
Engine::Routine GameMapUI::FlyReachedItems()
{
    for (size_t i = m_reachedItems.size(); i-- > 0;) {
        Engine::SceneObject* item = m_reachedItems[i].Get();
        if (!item)
            continue;
        if (m_giftItemCalls.particle)
            m_giftItemCalls.particle(item, true);
        Quorvane::WeppAudio::PlaySound("sound_effect/cupid_get_items-2.56");
        // The cell's own place is kept and restored once the item is hidden; otherwise the next
        // level-up would start with its items in the corner.
        const Engine::Vector3 place = item->GetTransform().LocalPosition();
        if (m_topRightNode)
            Platform::Tween::Move(item, m_topRightNode->GetTransform().Position(), 0.6f).SetEase(Ease::InOutSine);
        Platform::Tween::Scale(item, Zero, 0.6f).SetEase(Ease::InOutSine);
        co_yield Engine::WaitForSeconds{0.6f};
        // The item may have been destroyed during the wait, so the reference is tested again
        // before the raw pointer is used.
        if (!m_reachedItems[i])
            continue;
        if (m_giftItemCalls.particle)
            m_giftItemCalls.particle(item, false);
        item->SetActive(false);
        item->GetTransform().SetLocalPosition(place);
        SetScale(item, One);
        if (IsCupidDress(m_reachedGiftIds[i]) && m_giftItemCalls.landInPanel)
            m_giftItemCalls.landInPanel(m_reachedGiftIds[i]);
    }
    m_reachedItems.clear();
    co_yield nullptr;
}

// Closes the panel in a fixed order: fly the gifts, shrink the panel, refill the bar, save,
// refresh the marks, then decide what plays next. Touch stays off until the save is done, so a tap
// can't start something on half-updated records.
Engine::Routine GameMapUI::TweenDuEnd(CheckCupidDuAction check)
{
    std::shared_ptr<GameRecordStateModel> record = Record();
    CupidLevelControl& cupid = CupidLevelControl::GetInstance();
    m_needShowHand = true;
    SetTouch(false);
    if (m_levelReachedHideParent)
        Platform::Tween::Scale(m_levelReachedHideParent.Get(), Zero, 0.5f);

    // With every cupid item owned nothing flies; the panel closes the same way.
    if (check && check()) {
        SetActive(m_mask.Get(), false);
    } else {
        if (m_duItemParent) {
            // The grid is on while the holders are made and goes off at the end of that frame, so
            // the panel is not laid out again while the gifts land.
            SetGridLayoutEnabled(m_duItemParent.Get(), true);
            co_yield nullptr;
            std::vector<std::string> dresses;
            // Only dresses get holders, matching the test in FlyReachedItems, so one holder is
            // prepared per dress that will land.
            for (const std::string& id : m_reachedGiftIds)
                if (IsCupidDress(id))
                    dresses.push_back(id);
            if (m_giftItemCalls.preparePanel)
                m_giftItemCalls.preparePanel(dresses);
            co_yield Engine::WaitForEndOfFrame{};
            SetGridLayoutEnabled(m_duItemParent.Get(), false);
        }
        co_yield Engine::WaitForSeconds{0.5f};
        SetActive(m_mask.Get(), false);
        if (m_levelReachedGrid) {
            Engine::Routine flights = FlyReachedItems();
            co_yield std::move(flights);
        }
    }
    if (m_levelReachedParent)
        Platform::Tween::Scale(m_levelReachedParent.Get(), Zero, 0.5f);
    if (m_levelReached)
        m_levelReached->GetTransform().SetLocalPosition(Zero);
    SetIphoneAdapterPosition(Zero);
    co_yield Engine::WaitForSeconds{0.5f};

    // True only while the level-up held here is still in the stored list. Once a closing has
    // erased its entry, a later time-bonus closing with the same data finds no match and leaves
    // the bar alone.
    auto stillPending = [this, &record] {
        if (!record || !m_levelUpData)
            return false;
        for (const CupidLevelUpData& entry : record->CupidLevelUpDatas())
            if (SameLevelUp(entry, *m_levelUpData))
                return true;
        return false;
    };
    if (stillPending()) {
        // Another level-up follows when this one is below the record's level: the bar fills.
        const float target = m_levelUpData->m_curLevel < record->CupidLevel() ? 1.0f : cupid.GetCurExpProgress();
        // The fill takes 2 seconds for a whole bar, so a target of 0.4 takes 0.8 seconds. The
        // reference guards against steps that arrive after the UI is gone.
        Engine::Ref<GameMapUI> self(this);
        Platform::Tween::Value(this, 0.0f, target, target * 2.0f, [self](float value) {
            if (self)
                self->SetTweenUpdate1(value);
        }).SetEase(Ease::Linear);
        co_yield Engine::WaitForSeconds{target * 2.0f};
    }

    SetActive(m_levelReached.Get(), false);
    SetGridLayoutEnabled(m_duItemParent.Get(), true);
    int finishedLevel = m_levelUpData ? m_levelUpData->m_curLevel : (record ? record->CupidLevel() : 0);
    // The gifts, the emptied counter and the pending list reach storage in one save: a restart
    // either replays the whole closing or finds it done, never a half that grants twice.
    if (record)
        record->SaveOnce([&] {
            // The values from before the level-up catch up with the current level and experience,
            // so the next fill starts from here.
            record->SetPreLevelUp(false);
            record->SetPreLevel(record->CupidLevel());
            record->SetPreExp(record->CupidExp());
            const std::vector<std::string> gifts =
                isProgress && m_levelUpData ? m_levelUpData->m_gifts : record->TimeBounsGiftIDs();
            cupid.AddNewItemList(gifts);
            cupid.RemoveLevelUpGift(gifts);
            // One box costs 100 and the counter never drops below zero: 130 leaves 30, and 60
            // leaves 0.
            if (!isProgress)
                // The box's counter empties only with the gifts it handed out: a box cut off before
                // this point plays again on the next visit.
                record->SetCurTimeCount(std::max(0, record->CurTimeCount() - 100));
            if (m_levelUpData) {
                std::vector<CupidLevelUpData> pending = record->CupidLevelUpDatas();
                auto it = std::find_if(pending.begin(), pending.end(), [this](const CupidLevelUpData& entry) {
                    return SameLevelUp(entry, *m_levelUpData);
                });
                // Removes a single entry, so other pending level-ups stay in the list for the next
                // round.
                if (it != pending.end()) {
                    pending.erase(it);
                    record->SetCupidLevelUpDatas(std::move(pending));
                }
            }
        });
    // The marks are refreshed after the save, because the handed-out gifts are added to the new
    // items inside it.
    ShowCupidNewFlag();
    if (m_giftItemCalls.refreshPanel)
        m_giftItemCalls.refreshPanel();
    if (cupidLevelUpAnimEndSignal)
        cupidLevelUpAnimEndSignal->Dispatch();
    if (record)
        FreshLevelGiftIcon(record->PreLevel());
    SetTouch(true);
    m_needShowHand = false;
    co_yield Engine::WaitForSeconds{0.5f};

    // Checks once per frame and holds back the next step of the chain while this stays set.
    while (TweenDuIsShow)
        co_yield nullptr;
    // Cleared only now, since the save above still needed isProgress to pick the gift list.
    isProgress = false;
    isTimeBouns = false;
    if (finishedLevel == 3 && record && !record->ShowRateUs()) {
        // Recorded before the prompt opens, so the condition above fails the next time and the
        // prompt isn't requested again.
        record->SetShowRateUs(true);
        if (m_openRateUs) {
            m_openRateUs();
        } else {
            // The plug-in's own rating prompt never reports its close to the map (only the game's
            // "Rateus" popup does), so the chain goes on at once: waiting for that close would hold
            // every further level-up, and the mission buttons with it, for the rest of the visit.
            Vostrel::QvPlugins::QvPRateUs::Popup();
            PopupClose("Rateus");
        }
    } else if (!IsTimeCountFull()) {
        // With the time counter not yet full, the stored action takes the chain on from here.
        if (m_playCupidLevelAction)
            m_playCupidLevelAction();
    } else {
        // Started as a separate sequence, so this one ends without waiting for the box to play.
        RunRoutine(PlayGiftAnim());
    }
}

} // namespace Game
