// The cupid's dress panel of the map UI: building its items and the open-item sequence.

#include "engine/core/Debug.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameBoxLockState.h"
#include "game/scenes/map/GameCupidDuItem.h"
#include "game/scenes/map/GameMapUI.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppPublishing.h"

#include <algorithm>
#include <array>

namespace Game {
namespace {

// The outfit the cupid starts with; it is never offered in the panel.
constexpr std::array<const char*, 4> StartingOutfit = {"cupid_suit_011", "cupid_hair_001", "cupid_wings_001",
                                                       "cupid_weapon_001"};

// Compares by content, since a std::string stands on one side of the ==, and the whole id has to
// match: "cupid_suit_011" is in the outfit, "cupid_suit_01" is not.
bool IsStartingOutfit(const std::string& id)
{
    return std::any_of(StartingOutfit.begin(), StartingOutfit.end(), [&id](const char* each) { return id == each; });
}

constexpr int MaxGiftBoxes = 2;

// The references may outlive their items, so each one is resolved first and dead ones are skipped.
// Clearing the list at the end keeps later loops from walking over destroyed items.
void DestroyItems(std::vector<Engine::Ref<GameCupidDuItem>>& items)
{
    for (const Engine::Ref<GameCupidDuItem>& item : items)
        if (GameCupidDuItem* live = item.Get())
            Engine::Object::Destroy(live->GetSceneObject());
    items.clear();
}

} // namespace

// The sequences that move an item by tween switch the grid off first and on again at the end, so
// the layout doesn't compete with the tween for the item's position. Without a parent or a grid
// component this does nothing.
void GameMapUI::SetDuGridEnable(bool enable)
{
    if (Engine::Transform* parent = m_duItemParent.Get())
        if (auto* grid = parent->GetSceneObject().GetComponent<Engine::GridLayoutGroup>())
            grid->SetEnabled(enable);
}

// Rebuilds the panel from nothing: first the gained gifts in list order, then the video boxes
// whose wait is over. Both kinds go into m_ButtonList, which GetGiftCupidDuItem and
// RefreshPanelItems walk later.
void GameMapUI::InitCupidDu(const std::vector<std::shared_ptr<CupidLevelGiftDressData>>& list)
{
    // PlayOpenRvGiftBox holds this flag while it animates one of the items in m_ButtonList; a
    // rebuild now would destroy that box in the middle of its sequence.
    if (m_isPlayGiftBox) {
        Engine::Debug::LogWarning("GameMapUI->InitCupidDu: a gift box is opening; the panel stays as it is");
        return;
    }
    // Both lists are emptied before the parent is looked up, so a missing parent leaves an empty
    // panel and no stale references.
    DestroyItems(m_ButtonList);
    DestroyItems(m_panelHolders);
    Engine::Transform* parent = m_duItemParent.Get();
    if (!parent)
        return;

    CupidLevelControl& control = GameCupidDuItem::CupidControl();
    GameCupidDuItem* previous = nullptr;
    for (const auto& gift : list) {
        if (!gift || IsStartingOutfit(gift->GetID()) || !control.CheckCupidRvItemIsGain(gift->GetID()))
            continue;
        // The first item comes from the template path and each later one is copied from the item
        // before it. A failed creation leaves previous alone, so the next gift tries again from
        // the last item that worked.
        GameCupidDuItem* item = previous ? GameCupidDuItem::Create(previous->GetSceneObject(), gift, parent)
                                         : GameCupidDuItem::Create(GameCupidDuItem::TemplatePath, gift, parent);
        if (!item)
            continue;
        item->m_enableClick = true;
        item->ChangeStatus();
        m_ButtonList.emplace_back(item);
        previous = item;
    }

    Quorvane::WeppAdsControl* ads = Quorvane::WeppMainController::AdsControl();
    // A missing ads controller counts as no video ready. The control's answer is cut to two: 3
    // gives 2 boxes, 1 gives 1, and zero or less gives none.
    const int boxes = std::min(MaxGiftBoxes, control.ShowCupidRVItemBoxCount(ads && ads->RVReady()));
    const std::vector<int64_t> openTimes = StateModel ? StateModel->CupidRVGiftOpenTime() : std::vector<int64_t>();
    const int64_t now = GameBoxLockState::EpochSeconds();
    for (int slot = 0; slot < boxes; ++slot) {
        // A slot without a stored time reads as 0, which lies before now, so its box is shown. A
        // slot whose time equals now is still skipped: with openTime 1000 the box appears from
        // second 1001 on.
        const int64_t openTime = slot < static_cast<int>(openTimes.size()) ? openTimes[static_cast<size_t>(slot)] : 0;
        if (openTime >= now)
            continue;
        if (GameCupidDuItem* box = GameCupidDuItem::Create(GameCupidDuItem::TemplatePath, parent, slot)) {
            box->m_enableClick = true;
            m_ButtonList.emplace_back(box);
        }
    }
}

// Fills in the calls through which the level-up code reaches dress items. A call that is already
// set is kept, so binding again changes nothing.
void GameMapUI::BindGiftItemCalls()
{
    auto itemOf = [](Engine::SceneObject* object) {
        return object ? object->GetComponentInChildren<GameCupidDuItem>(true) : nullptr;
    };
    if (!m_giftItemCalls.bind)
        m_giftItemCalls.bind = [itemOf](Engine::SceneObject* object, const std::string& giftId) {
            GameCupidDuItem* item = itemOf(object);
            if (!item)
                return;
            item->InitInfo(GameCupidDuItem::CupidControl().GetCupidLevelGiftDataById(giftId));
            // Items in the level-reached grid only display a gift; taps stay off and the new mark
            // is hidden there.
            item->m_enableClick = false;
            item->ChangeStatus();
            item->HideNewFlag();
        };
    if (!m_giftItemCalls.particle)
        m_giftItemCalls.particle = [itemOf](Engine::SceneObject* object, bool show) {
            if (GameCupidDuItem* item = itemOf(object))
                item->SetParticleActive(show);
        };
    // The calls below can be invoked after the map UI is gone, so they hold a reference that is
    // tested on each call rather than a bare this.
    Engine::Ref<GameMapUI> self(this);
    if (!m_giftItemCalls.preparePanel)
        m_giftItemCalls.preparePanel = [self](const std::vector<std::string>& cupidDressIds) {
            if (self)
                self->PreparePanelHolders(cupidDressIds.size());
        };
    if (!m_giftItemCalls.landInPanel)
        m_giftItemCalls.landInPanel = [self](const std::string& giftId) {
            if (self)
                self->LandInPanelHolder(giftId);
        };
    if (!m_giftItemCalls.refreshPanel) {
        m_giftItemCalls.refreshPanel = [self] {
            if (self)
                self->RefreshPanelItems();
        };
    }
}

void GameMapUI::PreparePanelHolders(size_t count)
{
    DestroyItems(m_panelHolders);
    // The list gets its full length before any holder exists. If creation fails, the remaining
    // entries stay empty references, and LandInPanelHolder still takes one entry per landing gift.
    m_panelHolders.assign(count, {});
    Engine::Transform* parent = m_duItemParent.Get();
    if (!parent)
        return;
    // Made from the last gift to the first, each as the grid's first child, so the panel shows
    // them in gift order.
    GameCupidDuItem* previous = nullptr;
    // The index is unsigned, so the test comes before the decrement: a count of 3 visits 2, 1, 0,
    // and a count of 0 never enters the loop.
    for (size_t i = count; i-- > 0;) {
        const int index = static_cast<int>(i);
        GameCupidDuItem* holder = previous ? GameCupidDuItem::Create(previous->GetSceneObject(), parent, index)
                                           : GameCupidDuItem::Create(GameCupidDuItem::TemplatePath, parent, index);
        if (!holder) {
            Engine::Debug::LogError("GameMapUI->PreparePanelHolders: no dress item template; the gifts land nowhere");
            break;
        }
        holder->m_enableClick = false;
        m_panelHolders[i] = holder;
        previous = holder;
    }
}

// Takes holders from the back of the list, because FlyReachedItems lands the last gift first. With
// dresses A, B, C the first call is for C and takes entry 2. The entry is removed even when its
// holder is dead, so the next gift doesn't get it.
void GameMapUI::LandInPanelHolder(const std::string& giftId)
{
    if (m_panelHolders.empty())
        return;
    Engine::Ref<GameCupidDuItem> holder = m_panelHolders.back();
    m_panelHolders.pop_back();
    GameCupidDuItem* item = holder.Get();
    if (!item)
        return;
    // The holder stays a closed box until it is tapped: the tap plays the open-item sequence,
    // which shows the gift. An unknown gift leaves the holder's look as it was.
    if (CupidGiftPtr gift = GameCupidDuItem::CupidControl().GetCupidLevelGiftDataById(giftId))
        item->SetHolder(std::move(gift));
    item->GetSceneObject()->SetActive(true);
    item->HideBoxStateControl();
    Engine::Transform& transform = item->GetTransform();
    if (Engine::Transform* parent = m_duItemParent.Get())
        transform.SetParent(parent, false);
    // Each landing goes to the front, so landing C, then B, then A leaves the panel reading A, B,
    // C.
    transform.SetAsFirstSibling();
    transform.SetLocalScale(Engine::Vector3::One());
    item->m_enableClick = true;
    item->ChangeStatus();
    // From here the holder is an ordinary panel item: RefreshPanelItems updates it and the next
    // InitCupidDu destroys it.
    m_ButtonList.emplace_back(holder);
}

void GameMapUI::RefreshPanelItems()
{
    for (const Engine::Ref<GameCupidDuItem>& item : m_ButtonList)
        if (GameCupidDuItem* live = item.Get()) {
            live->ChangeStatus();
            live->FreshNewFlag();
        }
}

void GameMapUI::PlayOpenItem(GameCupidDuItem* item)
{
    if (item)
        StartRoutine(TweenOpenBox(Engine::Ref<GameMapUI>(this), Engine::Ref<GameCupidDuItem>(item)), "TweenOpenBox");
}

// Moves the item to m_node, shakes it, shows its content and brings it back, in about 2.2 seconds.
// Both references are tested again after waits, since the item or the UI can be destroyed in
// between.
Engine::Routine GameMapUI::TweenOpenBox(Engine::Ref<GameMapUI> self, Engine::Ref<GameCupidDuItem> item)
{
    namespace Tween = Platform::Tween;
    using Platform::Tween::Ease;
    if (!self || !item)
        co_return;
    Engine::SceneObject* go = item->GetSceneObject();
    // The position is read before the item moves, because it is the target of the return tween.
    const Engine::Vector3 home = go->GetTransform().Position();
    self->SetDuGridEnable(false);
    if (Engine::SceneObject* node = self->m_node.Get())
        Tween::Move(go, node->GetTransform().Position(), 0.5f).SetEase(Ease::InOutSine);
    co_yield Engine::WaitForSeconds{0.5f};

    if (item)
        item->Shake();
    co_yield Engine::WaitForSeconds{0.8f};

    if (item)
        item->EndShake(1.1f, 0.3f);
    co_yield Engine::WaitForSeconds{0.4f};

    if (item)
        item->FreshHolder();
    co_yield Engine::WaitForNextFrame{};

    if (item) {
        go = item->GetSceneObject();
        Tween::Move(go, home, 0.5f).SetEase(Ease::InOutSine);
        go->GetTransform().SetLocalScale(Engine::Vector3::One());
    }
    co_yield Engine::WaitForSeconds{0.5f};
    // The grid comes back on even if the item vanished on the way; otherwise the panel would stay
    // without its layout.
    if (self)
        self->SetDuGridEnable(true);
}

} // namespace Game
