#pragma once

// Item categories ("category_config") and collectibles ("collectible_config"). Lists handed out
// are the loaded row's own; an id without row is reported and answered with an empty value.

#include "framework/data/ConfigModel.h"
#include "framework/data/SharedRecords.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

struct CategoryConfigData : Data::IConfigData {
    std::string id;
    std::string name;
    std::vector<GameElementData> restrictions;
    std::vector<AssetData> assets;
    std::vector<GenericPropertyData> properties;
    int32_t index = 0;

    std::string GetTableName() const override { return "category_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    bool IsBlob() const override { return false; }
    CategoryConfigData Clone() const { return *this; }
    template <class V> void Fields(V& v)
    {
        v("id", id)("name", name)("restrictions", restrictions)("assets", assets)("properties", properties)("index",
                                                                                                            index);
    }
};

struct CollectibleConfigData : Data::IConfigData {
    std::string id;
    std::string name;
    std::vector<AssetData> assets;
    std::vector<GenericPropertyData> properties;

    std::string GetTableName() const override { return "collectible_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    bool IsBlob() const override { return false; }
    CollectibleConfigData Clone() const { return *this; }
    template <class V> void Fields(V& v) { v("id", id)("name", name)("assets", assets)("properties", properties); }
};

class CategoryConfigModel : public Data::ConfigModel<CategoryConfigData> {
public:
    std::string GetName(std::string_view id) const;
    int32_t GetIndex(std::string_view id) const;
    std::vector<GameElementData>& GetRestrictions(std::string_view id);
    std::vector<AssetData>& GetAssets(std::string_view id);
    // Copies of the rows ordered by index; rows of equal index in table order.
    std::vector<CategoryConfigData> GetAllCategories() const;

private:
    CategoryConfigData* Row(std::string_view id, const char* reader);
    mutable CategoryConfigData m_none;
};

class CollectibleConfigModel : public Data::ConfigModel<CollectibleConfigData> {
public:
    std::string GetName(std::string_view id) const;
    std::vector<AssetData>& GetAssets(std::string_view id);
    std::vector<GenericPropertyData>& GetProperies(std::string_view id);
    // Copies of the rows ordered by id as the "en-US" culture compares texts (letter case
    // second: "a" before "B" before "b"); rows of equal id in table order.
    std::vector<CollectibleConfigData> GetAllCollectible() const;

private:
    CollectibleConfigData* Row(std::string_view id, const char* reader);
    mutable CollectibleConfigData m_none;
};

// The culture's text order: letters compare without case first, then lower case comes first.
int CultureCompare(std::string_view a, std::string_view b);

} // namespace Vostrel
