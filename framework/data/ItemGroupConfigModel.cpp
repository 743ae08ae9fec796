#include "framework/data/ItemGroupConfigModel.h"

#include "engine/core/Debug.h"
#include "framework/core/CollectionExtensions.h"

#include <algorithm>

namespace Vostrel {

std::string EnumName(ItemGroupConfigType type)
{
    return type == ItemGroupConfigType::Pack       ? "Pack"
           : type == ItemGroupConfigType::Upgrades ? "Upgrades"
                                                   : std::to_string(static_cast<int32_t>(type));
}

std::string ItemGroupConfigData::ToLogString() const
{
    return "ItemGroupConfigData: Id: " + id + ", Name: " + name + ",  Category: " + category +
           ", Index: " + std::to_string(index) + "\n\tType: " + EnumName(type) +
           ",\n\tRestrictions: " + ICollectionExtensions::ArrayString(restrictions) +
           ",\n\tItemIds: " + ICollectionExtensions::ArrayString(items) +
           "\n\tAssets: " + ICollectionExtensions::ArrayString(assets) +
           ",\n\tProperties: " + ICollectionExtensions::ArrayString(properties);
}

const ItemGroupConfigData* ItemGroupConfigModel::Row(std::string_view id, const char* reader) const
{
    for (const ItemGroupConfigData& row : _configs)
        if (row.id == id)
            return &row;
    Engine::Debug::LogError(std::string("ItemGroupConfigModel.") + reader + " - no item group with id " +
                            std::string(id) + "; answering an empty value");
    return nullptr;
}

ItemGroupConfigData* ItemGroupConfigModel::Row(std::string_view id, const char* reader)
{
    return const_cast<ItemGroupConfigData*>(static_cast<const ItemGroupConfigModel*>(this)->Row(id, reader));
}

std::optional<ItemGroupConfigData> ItemGroupConfigModel::GetGroup(std::string_view id) const
{
    for (const ItemGroupConfigData& row : _configs)
        if (row.id == id)
            return row;
    return std::nullopt;
}

std::optional<ItemGroupConfigData> ItemGroupConfigModel::GetGroupByName(std::string_view name) const
{
    for (const ItemGroupConfigData& row : _configs)
        if (row.name == name)
            return row;
    return std::nullopt;
}

ItemGroupConfigData* ItemGroupConfigModel::GetGroupByCategory(std::string_view category)
{
    for (ItemGroupConfigData& row : _configs)
        if (row.category == category)
            return &row;
    return nullptr;
}

std::vector<ItemGroupConfigData> ItemGroupConfigModel::GetAllGroups() const
{
    std::vector<ItemGroupConfigData> groups = _configs;
    std::stable_sort(groups.begin(), groups.end(),
                     [](const ItemGroupConfigData& a, const ItemGroupConfigData& b) { return a.index < b.index; });
    return groups;
}

int32_t ItemGroupConfigModel::GetIndex(std::string_view id) const
{
    const ItemGroupConfigData* row = Row(id, "GetIndex");
    return row ? row->index : 0;
}

ItemGroupConfigType ItemGroupConfigModel::GetItemGroupType(std::string_view id) const
{
    const ItemGroupConfigData* row = Row(id, "GetItemGroupType");
    return row ? row->type : ItemGroupConfigType::Pack;
}

std::vector<std::string>& ItemGroupConfigModel::GetItemIds(std::string_view id)
{
    ItemGroupConfigData* row = Row(id, "GetItemIds");
    m_noIds.clear();
    return row ? row->items : m_noIds;
}

std::vector<GameElementData>& ItemGroupConfigModel::GetRestrictions(std::string_view id)
{
    ItemGroupConfigData* row = Row(id, "GetRestrictions");
    m_noElements.clear();
    return row ? row->restrictions : m_noElements;
}

std::vector<AssetData>& ItemGroupConfigModel::GetAssets(std::string_view id)
{
    ItemGroupConfigData* row = Row(id, "GetAssets");
    m_noAssets.clear();
    return row ? row->assets : m_noAssets;
}

namespace {
void NotAnUpgradeChain(ItemGroupConfigType type)
{
    Engine::Debug::LogError("Attempted to get next item upgrade for an item group of type: " + EnumName(type));
}
} // namespace

std::string ItemGroupConfigModel::GetUsedItemId(std::string_view groupId) const
{
    std::optional<ItemGroupConfigData> group = GetGroup(groupId);
    if (!group) {
        Row(groupId, "GetUsedItemId");
        return {};
    }
    return GetUsedItemId(*group);
}

std::string ItemGroupConfigModel::GetUsedItemId(const ItemGroupConfigData& itemGroup) const
{
    if (itemGroup.type != ItemGroupConfigType::Upgrades) {
        NotAnUpgradeChain(itemGroup.type);
        return {};
    }
    if (!inventoryStateModel)
        return {};
    for (const ItemData& item : inventoryStateModel->GetItemsInUse())
        if (std::find(itemGroup.items.begin(), itemGroup.items.end(), item.itemConfigId) != itemGroup.items.end())
            return item.itemConfigId;
    return {};
}

std::string ItemGroupConfigModel::GetNextUpgradeItemId(std::string_view itemId, std::string_view groupId) const
{
    std::optional<ItemGroupConfigData> group = GetGroup(groupId);
    if (!group) {
        Row(groupId, "GetNextUpgradeItemId");
        return {};
    }
    if (group->type != ItemGroupConfigType::Upgrades) {
        NotAnUpgradeChain(group->type);
        return {};
    }
    auto it = std::find(group->items.begin(), group->items.end(), itemId);
    if (it == group->items.end() || it + 1 == group->items.end())
        return {};
    return *(it + 1);
}

std::optional<ItemConfigData> ItemGroupConfigModel::GetPackCost(std::string_view groupId) const
{
    std::optional<ItemGroupConfigData> group = GetGroup(groupId);
    if (!group) {
        Row(groupId, "GetPackCost");
        return std::nullopt;
    }
    if (group->type != ItemGroupConfigType::Pack) {
        Engine::Debug::LogError("Attempted to get cost for an item group type that is not a pack: " +
                                EnumName(group->type));
        return std::nullopt;
    }
    if (itemConfigModel) {
        for (const std::string& itemId : group->items) {
            const ItemConfigData* item = itemConfigModel->FindRow(itemId);
            if (item && item->itemType == ItemType::PackCost)
                return *item;
        }
    }
    Engine::Debug::LogError("Cannot find a pack cost item for item group with id " + std::string(groupId));
    return std::nullopt;
}

} // namespace Vostrel
