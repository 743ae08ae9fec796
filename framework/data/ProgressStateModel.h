#pragma once

// The player's lifetime progress in the state row "progressState": highest level won, experience,
// rank, top score and named progress counters. Every setter saves the row.

#include "framework/data/GameElementData.h"
#include "framework/data/RankConfigModel.h"
#include "framework/data/StateModel.h"
#include "platform/ioc/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

// Progress values by name, as restrictions key them.
enum class ProgressType : int32_t { maxLevel = 0, rank = 1, xp = 2, topScore = 3 };
std::string EnumName(ProgressType type);

struct ProgressStateData : Data::IStateData {
    int32_t maxLevel = 0;
    int32_t xp = 0;
    int32_t topScore = 0;
    int32_t rankIndex = 0;
    std::vector<GameElementData> progress; // named counters, normally of type State

    std::string GetStateName() const override { return "progressState"; }
    std::string ToLogString() const override;
    ProgressStateData Clone() const { return *this; }
    template <class V> void Fields(V& v)
    {
        v("maxLevel", maxLevel)("xp", xp)("topScore", topScore)("rankIndex", rankIndex)("progress", progress);
    }
};

class RankUpSignal : public Platform::Ioc::Signal<int> {};             // the new rank index
class TopScoreSignal : public Platform::Ioc::Signal<int> {};           // the new top score
class FirstWinInLevelSignal : public Platform::Ioc::Signal<int> {};    // the level number
class SocialProgressUpdatedSignal : public Platform::Ioc::Signal<> {}; // progress reloaded by a sync

class ProgressStateModel : public Data::StateModel<ProgressStateData> {
public:
    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        StateModel::DeclareInjections(in);
        in(rankConfigModel)(rankUpSignal)(topScoreSignal)(firstWinInLevelSignal)(socialProgressUpdatedSignal);
    }

    int32_t GetMaxLevel() const { return _data.maxLevel; }
    int32_t GetXp() const { return _data.xp; }
    int32_t GetTopScore() const { return _data.topScore; }
    int32_t GetRank() const { return _data.rankIndex; }

    // A level above the highest won becomes it: FirstWinInLevelSignal, save. False otherwise.
    bool ReportLevel(int32_t level);
    // A score above the top score becomes it, is saved and, when asked, announced; true then.
    bool ReportScore(int32_t score, bool notifyOnTopScore);
    bool IncreaseXp(int32_t deltaXp);
    // Raises the rank to that of the current experience (never lowers it): RankUpSignal, save.
    bool UpdateRank();
    bool ResetMaxLevel();
    bool ResetXp();
    bool ResetTopScore();
    // The rank of 0 experience, when one is configured; saves in any case.
    bool ResetRank();

    // A copy of the counter with that key (any type), or nothing.
    std::optional<GameElementData> GetProgress(std::string_view key) const;
    int32_t GetProgressValue(std::string_view key) const;
    bool IncreaseProgress(const GameElementData& progress);
    bool IncreaseProgress(std::string key, int32_t value)
    {
        return IncreaseProgress(GameElementData::CreateState(std::move(key), value));
    }
    // Appends (type, key, value), or sets the value of the counter with that key (its type stays).
    void SetProgress(std::string_view key, int32_t value, GameElementType type);
    // Appends the element, or sets the type and value of the counter with its key.
    void SetProgress(const GameElementData& data);
    // Replaces an existing counter by a State counter; false, nothing saved, when there is none.
    bool ResetProgress(std::string_view key, int32_t value);

    // False unless of type State; then the field or counter named by the key is at least its value.
    bool VerifyRestriction(const GameElementData& restriction) const;

    void PerformAfterSync() override;

    std::shared_ptr<RankConfigModel> rankConfigModel;
    std::shared_ptr<RankUpSignal> rankUpSignal;
    std::shared_ptr<TopScoreSignal> topScoreSignal;
    std::shared_ptr<FirstWinInLevelSignal> firstWinInLevelSignal;
    std::shared_ptr<SocialProgressUpdatedSignal> socialProgressUpdatedSignal;
};

} // namespace Vostrel
