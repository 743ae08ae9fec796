/*
 * Answers the game's look-ups on the cupid level's configuration tables and draws its random
 * content: couple names, mission tasks, sub-task items and unlock categories. CupidLevelConfig
 * builds its index at the first look-up, while ItemColorConfig::InitCategoryItemColor and
 * RandomCategoryConfig::InitConfig have to run once after loading, since look-ups before that find
 * nothing. A random mission goes from GetRandomTaskList through CreateHasChildTaskMission and
 * GetChildTaskItemListAndReplaceText to InitItemList, sharing one hasChildTask flag on the way. A
 * scripted mission goes through GetTaskDataList, which takes its items from the same colour index.
 * Data errors in a mission are logged and the affected task is dropped, so the rest of the mission
 * survives.
 */
#include "game/model/cupid/CupidLevelConfigs.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/model/missions/MissionController.h"

#include <algorithm>
#include <array>

namespace Game {

using Quorvane::WeppLockType;

// The index keeps addresses of rows inside data_list, so the list must not grow, shrink or be
// reassigned once a look-up has run.
void CupidLevelConfig::BuildIndex()
{
    // Set even for an empty table: rows loaded after the first look-up would never be indexed.
    m_indexed = true;
    // emplace keeps the existing entry, so of two rows with the same level the first one in the
    // file wins.
    for (const CupidLevelConfigData& row : data_list)
        m_configDataDic.emplace(row.level, &row);
    // Last in file order, not the highest level, so the table has to end with the row meant for
    // the levels beyond it.
    m_lastConfigData = data_list.empty() ? nullptr : &data_list.back();
}

// The fallback covers every level without a row, including 0, negative levels and gaps in the
// middle of the table. Callers that must tell a real row from the fallback ask IsOutOfRange.
const CupidLevelConfigData* CupidLevelConfig::GetCupidLevelConfigData(int level)
{
    if (!m_indexed)
        BuildIndex();
    auto it = m_configDataDic.find(level);
    return it != m_configDataDic.end() ? it->second : m_lastConfigData;
}

// True for any level without a row of its own, so a gap between two listed levels counts as out of
// range too.
bool CupidLevelConfig::IsOutOfRange(int level)
{
    if (!m_indexed)
        BuildIndex();
    return !m_configDataDic.contains(level);
}

// Asks the mission controller at each call, so the answer follows the current mission and should
// be read before that mission is replaced.
int CupidLevelConfig::GetMissionCompleteExp() const
{
    return MissionController::GetInstance().HasGoldMission() ? GoldMissionExp : StandardMissionExp;
}

// The returned reference is to static data and stays valid for the whole run. GetClickerTaskRate
// and GetItemTaskRate divide by the two counts, so no row may hold a zero there.
const CupidTaskCompleteCountData& CupidLevelConfig::GetCompleteCountData(int level)
{
    static const std::array<CupidTaskCompleteCountData, 12> table = {{{6, 3, 0.0f},
                                                                      {7, 3, 0.33f},
                                                                      {8, 4, 0.36f},
                                                                      {10, 4, 0.39f},
                                                                      {12, 4, 0.42f},
                                                                      {14, 5, 0.45f},
                                                                      {16, 5, 0.48f},
                                                                      {18, 5, 0.51f},
                                                                      {20, 5, 0.54f},
                                                                      {22, 6, 0.57f},
                                                                      {24, 6, 0.60f},
                                                                      {27, 6, 0.63f}}};
    static const CupidTaskCompleteCountData maxCountData{30, 6, 0.66f};
    // Levels count from 1 and rows from 0: level 3 reads row 2, which is 8 clicker tasks, 4 item
    // tasks and a rate of 0.36. Level 13 and above, but also 0 and below, take the 30, 6, 0.66
    // row.
    if (level >= 1 && level <= static_cast<int>(table.size()))
        return table[static_cast<size_t>(level - 1)];
    return maxCountData;
}

// A linear scan that returns the first matching row. The pointer leads into
// level_item_unlock_datas and is good only while that vector is unchanged.
const CupidLevelItemUnlockData* CupidLevelItemUnlockConfig::GetUnlockItemData(const std::string& roleId,
                                                                              const std::string& category) const
{
    for (const CupidLevelItemUnlockData& row : level_item_unlock_datas)
        if (row.roleId == roleId && row.category == category)
            return &row;
    return nullptr;
}

// The row's string holds one character per item position. With "123", position 0 gives Non,
// position 1 Level, position 2 RV, and position 3 is past the end and gives Non.
WeppLockType CupidLevelItemUnlockConfig::LockAt(const std::string& roleId, const std::string& category,
                                                int position) const
{
    const CupidLevelItemUnlockData* row = GetUnlockItemData(roleId, category);
    // The sign is tested before the cast to size_t, which would turn a negative position into a
    // huge index.
    if (!row || position < 0 || position >= static_cast<int>(row->unlock_data.size()))
        return WeppLockType::Non;
    switch (row->unlock_data[static_cast<size_t>(position)]) {
    case '2':
        return WeppLockType::Level;
    case '3':
        return WeppLockType::RV;
    default:
        return WeppLockType::Non;
    }
}

// The three overloads differ only in the category enum. The text ToString gives for role and
// category has to equal the table's roleId and category exactly; a mismatch is not reported and
// reads as Non.
WeppLockType CupidLevelItemUnlockConfig::GetWeppLockType(GameRoleID role, EDressupCategory category, int position) const
{
    return LockAt(ToString(role), ToString(category), position);
}

WeppLockType CupidLevelItemUnlockConfig::GetWeppLockType(GameRoleID role, NailCategory category, int position) const
{
    return LockAt(ToString(role), ToString(category), position);
}

WeppLockType CupidLevelItemUnlockConfig::GetWeppLockType(GameRoleID role, Quorvane::WeppMakeupCategory category,
                                                         int position) const
{
    return LockAt(ToString(role), Quorvane::ToString(category), position);
}

// Null for an unknown id; with a duplicate id the first mission in the file is returned.
const MissionConfigData* MissionConfig::GetMissionConfigDataByID(int id) const
{
    for (const MissionConfigData& row : missions)
        if (row.id == id)
            return &row;
    return nullptr;
}

// Appends to the index without clearing it, so a second call would list every filed item twice and
// double its entries in the joined lists.
void ItemColorConfig::InitCategoryItemColor()
{
    for (const ItemColorData& row : color_item) {
        // A last digit of 1 files the item by category, a value from 10 to 19 files it by colour.
        // So 11 goes under all three keys, 21 only under scene and category, 12 only under scene
        // and colour, and 20 under none.
        const bool byCategory = row.random_info % 10 == 1;
        const bool byColor = row.random_info >= 10 && row.random_info <= 19;
        if (byCategory && byColor)
            m_categoryItemColor[CategoryColorKey(row.scene, row.category, row.color_id)].push_back(row.item_id);
        if (byCategory)
            m_categoryItemColor[CategoryKey(row.scene, row.category)].push_back(row.item_id);
        if (byColor)
            m_categoryItemColor[ColorKey(row.scene, row.color_id)].push_back(row.item_id);
    }
}

const std::vector<std::string>* ItemColorConfig::GetItemColorData(const std::string& key) const
{
    auto it = m_categoryItemColor.find(key);
    return it == m_categoryItemColor.end() ? nullptr : &it->second;
}

// Rows are copied into the groups, so later edits of random_info are not seen, and a second call
// would add every row again.
void RandomCategoryConfig::InitConfig()
{
    for (const RandomCategoryInfo& row : random_info)
        m_categoryInfoDic[row.scene_id + "_" + row.gender].push_back(row);
}

const std::vector<RandomCategoryInfo>* RandomCategoryConfig::GetCategoryInfos(const std::string& key) const
{
    auto it = m_categoryInfoDic.find(key);
    return it == m_categoryInfoDic.end() ? nullptr : &it->second;
}

// A level listed in unlock_data gets exactly its listed categories and nothing is drawn. Any other
// level draws by weight from its unlock_rate row, or from other_rate when it has none. The caller
// learns from oneEach which of the two happened.
std::vector<std::string> CupidUnlockRatePool::GetRandomCategoryListByLevel(int level, bool& oneEach) const
{
    std::vector<std::string> result;
    for (const CupidLevelUnlockData& row : unlock_data) {
        if (row.level != level)
            continue;
        oneEach = true;
        // Joined in the order du, mu, nail, and repeats are kept here, unlike in the random draw
        // below.
        for (const auto* list : {&row.du_categories, &row.mu_categories, &row.nail_categories})
            result.insert(result.end(), list->begin(), list->end());
        if (row.boost == 1)
            result.emplace_back("Potion");
        return result;
    }
    oneEach = false;
    // Points at the default until a row matches, so it is never null.
    const CupidLevelRewardRateData* rate = &other_rate;
    for (const CupidLevelRewardRateData& row : unlock_rate)
        if (row.level == level) {
            rate = &row;
            break;
        }
    // Skips keys already in the result, so drawing the same group twice adds nothing the second
    // time.
    auto addAll = [&result](const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            if (std::find(result.begin(), result.end(), key) == result.end())
                result.push_back(key);
    };
    int draws = rate->count;
    // The potion takes the place of one category draw: with a count of 3, a won potion leaves 2
    // draws. With a count of 0 it is still added, and the loop below does not run.
    if (Engine::Random::Range(0.0f, 1.0f) < rate->boost_rate) {
        result.emplace_back("Potion");
        --draws;
    }
    // The three rates are weights and need not add up to 1. With 5, 3 and 2 the total is 10: a
    // value of 4 picks the dress group, 6 the mu group and 9 the nail group.
    const float total = rate->du_rate + rate->mu_rate + rate->nail_rate;
    for (int i = 0; i < draws; ++i) {
        const float value = Engine::Random::Range(0.0f, total);
        if (value < rate->du_rate)
            addAll(all_dress_category);
        else if (value < rate->du_rate + rate->mu_rate)
            addAll(all_mu_category);
        else
            addAll(all_nail_category);
    }
    return result;
}

namespace {

// The names at two positions of a list, or a logged miss when the list is too short.
CouplesName PairAt(const std::vector<std::string>& names, size_t first, size_t second, const char* who)
{
    // Checking the second position is enough, because callers pass a first position that is lower.
    if (second >= names.size()) {
        Engine::Debug::LogError(std::string("GameCouplesNameConfig.") + who + ": too few names left for a couple");
        return {};
    }
    return {names[first], names[second]};
}

// Takes the list by value, so removing used names leaves the configuration intact. Removal closes
// the gaps and pairs are formed from what remains: from A, B, C, D with B used, A, C, D are left
// and the result is A and C.
CouplesName SameGenderPair(std::vector<std::string> names, const std::vector<std::string>& used, const char* who)
{
    for (const std::string& name : used)
        if (auto it = std::find(names.begin(), names.end(), name); it != names.end())
            names.erase(it);
    const int pairs = static_cast<int>(names.size() / 2);
    // Up to three names left make one pair at most, so there is nothing to draw. With fewer than
    // two, PairAt logs the miss and returns two empty names.
    if (pairs - 1 <= 0)
        return PairAt(names, 0, 1, who);
    const auto k = static_cast<size_t>(Engine::Random::Range(0, pairs - 1));
    return PairAt(names, 2 * k + 1, 2 * k + 2, who);
}

} // namespace

CouplesName GameCouplesNameConfig::GetGirlCouplesName(const std::vector<std::string>& used) const
{
    return SameGenderPair(girls, used, "GetGirlCouplesName");
}

CouplesName GameCouplesNameConfig::GetBoyCouplesName(const std::vector<std::string>& used) const
{
    return SameGenderPair(boys, used, "GetBoyCouplesName");
}

// Works on copies of both lists and drops whole couples, so a girl and a boy at the same position
// still belong together when one position is drawn for both.
CouplesName GameCouplesNameConfig::GetNormalCouplesName(GameRoleID mainRole, const std::vector<std::string>& used) const
{
    std::vector<std::string> girlCopy = girls;
    std::vector<std::string> boyCopy = boys;
    // Erases the same position from both lists to keep them parallel; a position past the end of a
    // list leaves that list alone.
    auto removeCouple = [&](size_t position) {
        if (position < girlCopy.size())
            girlCopy.erase(girlCopy.begin() + static_cast<std::ptrdiff_t>(position));
        if (position < boyCopy.size())
            boyCopy.erase(boyCopy.begin() + static_cast<std::ptrdiff_t>(position));
    };
    for (const std::string& name : used) {
        // A name missing from a list gives that list's size as its position. With five couples and
        // a name found only as girl 2, the positions are 2 and 5: removing at 5 does nothing,
        // removing at 2 drops the couple. If the partner's name is used as well, it is no longer
        // found and nothing more is removed.
        const auto girlAt = static_cast<size_t>(std::find(girlCopy.begin(), girlCopy.end(), name) - girlCopy.begin());
        const auto boyAt = static_cast<size_t>(std::find(boyCopy.begin(), boyCopy.end(), name) - boyCopy.begin());
        // The later position first, so the earlier one still names the same couple.
        removeCouple(std::max(girlAt, boyAt));
        if (girlAt != boyAt)
            removeCouple(std::min(girlAt, boyAt));
    }
    const size_t couples = std::min(girlCopy.size(), boyCopy.size());
    if (couples == 0) {
        Engine::Debug::LogError("GameCouplesNameConfig.GetNormalCouplesName: no couple left");
        return {};
    }
    const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(couples) - 1));
    if (RoleUtils::IsGirl(mainRole))
        return {girlCopy[index], boyCopy[index]};
    return {boyCopy[index], girlCopy[index]};
}

// An unknown location does not stop the mission from being used, so callers have to be ready for
// None.
WeppSceneID MissionConfigData::DateSceneID() const
{
    if (std::optional<WeppSceneID> scene = ParseSceneID(location))
        return *scene;
    Engine::Debug::LogError("MissionConfigData: mission " + std::to_string(id) + " has no scene named '" + location +
                            "'");
    return WeppSceneID::None;
}

namespace {

// Fills only what every task has; the sub-task fields keep their defaults, which is how a task
// without a sub-task looks.
TaskData MakeTask(const TaskConfigdata& row, WeppSceneID scene, bool isGirl)
{
    TaskData task;
    task.m_taskName = row.task;
    task.m_sceneID = scene;
    task.m_mainRoleIsGirl = isGirl;
    return task;
}

// The sub-task items of a scripted row, or nothing when a coloured category has no items.
std::optional<std::vector<std::string>> ScriptedItems(const TaskConfigdata& row, const ItemColorConfig& colors)
{
    // Colour 0 means no colour filter. This path always yields a list, possibly an empty one,
    // because categories without items are skipped, so a row without a colour is never dropped for
    // lacking items.
    if (row.color_id == 0)
        return colors.GetItemColorDataListBySceneID(row.scene, row.category);
    // With a colour and categories, one category without items in that colour fails the whole row.
    if (!row.category.empty())
        return colors.GetItemColorDataListBySceneIDColorID(row.scene, row.category, row.color_id);
    // A colour without categories takes every item of the scene filed under that colour.
    if (const std::vector<std::string>* items = colors.GetItemColorDataListByColorID(row.scene, row.color_id))
        return *items;
    return std::nullopt;
}

} // namespace

// Rows with a bonusCondition carry a sub-task and need items for it; if ScriptedItems finds none,
// the whole task is left out and not just its sub-task. The result can therefore be shorter than
// the tasks list.
std::vector<TaskData> MissionConfigData::GetTaskDataList(const ItemColorConfig& colors) const
{
    std::vector<TaskData> result;
    for (const TaskConfigdata& row : tasks) {
        std::optional<WeppSceneID> scene = ParseSceneID(row.scene);
        if (!scene) {
            Engine::Debug::LogError("MissionConfigData: mission " + std::to_string(id) + " has a task in '" +
                                    row.scene + "', which names no scene");
            continue;
        }
        TaskData task = MakeTask(row, *scene, MainRoleIsGirl());
        if (!row.bonusCondition.empty()) {
            std::optional<std::vector<std::string>> items = ScriptedItems(row, colors);
            if (!items) {
                Engine::Debug::LogError("MissionConfigData: mission " + std::to_string(id) +
                                        " has no items of colour " + std::to_string(row.color_id) + " for its task '" +
                                        row.task + "'");
                continue;
            }
            task.m_sceneItemIds = std::move(*items);
            task.m_childTask = row.bonusCondition;
        }
        result.push_back(std::move(task));
    }
    return result;
}

// Compares the raw scene text of a row, before it is parsed, so the spelling and case in the JSON
// must match exactly.
bool MissionConfig::CheckIsLockedScene(const std::string& scene)
{
    return scene == "Kiss" || scene == "Spa" || scene == "Hair";
}

bool MissionConfig::CheckHasChildTaskScene(WeppSceneID scene)
{
    return std::find(ChildTaskScenes.begin(), ChildTaskScenes.end(), scene) != ChildTaskScenes.end();
}

// Inside the 11 to 22 window each call draws anew, so a mission should ask once and keep the
// number.
int MissionConfig::GetCreateTaskCount(int createdMissionCount)
{
    if (createdMissionCount >= 11 && createdMissionCount <= 22)
        return Engine::Random::Value() < 0.5f ? 2 : 3;
    return 3;
}

// Draws indices rather than rows, so the pool itself stays untouched. No row comes twice, but two
// rows of the same scene can both be drawn.
std::vector<TaskData> MissionConfig::GetRandomTaskList(bool isGirl, WeppSceneID dateScene, bool excludeGold,
                                                       int taskCount, const RandomTaskSources& sources) const
{
    const std::vector<TaskConfigdata>& pool = isGirl ? girlRandTasks : boyRandTasks;
    std::vector<size_t> candidates;
    // Gold scenes are filtered out before drawing, so they use up no draws. A pool of 5 rows with
    // 2 gold ones leaves 3 candidates, and asking for 4 tasks then gives at most 3 and an error in
    // the log.
    for (size_t i = 0; i < pool.size(); ++i)
        if (!excludeGold || !CheckIsLockedScene(pool[i].scene))
            candidates.push_back(i);
    bool hasChildTask = false;
    std::vector<TaskData> result;
    for (int n = 0; n < taskCount; ++n) {
        if (candidates.empty()) {
            Engine::Debug::LogError("MissionConfig.GetRandomTaskList: the task pool has no row left");
            break;
        }
        const auto drawn = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())));
        const TaskConfigdata& row = pool[candidates[drawn]];
        // Removed before the scene is parsed, so a row with a bad scene name is not drawn again.
        // It still costs its draw, and the mission ends up one task shorter.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(drawn));
        std::optional<WeppSceneID> scene = ParseSceneID(row.scene);
        if (!scene) {
            Engine::Debug::LogError("MissionConfig.GetRandomTaskList: '" + row.scene + "' names no scene");
            continue;
        }
        if (CheckHasChildTaskScene(*scene))
            result.push_back(CreateHasChildTaskMission(row, *scene, isGirl, dateScene, hasChildTask, sources));
        else
            result.push_back(MakeTask(row, *scene, isGirl));
    }
    return result;
}

// The flag is passed by reference through all tasks of one mission and must start false for each.
// If items are always found, the first eligible task gets the sub-task with 60 %, the second with
// 0.4 x 0.6 = 24 %.
TaskData MissionConfig::CreateHasChildTaskMission(const TaskConfigdata& row, WeppSceneID scene, bool isGirl,
                                                  WeppSceneID dateScene, bool& hasChildTask,
                                                  const RandomTaskSources& sources)
{
    TaskData task = MakeTask(row, scene, isGirl);
    // The practice gym dresses the couple itself: no dress-up sub-task there.
    if (scene == WeppSceneID::DressUp && dateScene == WeppSceneID::Gym)
        return task;
    // The random value is drawn even when the mission already has its sub-task; swapping the two
    // conditions would change the sequence of later random draws.
    if (Engine::Random::Value() < 0.6f && !hasChildTask) {
        ChildTaskDraw draw = GetChildTaskItemListAndReplaceText(row, scene, isGirl, sources);
        // The flag rises only when items were found, so after an empty draw this task stays plain
        // and a later one can still get the sub-task.
        if (!draw.items.empty()) {
            hasChildTask = true;
            task.m_sceneItemIds = std::move(draw.items);
            task.m_childTask = std::move(draw.line);
            task.m_childReplaceTask = std::move(draw.colorWord);
        }
    }
    return task;
}

// Without either source the draw stays empty, which the caller treats as no sub-task. The value
// that decides on a colour is drawn separately from the one that picks the category row.
ChildTaskDraw MissionConfig::GetChildTaskItemListAndReplaceText(const TaskConfigdata& row, WeppSceneID scene,
                                                                bool isGirl, const RandomTaskSources& sources)
{
    if (!sources.colors || !sources.categories)
        return {};
    const RandomCategoryInfo* info = sources.categories->GetRandomCategoryInfo(scene, isGirl, sources.advertRate);
    return InitItemList(info, row, Engine::Random::Value(), *sources.colors);
}

// The task row supplies only the scene; category, line and colour permission come from the
// category row.
ChildTaskDraw MissionConfig::InitItemList(const RandomCategoryInfo* info, const TaskConfigdata& row, float v,
                                          const ItemColorConfig& colors)
{
    ChildTaskDraw draw;
    if (!info)
        return draw;
    draw.line = info->text;
    const std::vector<std::string>* items = nullptr;
    // The colour is drawn only if both conditions hold. A v of 0.3 with random_color 1 gives a
    // colour; 0.3 with random_color 0, or 0.7 with either, takes the whole category, as does an
    // empty colour group.
    const ColorGroupData* color = v <= 0.5f && info->random_color == 1 ? colors.RandomColorGroupData() : nullptr;
    if (color) {
        draw.colorWord = color->color_name;
        // There is no retreat to the whole category when the drawn colour has no items there:
        // items stays null and the caller drops the sub-task, line and colour word included.
        items = colors.GetItemColorDataListBySceneIDColorID(row.scene, info->category, color->color_id);
    } else {
        items = colors.GetItemColorDataListBySceneID(row.scene, info->category);
    }
    if (items)
        draw.items = *items;
    return draw;
}

// Filing and look-up both build their keys with these three functions, so a format changed here
// stays consistent, while a key assembled by hand elsewhere would miss.
std::string ItemColorConfig::CategoryKey(const std::string& scene, const std::string& category)
{
    return scene + "_" + category;
}

std::string ItemColorConfig::ColorKey(const std::string& scene, int color) { return scene + "_" + FormatD3(color); }

std::string ItemColorConfig::CategoryColorKey(const std::string& scene, const std::string& category, int color)
{
    return scene + "_" + category + "_" + FormatD3(color);
}

const std::vector<std::string>* ItemColorConfig::GetItemColorDataListBySceneID(const std::string& scene,
                                                                               const std::string& category) const
{
    return GetItemColorData(CategoryKey(scene, category));
}

const std::vector<std::string>* ItemColorConfig::GetItemColorDataListByColorID(const std::string& scene,
                                                                               int color) const
{
    return GetItemColorData(ColorKey(scene, color));
}

const std::vector<std::string>* ItemColorConfig::GetItemColorDataListBySceneIDColorID(const std::string& scene,
                                                                                      const std::string& category,
                                                                                      int color) const
{
    return GetItemColorData(CategoryColorKey(scene, category, color));
}

std::vector<std::string>
ItemColorConfig::GetItemColorDataListBySceneID(const std::string& scene,
                                               const std::vector<std::string>& categories) const
{
    std::vector<std::string> result;
    for (const std::string& category : categories)
        if (const std::vector<std::string>* items = GetItemColorDataListBySceneID(scene, category))
            result.insert(result.end(), items->begin(), items->end());
    return result;
}

// An empty list of categories gives an empty list, not nullopt; ScriptedItems checks for that case
// before calling.
std::optional<std::vector<std::string>>
ItemColorConfig::GetItemColorDataListBySceneIDColorID(const std::string& scene,
                                                      const std::vector<std::string>& categories, int color) const
{
    std::vector<std::string> result;
    for (const std::string& category : categories) {
        const std::vector<std::string>* items = GetItemColorDataListBySceneIDColorID(scene, category, color);
        if (!items)
            return std::nullopt;
        result.insert(result.end(), items->begin(), items->end());
    }
    return result;
}

const ColorGroupData* ItemColorConfig::RandomColorGroupData() const
{
    if (color_group.empty())
        return nullptr;
    return &color_group[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(color_group.size()) - 1))];
}

// The key has to match what InitConfig built, so a row's gender must read "Girl" or "Boy" to be
// found. The returned pointer leads into the grouped copies and lasts until they change.
const RandomCategoryInfo* RandomCategoryConfig::GetRandomCategoryInfo(WeppSceneID scene, bool isGirl,
                                                                      float advertRate) const
{
    const std::vector<RandomCategoryInfo>* rows = GetCategoryInfos(ToString(scene) + (isGirl ? "_Girl" : "_Boy"));
    if (!rows)
        return nullptr;
    std::vector<const RandomCategoryInfo*> advert;
    std::vector<const RandomCategoryInfo*> plain;
    for (const RandomCategoryInfo& row : *rows)
        (row.rv_category == 1 ? advert : plain).push_back(&row);
    // With a rate of 0.33 about a third of the draws go to the advert rows. The kind is fixed
    // before its rows are counted, so null can come back although the other kind has rows;
    // InitItemList then returns an empty draw.
    const std::vector<const RandomCategoryInfo*>& chosen = advertRate > Engine::Random::Value() ? advert : plain;
    if (chosen.empty())
        return nullptr;
    return chosen[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(chosen.size())))];
}

} // namespace Game
