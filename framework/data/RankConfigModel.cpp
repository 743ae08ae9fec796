#include "framework/data/RankConfigModel.h"

#include "engine/core/Debug.h"
#include "framework/core/CollectionExtensions.h"

#include <algorithm>

namespace Vostrel {

std::string RankConfigData::ToLogString() const
{
    return "RankConfigData: Id:" + id + ", Name: " + name + ", Xp:" + std::to_string(xp) +
           ", RankUpTextId:" + rankUpTextId + ", Index:" + std::to_string(index) +
           ",Restrictions:" + ICollectionExtensions::ArrayString(restrictions) +
           ",Properties:" + ICollectionExtensions::ArrayString(properties);
}

std::optional<RankConfigData> RankConfigModel::GetRank(std::string_view id) const
{
    for (const RankConfigData& row : _configs)
        if (row.id == id)
            return row;
    Engine::Debug::LogError("RankConfigModel.GetRank - no rank with id " + std::string(id));
    return std::nullopt;
}

RankConfigData* RankConfigModel::GetRankForXp(int32_t xp)
{
    // The rows are walked in table order and a later row of an equal or higher threshold wins,
    // which is the last of the reached rows after a stable sort by threshold.
    RankConfigData* reached = nullptr;
    for (RankConfigData& row : _configs)
        if (row.xp <= xp && (!reached || row.xp >= reached->xp))
            reached = &row;
    return reached;
}

Data::RowSequence<RankConfigData> RankConfigModel::GetRanks() const
{
    return Data::RowSequence<RankConfigData>([this] {
        std::vector<const RankConfigData*> rows;
        for (const RankConfigData& row : _configs)
            rows.push_back(&row);
        std::stable_sort(rows.begin(), rows.end(),
                         [](const RankConfigData* a, const RankConfigData* b) { return a->index < b->index; });
        return rows;
    });
}

} // namespace Vostrel
