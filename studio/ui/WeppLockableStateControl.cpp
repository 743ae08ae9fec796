/*
 * Reduces an item's lock data and its lock model to one LabelState and shows the matching label
 * object. InitState stores both inputs, and every later refresh, from the signal or a finished
 * video, goes through UpdateState, which caches the result in m_LabelState. TryUnlock, IsLocked
 * and IsPurchased read that cached value, so they are only as fresh as the last UpdateState.
 */
#include "studio/ui/WeppLockableStateControl.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "studio/core/WeppMainController.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppLockableStateControl, Engine::Component, IWeppLockableStateControl>
    s_type("WeppLockableStateControl",
           [](Engine::TypeBuilder<WeppLockableStateControl>& t) { WeppLockableStateControl::DescribeLabelFields(t); });

void SetActive(Engine::SceneObject* label, bool active)
{
    if (label)
        label->SetActive(active);
}

// Writes the number into the first text label on the object or below it, inactive ones included.
void WriteNumber(Engine::SceneObject* label, int32_t number)
{
    if (!label)
        return;
    if (auto* text = label->GetComponentInChildren<Engine::Text>(true))
        text->SetText(std::to_string(number));
}

} // namespace

const char* WeppLockableStateControl::LabelStateName(LabelState state)
{
    switch (state) {
    case LabelState::None:
        return "None";
    case LabelState::GetFree:
        return "GetFree";
    case LabelState::Lock:
        return "Lock";
    case LabelState::Price:
        return "Price";
    case LabelState::Level:
        return "Level";
    }
    return "Unknown";
}

void WeppLockableStateControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(refreshRvSignal);
}

void WeppLockableStateControl::AddListeners()
{
    GameView::AddListeners();
    // The lambda holds this, so the connection is kept for RemoveListeners to cut.
    if (refreshRvSignal)
        m_refreshConnection = refreshRvSignal->AddListener(*this, [this]() { UpdateState(); });
}

void WeppLockableStateControl::RemoveListeners()
{
    m_refreshConnection.Disconnect();
    GameView::RemoveListeners();
}

std::string WeppLockableStateControl::GetRVKey() { return m_StateData ? m_StateData->itemId : std::string(); }

void WeppLockableStateControl::OnRvReleased()
{
    if (!m_StateModel || !m_StateData)
        return;
    // The model has to hold the unlock before UpdateState asks it. The callback runs last, so it
    // finds the label state already refreshed.
    m_StateModel->TempUnlockItem(m_StateData->itemId);
    UpdateState();
    if (onTempUnlocked)
        onTempUnlocked();
}

void WeppLockableStateControl::InitState(const WeppLockableItemData& data, std::shared_ptr<IWeppLockStateModel> model)
{
    m_StateData = data;
    m_StateModel = std::move(model);
    // Set before the UpdateState call below, which returns at once while this is false.
    m_IsInited = true;
    InitPriceLabel();
    InitLevelLabel();
    UpdateState();
}

void WeppLockableStateControl::InitPriceLabel()
{
    if (m_StateData && m_StateData->price > 0)
        WriteNumber(m_PriceLabel.Get(), m_StateData->price);
}

void WeppLockableStateControl::InitLevelLabel()
{
    if (m_StateData && m_StateData->lockType == WeppLockType::Level && m_StateData->level > 0)
        WriteNumber(m_LevelLabel.Get(), m_StateData->level);
}

WeppLockableStateControl::LabelState WeppLockableStateControl::GetLabelState()
{
    if (!m_StateData)
        return LabelState::None;
    const WeppLockableItemData& item = *m_StateData;
    // A Non item with a price is not free: at price 50 it passes this test and ends as Price
    // below, like a Gold item.
    if (item.lockType == WeppLockType::Non && item.price <= 0)
        return LabelState::None;
    // An unlock held by the model outranks the lock type, so a purchased Level item is open even
    // to a player below its level.
    if (m_StateModel && (m_StateModel->IsTempUnlocked(item.itemId) || m_StateModel->IsItemPurchased(item.itemId)))
        return LabelState::None;
    switch (item.lockType) {
    case WeppLockType::RV: {
        WeppAdsControl* ads = WeppMainController::AdsControl();
        return ads && ads->RVReady() ? LabelState::GetFree : LabelState::Lock;
    }
    case WeppLockType::Level:
        // Reaching the level exactly opens the item: for level 5, a player at 4 gets Level and a
        // player at 5 gets None.
        return GetGameLevel() < item.level ? LabelState::Level : LabelState::None;
    case WeppLockType::Non:
    case WeppLockType::Gold:
        return item.price > 0 ? LabelState::Price : LabelState::None;
    }
    // Reached only by a lockType that is none of the enumerators, such as 2; it counts as locked.
    return LabelState::Lock;
}

void WeppLockableStateControl::UpdateState()
{
    if (!m_IsInited)
        return;
    m_LabelState = GetLabelState();
    switch (m_LabelState) {
    case LabelState::None:
        ShowOnly(nullptr);
        break;
    case LabelState::GetFree:
        ShowOnly(m_GetFreeLabel.Get());
        break;
    case LabelState::Lock:
        ShowOnly(m_LockLabel.Get());
        break;
    case LabelState::Level:
        SetLevelState();
        break;
    case LabelState::Price:
        SetPriceState();
        break;
    }
    // The hook runs after the labels have been switched, so an override can still change what they
    // show.
    SetState(m_LabelState);
}

void WeppLockableStateControl::SetLevelState() { ShowOnly(m_LevelLabel.Get()); }

void WeppLockableStateControl::SetPriceState() { ShowOnly(m_PriceLabel.Get()); }

void WeppLockableStateControl::ShowOnly(Engine::SceneObject* label)
{
    // The wanted label is skipped here, so one that is already showing is not switched off and on
    // again. With null all four are hidden.
    for (Engine::SceneObject* each : {m_GetFreeLabel.Get(), m_LockLabel.Get(), m_LevelLabel.Get(), m_PriceLabel.Get()})
        if (each != label)
            SetActive(each, false);
    SetActive(label, true);
}

void WeppLockableStateControl::TryUnlock()
{
    WeppAdsControl* ads = WeppMainController::AdsControl();
    if (ads && ads->IsRVRequesting())
        return;
    Engine::Debug::LogError(std::string("TryUnlock m_LabelState is : ") + LabelStateName(m_LabelState));
    // Nothing is unlocked at this point; that happens in OnRvReleased.
    if (m_LabelState == LabelState::GetFree && ads)
        ads->RequesetRV(this);
}

bool WeppLockableStateControl::IsLocked() const
{
    // Price is neither locked nor purchased: for it both this and IsPurchased answer false, and
    // callers must test CurLabelState.
    return m_LabelState == LabelState::GetFree || m_LabelState == LabelState::Lock || m_LabelState == LabelState::Level;
}

std::string WeppLockableStateControl::FlurryKey() const
{
    if (!m_StateData)
        return {};
    return m_StateData->flurryKey.empty() ? m_StateData->itemId : m_StateData->flurryKey;
}

} // namespace Quorvane
