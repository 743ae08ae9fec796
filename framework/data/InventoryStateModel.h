#pragma once

// The player's inventory: one record per item configuration id, with a quantity and an in-use
// flag, in the state row "inventoryState" and saved after every change. Records are never
// removed; a quantity may fall to 0. Only ids the item configuration knows can enter.
//
// Readers hand out copies: changing what they return never changes the inventory unsaved.

#include "framework/data/ItemConfigModel.h"
#include "framework/data/SharedRecords.h"
#include "framework/data/StateModel.h"
#include "platform/ioc/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

struct InventoryStateData : Data::IStateData {
    std::vector<ItemData> items; // in the order of first acquisition

    std::string GetStateName() const override { return "inventoryState"; }
    std::string ToLogString() const override;
    InventoryStateData Clone() const { return *this; }
    template <class V> void Fields(V& v) { v("items", items); }
};

// For views that show the inventory; nothing in the inventory dispatches it.
class UpdateItemsSignal : public Platform::Ioc::Signal<> {};

class InventoryStateModel : public Data::StateModel<InventoryStateData> {
public:
    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        StateModel::DeclareInjections(in);
        in(itemConfigModel);
    }

    int ItemsCount() const { return static_cast<int>(_data.items.size()); }
    // The record's position; -1 when none.
    int GetIndex(std::string_view itemConfigId) const;
    int GetIndex(const ItemData& itemData) const { return GetIndex(itemData.itemConfigId); }
    std::optional<ItemData> GetItem(std::string_view itemConfigId) const;
    template <NamedEnum E> std::vector<ItemData> GetItemsByCategory(E category) const
    {
        return GetItemsByCategory(std::string_view(EnumName(category)));
    }
    std::vector<ItemData> GetItemsByCategory(std::string_view category) const;
    std::vector<ItemData> GetItemsInUse() const;
    bool HasItem(std::string_view itemConfigId) const { return GetIndex(itemConfigId) >= 0; }
    bool ItemInUse(std::string_view itemConfigId) const;

    bool SetItemInUse(std::string_view itemConfigId) { return SetItemUsability(itemConfigId, true); }
    bool SetItemUnUsed(std::string_view itemConfigId) { return SetItemUsability(itemConfigId, false); }
    // False, with nothing saved, for an id without record; else sets the flag and saves.
    bool SetItemUsability(std::string_view itemConfigId, bool isUsable);
    bool SetAllItemsUnUsed();

    int GetQuantity(std::string_view itemConfigId) const;
    // The element's key and value; its type is not read.
    bool IncreaseQuantity(const GameElementData& gameElement)
    {
        return IncreaseQuantity(gameElement.key, gameElement.value);
    }
    // Adds to the record (no sign check), or makes one with the configured category. An id the
    // configuration lacks is refused with an error line: false, nothing saved.
    bool IncreaseQuantity(std::string_view itemConfigId, int amount);
    // As IncreaseQuantity, but an existing record's quantity becomes `amount`.
    bool SetQuantity(std::string_view itemConfigId, int amount);
    // Lowers the record by `amount` when it holds enough. The row is saved in every case; the
    // answer is true only when the amount was taken and the row written.
    bool DecreaseQuantity(std::string_view itemConfigId, int amount);

    // False unless the restriction is of type Item; then the quantity held is at least its value.
    bool VerifyRestriction(const GameElementData& restriction) const;

    std::shared_ptr<ItemConfigModel> itemConfigModel;

private:
    bool AddOrSet(std::string_view itemConfigId, int amount, bool set);
};

} // namespace Vostrel
