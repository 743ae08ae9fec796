#include "framework/data/ProgressStateModel.h"

#include "framework/core/CollectionExtensions.h"

namespace Vostrel {

std::string EnumName(ProgressType type)
{
    static const char* const names[] = {"maxLevel", "rank", "xp", "topScore"};
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < 4 ? names[i] : std::to_string(i);
}

std::string ProgressStateData::ToLogString() const
{
    return "ProgressStateData: Progress:" + ICollectionExtensions::ArrayString(progress) +
           ", maxLevel:" + std::to_string(maxLevel) + ", rank:" + std::to_string(rankIndex) +
           ", xp:" + std::to_string(xp) + ", topScore:" + std::to_string(topScore);
}

bool ProgressStateModel::ReportLevel(int32_t level)
{
    if (_data.maxLevel >= level)
        return false;
    _data.maxLevel = level;
    if (firstWinInLevelSignal)
        firstWinInLevelSignal->Dispatch(level);
    return Save();
}

bool ProgressStateModel::ReportScore(int32_t score, bool notifyOnTopScore)
{
    if (_data.topScore >= score)
        return false;
    _data.topScore = score;
    Save();
    if (notifyOnTopScore && topScoreSignal)
        topScoreSignal->Dispatch(score);
    return true;
}

bool ProgressStateModel::IncreaseXp(int32_t deltaXp)
{
    _data.xp += deltaXp;
    UpdateRank();
    return Save();
}

bool ProgressStateModel::UpdateRank()
{
    const RankConfigData* rank = rankConfigModel ? rankConfigModel->GetRankForXp(_data.xp) : nullptr;
    if (!rank || rank->index <= _data.rankIndex)
        return false;
    _data.rankIndex = rank->index;
    if (rankUpSignal)
        rankUpSignal->Dispatch(_data.rankIndex);
    return Save();
}

bool ProgressStateModel::ResetMaxLevel()
{
    _data.maxLevel = 0;
    return Save();
}

bool ProgressStateModel::ResetXp()
{
    _data.xp = 0;
    return Save();
}

bool ProgressStateModel::ResetTopScore()
{
    _data.topScore = 0;
    return Save();
}

bool ProgressStateModel::ResetRank()
{
    if (const RankConfigData* rank = rankConfigModel ? rankConfigModel->GetRankForXp(0) : nullptr)
        _data.rankIndex = rank->index;
    return Save();
}

std::optional<GameElementData> ProgressStateModel::GetProgress(std::string_view key) const
{
    const int index = GameElementListExtensions::GetIndex(_data.progress, key);
    if (index < 0)
        return std::nullopt;
    return _data.progress[static_cast<size_t>(index)];
}

int32_t ProgressStateModel::GetProgressValue(std::string_view key) const
{
    std::optional<GameElementData> counter = GetProgress(key);
    return counter ? counter->value : 0;
}

bool ProgressStateModel::IncreaseProgress(const GameElementData& progress)
{
    GameElementListExtensions::Increase(_data.progress, progress);
    return Save();
}

void ProgressStateModel::SetProgress(std::string_view key, int32_t value, GameElementType type)
{
    const int index = GameElementListExtensions::GetIndex(_data.progress, key);
    if (index < 0)
        _data.progress.emplace_back(type, std::string(key), value);
    else
        _data.progress[static_cast<size_t>(index)].value = value;
    Save();
}

void ProgressStateModel::SetProgress(const GameElementData& data)
{
    const int index = GameElementListExtensions::GetIndex(_data.progress, data.key);
    if (index < 0) {
        _data.progress.push_back(data);
    } else {
        GameElementData& counter = _data.progress[static_cast<size_t>(index)];
        counter.type = data.type;
        counter.value = data.value;
    }
    Save();
}

bool ProgressStateModel::ResetProgress(std::string_view key, int32_t value)
{
    const int index = GameElementListExtensions::GetIndex(_data.progress, key);
    if (index < 0)
        return false;
    _data.progress[static_cast<size_t>(index)] = GameElementData::CreateState(std::string(key), value);
    return Save();
}

bool ProgressStateModel::VerifyRestriction(const GameElementData& restriction) const
{
    if (restriction.type != GameElementType::State)
        return false;
    int32_t held = 0;
    if (restriction.key == "maxLevel") {
        held = _data.maxLevel;
    } else if (restriction.key == "rank") {
        held = _data.rankIndex;
    } else if (restriction.key == "xp") {
        held = _data.xp;
    } else if (restriction.key == "topScore") {
        held = _data.topScore;
    } else {
        std::optional<GameElementData> counter = GetProgress(restriction.key);
        if (!counter)
            return false;
        held = counter->value;
    }
    return held >= restriction.value;
}

void ProgressStateModel::PerformAfterSync()
{
    if (socialProgressUpdatedSignal)
        socialProgressUpdatedSignal->Dispatch();
}

} // namespace Vostrel
