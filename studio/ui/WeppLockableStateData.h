#pragma once

// A state row of lockable items: the ids bought or unlocked for good (stored as the list
// `purchasedItemIds`, looked up through a set rebuilt by Init), and ids unlocked until the
// application ends (never stored). A derived class names its state row and makes its own kind
// (Create). Used by WeppLockableStateModel.

#include "framework/data/GameDataTypes.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace Quorvane {

class WeppLockableStateData : public Vostrel::Data::IStateData {
public:
    // Rebuilds the purchased set from the stored list.
    void Init();

    void AddTempUnlockItem(const std::string& itemId) { m_TempUnlockedItemIdSet.insert(itemId); }
    void RemoveTempUnlockItem(const std::string& itemId) { m_TempUnlockedItemIdSet.erase(itemId); }
    bool IsItemTempUnlocked(const std::string& itemId) const { return m_TempUnlockedItemIdSet.contains(itemId); }
    void ResetTempUnlockSet() { m_TempUnlockedItemIdSet.clear(); }

    // Adds to the set and appends to the list; the caller checks for repeats.
    void AddPurchaseItem(const std::string& itemId);
    // Removes from the set and the list when the set held it.
    void RemovePurchaseItem(const std::string& itemId);
    bool IsItemPurchased(const std::string& itemId) const { return m_PurchasedItemIdSet.contains(itemId); }
    const std::vector<std::string>& PurchasedItemIds() const { return purchasedItemIds; }

    template <class V> void Fields(V& v) { v("purchasedItemIds", purchasedItemIds); }

protected:
    // A copy of both sets and the list into `copy` (made by the derived class's Create).
    void CloneContent(WeppLockableStateData& copy) const;

    std::unordered_set<std::string> m_TempUnlockedItemIdSet;
    std::vector<std::string> purchasedItemIds;
    std::unordered_set<std::string> m_PurchasedItemIdSet;
};

} // namespace Quorvane
