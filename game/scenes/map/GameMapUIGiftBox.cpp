// The rewarded-video gift boxes of the map UI: opening a box whose video was watched.

#include "engine/core/Debug.h"
#include "engine/scene/Transform.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameBoxLockState.h"
#include "game/scenes/map/GameCupidDuItem.h"
#include "game/scenes/map/GameMapUI.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"

namespace Game {
namespace {

constexpr const char* GiftLightTemplate = "gift_bg_light";

void SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

// The item turns into the drawn cupid item, which the player then owns, marked new. Either way
// the video was watched, so the slot waits its 24 hours. Answers false for an id that is empty or
// not in the pool: the box stays a box, and such an id is not marked new (no item could ever
// clear the mark).
bool GrantDrawnItem(GameCupidDuItem& box, GameRecordStateModel* record)
{
    CupidLevelControl& control = GameCupidDuItem::CupidControl();
    const std::string id = record ? record->GetRecordRvItemId().value_or("") : std::string();
    std::shared_ptr<CupidLevelGiftDressData> gift = id.empty() ? nullptr : control.GetCupidRvItemGiftDress(id);
    if (gift) {
        Quorvane::WeppAudio::PlaySound("sound_effect/cupid_get_persent-2.52");
        box.PlayEffect();
        box.SetHolder(gift);
        box.FreshHolder();
    } else {
        Engine::Debug::LogWarning("GameMapUI->PlayOpenRvGiftBox: the drawn item [" + id +
                                  "] is not in the video pool; the box grants nothing");
    }
    control.AddGainItem(id);
    if (gift)
        control.AddNewItemList({id});
    if (!record)
        return gift != nullptr;
    std::vector<int64_t> openTimes = record->CupidRVGiftOpenTime();
    if (box.m_index >= 0 && box.m_index < static_cast<int>(openTimes.size()))
        openTimes[static_cast<size_t>(box.m_index)] =
            GameBoxLockState::EpochSeconds() + GameBoxLockState::SlotWaitSeconds;
    record->SetCupidRVGiftOpenTime(std::move(openTimes));
    return gift != nullptr;
}

} // namespace

void GameMapUI::PlayRvEnd() { StartRoutine(PlayOpenRvGiftBox(Engine::Ref<GameMapUI>(this)), "PlayOpenRvGiftBox"); }

GameCupidDuItem* GameMapUI::GetGiftCupidDuItem() const
{
    for (const Engine::Ref<GameCupidDuItem>& item : m_ButtonList)
        if (GameCupidDuItem* live = item.Get(); live && live->m_rvButtonClick)
            return live;
    return nullptr;
}

Engine::Routine GameMapUI::PlayOpenRvGiftBox(Engine::Ref<GameMapUI> self)
{
    namespace Tween = Platform::Tween;
    using Platform::Tween::Ease;
    m_isPlayGiftBox = true;
    SetTouch(false);
    Engine::Ref<GameCupidDuItem> box = self ? self->GetGiftCupidDuItem() : nullptr;
    if (!box) {
        SetTouch(true);
        m_isPlayGiftBox = false;
        co_return;
    }

    box->HideBoxStateControl();
    Engine::SceneObject* go = box->GetSceneObject();
    const Engine::Vector3 home = go->GetTransform().Position();
    self->SetDuGridEnable(false);
    Engine::Ref<Engine::SceneObject> light = Quorvane::WeppLoad::Instantiate(GiftLightTemplate, &go->GetTransform(),
                                                                             Quorvane::WeppLoad::TransStayOption::Non);
    if (light)
        light->GetTransform().SetAsFirstSibling();
    if (Engine::SceneObject* center = self->m_centerNode.Get())
        Tween::Move(go, center->GetTransform().Position(), 0.7f).SetEase(Ease::InOutSine);
    Tween::Scale(go, Engine::Vector3{1.15f, 1.15f, 1.15f}, 0.5f).SetEase(Ease::InOutSine);
    co_yield Engine::WaitForSeconds{0.5f};

    if (box)
        box->Shake();
    co_yield Engine::WaitForSeconds{0.8f};

    if (box)
        box->EndShake(1.5f, 0.3f);
    co_yield Engine::WaitForSeconds{0.3f};

    if (box) {
        GrantDrawnItem(*box, self ? self->StateModel.get() : nullptr);
        Tween::Scale(box->GetSceneObject(), Engine::Vector3::One(), 0.3f).SetEase(Ease::OutBack);
    }
    co_yield Engine::WaitForSeconds{0.8f};

    if (box)
        Tween::Move(box->GetSceneObject(), home, 0.5f).SetEase(Ease::InOutSine);
    co_yield Engine::WaitForSeconds{0.5f};

    if (Engine::SceneObject* glow = light.Get())
        Engine::Object::Destroy(glow);
    // A box that stayed a box keeps its tap mark: its slot is spent until the wait is over.
    if (box) {
        box->m_rvButtonClick = false;
        box->FreshNewFlag();
    }
    if (self)
        self->SetDuGridEnable(true);
    SetTouch(true);
    m_isPlayGiftBox = false;
}

} // namespace Game
