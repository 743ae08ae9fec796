#include "framework/data/ItemConfigModel.h"

#include "engine/core/Debug.h"
#include "framework/core/CollectionExtensions.h"

#include <algorithm>

namespace Vostrel {

std::string EnumName(ItemType type)
{
    static const char* const names[] = {"Item", "Currency", "Reward", "PackCost"};
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < 4 ? names[i] : std::to_string(i);
}

std::string ItemConfigData::ToLogString() const
{
    return "ItemConfigData: Id: " + id + ", Name: " + name + ", Quantity: " + std::to_string(quantity) +
           ", Category: " + category + ", Index: " + std::to_string(index) + "\n\tCurrencyKey: " + currencyKey +
           ", ItemType: " + EnumName(itemType) + ", ItemTypeKey: " + itemTypeKey +
           "\n\tCosts: " + ICollectionExtensions::ArrayString(costs) +
           ",\n\tAlternativeCosts: " + ICollectionExtensions::ArrayString(alternativeCosts) +
           ",\n\tRestrictions: " + ICollectionExtensions::ArrayString(restrictions) +
           ",\n\tAssets: " + ICollectionExtensions::ArrayString(assets) +
           ",\n\tProperties: " + ICollectionExtensions::ArrayString(properties);
}

namespace {
std::vector<const ItemConfigData*> ByIndex(std::vector<const ItemConfigData*> rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ItemConfigData* a, const ItemConfigData* b) { return a->index < b->index; });
    return rows;
}
} // namespace

ItemCategorySequence ItemConfigModel::GetItemsByCategory(std::string categoryName) const
{
    return ItemCategorySequence([this, categoryName = std::move(categoryName)] {
        std::vector<const ItemConfigData*> rows;
        for (const ItemConfigData& row : _configs)
            if (row.category == categoryName)
                rows.push_back(&row);
        return ByIndex(std::move(rows));
    });
}

const ItemConfigData* ItemConfigModel::FindRow(std::string_view itemId) const
{
    for (const ItemConfigData& row : _configs)
        if (row.id == itemId)
            return &row;
    return nullptr;
}

const ItemConfigData* ItemConfigModel::Row(std::string_view itemId, const char* reader) const
{
    const ItemConfigData* row = FindRow(itemId);
    if (!row)
        Engine::Debug::LogError(std::string("ItemConfigModel.") + reader + " - no item with id " + std::string(itemId) +
                                "; answering an empty value");
    return row;
}

ItemConfigData* ItemConfigModel::Row(std::string_view itemId, const char* reader)
{
    return const_cast<ItemConfigData*>(static_cast<const ItemConfigModel*>(this)->Row(itemId, reader));
}

std::optional<ItemConfigData> ItemConfigModel::GetItem(std::string_view itemId) const
{
    if (const ItemConfigData* row = FindRow(itemId))
        return *row;
    return std::nullopt;
}

std::vector<ItemConfigData> ItemConfigModel::GetAllItems() const
{
    std::vector<const ItemConfigData*> rows;
    for (const ItemConfigData& row : _configs)
        rows.push_back(&row);
    std::vector<ItemConfigData> list;
    for (const ItemConfigData* row : ByIndex(std::move(rows)))
        list.push_back(*row);
    return list;
}

std::string ItemConfigModel::GetName(std::string_view itemId) const
{
    const ItemConfigData* row = Row(itemId, "GetName");
    return row ? row->name : std::string();
}

int32_t ItemConfigModel::GetQuantity(std::string_view itemId) const
{
    const ItemConfigData* row = Row(itemId, "GetQuantity");
    return row ? row->quantity : 0;
}

std::string ItemConfigModel::GetCategory(std::string_view itemId) const
{
    const ItemConfigData* row = Row(itemId, "GetCategory");
    return row ? row->category : std::string();
}

int32_t ItemConfigModel::GetIndex(std::string_view itemId) const
{
    const ItemConfigData* row = Row(itemId, "GetIndex");
    return row ? row->index : 0;
}

std::string ItemConfigModel::GetCurrencyKey(std::string_view itemId) const
{
    const ItemConfigData* row = Row(itemId, "GetCurrencyKey");
    return row ? row->currencyKey : std::string();
}

ItemType ItemConfigModel::GetItemType(std::string_view itemId) const
{
    const ItemConfigData* row = Row(itemId, "GetItemType");
    return row ? row->itemType : ItemType::Item;
}

std::string ItemConfigModel::GetItemTypeKey(std::string_view itemId) const
{
    const ItemConfigData* row = Row(itemId, "GetItemTypeKey");
    return row ? row->itemTypeKey : std::string();
}

std::vector<GameElementData>& ItemConfigModel::GetCosts(std::string_view itemId)
{
    ItemConfigData* row = Row(itemId, "GetCosts");
    m_noElements.clear();
    return row ? row->costs : m_noElements;
}

std::vector<GameElementData>& ItemConfigModel::GetAlternativeCosts(std::string_view itemId)
{
    ItemConfigData* row = Row(itemId, "GetAlternativeCosts");
    m_noElements.clear();
    return row ? row->alternativeCosts : m_noElements;
}

std::vector<GameElementData>& ItemConfigModel::GetRestrictions(std::string_view itemId)
{
    ItemConfigData* row = Row(itemId, "GetRestrictions");
    m_noElements.clear();
    return row ? row->restrictions : m_noElements;
}

std::vector<AssetData>& ItemConfigModel::GetAssets(std::string_view itemId)
{
    ItemConfigData* row = Row(itemId, "GetAssets");
    m_noAssets.clear();
    return row ? row->assets : m_noAssets;
}

std::vector<GenericPropertyData>& ItemConfigModel::GetProperties(std::string_view itemId)
{
    ItemConfigData* row = Row(itemId, "GetProperties");
    m_noProperties.clear();
    return row ? row->properties : m_noProperties;
}

std::optional<AssetData> ItemConfigModel::GetAsset(std::string_view itemId, std::string_view assetId) const
{
    if (const ItemConfigData* row = Row(itemId, "GetAsset"))
        for (const AssetData& asset : row->assets)
            if (asset.id == assetId)
                return asset;
    return std::nullopt;
}

std::vector<AssetData> ItemConfigModel::GetAssets(std::string_view itemId, AssetType assetType) const
{
    std::vector<AssetData> assets;
    if (const ItemConfigData* row = Row(itemId, "GetAssets"))
        for (const AssetData& asset : row->assets)
            if (asset.assetType == assetType)
                assets.push_back(asset);
    return assets;
}

GameElementData ItemConfigModel::ToGameElement(const ItemConfigData& item)
{
    switch (item.itemType) {
    case ItemType::PackCost:
        return GameElementData(GameElementType::Currency, "soft", 0);
    case ItemType::Currency:
        return GameElementData(GameElementType::Currency, item.itemTypeKey, item.quantity);
    default:
        return GameElementData(GameElementType::Item, item.id, item.quantity);
    }
}

} // namespace Vostrel
