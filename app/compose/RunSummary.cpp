/*
 * Turns the game's live state and the run's frames into summary text. ObserveLiveRun feeds the
 * stored missions and the count of finished dates to a RunTally, which compares them with what it
 * kept from the previous call, while SceneFrameTimes gathers frame times beside it. Line, Lines
 * and LiveGameRecordSummary format the results. Both live readers look for the record's binding
 * first and do nothing, or report none, when it is missing.
 */
#include "app/compose/RunSummary.h"

#include "framework/kernel/BaseContext.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "studio/core/WeppIds.h"
#include "studio/core/WeppRoot.h"

#include <algorithm>
#include <cstdio>

namespace Vostrel::Composition {

namespace {
// A mission with m_realID 3 and one of its two tasks completed gives "3:1/2".
std::string SlotSummary(const Game::MissionDataPtr& mission)
{
    if (!mission)
        return "-";
    const auto& tasks = mission->m_taskDatas;
    const auto done = std::count_if(tasks.begin(), tasks.end(), [](const Game::TaskData& task) {
        return task.CompleteState() == Game::ETaskCompleteState::Completed;
    });
    return std::to_string(mission->m_realID) + ":" + std::to_string(done) + "/" + std::to_string(tasks.size());
}
} // namespace

std::string GameRecordSummary(const Game::GameRecordStateModel* record, const std::vector<Game::MissionDataPtr>& slots)
{
    if (!record)
        return "Game record: none";
    std::string missions;
    for (const Game::MissionDataPtr& slot : slots)
        missions += (missions.empty() ? "" : ", ") + SlotSummary(slot);
    return "Game record: CupidLevel " + std::to_string(record->CupidLevel()) + ", CupidExp " +
           std::to_string(record->CupidExp()) + ", missions [" + missions + "], DateGameFinishedTimes " +
           std::to_string(record->DateGameFinishedTimes()) + ", PowerNumber " + std::to_string(record->PowerNumber()) +
           ", CurTimeCount " + std::to_string(record->CurTimeCount()) + "/" + std::to_string(record->MaxTimeCount()) +
           ", Makeup " + std::to_string(record->GetInt("Makeup")) + ", Spa " + std::to_string(record->GetInt("Spa")) +
           ", DressUp " + std::to_string(record->GetInt("DressUp"));
}

std::string LiveGameRecordSummary()
{
    // Asked only when bound, so a failed start-up logs no injection error here.
    Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
    const auto record = context && context->GetInjectionBinder().HasBinding<Game::GameRecordStateModel>()
                            ? Quorvane::WeppRoot::GetInstance<Game::GameRecordStateModel>()
                            : nullptr;
    if (!record)
        return GameRecordSummary(nullptr, {});
    return GameRecordSummary(record.get(), Game::MissionController::GetInstance().GetMissionDatas());
}

void RunTally::Count(std::vector<std::pair<std::string, int>>& counts, const std::string& name)
{
    // A linear search over a vector keeps the names in the order they were first counted, which
    // Line prints; a sorted map would lose it.
    auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == name; });
    if (it == counts.end())
        counts.emplace_back(name, 1);
    else
        ++it->second;
}

void RunTally::Observe(const std::vector<Game::MissionDataPtr>& slots, int datesFinished, const std::string& scene)
{
    std::vector<std::pair<int, std::string>> missions;
    for (const Game::MissionDataPtr& mission : slots) {
        if (!mission)
            continue;
        missions.emplace_back(mission->m_realID, Game::ToString(mission->DateSceneID()));
        // The set remembers the mission and scene pairs already counted, so a task that stays
        // completed over many frames adds one. The insert comes after the state test, or an
        // unfinished task would be marked as counted.
        for (const Game::TaskData& task : mission->m_taskDatas)
            if (task.CompleteState() == Game::ETaskCompleteState::Completed &&
                m_doneTasks.insert({mission->m_realID, static_cast<int>(task.SceneID())}).second)
                Count(m_tasks, Game::ToString(task.SceneID()));
    }
    // The start value -1 makes the first call set a baseline only: a record loaded with 5 finished
    // dates counts nothing, and a later 6 counts one date.
    if (m_datesFinished >= 0 && datesFinished > m_datesFinished) {
        std::string date = scene;
        // Looks for a mission that was in a slot last time and is in none now. With 4 and 5 before
        // and 5 and 6 now, mission 4 has left and its dating scene is taken; if several left, the
        // last one found wins.
        for (const auto& last : m_lastMissions)
            if (std::none_of(missions.begin(), missions.end(), [&](const auto& m) { return m.first == last.first; }))
                date = last.second;
        Count(m_dates, date);
    }
    // Replaced only after the comparison above, which needs the previous call's values.
    m_datesFinished = datesFinished;
    m_lastMissions = std::move(missions);
}

std::string RunTally::Line() const
{
    auto list = [](const std::vector<std::pair<std::string, int>>& counts) {
        std::string text;
        for (const auto& [name, count] : counts)
            text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
        return text.empty() ? std::string("none") : text;
    };
    return "Tasks done: " + list(m_tasks) + "; dates won: " + list(m_dates);
}

void ObserveLiveRun(RunTally& tally, const std::string& scene)
{
    // The missions as the record last stored them: asking the mission controller would make it
    // before the game does.
    Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
    if (!context || !context->GetInjectionBinder().HasBinding<Game::GameRecordStateModel>())
        return;
    const auto record = Quorvane::WeppRoot::GetInstance<Game::GameRecordStateModel>();
    if (!record)
        return;
    tally.Observe(Game::MissionController::FromSaved(record->MissionDatas()), record->DateGameFinishedTimes(), scene);
}

void SceneFrameTimes::Add(const std::string& scene, double milliseconds)
{
    // The scene stays the same from one frame to the next but for a load: look at the latest first.
    if (m_current >= m_scenes.size() || m_scenes[m_current].first != scene) {
        auto it =
            std::find_if(m_scenes.begin(), m_scenes.end(), [&](const auto& entry) { return entry.first == scene; });
        if (it == m_scenes.end())
            it = m_scenes.insert(it, {scene, {}});
        // An index stays valid when a later insert moves the vector's storage; an iterator would
        // not.
        m_current = static_cast<size_t>(it - m_scenes.begin());
    }
    m_scenes[m_current].second.push_back(milliseconds);
}

std::vector<std::string> SceneFrameTimes::Lines() const
{
    std::vector<std::string> lines;
    for (const auto& [scene, frameTimes] : m_scenes) {
        // Sorted as a copy, since the method is const and the stored times keep frame order.
        std::vector<double> times = frameTimes;
        std::sort(times.begin(), times.end());
        const size_t n = times.size();
        // Add creates an entry together with its first time, so n is at least 1 and both the
        // indexing and back() are valid. Times 1, 2, 3 and 10 give (2 + 3) / 2 = 2.50.
        const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
        char text[160];
        std::snprintf(text, sizeof text, ": %zu frame%s, median %.2f ms, worst %.2f ms", n, n == 1 ? "" : "s", median,
                      times.back());
        // The scene name is joined outside the fixed buffer, so a long name cannot cut the figures
        // short.
        lines.push_back("Scene " + scene + text);
    }
    return lines;
}

} // namespace Vostrel::Composition
