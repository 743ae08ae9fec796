#pragma once

// The match being played, in the state row "matchState", and its life cycle. A match starts with
// a seed and an optional level and collects score, experience, progress and earned currency;
// when it ends it reports to analytics (against the results held before the match), folds its
// results into the progress and level states, announces the end, asks for a server sync and
// saves itself. Only the end of a match writes the row.

#include "engine/core/Random.h"
#include "framework/data/CurrencyStateModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/LevelStateModel.h"
#include "framework/data/ModelServices.h"
#include "framework/data/PlayerMatchData.h"
#include "framework/data/ProgressStateModel.h"
#include "framework/data/SocialStateModel.h"
#include "framework/data/StateModel.h"
#include "platform/ioc/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

struct MatchStateData : Data::IStateData {
    std::vector<PlayerMatchData> playersMatchData;
    std::optional<LevelMatchData> levelMatchData;

    std::string GetStateName() const override { return "matchState"; }
    std::string ToLogString() const override;
    // The players' copies leave out their actions.
    MatchStateData Clone() const;
    template <class V> void Fields(V& v) { v("playersMatchData", playersMatchData)("levelMatchData", levelMatchData); }
};

class MatchStartSignal : public Platform::Ioc::Signal<MatchStateData> {}; // a copy of the match
class MatchEndSignal : public Platform::Ioc::Signal<> {};
class MatchScoreUpdatedSignal : public Platform::Ioc::Signal<int> {}; // the score before the change
class MatchRestoreSignal : public Platform::Ioc::Signal<MatchStateData> {};
class RequestMatchStartSignal : public Platform::Ioc::Signal<> {};

class MatchStateModel : public Data::StateModel<MatchStateData> {
public:
    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        StateModel::DeclareInjections(in);
        in(matchStartSignal)(matchEndSignal)(matchScoreUpdateSignal)(progressStateModel)(currencyStateModel)(inventoryStateModel)(socialStateModel)(levelStateModel)(analyticsService)(syncService);
    }

    // The local player's live record; a new one is appended when there is none.
    PlayerMatchData& Player();
    MatchStatus GetMatchStatus() { return Player().matchStatus; }
    void SetMatchStatus(MatchStatus status) { Player().matchStatus = status; }

    // The counter that decides whether a match beats a level's record.
    template <NamedEnum E> void SetLeadingProgressType(E progressType)
    {
        SetLeadingProgressType(EnumName(progressType));
    }
    virtual void SetLeadingProgressType(std::string progressName) { _leadingProgressType = std::move(progressName); }
    virtual void StartMatch() { StartMatchWithSeed(-1); }
    virtual void StartMatchInLevel(int levelConfigId) { StartMatchInLevel(std::to_string(levelConfigId)); }
    virtual void StartMatchInLevel(const std::string& levelConfigId) { StartMatchInLevelWithSeed(-1, levelConfigId); }
    virtual void StartMatchWithSeed(int seed) { StartMatchInLevelWithSeed(seed, "-1"); }
    // Seed -1 draws a new one; level "-1" is no level.
    virtual void StartMatchInLevelWithSeed(int seed, const std::string& levelConfigId);
    virtual void EndMatch(MatchStatus matchStatus);

    template <NamedEnum E> GameElementData GetProgress(E key) { return GetProgress(std::string_view(EnumName(key))); }
    // A copy of the local player's counter, or a new State counter (name, 0).
    GameElementData GetProgress(std::string_view key);
    template <NamedEnum E> bool IncreaseProgress(E key, int value)
    {
        return IncreaseProgress(std::string_view(EnumName(key)), value);
    }
    bool IncreaseProgress(std::string_view key, int value);
    template <NamedEnum E> bool SetProgress(E key, int value, bool setOnlyIfHigher)
    {
        return SetProgress(std::string_view(EnumName(key)), value, setOnlyIfHigher);
    }
    // False, with no change, when setOnlyIfHigher and the counter holds more.
    bool SetProgress(std::string_view key, int value, bool setOnlyIfHigher);

    // The match's level id; empty when it has none.
    std::string GetLevel() const;
    LevelMatchData GetLevelData() const;
    // A copy of the first player whose profile has that player id.
    std::optional<PlayerMatchData> GetPlayer(std::string_view profileId) const;
    std::vector<PlayerMatchData> GetPlayers() const;
    // Replaces the first player whose profile has the same player id; false when none.
    bool SetPlayer(const PlayerMatchData& player);
    bool IncreaseScore(int score) { return SetScore(Player().score + score); }
    // Announces the score held before a change; true.
    bool SetScore(int score);
    // The local player's score for an empty id, else that player's (0 when there is none).
    int GetScore(std::string_view profileId = {});
    bool IncreaseXp(int deltaXp);
    // Adds to the wallet and to the local player's earned currency; true.
    template <NamedEnum E> bool IncreaseCurrencyEarned(E key, int value)
    {
        return IncreaseCurrencyEarned(GameElementData::CreateCurrency(key, value));
    }
    bool IncreaseCurrencyEarned(const GameElementData& currency);

    int MatchSeed() const;
    // Stores the seed and restarts the match's generator from it; true.
    bool SetMatchSeed(int seed);
    // The generator's next value in [0, 1).
    float GetRandValue();
    // floor(min + r * (max - min)) for the next r in [0, 1).
    int GetRandValue(int min, int max);
    float GetRandValue(float min, float max);

    bool SyncDataOnMatchEnd() const { return _syncDataOnMatchEnd; }
    void SetSyncDataOnMatchEnd(bool sync) { _syncDataOnMatchEnd = sync; }

    std::shared_ptr<MatchStartSignal> matchStartSignal;
    std::shared_ptr<MatchEndSignal> matchEndSignal;
    std::shared_ptr<MatchScoreUpdatedSignal> matchScoreUpdateSignal;
    std::shared_ptr<ProgressStateModel> progressStateModel;
    std::shared_ptr<CurrencyStateModel> currencyStateModel;
    std::shared_ptr<InventoryStateModel> inventoryStateModel;
    std::shared_ptr<SocialStateModel> socialStateModel;
    std::shared_ptr<LevelStateModel> levelStateModel;
    std::shared_ptr<Data::IGameAnalytics> analyticsService;
    std::shared_ptr<Data::ISyncService> syncService;

private:
    void UpdateLevelState();

    Engine::SystemRandom _randGenerator{0};
    std::optional<std::string> _leadingProgressType;
    bool _syncDataOnMatchEnd = true;
};

} // namespace Vostrel
