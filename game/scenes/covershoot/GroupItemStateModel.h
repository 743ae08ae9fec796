#pragma once

// A lock state model that keeps temporarily unlocked item ids per group, for buttons unlocked by a
// rewarded video. A group with a positive max lock count opens as a whole once that many of its
// items are open; until then, and for a group without a count, only the listed ids are open.
// Opening a whole group dispatches UpdateRvStatusSignal (when bound), so every lock label
// refreshes. Buying counts as a temporary unlock: nothing is stored, and the unlocks last as long
// as the model.

#include "framework/data/WeppLockableStateModel.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Quorvane {
class UpdateRvStatusSignal;
}

namespace Game {

class GroupItemStateModel : public Quorvane::IWeppLockStateModel {
public:
    static constexpr const char* DEFAULT_GROUP_ID = "default";

    class TempUnlockInfo {
    public:
        // Adds the id; true exactly when this addition opens the whole group. An id already open
        // gives false.
        bool UnlockItem(const std::string& itemId);
        bool IsItemUnlocked(const std::string& itemId) const;
        // Forgets the opened ids; the max lock count stays.
        void ClearAllUnlockItems() { _unlockedItemIds.clear(); }

        int MaxLockCount() const { return _maxLockCount; }
        void SetMaxLockCount(int count) { _maxLockCount = count; }
        std::size_t UnlockedCount() const { return _unlockedItemIds.size(); }

    private:
        std::set<std::string> _unlockedItemIds;
        int _maxLockCount = -1;
    };

    void TempUnlockItem(const std::string& itemId) override { TempUnlockCurrGroupItem(itemId); }
    bool IsTempUnlocked(const std::string& itemId) const override;
    void ClearTempUnlockFlags() override;
    void PurchaseItem(const std::string& itemId) override { TempUnlockCurrGroupItem(itemId); }
    bool IsItemPurchased(const std::string& itemId) const override { return IsTempUnlocked(itemId); }

    // Makes the group current (an empty id is the default group) and sets its max lock count.
    void SwitchGroup(const std::string& groupId, int maxLockCount);
    // Forgets every group; the current id stays and its info is made anew on next use.
    void ClearAllGroupTempUnlockInfos();
    // The group's info, made (max -1, nothing open) when there is none yet.
    TempUnlockInfo& GetGroupTempUnlockInfo(const std::string& groupId);

    const std::string& CurrGroupId() const { return _currGroupId; }
    TempUnlockInfo& CurrGroupTempUnlockInfo();

    // The signal a whole group's opening dispatches; when unset, the one bound in the game-level
    // context, if any.
    std::shared_ptr<Quorvane::UpdateRvStatusSignal> updateRvStatusSignal;

private:
    void TempUnlockCurrGroupItem(const std::string& itemId);

    std::map<std::string, TempUnlockInfo> _groupTempUnlockInfos;
    std::string _currGroupId = DEFAULT_GROUP_ID;
};

} // namespace Game
