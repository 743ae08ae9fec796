#include "framework/data/LevelStateModel.h"

#include "framework/core/CollectionExtensions.h"

namespace Vostrel {

std::string LevelStateData::ToLogString() const
{
    return "[LevelSharedData: LevelConfigId=" + id + ", Score=" + std::to_string(score) +
           ", XpGained=" + std::to_string(xpGained) + ", Status=" + EnumName(status) +
           ", ItemsInUse=" + ICollectionExtensions::ArrayString(itemsInUse) +
           ", Progress=" + ICollectionExtensions::ArrayString(progress) +
           ", CurrenciesEarned=" + ICollectionExtensions::ArrayString(currenciesEarned) +
           ", Properties=" + ICollectionExtensions::ArrayString(properties) + "]";
}

LevelStateData LevelStateModel::GetLevel(std::string_view levelConfigId) const
{
    if (std::optional<LevelStateData> stored = GetSharedStateItem(std::string(levelConfigId)))
        return *stored;
    LevelStateData fresh;
    fresh.id = std::string(levelConfigId);
    return fresh;
}

GameElementData LevelStateModel::GetLevelProgress(std::string_view levelConfigId, std::string_view key) const
{
    const LevelStateData level = GetLevel(levelConfigId);
    const int index = GameElementListExtensions::GetIndex(level.progress, key);
    if (index >= 0)
        return level.progress[static_cast<size_t>(index)];
    return GameElementData::CreateState(std::string(key), 0);
}

} // namespace Vostrel
