/*
 * Tracks which items are open in the current group and tells listeners when a group opens as a
 * whole. Unlocks and purchases both end in TempUnlockCurrGroupItem, which works on the group last
 * chosen by SwitchGroup, so the group must be switched before items are unlocked or queried.
 */
#include "game/scenes/covershoot/GroupItemStateModel.h"

#include "studio/core/WeppRoot.h"
#include "studio/core/WeppSignals.h"

namespace Game {

// With a max of 3, the first two new ids give false, the third gives true, and a fourth gives
// false again because the size no longer equals the max. The caller therefore signals once per
// opening.
bool GroupItemStateModel::TempUnlockInfo::UnlockItem(const std::string& itemId)
{
    if (!_unlockedItemIds.insert(itemId).second)
        return false;
    return _maxLockCount > 0 && _unlockedItemIds.size() == static_cast<std::size_t>(_maxLockCount);
}

bool GroupItemStateModel::TempUnlockInfo::IsItemUnlocked(const std::string& itemId) const
{
    // Once the limit is reached, ids that were never added count as open too.
    if (_maxLockCount > 0 && _unlockedItemIds.size() >= static_cast<std::size_t>(_maxLockCount))
        return true;
    return _unlockedItemIds.count(itemId) > 0;
}

bool GroupItemStateModel::IsTempUnlocked(const std::string& itemId) const
{
    // Looks up without inserting, as this method is const; a group with no info yet has nothing
    // open.
    auto found = _groupTempUnlockInfos.find(_currGroupId);
    return found != _groupTempUnlockInfos.end() && found->second.IsItemUnlocked(itemId);
}

void GroupItemStateModel::ClearTempUnlockFlags() { CurrGroupTempUnlockInfo().ClearAllUnlockItems(); }

// Ids opened earlier in the group are kept, so coming back to a group finds them still open.
void GroupItemStateModel::SwitchGroup(const std::string& groupId, int maxLockCount)
{
    _currGroupId = groupId.empty() ? std::string(DEFAULT_GROUP_ID) : groupId;
    CurrGroupTempUnlockInfo().SetMaxLockCount(maxLockCount);
}

void GroupItemStateModel::ClearAllGroupTempUnlockInfos() { _groupTempUnlockInfos.clear(); }

GroupItemStateModel::TempUnlockInfo& GroupItemStateModel::GetGroupTempUnlockInfo(const std::string& groupId)
{
    return _groupTempUnlockInfos[groupId];
}

GroupItemStateModel::TempUnlockInfo& GroupItemStateModel::CurrGroupTempUnlockInfo()
{
    return GetGroupTempUnlockInfo(_currGroupId);
}

void GroupItemStateModel::TempUnlockCurrGroupItem(const std::string& itemId)
{
    if (!CurrGroupTempUnlockInfo().UnlockItem(itemId))
        return;
    std::shared_ptr<Quorvane::UpdateRvStatusSignal> signal =
        updateRvStatusSignal ? updateRvStatusSignal : Quorvane::WeppRoot::GetInstance<Quorvane::UpdateRvStatusSignal>();
    if (signal)
        signal->Dispatch();
}

} // namespace Game
