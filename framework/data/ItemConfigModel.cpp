#include "framework/data/ItemConfigModel.h"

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
    return m_fields.Get(_configs, itemId, "GetName", &ItemConfigData::name);
}

int32_t ItemConfigModel::GetQuantity(std::string_view itemId) const
{
    return m_fields.Get(_configs, itemId, "GetQuantity", &ItemConfigData::quantity);
}

std::string ItemConfigModel::GetCategory(std::string_view itemId) const
{
    return m_fields.Get(_configs, itemId, "GetCategory", &ItemConfigData::category);
}

int32_t ItemConfigModel::GetIndex(std::string_view itemId) const
{
    return m_fields.Get(_configs, itemId, "GetIndex", &ItemConfigData::index);
}

std::string ItemConfigModel::GetCurrencyKey(std::string_view itemId) const
{
    return m_fields.Get(_configs, itemId, "GetCurrencyKey", &ItemConfigData::currencyKey);
}

ItemType ItemConfigModel::GetItemType(std::string_view itemId) const
{
    return m_fields.Get(_configs, itemId, "GetItemType", &ItemConfigData::itemType);
}

std::string ItemConfigModel::GetItemTypeKey(std::string_view itemId) const
{
    return m_fields.Get(_configs, itemId, "GetItemTypeKey", &ItemConfigData::itemTypeKey);
}

std::vector<GameElementData>& ItemConfigModel::GetCosts(std::string_view itemId)
{
    return m_fields.Own(_configs, itemId, "GetCosts", &ItemConfigData::costs);
}

std::vector<GameElementData>& ItemConfigModel::GetAlternativeCosts(std::string_view itemId)
{
    return m_fields.Own(_configs, itemId, "GetAlternativeCosts", &ItemConfigData::alternativeCosts);
}

std::vector<GameElementData>& ItemConfigModel::GetRestrictions(std::string_view itemId)
{
    return m_fields.Own(_configs, itemId, "GetRestrictions", &ItemConfigData::restrictions);
}

std::vector<AssetData>& ItemConfigModel::GetAssets(std::string_view itemId)
{
    return m_fields.Own(_configs, itemId, "GetAssets", &ItemConfigData::assets);
}

std::vector<GenericPropertyData>& ItemConfigModel::GetProperties(std::string_view itemId)
{
    return m_fields.Own(_configs, itemId, "GetProperties", &ItemConfigData::properties);
}

std::optional<AssetData> ItemConfigModel::GetAsset(std::string_view itemId, std::string_view assetId) const
{
    if (const ItemConfigData* row = m_fields.Find(_configs, itemId, "GetAsset"))
        for (const AssetData& asset : row->assets)
            if (asset.id == assetId)
                return asset;
    return std::nullopt;
}

std::vector<AssetData> ItemConfigModel::GetAssets(std::string_view itemId, AssetType assetType) const
{
    std::vector<AssetData> assets;
    if (const ItemConfigData* row = m_fields.Find(_configs, itemId, "GetAssets"))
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
