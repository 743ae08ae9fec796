/*
 * Keeps the player's items in one list and finds them by config id through GetIndex, so the first
 * entry with an id is the one read and changed. Queries hand out copies, and changes go through
 * the model's own methods, which call Save after editing the list. The item configuration is
 * consulted only when an id enters the list for the first time.
 */
#include "framework/data/InventoryStateModel.h"

#include "engine/core/Debug.h"

namespace Vostrel {

std::string InventoryStateData::ToLogString() const
{
    std::string text = "InventoryStateData: ";
    for (const ItemData& item : items)
        text += item.ToString() + "\n";
    return text;
}

int InventoryStateModel::GetIndex(std::string_view itemConfigId) const
{
    for (size_t i = 0; i < _data.items.size(); ++i)
        if (_data.items[i].itemConfigId == itemConfigId)
            return static_cast<int>(i);
    return -1;
}

std::optional<ItemData> InventoryStateModel::GetItem(std::string_view itemConfigId) const
{
    const int index = GetIndex(itemConfigId);
    // The check must precede the cast, since -1 turned into size_t would index far past the end.
    if (index < 0)
        return std::nullopt;
    return _data.items[static_cast<size_t>(index)];
}

std::vector<ItemData> InventoryStateModel::GetItemsByCategory(std::string_view category) const
{
    std::vector<ItemData> items;
    for (const ItemData& item : _data.items)
        if (item.category == category)
            items.push_back(item);
    return items;
}

std::vector<ItemData> InventoryStateModel::GetItemsInUse() const
{
    std::vector<ItemData> items;
    for (const ItemData& item : _data.items)
        if (item.inUse)
            items.push_back(item);
    return items;
}

bool InventoryStateModel::ItemInUse(std::string_view itemConfigId) const
{
    const int index = GetIndex(itemConfigId);
    return index >= 0 && _data.items[static_cast<size_t>(index)].inUse;
}

bool InventoryStateModel::SetItemUsability(std::string_view itemConfigId, bool isUsable)
{
    const int index = GetIndex(itemConfigId);
    if (index < 0)
        return false;
    _data.items[static_cast<size_t>(index)].inUse = isUsable;
    return Save();
}

// Clears every flag first and saves once, even when no item was in use.
bool InventoryStateModel::SetAllItemsUnUsed()
{
    for (ItemData& item : _data.items)
        item.inUse = false;
    return Save();
}

int InventoryStateModel::GetQuantity(std::string_view itemConfigId) const
{
    const int index = GetIndex(itemConfigId);
    return index < 0 ? 0 : _data.items[static_cast<size_t>(index)].quantity;
}

// Shared body of IncreaseQuantity and SetQuantity. With 3 held and an amount of 2, `set` gives 2
// and otherwise 5; for an id not yet in the list both store 2.
bool InventoryStateModel::AddOrSet(std::string_view itemConfigId, int amount, bool set)
{
    const int index = GetIndex(itemConfigId);
    if (index >= 0) {
        ItemData& item = _data.items[static_cast<size_t>(index)];
        item.quantity = set ? amount : item.quantity + amount;
        return Save();
    }
    // A new entry needs its configuration for the category, so an absent config model and an
    // unknown id end the same way: an error line, false, and no entry added or saved.
    std::optional<ItemConfigData> config;
    if (itemConfigModel)
        config = itemConfigModel->GetItem(itemConfigId);
    if (!config) {
        Engine::Debug::LogError("Attempted to access non existing item config");
        return false;
    }
    ItemData item;
    item.itemConfigId = std::string(itemConfigId);
    item.inUse = false;
    item.quantity = amount;
    item.category = config->category;
    _data.items.push_back(std::move(item));
    return Save();
}

bool InventoryStateModel::IncreaseQuantity(std::string_view itemConfigId, int amount)
{
    return AddOrSet(itemConfigId, amount, false);
}

bool InventoryStateModel::SetQuantity(std::string_view itemConfigId, int amount)
{
    return AddOrSet(itemConfigId, amount, true);
}

// True needs both steps to succeed: the quantity was taken and the save went through. A missing
// item gives false without a warning, too small a stock gives false with one.
bool InventoryStateModel::DecreaseQuantity(std::string_view itemConfigId, int amount)
{
    bool taken = false;
    const int index = GetIndex(itemConfigId);
    if (index >= 0) {
        ItemData& item = _data.items[static_cast<size_t>(index)];
        if (item.quantity < amount) {
            Engine::Debug::LogWarning("Tried to decrease " + std::string(itemConfigId) + " by " +
                                      std::to_string(amount) + " when only " + std::to_string(item.quantity) +
                                      " are available");
        } else {
            // Taking the full quantity, 3 from 3, leaves the entry in the list with 0, so its
            // category and in-use flag remain.
            item.quantity -= amount;
            taken = true;
        }
    }
    // Runs on every path, including those where nothing was taken.
    const bool saved = Save();
    return taken && saved;
}

// Met when the held quantity reaches the required value; other element types are answered with
// false. A missing item counts as 0, so a requirement of 0 passes without it and a requirement of
// 1 does not.
bool InventoryStateModel::VerifyRestriction(const GameElementData& restriction) const
{
    if (restriction.type != GameElementType::Item)
        return false;
    return GetQuantity(restriction.key) >= restriction.value;
}

} // namespace Vostrel
