#pragma once

// Item groups of "item_group_config": packs sold together, and chains of upgrades (items in
// order, lowest first). Besides look-ups the model answers which item of an upgrade chain is in
// use, which one comes next, and which item prices a pack. Errors of groups of the wrong type go
// to the engine's log; an unknown group id is reported and answered with an empty value (see
// RowFields).

#include "framework/data/InventoryStateModel.h"
#include "framework/data/ItemConfigModel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

enum class ItemGroupConfigType : int32_t { Pack = 0, Upgrades = 1 };
std::string EnumName(ItemGroupConfigType type);

struct ItemGroupConfigData : Data::IConfigData {
    std::string id;
    std::string name;
    std::string category;
    int32_t index = 1;
    ItemGroupConfigType type = ItemGroupConfigType::Pack;
    std::vector<std::string> items; // for Upgrades the chain in order, lowest first
    std::vector<GameElementData> restrictions;
    std::vector<AssetData> assets;
    std::vector<GenericPropertyData> properties;

    std::string GetTableName() const override { return "item_group_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    bool IsBlob() const override { return false; }
    ItemGroupConfigData Clone() const { return *this; }

    template <class V> void Fields(V& v)
    {
        v("id", id)("name", name)("category", category)("index", index)("type", type)("items", items)(
            "restrictions", restrictions)("assets", assets)("properties", properties);
    }
};

class ItemGroupConfigModel : public Data::ConfigModel<ItemGroupConfigData> {
public:
    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        ConfigModel::DeclareInjections(in);
        in(itemConfigModel)(inventoryStateModel);
    }

    // Copies of a row, or nothing.
    std::optional<ItemGroupConfigData> GetGroup(std::string_view id) const;
    std::optional<ItemGroupConfigData> GetGroupByName(std::string_view name) const;
    // The first loaded row (not a copy) of that category, or null; valid until the next load.
    template <NamedEnum E> ItemGroupConfigData* GetGroupByCategory(E category)
    {
        return GetGroupByCategory(std::string_view(EnumName(category)));
    }
    ItemGroupConfigData* GetGroupByCategory(std::string_view category);
    // Copies of all rows ordered by index; rows of equal index in table order.
    std::vector<ItemGroupConfigData> GetAllGroups() const;

    int32_t GetIndex(std::string_view id) const;
    ItemGroupConfigType GetItemGroupType(std::string_view id) const;
    // The row's own lists, as stored.
    std::vector<std::string>& GetItemIds(std::string_view id);
    std::vector<GameElementData>& GetRestrictions(std::string_view id);
    std::vector<AssetData>& GetAssets(std::string_view id);

    // The id of the first in-use inventory record that belongs to the upgrade chain; empty when
    // none is in use, and (with an error line) for a group that is no upgrade chain.
    std::string GetUsedItemId(std::string_view groupId) const;
    std::string GetUsedItemId(const ItemGroupConfigData& itemGroup) const;
    // The id after the first occurrence of itemId in the chain; empty when itemId is the last or
    // not in the chain, and (with an error line) for a group that is no upgrade chain.
    std::string GetNextUpgradeItemId(std::string_view itemId, std::string_view groupId) const;
    // A copy of the pack's pack-cost item; nothing, with an error line, for a group that is no
    // pack or has no such item.
    std::optional<ItemConfigData> GetPackCost(std::string_view groupId) const;

    std::shared_ptr<ItemConfigModel> itemConfigModel;
    std::shared_ptr<InventoryStateModel> inventoryStateModel;

private:
    Data::RowFields<ItemGroupConfigData> m_fields{"ItemGroupConfigModel", "item group"};
};

} // namespace Vostrel
