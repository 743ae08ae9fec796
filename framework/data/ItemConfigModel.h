#pragma once

// The item catalogue: every thing the player can own, buy or be granted is a row of
// "item_config". The model answers look-ups by id and category, orderings by index and the game
// element an item grants. Lists a reader hands out "as stored" are the loaded row's own lists:
// changing them changes the loaded configuration until the table is loaded again. A reader
// asked for an id that no row has writes an error line and answers an empty value.

#include "framework/data/ConfigModel.h"
#include "framework/data/CurrencyStateModel.h"
#include "framework/data/RowSequence.h"
#include "framework/data/SharedRecords.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

enum class ItemType : int32_t { Item = 0, Currency = 1, Reward = 2, PackCost = 3 };
std::string EnumName(ItemType type);

struct ItemConfigData : Data::IConfigData {
    std::string id;
    std::string name;
    int32_t quantity = 1;
    std::string category; // a category enumeration member's name
    int32_t index = 1;
    std::string currencyKey;
    ItemType itemType = ItemType::Item;
    std::string itemTypeKey; // for a Currency item, the currency it grants
    std::vector<GameElementData> costs;
    std::vector<GameElementData> alternativeCosts;
    std::vector<GameElementData> restrictions;
    std::vector<AssetData> assets;
    std::vector<GenericPropertyData> properties;

    std::string GetTableName() const override { return "item_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    bool IsBlob() const override { return false; }
    ItemConfigData Clone() const { return *this; }
    std::string ToString() const { return ToLogString(); }

    template <class V> void Fields(V& v)
    {
        v("id", id)("name", name)("quantity", quantity)("category", category)("index", index)(
            "currencyKey", currencyKey)("itemType", itemType)("itemTypeKey", itemTypeKey)("costs", costs)(
            "alternativeCosts", alternativeCosts)("restrictions", restrictions)("assets", assets)("properties",
                                                                                                  properties);
    }
};

// The rows of one category in index order (rows of equal index in table order).
using ItemCategorySequence = Data::RowSequence<ItemConfigData>;

class ItemConfigModel : public Data::ConfigModel<ItemConfigData> {
public:
    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        ConfigModel::DeclareInjections(in);
        in(currencyStateModel);
    }

    // A copy of the row, or nothing.
    std::optional<ItemConfigData> GetItem(std::string_view itemId) const;
    template <NamedEnum E> ItemCategorySequence GetItemsByCategory(E category) const
    {
        return GetItemsByCategory(EnumName(category));
    }
    ItemCategorySequence GetItemsByCategory(std::string categoryName) const;
    // Copies of all rows ordered by index; rows of equal index in table order.
    std::vector<ItemConfigData> GetAllItems() const;

    std::string GetName(std::string_view itemId) const;
    int32_t GetQuantity(std::string_view itemId) const;
    std::string GetCategory(std::string_view itemId) const;
    int32_t GetIndex(std::string_view itemId) const;
    std::string GetCurrencyKey(std::string_view itemId) const;
    ItemType GetItemType(std::string_view itemId) const;
    std::string GetItemTypeKey(std::string_view itemId) const;

    // The row's own lists, as stored.
    std::vector<GameElementData>& GetCosts(std::string_view itemId);
    std::vector<GameElementData>& GetAlternativeCosts(std::string_view itemId);
    std::vector<GameElementData>& GetRestrictions(std::string_view itemId);
    std::vector<AssetData>& GetAssets(std::string_view itemId);
    std::vector<GenericPropertyData>& GetProperties(std::string_view itemId);

    // The first asset of the item with that id, or nothing.
    std::optional<AssetData> GetAsset(std::string_view itemId, std::string_view assetId) const;
    // A new list of the item's assets of that type, in list order.
    std::vector<AssetData> GetAssets(std::string_view itemId, AssetType assetType) const;

    static bool HasAnyCosts(const ItemConfigData& item)
    {
        return !item.costs.empty() || !item.alternativeCosts.empty();
    }
    // What the item grants: a pack cost the soft currency at 0, a currency item its currency and
    // quantity, any other item itself with its quantity.
    static GameElementData ToGameElement(const ItemConfigData& item);

    // The loaded row with that id, or null; valid until the table is loaded again.
    const ItemConfigData* FindRow(std::string_view itemId) const;
    const std::vector<ItemConfigData>& Rows() const { return _configs; }

    std::shared_ptr<CurrencyStateModel> currencyStateModel;

private:
    ItemConfigData* Row(std::string_view itemId, const char* reader);
    const ItemConfigData* Row(std::string_view itemId, const char* reader) const;

    // What the list readers answer for an unknown id; emptied on every such answer.
    std::vector<GameElementData> m_noElements;
    std::vector<AssetData> m_noAssets;
    std::vector<GenericPropertyData> m_noProperties;
};

} // namespace Vostrel
