/*
 * Answers look-ups on the loaded category and collectible rows and hands out sorted copies of
 * them. Getters by id go through their model's Row into the shared FindRow, which yields a pointer
 * into _configs or, after logging an error, to the model's m_none, so they dereference without a
 * null test. References into a row end with the next Load, which replaces _configs; the fallback's
 * content is reset by the next miss.
 */
#include "framework/data/CatalogueConfigModels.h"

#include "engine/core/Debug.h"
#include "framework/core/CollectionExtensions.h"

#include <algorithm>
#include <cctype>

namespace Vostrel {

std::string CategoryConfigData::ToLogString() const
{
    return "CategoryConfigData: Id: " + id + ", Name: " + name + ", \n\tIndex: " + std::to_string(index) +
           "\n\tRestrictions: " + ICollectionExtensions::ArrayString(restrictions) +
           ",\n\tAssets: " + ICollectionExtensions::ArrayString(assets) +
           ",\n\tProperties: " + ICollectionExtensions::ArrayString(properties);
}

std::string CollectibleConfigData::ToLogString() const
{
    return "CollectibleConfigData: Id:" + id + ", Name: " + name +
           ", Assets: " + ICollectionExtensions::ArrayString(assets) +
           ", Properties:" + ICollectionExtensions::ArrayString(properties);
}

// Three tests, each reached only when the one before ties: letters without case, then length, then
// case. "ab" against "ABC" agrees over the first two letters and gives -1 by length, so case is
// not looked at.
int CultureCompare(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The cast keeps bytes above 127 from reaching tolower as negative values, for which its
        // behaviour is undefined.
        const int la = std::tolower(static_cast<unsigned char>(a[i]));
        const int lb = std::tolower(static_cast<unsigned char>(b[i]));
        if (la != lb)
            return la < lb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i) {
        if (a[i] == b[i])
            continue;
        // Both texts have equal length and fold to the same letters here, so a differing byte is a
        // case pair: "aB" against "ab" differs at index 1, 'B' is not lower case, and the answer
        // is 1.
        const bool lowerA = std::islower(static_cast<unsigned char>(a[i])) != 0;
        return lowerA ? -1 : 1;
    }
    return 0;
}

namespace {
template <class T> T* FindRow(std::vector<T>& rows, std::string_view id, const char* model, const char* reader, T& none)
{
    for (T& row : rows)
        if (row.id == id)
            return &row;
    Engine::Debug::LogError(std::string(model) + "." + reader + " - no row with id " + std::string(id) +
                            "; answering an empty value");
    // Reset on every miss: callers get writable lists inside it, and what one caller put there
    // must not show up in the next answer.
    none = T();
    return &none;
}
} // namespace

CategoryConfigData* CategoryConfigModel::Row(std::string_view id, const char* reader)
{
    return FindRow(_configs, id, "CategoryConfigModel", reader, m_none);
}

std::string CategoryConfigModel::GetName(std::string_view id) const
{
    return const_cast<CategoryConfigModel*>(this)->Row(id, "GetName")->name;
}

int32_t CategoryConfigModel::GetIndex(std::string_view id) const
{
    return const_cast<CategoryConfigModel*>(this)->Row(id, "GetIndex")->index;
}

std::vector<GameElementData>& CategoryConfigModel::GetRestrictions(std::string_view id)
{
    return Row(id, "GetRestrictions")->restrictions;
}

std::vector<AssetData>& CategoryConfigModel::GetAssets(std::string_view id) { return Row(id, "GetAssets")->assets; }

std::vector<CategoryConfigData> CategoryConfigModel::GetAllCategories() const
{
    std::vector<CategoryConfigData> rows = _configs;
    // Sorts the copy, so _configs keeps the table order that first-match look-ups rely on.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CategoryConfigData& a, const CategoryConfigData& b) { return a.index < b.index; });
    return rows;
}

CollectibleConfigData* CollectibleConfigModel::Row(std::string_view id, const char* reader)
{
    return FindRow(_configs, id, "CollectibleConfigModel", reader, m_none);
}

std::string CollectibleConfigModel::GetName(std::string_view id) const
{
    return const_cast<CollectibleConfigModel*>(this)->Row(id, "GetName")->name;
}

std::vector<AssetData>& CollectibleConfigModel::GetAssets(std::string_view id) { return Row(id, "GetAssets")->assets; }

std::vector<GenericPropertyData>& CollectibleConfigModel::GetProperies(std::string_view id)
{
    return Row(id, "GetProperies")->properties;
}

std::vector<CollectibleConfigData> CollectibleConfigModel::GetAllCollectible() const
{
    std::vector<CollectibleConfigData> rows = _configs;
    std::stable_sort(rows.begin(), rows.end(), [](const CollectibleConfigData& a, const CollectibleConfigData& b) {
        return CultureCompare(a.id, b.id) < 0;
    });
    return rows;
}

} // namespace Vostrel
