#include "framework/data/MatchStateModel.h"

#include "engine/core/Debug.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/data/NumberParsing.h"

#include <cmath>

namespace Vostrel {

std::string MatchStateData::ToLogString() const
{
    return "MatchStateData: LevelData:" + (levelMatchData ? levelMatchData->ToString() : std::string("null")) +
           ", Players:" + ICollectionExtensions::ArrayString(playersMatchData);
}

MatchStateData MatchStateData::Clone() const
{
    MatchStateData copy;
    for (const PlayerMatchData& player : playersMatchData)
        copy.playersMatchData.push_back(player.Clone());
    copy.levelMatchData = levelMatchData;
    return copy;
}

PlayerMatchData& MatchStateModel::Player()
{
    for (PlayerMatchData& player : _data.playersMatchData)
        if (player.playerType == PlayerType::Local)
            return player;
    _data.playersMatchData.emplace_back();
    return _data.playersMatchData.back();
}

void MatchStateModel::StartMatchInLevelWithSeed(int seed, const std::string& levelConfigId)
{
    if (seed == -1) {
        Engine::SystemRandom timeSeeded;
        seed = timeSeeded.Next();
    }
    if (Player().matchStatus == MatchStatus::Playing)
        Engine::Debug::LogError("MatchStateModel: Starting a match when the current match status is " +
                                EnumName(Player().matchStatus) +
                                ", StartMatch was called multiple times without calling EndMatch");

    _data.playersMatchData.clear();
    PlayerMatchData local;
    if (inventoryStateModel)
        local.itemsInUse = inventoryStateModel->GetItemsInUse();
    if (socialStateModel)
        local.playerProfile = socialStateModel->GetState().Clone();
    local.matchStatus = MatchStatus::Playing;
    _data.playersMatchData.push_back(std::move(local));
    LevelMatchData level;
    if (levelConfigId != "-1")
        level.levelConfigId = levelConfigId;
    _data.levelMatchData = level;

    SetMatchSeed(seed);
    if (matchStartSignal)
        matchStartSignal->Dispatch(_data.Clone());
}

void MatchStateModel::EndMatch(MatchStatus matchStatus)
{
    PlayerMatchData& player = Player();
    if (player.matchStatus != MatchStatus::Playing && player.matchStatus != MatchStatus::Pause) {
        Engine::Debug::LogError(
            "Tried to end a match when status isnt Playing or Paused, make sure a match has been started.");
        return;
    }
    player.matchStatus = matchStatus;

    // Reported before the progress and level updates, so that it compares with the old results.
    const std::string levelId = GetLevel();
    const std::optional<int32_t> levelNumber = Data::ParseInt32(levelId);
    const bool won = matchStatus == MatchStatus::Won;
    const bool firstTime = !levelStateModel || levelStateModel->GetLevel(levelId).score == 0;
    const bool firstWin = won && progressStateModel && levelNumber.value_or(0) > progressStateModel->GetMaxLevel();
    if (analyticsService)
        analyticsService->LevelReport(levelId, won, firstTime, firstWin, player.score);

    if (progressStateModel) {
        if (levelNumber && won)
            progressStateModel->ReportLevel(*levelNumber);
        // Copies: the progress model's signals may reach code that changes this match.
        const PlayerMatchData results = Player();
        progressStateModel->ReportScore(results.score, true);
        progressStateModel->IncreaseXp(results.xpGained);
        for (const GameElementData& counter : results.progress)
            progressStateModel->IncreaseProgress(counter);
    }
    UpdateLevelState();
    if (matchEndSignal)
        matchEndSignal->Dispatch();
    if (_syncDataOnMatchEnd && syncService)
        syncService->SyncData();
    Save();
}

void MatchStateModel::UpdateLevelState()
{
    const std::string levelId = GetLevel();
    if (levelId.empty() || !levelStateModel)
        return;
    const LevelStateData stored = levelStateModel->GetLevel(levelId);
    const PlayerMatchData& player = Player();
    bool record = false;
    if (_leadingProgressType) {
        const int32_t matchValue = GetProgress(std::string_view(*_leadingProgressType)).value;
        const int32_t best = levelStateModel->GetLevelProgress(levelId, std::string_view(*_leadingProgressType)).value;
        record = matchValue > best || (matchValue == best && player.score >= stored.score);
    } else {
        record = player.score >= stored.score;
    }
    if (!record)
        return;
    LevelStateData row;
    row.id = levelId;
    row.score = player.score;
    row.xpGained = player.xpGained;
    row.itemsInUse = player.itemsInUse;
    row.status = player.matchStatus;
    row.progress = player.progress;
    row.properties = player.properties;
    row.currenciesEarned = player.currenciesEarned;
    levelStateModel->SetLevel(row);
}

GameElementData MatchStateModel::GetProgress(std::string_view key)
{
    const std::vector<GameElementData>& progress = Player().progress;
    const int index = GameElementListExtensions::GetIndex(progress, key);
    if (index >= 0)
        return progress[static_cast<size_t>(index)];
    return GameElementData::CreateState(std::string(key), 0);
}

bool MatchStateModel::IncreaseProgress(std::string_view key, int value)
{
    return SetProgress(key, GetProgress(key).value + value, false);
}

bool MatchStateModel::SetProgress(std::string_view key, int value, bool setOnlyIfHigher)
{
    std::vector<GameElementData>& progress = Player().progress;
    const int index = GameElementListExtensions::GetIndex(progress, key);
    if (index < 0) {
        progress.push_back(GameElementData::CreateState(std::string(key), value));
        return true;
    }
    GameElementData& counter = progress[static_cast<size_t>(index)];
    if (setOnlyIfHigher && value < counter.value)
        return false;
    counter = GameElementData::CreateState(std::string(key), value);
    return true;
}

std::string MatchStateModel::GetLevel() const
{
    return _data.levelMatchData ? _data.levelMatchData->levelConfigId : std::string();
}

LevelMatchData MatchStateModel::GetLevelData() const { return _data.levelMatchData.value_or(LevelMatchData()); }

std::optional<PlayerMatchData> MatchStateModel::GetPlayer(std::string_view profileId) const
{
    for (const PlayerMatchData& player : _data.playersMatchData)
        if (player.playerProfile.playerId == profileId)
            return player.Clone();
    return std::nullopt;
}

std::vector<PlayerMatchData> MatchStateModel::GetPlayers() const
{
    std::vector<PlayerMatchData> players;
    for (const PlayerMatchData& player : _data.playersMatchData)
        players.push_back(player.Clone());
    return players;
}

bool MatchStateModel::SetPlayer(const PlayerMatchData& player)
{
    for (PlayerMatchData& stored : _data.playersMatchData) {
        if (stored.playerProfile.playerId == player.playerProfile.playerId) {
            stored = player;
            return true;
        }
    }
    return false;
}

bool MatchStateModel::SetScore(int score)
{
    const int previous = Player().score;
    if (score != previous && matchScoreUpdateSignal)
        matchScoreUpdateSignal->Dispatch(previous);
    Player().score = score;
    return true;
}

int MatchStateModel::GetScore(std::string_view profileId)
{
    if (profileId.empty())
        return Player().score;
    std::optional<PlayerMatchData> player = GetPlayer(profileId);
    return player ? player->score : 0;
}

bool MatchStateModel::IncreaseXp(int deltaXp)
{
    Player().xpGained += deltaXp;
    return true;
}

bool MatchStateModel::IncreaseCurrencyEarned(const GameElementData& currency)
{
    if (currencyStateModel)
        currencyStateModel->IncreaseCurrency(currency);
    GameElementListExtensions::Increase(Player().currenciesEarned, currency);
    return true;
}

int MatchStateModel::MatchSeed() const { return _data.levelMatchData ? _data.levelMatchData->seed : 0; }

bool MatchStateModel::SetMatchSeed(int seed)
{
    if (!_data.levelMatchData)
        _data.levelMatchData = LevelMatchData();
    _data.levelMatchData->seed = seed;
    _randGenerator.Seed(seed);
    return true;
}

float MatchStateModel::GetRandValue() { return static_cast<float>(_randGenerator.NextDouble()); }

int MatchStateModel::GetRandValue(int min, int max)
{
    const double r = _randGenerator.NextDouble();
    const auto narrowed = static_cast<float>(std::floor(min + r * (static_cast<double>(max) - min)));
    return static_cast<int>(std::floor(narrowed));
}

float MatchStateModel::GetRandValue(float min, float max)
{
    const double r = _randGenerator.NextDouble();
    return static_cast<float>(min + r * (static_cast<double>(max) - min));
}

} // namespace Vostrel
