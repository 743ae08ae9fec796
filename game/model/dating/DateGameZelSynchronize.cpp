/*
 * Turns rows of the level sheet into dating levels and serves the level a mission plays. Resolve
 * reads one row's cells and hands each onlooker group to ResultObserver as a list of cell numbers
 * from GetIndex. At play time LevelForMission clamps the number, finds the row through
 * GetDateGameSceneLevelByDifficult and filters its onlookers. The lookup returns a copy, so the
 * filter leaves the loaded table untouched.
 */
#include "game/model/dating/DateGameZelSynchronize.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/data/NumberParsing.h"

namespace Game {

namespace {

// A short row needs no length check by the callers: a cell past its end reads as empty. The static
// string keeps that reference valid after the call.
const std::string& Cell(const std::vector<std::string>& cells, size_t index)
{
    static const std::string empty;
    return index < cells.size() ? cells[index] : empty;
}

// With six cells each, the groups take cells 14 to 19, 22 to 27 and 30 to 35; cells 20, 21, 28 and
// 29 are not read.
constexpr size_t ObserverGroups[] = {14, 22, 30};
constexpr size_t GroupSize = 6;

} // namespace

DateGameZelSynchronize::DateGameZelSynchronize()
    : m_jsonPath(Engine::Application::StreamingAssetsPath() + "/" + JsonFileName)
{
}

std::optional<DateGameSceneLevel> DateGameZelSynchronize::Resolve(const std::vector<std::string>& pItem)
{
    using Vostrel::Data::ParseFloat;
    using Vostrel::Data::ParseInt32;
    const std::string& difficult = Cell(pItem, 0);
    DateGameSceneLevel level;
    std::optional<int> number = ParseInt32(difficult);
    if (!number) {
        Engine::Debug::LogError("11111 : " + difficult);
        return std::nullopt;
    }
    level.sceneLevel = *number;
    const std::pair<float*, const char*> timings[] = {{&level.sceneTime, "22222 : "},
                                                      {&level.sceneProcressBarUpTime, "33333 : "},
                                                      {&level.sceneProcressBarDownTime, "44444 : "}};
    // The first bad timing ends the row, so the onlooker groups are then not looked at.
    for (size_t i = 0; i < 3; ++i) {
        std::optional<float> value = ParseFloat(Cell(pItem, i + 1));
        if (!value) {
            Engine::Debug::LogError(timings[i].second + Cell(pItem, i + 1));
            return std::nullopt;
        }
        *timings[i].first = *value;
    }
    // Text of any kind marks the row hard, so even "0" does.
    level.isHard = !Cell(pItem, 13).empty();

    for (size_t start : ObserverGroups)
        if (std::optional<DateGameObserverLevel> observer = ResultObserver(pItem, GetIndex(start, GroupSize)))
            level.ObserverLevelList.push_back(*observer);
    // A row without onlookers is logged but still kept.
    if (level.ObserverLevelList.empty())
        Engine::Debug::LogError("观察者为空 ： Difficult = " + difficult);
    return level;
}

std::vector<size_t> DateGameZelSynchronize::GetIndex(size_t pStart, size_t pCount)
{
    std::vector<size_t> index(pCount);
    for (size_t i = 0; i < pCount; ++i)
        index[i] = pStart + i;
    return index;
}

std::optional<DateGameObserverLevel> DateGameZelSynchronize::ResultObserver(const std::vector<std::string>& pItem,
                                                                            const std::vector<size_t>& pIndex)
{
    std::string trace = ">>>>> : ";
    for (size_t cell : pIndex)
        trace += Cell(pItem, cell) + " ";
    Engine::Debug::LogError(trace);
    const std::string presence = pIndex.empty() ? std::string() : Cell(pItem, pIndex[0]);
    if (presence.empty() || presence == "0")
        return std::nullopt;
    DateGameObserverLevel observer;
    float* const fields[] = {&observer.startTime, &observer.idleTime_Min, &observer.idleTime_Max, &observer.warningTime,
                             &observer.observerTime};
    // All five timings need a cell after the presence cell, so fewer than six indices fail even if
    // the cells present parse.
    bool complete = pIndex.size() > std::size(fields);
    for (size_t i = 0; i < std::size(fields) && i + 1 < pIndex.size(); ++i) {
        std::optional<float> value = Vostrel::Data::ParseFloat(Cell(pItem, pIndex[i + 1]));
        if (value)
            *fields[i] = *value;
        else
            complete = false;
    }
    // One bad timing drops the onlooker, so no entry mixes sheet values with defaults.
    if (!complete) {
        Engine::Debug::LogError("观察者解析失败 ：Difficult = " + Cell(pItem, 0));
        return std::nullopt;
    }
    return observer;
}

int DateGameZelSynchronize::ClampDifficult(int pSceneLevel)
{
    // 50 itself passes unchanged; 53 gives 8 % 5 + 45 = 48.
    if (pSceneLevel > 50)
        return (pSceneLevel - 45) % 5 + 45;
    return pSceneLevel < 0 ? 0 : pSceneLevel;
}

DateGameSceneLevel DateGameZelSynchronize::LevelForMission(int pSceneLevel)
{
    const int difficult = ClampDifficult(pSceneLevel);
    std::optional<DateGameSceneLevel> row = GetDateGameSceneLevelByDifficult(difficult);
    if (!row) {
        Engine::Debug::LogError("The dating level table has no row for level " + std::to_string(difficult) +
                                "; the level plays the default row");
        return DateGameSceneLevel();
    }
    std::vector<DateGameObserverLevel>& observers = row->ObserverLevelList;
    const size_t before = observers.size();
    // The negated comparison also removes a NaN, which "observerTime <= 0" would keep.
    std::erase_if(observers, [](const DateGameObserverLevel& observer) { return !(observer.observerTime > 0); });
    if (observers.size() != before)
        Engine::Debug::LogError("Dating level " + std::to_string(difficult) + ": " +
                                std::to_string(before - observers.size()) +
                                " onlooker(s) whose watch lasts 0 s or less are left out");
    return *row;
}

std::optional<DateGameSceneLevel> DateGameZelSynchronize::GetDateGameSceneLevelByDifficult(int pDifficult)
{
    // A null table falls through to nothing, just as an unknown level does.
    if (const std::vector<DateGameSceneLevel>* levels = DB())
        for (const DateGameSceneLevel& level : *levels)
            if (level.sceneLevel == pDifficult)
                return level;
    return std::nullopt;
}

} // namespace Game
