/*
 * Answers lookups over the cupid levels' configuration rows: level rows, task counts, item locks,
 * missions, item ids by colour or category, and the categories a level gives. The level index is
 * built on first use, while the colour and random category dictionaries are filled by their Init
 * methods, which have to run before the matching getters can find anything. Several getters return
 * pointers into the stored rows or lists, so those must stay in place while a caller uses them.
 */
#include "game/dressup/cupid/CupidLevelConfigs.h"

#include "engine/core/Random.h"
#include "game/map/missions/MissionController.h"

#include <algorithm>
#include <array>

namespace Game {

using Quorvane::WeppLockType;

// The index holds pointers to the rows inside data_list, so the list must not be changed once this
// has run. When a level occurs twice, emplace keeps the first row. The fallback is the last row in
// list order, whatever its level number is.
void CupidLevelConfig::BuildIndex()
{
    m_indexed = true;
    for (const CupidLevelConfigData& row : data_list)
        m_configDataDic.emplace(row.level, &row);
    m_lastConfigData = data_list.empty() ? nullptr : &data_list.back();
}

// A level without a row gets the last row, so the result is null only if the list was empty when
// indexed. IsOutOfRange tells a real match from this fallback.
const CupidLevelConfigData* CupidLevelConfig::GetCupidLevelConfigData(int level)
{
    if (!m_indexed)
        BuildIndex();
    auto it = m_configDataDic.find(level);
    return it != m_configDataDic.end() ? it->second : m_lastConfigData;
}

bool CupidLevelConfig::IsOutOfRange(int level)
{
    if (!m_indexed)
        BuildIndex();
    return !m_configDataDic.contains(level);
}

int CupidLevelConfig::GetMissionCompleteExp() const
{
    return MissionController::GetInstance().HasGoldMission() ? GoldMissionExp : StandardMissionExp;
}

// Level 1 reads the first entry {6, 3, 0}, level 12 the last {27, 6, 0.63}, and any level outside
// 1 to 12 gets {30, 6, 0.66}. The entries are static, so the returned reference stays valid.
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
    if (level >= 1 && level <= static_cast<int>(table.size()))
        return table[static_cast<size_t>(level - 1)];
    return maxCountData;
}

const CupidLevelItemUnlockData* CupidLevelItemUnlockConfig::GetUnlockItemData(const std::string& roleId,
                                                                              const std::string& category) const
{
    for (const CupidLevelItemUnlockData& row : level_item_unlock_datas)
        if (row.roleId == roleId && row.category == category)
            return &row;
    return nullptr;
}

// Each character of the row's unlock_data is the lock of the item at that position. With "023",
// position 0 has no lock, 1 is a level lock, 2 is an RV lock, and position 3 lies past the end and
// has none. A missing row also means no lock.
WeppLockType CupidLevelItemUnlockConfig::LockAt(const std::string& roleId, const std::string& category,
                                                int position) const
{
    const CupidLevelItemUnlockData* row = GetUnlockItemData(roleId, category);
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

WeppLockType CupidLevelItemUnlockConfig::GetWeppLockType(GameRoleID role, EDressupCategory category, int position) const
{
    // The overloads differ only in how the category becomes text; the names from ToString must
    // match the rows' roleId and category exactly.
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

// Unlike the level lookup there is no fallback row: an unknown id gives null.
const MissionConfigData* MissionConfig::GetMissionConfigDataByID(int id) const
{
    for (const MissionConfigData& row : missions)
        if (row.id == id)
            return &row;
    return nullptr;
}

// The digits of random_info choose the lists: a last digit of 1 enters the item by category, a
// value from 10 to 19 by colour. So 11 goes into all three lists, 10 into the colour list only,
// and 21 into the category list only. Ids are appended without clearing, so a second call would
// enter them again.
void ItemColorConfig::InitCategoryItemColor()
{
    for (const ItemColorData& row : color_item) {
        const bool byCategory = row.random_info % 10 == 1;
        const bool byColor = row.random_info >= 10 && row.random_info <= 19;
        // Keys have the form scene_category_005, scene_category or scene_005; callers have to
        // build them with the same three-digit colour.
        if (byCategory && byColor)
            m_categoryItemColor[row.scene + "_" + row.category + "_" + FormatD3(row.color_id)].push_back(row.item_id);
        if (byCategory)
            m_categoryItemColor[row.scene + "_" + row.category].push_back(row.item_id);
        if (byColor)
            m_categoryItemColor[row.scene + "_" + FormatD3(row.color_id)].push_back(row.item_id);
    }
}

const std::vector<std::string>* ItemColorConfig::GetItemColorData(const std::string& key) const
{
    auto it = m_categoryItemColor.find(key);
    return it == m_categoryItemColor.end() ? nullptr : &it->second;
}

void RandomCategoryConfig::InitConfig()
{
    // Rows sharing a scene and gender are copied into one list in their configured order.
    for (const RandomCategoryInfo& row : random_info)
        m_categoryInfoDic[row.scene_id + "_" + row.gender].push_back(row);
}

const std::vector<RandomCategoryInfo>* RandomCategoryConfig::GetCategoryInfos(const std::string& key) const
{
    auto it = m_categoryInfoDic.find(key);
    return it == m_categoryInfoDic.end() ? nullptr : &it->second;
}

// A level with a row in unlock_data gets exactly that row's categories, with no chance involved,
// and sets oneEach. Other levels draw by rate and clear it.
std::vector<std::string> CupidUnlockRatePool::GetRandomCategoryListByLevel(int level, bool& oneEach) const
{
    std::vector<std::string> result;
    for (const CupidLevelUnlockData& row : unlock_data) {
        if (row.level != level)
            continue;
        oneEach = true;
        for (const auto* list : {&row.du_categories, &row.mu_categories, &row.nail_categories})
            result.insert(result.end(), list->begin(), list->end());
        if (row.boost == 1)
            result.emplace_back("Potion");
        return result;
    }
    oneEach = false;
    // Levels without a rate row of their own use the shared other_rate.
    const CupidLevelRewardRateData* rate = &other_rate;
    for (const CupidLevelRewardRateData& row : unlock_rate)
        if (row.level == level) {
            rate = &row;
            break;
        }
    // Keys already present are skipped, so drawing the same group twice adds nothing the second
    // time.
    auto addAll = [&result](const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            if (std::find(result.begin(), result.end(), key) == result.end())
                result.push_back(key);
    };
    int draws = rate->count;
    if (Engine::Random::Range(0.0f, 1.0f) < rate->boost_rate) {
        result.emplace_back("Potion");
        // The potion uses up one of the level's draws: a count of 3 leaves two for the category
        // groups.
        --draws;
    }
    const float total = rate->du_rate + rate->mu_rate + rate->nail_rate;
    for (int i = 0; i < draws; ++i) {
        // The rates are weights and need not add up to 1. With 5, 3 and 2, a value of 6 lies
        // between 5 and 8 and picks make-up. A value equal to the total picks nothing, which also
        // covers rates that are all zero.
        const float value = Engine::Random::Range(0.0f, total);
        if (value < rate->du_rate)
            addAll(all_dress_category);
        else if (value < rate->du_rate + rate->mu_rate)
            addAll(all_mu_category);
        else if (value < total)
            addAll(all_nail_category);
    }
    return result;
}

} // namespace Game
