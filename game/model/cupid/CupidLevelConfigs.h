#pragma once

// The cupid level's configuration records, each read from one JSON text asset by member name:
// the level table, item unlock strings, couple names, missions, item colours, random task
// categories, the cupid's blend shapes and the gift rate pool, with the look-ups the game runs on
// them. The level table also holds the fixed task counts and experience constants.

#include "game/model/cupid/CupidTypes.h"
#include "game/model/missions/MissionData.h"
#include "studio/ui/WeppLockableItemData.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class ItemColorConfig;
class RandomCategoryConfig;
struct RandomCategoryInfo;

struct CupidLevelConfigData {
    int level = 0;
    int xp_to_next_lvl_real = 0;
    std::string gold_present;
    template <class V> void Fields(V& v)
    {
        v("level", level)("xp_to_next_lvl_real", xp_to_next_lvl_real)("gold_present", gold_present);
    }
};

struct CupidTaskCompleteCountData {
    int clicker_task_count = 0;
    int item_task_count = 0;
    float rv_locked_item_rate = 0;
};

class CupidLevelConfig {
public:
    std::vector<CupidLevelConfigData> data_list;
    template <class V> void Fields(V& v) { v("data_list", data_list); }

    static constexpr int StandardTaskExp = 10;
    static constexpr int StandardMissionExp = 100;
    static constexpr int GoldMissionExp = 500;
    static constexpr int BonusTaskExp = 20;
    static constexpr float LovePotion = 0.2f;

    // The level's row, else the last row; null only for an empty table.
    const CupidLevelConfigData* GetCupidLevelConfigData(int level);
    bool IsOutOfRange(int level);
    int GetTaskCompleteExp() const { return StandardTaskExp; }
    // 500 while a gold mission is on, else 100.
    int GetMissionCompleteExp() const;
    float GetLovePotion() const { return LovePotion; }
    int GetBonusTask() const { return BonusTaskExp; }

    static const CupidTaskCompleteCountData& GetCompleteCountData(int level);
    static int GetClickerTaskCount(int level) { return GetCompleteCountData(level).clicker_task_count; }
    static int GetItemTaskCount(int level) { return GetCompleteCountData(level).item_task_count; }
    // The share of a 100-point bar one step adds, so the count-th step fills it.
    static float GetClickerTaskRate(int level) { return 100.0f / static_cast<float>(GetClickerTaskCount(level)) + 1; }
    static float GetItemTaskRate(int level) { return 100.0f / static_cast<float>(GetItemTaskCount(level)) + 1; }
    static float GetRvRate(int level) { return GetCompleteCountData(level).rv_locked_item_rate; }

private:
    void BuildIndex();
    bool m_indexed = false;
    std::map<int, const CupidLevelConfigData*> m_configDataDic;
    const CupidLevelConfigData* m_lastConfigData = nullptr;
};

struct CupidLevelItemUnlockData {
    std::string roleId;
    std::string category;
    std::string unlock_data;
    template <class V> void Fields(V& v) { v("roleId", roleId)("category", category)("unlock_data", unlock_data); }
};

class CupidLevelItemUnlockConfig {
public:
    std::vector<CupidLevelItemUnlockData> level_item_unlock_datas;
    template <class V> void Fields(V& v) { v("level_item_unlock_datas", level_item_unlock_datas); }

    // '2' Level, '3' RV; anything else, no row or a position outside the string: Non.
    Quorvane::WeppLockType GetWeppLockType(GameRoleID role, EDressupCategory category, int position) const;
    Quorvane::WeppLockType GetWeppLockType(GameRoleID role, NailCategory category, int position) const;
    Quorvane::WeppLockType GetWeppLockType(GameRoleID role, Quorvane::WeppMakeupCategory category, int position) const;
    const CupidLevelItemUnlockData* GetUnlockItemData(const std::string& roleId, const std::string& category) const;

private:
    Quorvane::WeppLockType LockAt(const std::string& roleId, const std::string& category, int position) const;
};

// Two names, the main character's first.
using CouplesName = std::array<std::string, 2>;

struct GameCouplesNameConfig {
    // Parallel lists: girls[i] and boys[i] are a couple.
    std::vector<std::string> girls;
    std::vector<std::string> boys;
    template <class V> void Fields(V& v) { v("girls", girls)("boys", boys); }

    // A same-gender pair from the list without the used names (each removed once).
    CouplesName GetGirlCouplesName(const std::vector<std::string>& used) const;
    CouplesName GetBoyCouplesName(const std::vector<std::string>& used) const;
    // A girl-boy couple without the couples of the used names, the main character's name first.
    CouplesName GetNormalCouplesName(GameRoleID mainRole, const std::vector<std::string>& used) const;
};

struct TaskConfigdata {
    std::string task;
    std::string scene;
    std::string bonusCondition;
    std::vector<std::string> category;
    int color_id = 0;
    template <class V> void Fields(V& v)
    {
        v("task", task)("scene", scene)("bonusCondition", bonusCondition)("category", category)("color_id", color_id);
    }
};

struct MissionConfigData {
    int id = 0;
    std::string decription;
    int watchers = 0;
    std::string watcherType;
    std::string gender;
    std::vector<std::string> couples;
    std::string location;
    std::vector<TaskConfigdata> tasks;
    template <class V> void Fields(V& v)
    {
        v("id", id)("decription", decription)("watchers", watchers)("watcherType", watcherType)("gender", gender)(
            "couples", couples)("location", location)("tasks", tasks);
    }

    bool MainRoleIsGirl() const { return gender == "Girl"; }
    // The dating scene named by `location`; None, logged, when it names none.
    WeppSceneID DateSceneID() const;
    // The scripted tasks in order; a row that does not resolve is logged and skipped.
    std::vector<TaskData> GetTaskDataList(const ItemColorConfig& colors) const;
};

// A sub-task drawn for a random task: its items, its line and the colour word filling the line.
struct ChildTaskDraw {
    std::vector<std::string> items;
    std::string line;
    std::string colorWord;
};

struct MissionConfig {
    std::vector<MissionConfigData> missions;
    std::vector<TaskConfigdata> boyRandTasks;
    std::vector<TaskConfigdata> girlRandTasks;
    template <class V> void Fields(V& v)
    {
        v("missions", missions)("boyRandTasks", boyRandTasks)("girlRandTasks", girlRandTasks);
    }
    const MissionConfigData* GetMissionConfigDataByID(int id) const;

    // What a random mission's tasks are drawn with.
    struct RandomTaskSources {
        const ItemColorConfig* colors = nullptr;
        const RandomCategoryConfig* categories = nullptr;
        // The share of sub-task categories drawn from the advert-unlocked ones (the cupid level's).
        float advertRate = 0;
    };

    // The scenes whose random tasks may get a sub-task.
    static constexpr std::array<WeppSceneID, 3> ChildTaskScenes = {WeppSceneID::DressUp, WeppSceneID::Makeup,
                                                                   WeppSceneID::NailSalon};

    // Whether the scene name is a gold scene (kiss, spa, hair salon).
    static bool CheckIsLockedScene(const std::string& scene);
    static bool CheckHasChildTaskScene(WeppSceneID scene);
    // 2 or 3 (even odds) while the created-mission counter is 11 to 22, else 3.
    static int GetCreateTaskCount(int createdMissionCount);
    // taskCount draws without repeats from the gender's pool; at most one task gets a sub-task.
    std::vector<TaskData> GetRandomTaskList(bool isGirl, WeppSceneID dateScene, bool excludeGold, int taskCount,
                                            const RandomTaskSources& sources) const;
    // One random task, with a sub-task (60 %) while the mission has none; hasChildTask rises then.
    static TaskData CreateHasChildTaskMission(const TaskConfigdata& row, WeppSceneID scene, bool isGirl,
                                              WeppSceneID dateScene, bool& hasChildTask,
                                              const RandomTaskSources& sources);
    static ChildTaskDraw GetChildTaskItemListAndReplaceText(const TaskConfigdata& row, WeppSceneID scene, bool isGirl,
                                                            const RandomTaskSources& sources);
    // The items of a category row: one colour of it when v is at most 0.5 and it allows colours,
    // else the whole category.
    static ChildTaskDraw InitItemList(const RandomCategoryInfo* info, const TaskConfigdata& row, float v,
                                      const ItemColorConfig& colors);
};

struct ItemColorData {
    int color_id = 0;
    std::string item_id;
    std::string scene;
    std::string gender;
    std::string category;
    int random_info = 0;
    template <class V> void Fields(V& v)
    {
        v("color_id", color_id)("item_id", item_id)("scene", scene)("gender", gender)("category", category)(
            "random_info", random_info);
    }
};

struct ColorGroupData {
    int color_id = 0;
    std::string color_name;
    template <class V> void Fields(V& v) { v("color_id", color_id)("color_name", color_name); }
};

class ItemColorConfig {
public:
    std::vector<ItemColorData> color_item;
    std::vector<ColorGroupData> color_group;
    template <class V> void Fields(V& v) { v("color_item", color_item)("color_group", color_group); }

    // Files every item under its scene-category-colour, scene-category and scene-colour keys.
    void InitCategoryItemColor();
    // Null for a key without items.
    const std::vector<std::string>* GetItemColorData(const std::string& key) const;
    const std::vector<std::string>* GetItemColorDataListBySceneID(const std::string& scene,
                                                                  const std::string& category) const;
    const std::vector<std::string>* GetItemColorDataListByColorID(const std::string& scene, int color) const;
    const std::vector<std::string>* GetItemColorDataListBySceneIDColorID(const std::string& scene,
                                                                         const std::string& category, int color) const;
    // The categories' lists joined in order, categories without items skipped.
    std::vector<std::string> GetItemColorDataListBySceneID(const std::string& scene,
                                                           const std::vector<std::string>& categories) const;
    // The categories' lists of one colour joined in order; nothing when one category has none.
    std::optional<std::vector<std::string>>
    GetItemColorDataListBySceneIDColorID(const std::string& scene, const std::vector<std::string>& categories,
                                         int color) const;
    // Any colour row but the last; null without rows.
    const ColorGroupData* RandomColorGroupData() const;

    static std::string CategoryKey(const std::string& scene, const std::string& category);
    static std::string ColorKey(const std::string& scene, int color);
    static std::string CategoryColorKey(const std::string& scene, const std::string& category, int color);

private:
    std::map<std::string, std::vector<std::string>> m_categoryItemColor;
};

struct RandomCategoryInfo {
    std::string scene_id;
    std::string gender;
    std::string category;
    std::string text;
    int random_color = 0;
    int rv_category = 0;
    template <class V> void Fields(V& v)
    {
        v("scene_id", scene_id)("gender", gender)("category", category)("text", text)("random_color", random_color)(
            "rv_category", rv_category);
    }
};

class RandomCategoryConfig {
public:
    std::vector<RandomCategoryInfo> random_info;
    template <class V> void Fields(V& v) { v("random_info", random_info); }

    // Groups the rows under "{scene_id}_{gender}" in file order.
    void InitConfig();
    // Null for a key without rows.
    const std::vector<RandomCategoryInfo>* GetCategoryInfos(const std::string& key) const;
    // A row of the scene and gender: an advert category when advertRate beats a random draw,
    // else a plain one; null when the chosen kind has none.
    const RandomCategoryInfo* GetRandomCategoryInfo(WeppSceneID scene, bool isGirl, float advertRate) const;

private:
    std::map<std::string, std::vector<RandomCategoryInfo>> m_categoryInfoDic;
};

struct CupidBlendParam {
    std::string key;
    int value = 0;
    template <class V> void Fields(V& v) { v("key", key)("value", value); }
};

struct CupidBlendShapeInfo {
    std::string suit_name;
    std::string conflict_name;
    std::vector<CupidBlendParam> shape_params;
    template <class V> void Fields(V& v)
    {
        v("suit_name", suit_name)("conflict_name", conflict_name)("shape_params", shape_params);
    }
};

struct CupidLevelUnlockData {
    int level = 0;
    std::vector<std::string> du_categories;
    std::vector<std::string> mu_categories;
    std::vector<std::string> nail_categories;
    int boost = 0;
    template <class V> void Fields(V& v)
    {
        v("level", level)("du_categories", du_categories)("mu_categories", mu_categories)(
            "nail_categories", nail_categories)("boost", boost);
    }
};

struct CupidLevelRewardRateData {
    int level = 0;
    float boost_rate = 0;
    float du_rate = 0;
    float mu_rate = 0;
    float nail_rate = 0;
    int count = 0;
    template <class V> void Fields(V& v)
    {
        v("level", level)("boost_rate", boost_rate)("du_rate", du_rate)("mu_rate", mu_rate)("nail_rate",
                                                                                            nail_rate)("count", count);
    }
};

class CupidUnlockRatePool {
public:
    std::vector<CupidLevelUnlockData> unlock_data;
    std::vector<CupidLevelRewardRateData> unlock_rate;
    CupidLevelRewardRateData other_rate;
    std::vector<std::string> all_dress_category;
    std::vector<std::string> all_mu_category;
    std::vector<std::string> all_nail_category;
    std::string Polish_Category;
    template <class V> void Fields(V& v)
    {
        v("unlock_data", unlock_data)("unlock_rate", unlock_rate)("other_rate", other_rate)(
            "all_dress_category", all_dress_category)("all_mu_category", all_mu_category)(
            "all_nail_category", all_nail_category)("Polish_Category", Polish_Category);
    }

    // The level's fixed categories (oneEach true), else a random draw by the level's rates.
    std::vector<std::string> GetRandomCategoryListByLevel(int level, bool& oneEach) const;
};

} // namespace Game
