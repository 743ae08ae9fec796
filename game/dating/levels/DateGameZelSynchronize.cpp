/*
 * Turns one table row of text cells into a dating level, and looks levels up by their difficulty
 * number. Resolve reads cells by fixed position: the number, three timings, the hard mark, then
 * three onlooker groups. A bad number or timing rejects the whole row, while a bad onlooker drops
 * just that onlooker. The lookup parses nothing; it searches the list that DB() hands back.
 */
#include "game/dating/levels/DateGameZelSynchronize.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/data/NumberParsing.h"

namespace Game {

namespace {

// A row shorter than the layout reads as empty cells instead of running past the vector. The empty
// string is static because a reference to a local would dangle after the return.
const std::string& Cell(const std::vector<std::string>& cells, size_t index)
{
    static const std::string empty;
    return index < cells.size() ? cells[index] : empty;
}

// Start cells of the groups. Each holds a flag and five timings: the first covers cells 14 to 19
// and the next begins at 22, so 20 and 21 are not read.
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
    // Order matters: entry i takes cell i + 1, so i = 2 reads cell 3 into
    // sceneProcressBarDownTime.
    const std::pair<float*, const char*> timings[] = {{&level.sceneTime, "22222 : "},
                                                      {&level.sceneProcressBarUpTime, "33333 : "},
                                                      {&level.sceneProcressBarDownTime, "44444 : "}};
    for (size_t i = 0; i < 3; ++i) {
        std::optional<float> value = ParseFloat(Cell(pItem, i + 1));
        if (!value) {
            Engine::Debug::LogError(timings[i].second + Cell(pItem, i + 1));
            return std::nullopt;
        }
        *timings[i].first = *value;
    }
    // Any text in cell 13 marks the level hard, even "0".
    level.isHard = !Cell(pItem, 13).empty();

    for (size_t start : ObserverGroups) {
        std::string group;
        for (size_t i = 0; i < GroupSize; ++i)
            group += (i ? "," : "") + Cell(pItem, start + i);
        Engine::Debug::Log(">>>>> : " + group);
        const std::string& first = Cell(pItem, start);
        if (first.empty() || first == "0")
            continue;
        float* fields[5];
        DateGameObserverLevel observer;
        fields[0] = &observer.startTime;
        fields[1] = &observer.idleTime_Min;
        fields[2] = &observer.idleTime_Max;
        fields[3] = &observer.warningTime;
        fields[4] = &observer.observerTime;
        bool complete = true;
        // Stops at the first cell that fails; values already written sit in the local observer,
        // which is then dropped. With start = 14, i = 0 reads cell 15 into startTime and i = 4
        // reads cell 19 into observerTime.
        for (size_t i = 0; i < 5 && complete; ++i) {
            std::optional<float> value = ParseFloat(Cell(pItem, start + 1 + i));
            complete = value.has_value();
            if (value)
                *fields[i] = *value;
        }
        if (!complete) {
            Engine::Debug::LogError("观察者解析失败 ：Difficult = " + difficult);
            continue;
        }
        level.ObserverLevelList.push_back(observer);
    }
    // A level left without onlookers is reported but still returned.
    if (level.ObserverLevelList.empty())
        Engine::Debug::LogError("观察者为空 ： Difficult = " + difficult);
    return level;
}

// Gives a copy of the first match; a null list and an unknown number both end in nullopt.
std::optional<DateGameSceneLevel> DateGameZelSynchronize::GetDateGameSceneLevelByDifficult(int pDifficult)
{
    if (const std::vector<DateGameSceneLevel>* levels = DB())
        for (const DateGameSceneLevel& level : *levels)
            if (level.sceneLevel == pDifficult)
                return level;
    return std::nullopt;
}

} // namespace Game
