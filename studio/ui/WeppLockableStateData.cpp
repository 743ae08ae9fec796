/*
 * Keeps the stored list of purchased ids and its lookup set in step.
 */
#include "studio/ui/WeppLockableStateData.h"

#include <algorithm>

namespace Quorvane {

void WeppLockableStateData::Init()
{
    // The assignment replaces the old set, so ids no longer in the list are forgotten.
    m_PurchasedItemIdSet = std::unordered_set<std::string>(purchasedItemIds.begin(), purchasedItemIds.end());
}

void WeppLockableStateData::AddPurchaseItem(const std::string& itemId)
{
    m_PurchasedItemIdSet.insert(itemId);
    purchasedItemIds.push_back(itemId);
}

void WeppLockableStateData::RemovePurchaseItem(const std::string& itemId)
{
    if (m_PurchasedItemIdSet.erase(itemId) == 0)
        return;
    // Erases every copy of the id, since the list, unlike the set, can hold repeats.
    std::erase(purchasedItemIds, itemId);
}

void WeppLockableStateData::CloneContent(WeppLockableStateData& copy) const
{
    copy.m_TempUnlockedItemIdSet = m_TempUnlockedItemIdSet;
    copy.purchasedItemIds = purchasedItemIds;
    copy.m_PurchasedItemIdSet = m_PurchasedItemIdSet;
}

} // namespace Quorvane
