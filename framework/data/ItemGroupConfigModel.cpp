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
    return m_fields.Get(_configs, id, "GetIndex", &ItemGroupConfigData::index);
}

ItemGroupConfigType ItemGroupConfigModel::GetItemGroupType(std::string_view id) const
{
    return m_fields.Get(_configs, id, "GetItemGroupType", &ItemGroupConfigData::type);
}

std::vector<std::string>& ItemGroupConfigModel::GetItemIds(std::string_view id)
{
    return m_fields.Own(_configs, id, "GetItemIds", &ItemGroupConfigData::items);
}

std::vector<GameElementData>& ItemGroupConfigModel::GetRestrictions(std::string_view id)
{
    return m_fields.Own(_configs, id, "GetRestrictions", &ItemGroupConfigData::restrictions);
}

std::vector<AssetData>& ItemGroupConfigModel::GetAssets(std::string_view id)
{
    return m_fields.Own(_configs, id, "GetAssets", &ItemGroupConfigData::assets);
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
        m_fields.Find(_configs, groupId, "GetUsedItemId");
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
        m_fields.Find(_configs, groupId, "GetNextUpgradeItemId");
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
        m_fields.Find(_configs, groupId, "GetPackCost");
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
