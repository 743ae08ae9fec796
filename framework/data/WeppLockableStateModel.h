#pragma once

// A state row of lockable items (dresses, nail designs, categories unlocked by a rewarded video):
// the ids bought or unlocked for good, which are saved, and ids unlocked until the application
// ends, which are not. The data class is a WeppLockableStateData (studio UI kit); its purchased-id
// set is rebuilt from the stored list after every load, a server sync's reload included. A sync
// reload also starts the temporary unlocks afresh.

#include "framework/data/StateModel.h"

#include <string>
#include <vector>

namespace Quorvane {

// Where a lock control asks whether an item is unlocked, for now or for good.
class IWeppLockStateModel {
public:
    virtual ~IWeppLockStateModel() = default;
    virtual void TempUnlockItem(const std::string& itemId) = 0;
    virtual bool IsTempUnlocked(const std::string& itemId) const = 0;
    virtual void ClearTempUnlockFlags() = 0;
    virtual void PurchaseItem(const std::string& itemId) = 0;
    virtual bool IsItemPurchased(const std::string& itemId) const = 0;
};

template <class TStateData>
class WeppLockableStateModel : public Vostrel::Data::StateModel<TStateData>, public IWeppLockStateModel {
public:
    bool ValidateInit() override
    {
        this->_data.Init();
        return Vostrel::Data::StateModel<TStateData>::ValidateInit();
    }
    void PerformAfterSync() override { this->_data.Init(); }

    void TempUnlockItem(const std::string& itemId) override { this->_data.AddTempUnlockItem(itemId); }
    bool IsTempUnlocked(const std::string& itemId) const override { return this->_data.IsItemTempUnlocked(itemId); }
    void ClearTempUnlockFlags() override { this->_data.ResetTempUnlockSet(); }
    void RemoveTempUnlockedItem(const std::string& itemId) { this->_data.RemoveTempUnlockItem(itemId); }

    // Adds an id not yet purchased to the set and the stored list, and saves; otherwise nothing.
    void PurchaseItem(const std::string& itemId) override { PurchaseItem(itemId, true); }
    void PurchaseItem(const std::string& pItemId, bool pIsSave)
    {
        if (this->_data.IsItemPurchased(pItemId))
            return;
        this->_data.AddPurchaseItem(pItemId);
        if (pIsSave)
            this->Save();
    }
    // Each id not yet purchased, in order; then saves when asked, also when nothing was added.
    void PurchaseItems(const std::vector<std::string>& pItemIds, bool pIsSave)
    {
        for (const std::string& id : pItemIds)
            if (!this->_data.IsItemPurchased(id))
                this->_data.AddPurchaseItem(id);
        if (pIsSave)
            this->Save();
    }
    bool IsItemPurchased(const std::string& itemId) const override { return this->_data.IsItemPurchased(itemId); }
    // Not saved: a restart brings the id back unless something saved in between.
    void RemovePurchaseItem(const std::string& itemId) { this->_data.RemovePurchaseItem(itemId); }
};

} // namespace Quorvane
