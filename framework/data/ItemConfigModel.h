#pragma once

// The item catalogue: every thing the player can own, buy or be granted is a row of
// "item_config". The model answers look-ups by id and category, orderings by index and the game
// element an item grants. Lists a reader hands out "as stored" are the loaded row's own lists:
// changing them changes the loaded configuration until the table is loaded again. A reader
// asked for an id that no row has writes an error line and answers an empty value (see RowFields).

#include "framework/data/ConfigModel.h"
#include "framework/data/CurrencyStateModel.h"
#include "framework/data/RowSequence.h"
#include "framework/data/SharedRecords.h"

#include "engine/core/Debug.h"

#include <functional>
#include <map>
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

namespace Data {

// The field readers of a configuration model whose rows are found by id. An id that no row has
// writes "<model>.<reader> - no <noun> with id <id>; answering an empty value" and answers the
// field's empty value. The mutable form answers the row's own field, or for an unknown id the
// field of an empty stand-in row kept for that id, so a list it hands out is never shared with
// another id nor emptied by a later call.
template <class Row> class RowFields {
public:
    RowFields(const char* model, const char* noun) : m_model(model), m_noun(noun) {}

    const Row* Find(const std::vector<Row>& rows, std::string_view id, const char* reader) const
    {
        for (const Row& row : rows)
            if (row.id == id)
                return &row;
        Engine::Debug::LogError(std::string(m_model) + "." + reader + " - no " + m_noun + " with id " +
                                std::string(id) + "; answering an empty value");
        return nullptr;
    }

    template <class T> T Get(const std::vector<Row>& rows, std::string_view id, const char* reader, T Row::*field) const
    {
        const Row* row = Find(rows, id, reader);
        return row ? row->*field : T{};
    }

    template <class T> T& Own(std::vector<Row>& rows, std::string_view id, const char* reader, T Row::*field)
    {
        // `rows` is the caller's own, so the found row may be handed out mutable.
        if (const Row* row = Find(rows, id, reader))
            return const_cast<Row*>(row)->*field;
        auto standIn = m_standIns.find(id);
        if (standIn == m_standIns.end())
            standIn = m_standIns.emplace(std::string(id), Row()).first;
        return standIn->second.*field;
    }

private:
    const char* m_model;
    const char* m_noun;
    std::map<std::string, Row, std::less<>> m_standIns;
};

} // namespace Data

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
    Data::RowFields<ItemConfigData> m_fields{"ItemConfigModel", "item"};
};

} // namespace Vostrel
