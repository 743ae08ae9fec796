/*
 * Turns finished tasks and missions into cupid experience, experience into levels, and levels into
 * gifts drawn from pools of locked items. Init reads the JSON tables; a table that does not load
 * stays null, and the methods that use it fall back to neutral answers. InitGameItemData then
 * walks the items once, asks the unlock table for a lock by position, and fills the lock map and
 * gift pools that the draws, removals and ownership checks share. It has to follow Init, because
 * without the unlock table each lock is Non and no gift enters a pool. Experience, levels and
 * gained ids are kept in the game record, so pools built again leave out what was already gained.
 */
#include "game/model/cupid/CupidLevelControl.h"

#include "studio/core/WeppSignals.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/model/cupid/TableMemberRules.h"
#include "game/model/missions/MissionController.h"
#include "platform/json/JsonMapping.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/WeppAssetConfigHolder.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <span>
#include <sstream>

namespace Game {

using Quorvane::WeppLockType;
using Quorvane::WeppMakeupCategory;

namespace {

// Default stream formatting keeps six significant digits and drops trailing zeros: 5.0f gives "5",
// while 1234567 gives "1.23457e+06".
std::string FormatFloat(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

bool Contains(const std::vector<std::string>& list, const std::string& id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Adds an empty list for a key not met before, so keys stay in the order in which they were first
// filled.
std::vector<CupidGiftPtr>& ListOf(CupidGiftDictionary& dictionary, const std::string& key)
{
    for (auto& [name, list] : dictionary)
        if (name == key)
            return list;
    dictionary.emplace_back(key, std::vector<CupidGiftPtr>());
    return dictionary.back().second;
}

// Null means the key has no list at all; a list whose gifts have all been removed is still
// returned, empty. Callers have to handle both.
const std::vector<CupidGiftPtr>* FindIn(const CupidGiftDictionary& dictionary, const std::string& key)
{
    for (const auto& [name, list] : dictionary)
        if (name == key)
            return &list;
    return nullptr;
}

// An integer in [0, size - 2], or 0 for a one-member list: the last member is only drawn alone.
size_t DrawAllButLast(size_t size)
{
    // Range leaves out its upper bound: five members give Range(0, 4) and an index from 0 to 3,
    // and two members give 0 each time. An empty list also gives 0, so callers check for emptiness
    // before they index.
    return size <= 1 ? 0 : static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(size) - 1));
}

// Items with these ids get no lock, no gift and no place in the cupid's dress list. They also take
// up no position, so the items after them move up by one when the unlock table is asked.
constexpr std::array<const char*, 3> IgnoredIds = {"cupid_wings_006", "cupid_wings_007", "cupid_hair_007"};
bool IsIgnored(const std::string& id)
{
    return std::find(IgnoredIds.begin(), IgnoredIds.end(), id) != IgnoredIds.end();
}

// These lists decide which dress categories get locks and gifts. An item of a category left out
// here never enters the lock map, and GetItemLockType answers Non for it, which counts as owned.
constexpr std::array<EDressupCategory, 9> CupidCategories = {
    EDressupCategory::Bow,     EDressupCategory::Wings, EDressupCategory::Ornament,
    EDressupCategory::Suit,    EDressupCategory::Hair,  EDressupCategory::Suit1,
    EDressupCategory::Glasses, EDressupCategory::Tie,   EDressupCategory::Suit2};
constexpr std::array<EDressupCategory, 7> BoyCategories = {
    EDressupCategory::Tops, EDressupCategory::Bottom,   EDressupCategory::Shoes,  EDressupCategory::Glasses,
    EDressupCategory::Hat,  EDressupCategory::Necklace, EDressupCategory::Earring};
constexpr std::array<EDressupCategory, 6> GirlCategories = {EDressupCategory::Tops,  EDressupCategory::Bottom,
                                                            EDressupCategory::Shoes, EDressupCategory::Dress,
                                                            EDressupCategory::Socks, EDressupCategory::Hat};
constexpr std::array<NailCategory, 6> NailGiftCategories = {NailCategory::Shape,   NailCategory::Polish,
                                                            NailCategory::Pattern, NailCategory::Rhinestone,
                                                            NailCategory::Ring,    NailCategory::Bracelets};

using namespace TableRules;

// What the members of the mission and gift tables hold. Scene, category and text-key names must
// not be empty; numbers stay within what the game reads them as. Members the game does without
// (an unused count, a sub-task of a random task) may be left out.
constexpr MemberRule TaskRow[] = {Name("task"), Name("scene"), Optional(Text("bonusCondition")),
                                  Optional(Names("category")), Optional(Whole("color_id", 0, 999))};
constexpr MemberRule MissionRow[] = {Whole("id", 1, 9),   Name("decription"),    Optional(Whole("watchers", 0)),
                                     Text("watcherType"), Name("gender"),        Names("couples", 2, 2),
                                     Name("location"),    Rows("tasks", TaskRow)};
constexpr MemberRule MissionTable[] = {Rows("missions", MissionRow), Rows("boyRandTasks", TaskRow),
                                       Rows("girlRandTasks", TaskRow)};

constexpr MemberRule CouplesTable[] = {Names("girls"), Names("boys")};

// Colour ids are written with three digits in the item keys; random_info is 1 (its category),
// 10 to 19 (its colour) or 11 (both).
constexpr MemberRule ColorItemRow[] = {Whole("color_id", 1, 999), Name("item_id"),  Name("scene"),
                                       Optional(Text("gender")),  Name("category"), Whole("random_info", 0, 19)};
constexpr MemberRule ColorGroupRow[] = {Whole("color_id", 1, 999), Name("color_name")};
constexpr MemberRule ItemColorTable[] = {Rows("color_item", ColorItemRow), Rows("color_group", ColorGroupRow)};

constexpr MemberRule RandomCategoryRow[] = {
    Name("scene_id"),          Name("gender"), Name("category"), Name("text"), Whole("random_color", 0, 1),
    Whole("rv_category", 0, 1)};
constexpr MemberRule RandomCategoryTable[] = {Rows("random_info", RandomCategoryRow)};

constexpr MemberRule UnlockItemRow[] = {Name("roleId"), Name("category"), Text("unlock_data")};
constexpr MemberRule UnlockItemTable[] = {Rows("level_item_unlock_datas", UnlockItemRow)};

// Rates are chances (the potion) or shares of one draw; a level's draws are few.
constexpr MemberRule UnlockDataRow[] = {Whole("level", 1), Names("du_categories"), Names("mu_categories"),
                                        Names("nail_categories"), Whole("boost", 0, 1)};
constexpr MemberRule UnlockRateRow[] = {Whole("level", 1),       Number("boost_rate", 0, 1), Number("du_rate", 0, 1),
                                        Number("mu_rate", 0, 1), Number("nail_rate", 0, 1),  Whole("count", 0, 100)};
// Unlike the rows of unlock_rate, this is a single row, and its level may be left out or be 0.
constexpr MemberRule OtherRateRow[] = {Optional(Whole("level", 0)), Number("boost_rate", 0, 1), Number("du_rate", 0, 1),
                                       Number("mu_rate", 0, 1),     Number("nail_rate", 0, 1),  Whole("count", 0, 100)};
constexpr MemberRule UnlockRatePoolTable[] = {Rows("unlock_data", UnlockDataRow), Rows("unlock_rate", UnlockRateRow),
                                              Row("other_rate", OtherRateRow),    Names("all_dress_category"),
                                              Names("all_mu_category"),           Names("all_nail_category"),
                                              Optional(Text("Polish_Category"))};

// The keys must equal the names Init passes to LoadConfig. A name without an entry, such as
// "cupid_level_data" or "cupid_blend_shapes", gives an empty span, which MapTable takes as no
// rules to check. The spans point at the constant arrays above, so they stay valid for the whole
// run.
std::span<const MemberRule> RulesOf(const std::string& configName)
{
    static const std::map<std::string, std::span<const MemberRule>> rules = {
        {"mission_config", MissionTable},
        {"couples_name", CouplesTable},
        {"item_color", ItemColorTable},
        {"category_random_config", RandomCategoryTable},
        {"level_unlock_item_config", UnlockItemTable},
        {"cupid_unlock_rate_pool", UnlockRatePoolTable}};
    auto it = rules.find(configName);
    return it == rules.end() ? std::span<const MemberRule>() : it->second;
}

// Maps the table's text onto the record; false when it does not map at all. A table with member
// rules is checked against them first, so what is missing or out of range is told with what does
// not fit, and read as its default.
template <class T>
bool MapTable(const std::string& configName, std::string_view text, T& config, std::vector<std::string>& problems)
{
    const std::span<const MemberRule> rules = RulesOf(configName);
    // A table without rules needs no parsed tree of its own and goes straight from text to record.
    if (rules.empty())
        return Platform::Json::FromJson(text, config, &problems);
    std::optional<Platform::Json::Value> json = Platform::Json::detail::ParseCompactedWithinDepth(text, &problems);
    if (!json)
        return false;
    // A discarded value is how the parser reports broken text without throwing. The reason is
    // added here so that LoadConfig has something to log beside the table's name.
    if (json->is_discarded()) {
        problems.push_back("the text is not JSON");
        return false;
    }
    // What the check finds does not stop the mapping; it only adds to the problems, which
    // LoadConfig logs as warnings when the rest maps.
    CheckMembers(*json, rules, problems);
    return Platform::Json::FromValue(*json, config, &problems);
}

} // namespace

// Gives null when the asset is absent, when the text does not map or when anything throws. The
// exceptions end here so that one bad table does not keep Init from loading the next. A table that
// maps with problems is still returned.
template <class T> std::shared_ptr<T> CupidLevelControl::LoadConfig(const std::string& configName)
{
    try {
        auto asset = Quorvane::WeppLoad::InstantiateOrCreateAssets<Engine::TextAsset>(configName);
        if (!asset)
            return nullptr;
        auto config = std::make_shared<T>();
        std::vector<std::string> problems;
        if (!MapTable(configName, asset->Text(), *config, problems)) {
            // Only the first problem goes into the error, since the table is dropped as a whole.
            Engine::Debug::LogError("CupidLevelControl.LoadConfig: " + configName + " does not map" +
                                    (problems.empty() ? std::string() : ": " + problems.front()));
            return nullptr;
        }
        // What is missing or does not fit is read as its default; each such member is told, naming the table.
        for (const std::string& problem : problems)
            Engine::Debug::LogWarning("CupidLevelControl.LoadConfig: " + configName + ": " + problem);
        return config;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("CupidLevelControl.LoadConfig: ") + e.what());
    } catch (...) {
        Engine::Debug::LogError("CupidLevelControl.LoadConfig: unknown error loading " + configName);
    }
    return nullptr;
}

// Each table loads on its own, so any of these pointers may be null afterwards and has to be
// tested before use. Calling this again replaces the tables but leaves the locks and pools already
// built from them; those change only through ResetGameItemData and a new InitGameItemData.
void CupidLevelControl::Init()
{
    m_cupidLevelConfig = LoadConfig<CupidLevelConfig>("cupid_level_data");
    m_cupidLevelItemUnlockCOnfig = LoadConfig<CupidLevelItemUnlockConfig>("level_unlock_item_config");
    m_couplesNameConfig = LoadConfig<GameCouplesNameConfig>("couples_name");
    m_missionConfig = LoadConfig<Game::MissionConfig>("mission_config");
    m_itemColorConfig = LoadConfig<Game::ItemColorConfig>("item_color");
    m_randomCategoryConfig = LoadConfig<Game::RandomCategoryConfig>("category_random_config");
    m_cupidBlendShapeConfig = LoadConfig<CupidBlendShapesConfig>("cupid_blend_shapes");
    m_unlockRatePool = LoadConfig<CupidUnlockRatePool>("cupid_unlock_rate_pool");
    // These two tables take a second step after mapping, which can run only on a table that
    // loaded.
    if (m_itemColorConfig)
        m_itemColorConfig->InitCategoryItemColor();
    if (m_randomCategoryConfig)
        m_randomCategoryConfig->InitConfig();
}

std::shared_ptr<GameRecordStateModel> CupidLevelControl::RecordStateModel() const
{
    // A provider, when set, takes the place of the shared instance altogether, even if it returns
    // null. The callers therefore test the result.
    return m_recordProvider ? m_recordProvider() : Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
}

Platform::Ioc::Signal<>& CupidLevelControl::cupidLevelUpSignal() { return Quorvane::WeppSignals::cupidLevelUpSignal; }

// The experience needed to leave the given level. 0 stands for no table or no row for that level,
// and callers read it as a level that cannot be left and as a divisor to avoid.
int CupidLevelControl::Need(int level) const
{
    const CupidLevelConfigData* row = m_cupidLevelConfig ? m_cupidLevelConfig->GetCupidLevelConfigData(level) : nullptr;
    return row ? row->xp_to_next_lvl_real : 0;
}

// --- Experience, levels and gifts.

void CupidLevelControl::CompeleteMission(ECompeleteMissionType type, WeppSceneID, bool)
{
    auto record = RecordStateModel();
    if (!record) {
        Engine::Debug::LogError("CupidLevelControl.CompeleteMission: no game record; no experience added");
        return;
    }
    if (!m_cupidLevelConfig || m_cupidLevelConfig->data_list.empty()) {
        Engine::Debug::LogError("CupidLevelControl.CompeleteMission: no cupid level rows; no experience added");
        return;
    }
    // A type not listed in the switch leaves this at 0; the record's previous level and experience
    // are still updated below.
    int exp = 0;
    switch (type) {
    case ECompeleteMissionType::Task:
        exp = m_cupidLevelConfig->GetTaskCompleteExp();
        break;
    case ECompeleteMissionType::Mission:
        exp = m_cupidLevelConfig->GetMissionCompleteExp();
        break;
    case ECompeleteMissionType::Balloon:
        exp = 1;
        break;
    case ECompeleteMissionType::BounsExp:
        exp = GetPreFillBonus(MissionController::GetInstance().GetCurMissionData());
        break;
    }
    // The experience and every level it gains reach the record with one save.
    bool levelUp = false;
    record->SaveOnce([&] {
        // The level and experience from before the gain are stored first, because the progress
        // display starts from them. They are written even when no level is gained.
        int need = Need(record->CupidLevel());
        record->SetPreLevel(record->CupidLevel());
        record->SetPreExp(record->CupidExp());
        record->SetCupidExp(record->CupidExp() + exp);
        // A need of 0 or less would never be left; such a row gains no level.
        if (need <= 0 || record->CupidExp() < need)
            return;
        levelUp = true;
        record->SetPreLevelUp(true);
        // Suppose levels 1, 2 and 3 need 10, 20 and 30, and 8 experience at level 1 grows by 27 to
        // 35. The first pass reaches level 2 with 25 left and adds an entry from level 1 with 8 to
        // level 2 with 20. The second reaches level 3 with 5 left and adds an entry from level 2
        // with 20 to level 3 with 5. Then 5 is below 30 and the loop ends.
        while (need > 0 && record->CupidExp() >= need) {
            record->SetCupidLevel(record->CupidLevel() + 1);
            record->SetCupidExp(record->CupidExp() - need);
            // The need must be read again after the level rises, since both the loop condition and
            // the entry below refer to the new level. If that level has no row the need is 0: the
            // entry shows 0 experience, the loop ends, and the leftover experience stays in the
            // record.
            need = Need(record->CupidLevel());
            // The record's count is set, not summed: two levels gained in one call leave 3 here,
            // while each of the two entries carries its own 3.
            record->SetGiftCount(3);
            CupidLevelUpData data;
            data.m_preLevel = record->PreLevel();
            data.m_preExp = static_cast<float>(record->PreExp());
            data.m_curLevel = record->CupidLevel();
            // Capped at the new level's need, so an entry shows at most a full bar even when the
            // leftover is enough for a further level.
            data.m_curExp = static_cast<float>(std::min(record->CupidExp(), need));
            data.m_giftCount = 3;
            // The list is a copy, so the new entry reaches the record only through the setter.
            // Entries from earlier calls are kept.
            auto datas = record->CupidLevelUpDatas();
            datas.push_back(data);
            record->SetCupidLevelUpDatas(std::move(datas));
            // When a further level follows, the next entry starts where this one ended. After the
            // last pass the record's previous values therefore describe the final step and not the
            // start of the whole gain.
            if (record->CupidExp() >= need) {
                record->SetPreLevel(data.m_curLevel);
                record->SetPreExp(static_cast<int>(data.m_curExp));
            }
        }
    });
    // Sent once per call however many levels were gained, and after SaveOnce has returned, so that
    // listeners find the level, the experience and the list of entries already updated.
    if (levelUp)
        cupidLevelUpSignal().Dispatch();
}

// The bonus grows with the child tasks completed: a table value of 2 and three completed tasks
// give 6. Without a mission or a level table it is 0, so the BounsExp case then adds nothing.
int CupidLevelControl::GetPreFillBonus(const MissionData* mission) const
{
    if (!mission || !m_cupidLevelConfig)
        return 0;
    return m_cupidLevelConfig->GetBonusTask() * mission->GetChildTaskCompleteCount();
}

float CupidLevelControl::GetCurExpProgress() const
{
    auto record = RecordStateModel();
    const int need = record ? Need(record->CupidLevel()) : 0;
    // A level without a need shows an empty bar; the test also keeps the division away from zero.
    return need > 0 ? static_cast<float>(record->CupidExp()) / static_cast<float>(need) : 0.0f;
}

std::string CupidLevelControl::GetCurExpProgressText() const
{
    auto record = RecordStateModel();
    if (!record)
        return "0/0";
    // At a level without a row the right-hand side is 0, for example "12/0".
    return std::to_string(record->CupidExp()) + "/" + std::to_string(Need(record->CupidLevel()));
}

// Measured against the entry's own previous level and not the record's, so each of several entries
// gets its own bar. An entry that starts at level 1 with 8 of 10 gives 0.8.
float CupidLevelControl::GetPreExpProgress(const CupidLevelUpData& data) const
{
    const int need = Need(data.m_preLevel);
    return need > 0 ? data.m_preExp / static_cast<float>(need) : 0.0f;
}

// Reads the record, whose previous values move forward when one call gains several levels. This is
// the start of the last step, whereas GetPreExpProgress follows the entry it is given.
std::string CupidLevelControl::GetPreExpProgressText() const
{
    auto record = RecordStateModel();
    if (!record)
        return "0/0";
    return std::to_string(record->PreExp()) + "/" + std::to_string(Need(record->PreLevel()));
}

std::string CupidLevelControl::GetTweenProgressText(float value, int level) const
{
    const int need = Need(level);
    // The cast cuts off the fraction: a need of 30 at 0.55 is 16.5 and shows as "16/30". The full
    // need appears only once the value reaches 1.
    return std::to_string(static_cast<int>(static_cast<float>(need) * value)) + "/" + std::to_string(need);
}

std::string CupidLevelControl::GetTweenProgressText(int curValue, int maxValue)
{
    return FormatFloat(static_cast<float>(curValue)) + "/" + FormatFloat(static_cast<float>(maxValue));
}

int CupidLevelControl::GetMissionLevel() const
{
    auto record = RecordStateModel();
    // A negative count in the record is raised to 0, and no record also gives 0.
    return record ? std::max(0, record->DateGameFinishedTimes()) : 0;
}

// The dictionaries are searched in the order dress, make-up, nail, and the first that has the key
// wins. Dress keys start with a role prefix from GetDressUpKey, while make-up and nail keys are
// the plain category names.
const std::vector<CupidGiftPtr>* CupidLevelControl::FindGiftList(const std::string& key) const
{
    for (const CupidGiftDictionary* dictionary :
         {&m_dressCategoryItemsDic, &m_makeupCategoryItemsDic, &m_nailCategoryItemsDic})
        if (const auto* list = FindIn(*dictionary, key))
            return list;
    return nullptr;
}

// Draws ids and leaves the pools as they are, so the same gift can come up again in a later call
// until RemoveLevelUpGift takes it out. The result is empty without a rate pool or a record.
std::vector<std::string> CupidLevelControl::RandomLevelUpGift(int giftCount)
{
    std::vector<std::string> result;
    auto record = RecordStateModel();
    if (!m_unlockRatePool || !record)
        return result;
    bool oneEach = false;
    // The categories are looked up one level below the record's, since CompeleteMission raises the
    // level before an entry's gifts are drawn: at level 4 the lookup uses 3. The call also sets
    // oneEach, which chooses between the two ways of drawing below.
    const std::vector<std::string> keys =
        m_unlockRatePool->GetRandomCategoryListByLevel(record->CupidLevel() - 1, oneEach);
    // One gift for each key, whatever giftCount says. A key whose list is unknown or used up is
    // skipped, so fewer gifts than keys may come back.
    if (oneEach) {
        for (const std::string& key : keys) {
            if (key == "Potion") {
                result.emplace_back("potion");
                continue;
            }
            const auto* list = FindGiftList(key);
            if (!list || list->empty())
                continue;
            result.push_back((*list)[DrawAllButLast(list->size())]->GetID());
        }
        return result;
    }
    // Otherwise the lists of all the keys are joined and drawn from together, so a category with
    // more gifts left has a greater share. Each Potion key adds its potion at once and counts
    // towards giftCount.
    std::vector<CupidGiftPtr> candidates;
    for (const std::string& key : keys) {
        if (key == "Potion") {
            result.emplace_back("potion");
            continue;
        }
        if (const auto* list = FindGiftList(key))
            candidates.insert(candidates.end(), list->begin(), list->end());
    }
    while (static_cast<int>(result.size()) < giftCount) {
        // Potions fill up what the lists cannot supply, which also lets the loop end. With a
        // giftCount of 3, one Potion key and a single candidate, the result is potion, the
        // candidate, potion.
        if (candidates.empty()) {
            result.emplace_back("potion");
            continue;
        }
        // Here the whole list is in play, the last member included, unlike in DrawAllButLast.
        const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())));
        result.push_back(candidates[index]->GetID());
        // Removing the drawn entry from this local list keeps it from being drawn twice in the
        // same call.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return result;
}

// Draws once per entry: gifts already present are kept, so showing the same entry again does not
// change them. The count is then set to the number really drawn, which may differ from the one
// asked for when each category gives one gift.
void CupidLevelControl::RandomGifts(CupidLevelUpData& data)
{
    if (!data.m_gifts.empty())
        return;
    std::vector<std::string> gifts = RandomLevelUpGift(data.m_giftCount);
    data.m_gifts.insert(data.m_gifts.end(), gifts.begin(), gifts.end());
    data.m_giftCount = static_cast<int>(gifts.size());
}

std::vector<std::string> CupidLevelControl::RandomTimeBonusGift(int giftCount)
{
    std::vector<std::string> result;
    std::vector<CupidGiftPtr> pool;
    // Clothes are preferred; the other gifts in the pool, which are make-up, come in only when no
    // clothes are left.
    for (const CupidGiftPtr& gift : m_cupidTimeBonusGiftPool)
        if (gift->GetGiftType() == EGiftType::Dressup)
            pool.push_back(gift);
    if (pool.empty())
        pool = m_cupidTimeBonusGiftPool;
    for (int i = 0; i < giftCount; ++i) {
        // The first gift is a potion each time, and an empty pool gives potions throughout. The
        // other draws are independent and remove nothing, so the same id may appear twice in one
        // result.
        if (i == 0 || pool.empty())
            result.emplace_back("potion");
        else
            result.push_back(pool[DrawAllButLast(pool.size())]->GetID());
    }
    return result;
}

// The potion belongs to no pool, so it is answered first, with a new object per call. Other ids
// are found only while they are still in a pool; look a gift up before RemoveLevelUpGift takes it
// out, or the answer is null.
CupidGiftPtr CupidLevelControl::GetCupidLevelGiftDataById(const std::string& id) const
{
    if (id == "potion")
        return std::make_shared<CupidLevelGiftPotionData>();
    for (const CupidGiftDictionary* dictionary :
         {&m_dressCategoryItemsDic, &m_makeupCategoryItemsDic, &m_nailCategoryItemsDic})
        for (const auto& entry : *dictionary)
            for (const CupidGiftPtr& gift : entry.second)
                if (gift->GetID() == id)
                    return gift;
    for (const CupidGiftPtr& gift : m_cupidTimeBonusGiftPool)
        if (gift->GetID() == id)
            return gift;
    return nullptr;
}

// Moves gifts from the pools to the record. The gained list is what CheckItemIsGain reads and what
// InitGameItemData leaves out when the pools are built again. Without a record the pools still
// shrink, but nothing is remembered.
void CupidLevelControl::RemoveLevelUpGift(const std::vector<std::string>& ids)
{
    if (ids.empty())
        return;
    for (CupidGiftDictionary* dictionary :
         {&m_dressCategoryItemsDic, &m_makeupCategoryItemsDic, &m_nailCategoryItemsDic})
        for (auto& entry : *dictionary)
            for (const std::string& id : ids) {
                auto& list = entry.second;
                auto it =
                    std::find_if(list.rbegin(), list.rend(), [&id](const CupidGiftPtr& g) { return g->GetID() == id; });
                // The search runs from the back, and the base of a reverse iterator lies one past
                // its element. For a match at index 2 the base is index 3, and stepping on once
                // before taking the base gives 2, the element to erase.
                if (it != list.rend())
                    list.erase(std::next(it).base());
            }
    std::erase_if(m_cupidTimeBonusGiftPool, [&ids](const CupidGiftPtr& g) { return Contains(ids, g->GetID()); });
    if (auto record = RecordStateModel()) {
        auto gained = record->GainCupidDressList();
        // The ids are added as given, whether or not a pool held them, so "potion" goes in as well
        // when it is passed.
        gained.insert(gained.end(), ids.begin(), ids.end());
        record->SetGainCupidDressList(std::move(gained));
    }
}

// At most two boxes, fewer when the pool holds fewer items, and none while no video is ready.
int CupidLevelControl::ShowCupidRVItemBoxCount(bool rvReady) const
{
    return rvReady ? std::min(2, static_cast<int>(m_cupidSuitRvPool.size())) : 0;
}

// Picks an id without taking it from the pool, so repeated calls may return the same one until
// AddGainItem removes it. An empty pool gives an empty string.
std::string CupidLevelControl::RandomCupidRVItem() const
{
    if (m_cupidSuitRvPool.empty())
        return {};
    return m_cupidSuitRvPool[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_cupidSuitRvPool.size())))]
        ->GetID();
}

std::shared_ptr<CupidLevelGiftDressData> CupidLevelControl::GetCupidRvItemGiftDress(const std::string& id) const
{
    for (const auto& gift : m_cupidSuitRvPool)
        if (gift->GetID() == id)
            return gift;
    return nullptr;
}

void CupidLevelControl::AddGainItem(const std::string& id)
{
    auto it = std::find_if(m_cupidSuitRvPool.rbegin(), m_cupidSuitRvPool.rend(),
                           [&id](const auto& gift) { return gift->GetID() == id; });
    // An id that is not in the pool is ignored. This keeps an item already gained, and so already
    // removed, from being written to the record a second time.
    if (it == m_cupidSuitRvPool.rend())
        return;
    m_cupidSuitRvPool.erase(std::next(it).base());
    if (auto record = RecordStateModel()) {
        auto gained = record->GainCupidRvDressList();
        gained.push_back(id);
        record->SetGainCupidRvDressList(std::move(gained));
    }
}

// Grants the cupid item whose id the record still holds as pending, then clears that id so that it
// is granted once. The id is cleared even if the pool does not hold it.
void CupidLevelControl::AddIgnoreGift()
{
    auto record = RecordStateModel();
    if (!record)
        return;
    const std::string id = record->GetRecordRvItemId().value_or("");
    if (id.empty())
        return;
    AddGainItem(id);
    record->SetRecordRvItemId(std::string());
}

// --- Item locks, ownership and "new" marks.

std::string CupidLevelControl::GetDressUpKey(EDressupCategory category, GameRoleID role)
{
    // The prefix keeps the same category of different characters apart, as both the gift lists and
    // the new marks use this key. Any other role gets an empty prefix and a key that begins with
    // the underscore.
    const char* prefix = role == GameRoleID::Wepp    ? "girl"
                         : role == GameRoleID::Mark  ? "boy"
                         : role == GameRoleID::Cupid ? "cupid"
                                                     : "";
    return std::string(prefix) + "_" + ToString(category);
}

void CupidLevelControl::InitGameItemData(const Quorvane::WeppRoleDressSceneHolder* commonSceneHolder)
{
    // Only the first call with a holder builds anything; ResetGameItemData has to run before
    // another build.
    if (!commonSceneHolder || m_initGameData)
        return;
    // Each character's dress holds only its own categories, and the build runs once, for whichever
    // character comes first (on the map the cupid): the same scene of every role dress of the
    // configuration joins in, so that the girl's, the boy's and the cupid's items all get their
    // locks and gifts. The given holder's lists come first; a repeated key keeps the first list.
    Quorvane::WeppCategoryItemMap categoryItems = commonSceneHolder->CategoryItemHolderDic();
    // The configuration is two parents up. If either parent is absent or of another type, the
    // casts give null and only the given holder's own items are used.
    const auto* roleDress = dynamic_cast<const Quorvane::WeppRoleDressHolder*>(commonSceneHolder->ParentHolder());
    const auto* config =
        roleDress ? dynamic_cast<const Quorvane::WeppAssetConfigHolder*>(roleDress->ParentHolder()) : nullptr;
    if (config)
        for (const auto& [dressId, dress] : config->RoleDressHolderDic())
            if (const Quorvane::WeppRoleDressSceneHolder* scene =
                    dress ? dress->GetSceneHolder(commonSceneHolder->id) : nullptr)
                for (const auto& [key, items] : scene->CategoryItemHolderDic())
                    if (!categoryItems.ContainsKey(key))
                        categoryItems.Set(key, items);
    InitGameItemData(categoryItems);
}

// Drops everything InitGameItemData built and lets it run again. Tables, new marks and the list of
// new ids stay as they are. Run it before the item holders are destroyed, since the stored map
// refers to them by plain pointers that later lookups follow.
void CupidLevelControl::ResetGameItemData()
{
    m_dressCategoryItemsDic = {};
    m_makeupCategoryItemsDic = {};
    m_nailCategoryItemsDic = {};
    m_cupidTimeBonusGiftPool.clear();
    m_cupidSuitRvPool.clear();
    m_cupidDressList.clear();
    m_itemLockTypeDic.clear();
    m_makeupData.reset();
    m_categoryItems = {};
    m_initGameData = false;
}

const Quorvane::WeppRoleDressItemList* CupidLevelControl::ItemsOf(const std::string& holderKey) const
{
    // An empty key is taken as no list for this role and category.
    return holderKey.empty() ? nullptr : m_categoryItems.Find(holderKey);
}

void CupidLevelControl::InitGameItemData(const Quorvane::WeppCategoryItemMap& categoryItems)
{
    if (m_initGameData)
        return;
    auto record = RecordStateModel();
    // Without a record both lists are empty, so every level-locked item counts as not yet gained
    // and enters the pools.
    const std::vector<std::string> gained = record ? record->GainCupidDressList() : std::vector<std::string>();
    const std::vector<std::string> gainedRv = record ? record->GainCupidRvDressList() : std::vector<std::string>();
    // Has to be stored before the steps below, because ItemsOf reads this member and not the
    // parameter. GetDressCategoryById also needs it long after the build.
    m_categoryItems = categoryItems;

    auto dressStep = [&](GameRoleID role, EDressupCategory category) {
        const std::string key = GameDressupData::GetHolderKeyByRoleIdAndCategory(role, category);
        const auto* holders = ItemsOf(key);
        if (!holders)
            return;
        // Counts only the items that are kept: with A, an ignored item and B, A is at 0 and B at
        // 1. The unlock table gives locks by this position, so counting skipped items would shift
        // the locks of all that follow.
        int position = 0;
        for (Quorvane::WeppRoleDressItemHolder* holder : *holders) {
            if (!holder || IsIgnored(holder->id))
                continue;
            const WeppLockType lock = GetWeppLockType(role, category, position);
            // The lock is kept for gained items too. Ownership is worked out from the lock
            // together with the record's gained list, not from whether the item is still in a
            // pool.
            m_itemLockTypeDic[holder->id] = lock;
            if (lock == WeppLockType::Level && !Contains(gained, holder->id)) {
                auto gift = std::make_shared<CupidLevelGiftDressData>(holder);
                ListOf(m_dressCategoryItemsDic, GetDressUpKey(category, role)).push_back(gift);
                // The list and the bonus pool share one gift object. The cupid's clothes stay out
                // of the bonus pool, so they come only as level gifts or through the video pool.
                if (role != GameRoleID::Cupid)
                    m_cupidTimeBonusGiftPool.push_back(gift);
            } else if (lock == WeppLockType::RV && role == GameRoleID::Cupid && !Contains(gainedRv, holder->id)) {
                // Video-locked items of the other characters are not collected; for them just the
                // lock is stored.
                m_cupidSuitRvPool.push_back(std::make_shared<CupidLevelGiftDressData>(holder));
            }
            ++position;
        }
    };
    for (EDressupCategory category : CupidCategories)
        dressStep(GameRoleID::Cupid, category);
    for (EDressupCategory category : BoyCategories)
        dressStep(GameRoleID::Mark, category);
    for (EDressupCategory category : GirlCategories)
        dressStep(GameRoleID::Wepp, category);
    // A separate pass, since this list takes the cupid's items whatever their lock and whether or
    // not they are gained.
    for (EDressupCategory category : CupidCategories)
        if (const auto* holders =
                ItemsOf(GameDressupData::GetHolderKeyByRoleIdAndCategory(GameRoleID::Cupid, category)))
            for (Quorvane::WeppRoleDressItemHolder* holder : *holders)
                if (holder && !IsIgnored(holder->id))
                    m_cupidDressList.push_back(std::make_shared<CupidLevelGiftDressData>(holder));
    // Must come after the video pool is filled: AddGainItem looks for the pending id there, and
    // with an empty pool it would record nothing while the id was cleared all the same.
    AddIgnoreGift();

    // Kept as a member because GetMakeUpCategoryById searches the same lists later.
    m_makeupData = std::make_unique<GameMakeupData>();
    const std::pair<GameRoleID, WeppMakeupCategory> makeupSteps[] = {
        {GameRoleID::Mark, WeppMakeupCategory::Hair_Boy},      {GameRoleID::Mark, WeppMakeupCategory::Painting_Boy},
        {GameRoleID::Mark, WeppMakeupCategory::Moustache},     {GameRoleID::Mark, WeppMakeupCategory::Beards},
        {GameRoleID::Mark, WeppMakeupCategory::BoyHairColor},  {GameRoleID::Wepp, WeppMakeupCategory::Eyeshadow},
        {GameRoleID::Wepp, WeppMakeupCategory::Lipstick},      {GameRoleID::Wepp, WeppMakeupCategory::Cheek},
        {GameRoleID::Wepp, WeppMakeupCategory::Painting},      {GameRoleID::Wepp, WeppMakeupCategory::Hair},
        {GameRoleID::Wepp, WeppMakeupCategory::GirlHairColor}, {GameRoleID::Wepp, WeppMakeupCategory::Eyeline}};
    for (const auto& [role, category] : makeupSteps) {
        const auto* items = m_makeupData->GetItemList(category);
        if (!items)
            continue;
        // Here the position is the index in the list, so an empty slot still counts, unlike in the
        // dress step.
        for (size_t position = 0; position < items->size(); ++position) {
            const auto& item = (*items)[position];
            if (!item)
                continue;
            const WeppLockType lock = GetWeppLockType(role, category, static_cast<int>(position));
            m_itemLockTypeDic[item->m_id] = lock;
            if (lock == WeppLockType::Level && !Contains(gained, item->m_id)) {
                auto gift = std::make_shared<CupidLevelGiftMuData>(item);
                ListOf(m_makeupCategoryItemsDic, Quorvane::ToString(category)).push_back(gift);
                m_cupidTimeBonusGiftPool.push_back(gift);
            }
        }
    }

    for (NailCategory category : NailGiftCategories) {
        int position = 0;
        // GetCount serves as the last number and not as a length: a start of 0 and a count of 3
        // would give four items, at positions 0 to 3. The lock uses the position from 0, the item
        // data the same position from 1.
        for (int number = NailCategoryExtensions::GetStartIndex(category);
             number <= NailCategoryExtensions::GetCount(category); ++number, ++position) {
            NailItemData item(category, number, position + 1);
            const WeppLockType lock = GetWeppLockType(GameRoleID::Wepp, category, position);
            m_itemLockTypeDic[item.id] = lock;
            // Nail gifts go to the level lists alone; the time bonus pool gets none.
            if (lock == WeppLockType::Level && !Contains(gained, item.id))
                ListOf(m_nailCategoryItemsDic, ToString(category))
                    .push_back(std::make_shared<CupidLevelGiftNailData>(item));
        }
    }
    // Set last. From here on NewItems reads the record's list, and further builds are refused
    // until a reset.
    m_initGameData = true;
}

// An id never registered answers Non, and so does every id before InitGameItemData has run. The
// ownership checks then treat the item as free.
WeppLockType CupidLevelControl::GetItemLockType(const std::string& id) const
{
    auto it = m_itemLockTypeDic.find(id);
    return it == m_itemLockTypeDic.end() ? WeppLockType::Non : it->second;
}

WeppLockType CupidLevelControl::GetWeppLockType(GameRoleID role, EDressupCategory category, int position) const
{
    return m_cupidLevelItemUnlockCOnfig ? m_cupidLevelItemUnlockCOnfig->GetWeppLockType(role, category, position)
                                        : WeppLockType::Non;
}

WeppLockType CupidLevelControl::GetWeppLockType(GameRoleID role, NailCategory category, int position) const
{
    return m_cupidLevelItemUnlockCOnfig ? m_cupidLevelItemUnlockCOnfig->GetWeppLockType(role, category, position)
                                        : WeppLockType::Non;
}

WeppLockType CupidLevelControl::GetWeppLockType(GameRoleID role, WeppMakeupCategory category, int position) const
{
    return m_cupidLevelItemUnlockCOnfig ? m_cupidLevelItemUnlockCOnfig->GetWeppLockType(role, category, position)
                                        : WeppLockType::Non;
}

// Only a level lock can hold an item back here, so a video-locked item counts as owned;
// CheckCupidRvItemIsGain is the check that tells those apart. Without a record a level-locked item
// is not owned.
bool CupidLevelControl::CheckItemIsGain(const std::string& id) const
{
    auto record = RecordStateModel();
    if ((record && record->UnLockAllItem()) || GetItemLockType(id) != WeppLockType::Level)
        return true;
    return record && Contains(record->GainCupidDressList(), id);
}

bool CupidLevelControl::CheckCupidRvItemIsGain(const std::string& id) const
{
    auto record = RecordStateModel();
    if (record && record->UnLockAllItem())
        return true;
    // Each kind of lock has its own gained list in the record: level gifts are added by
    // RemoveLevelUpGift, video items by AddGainItem. Any other lock means the item is free.
    switch (GetItemLockType(id)) {
    case WeppLockType::Level:
        return record && Contains(record->GainCupidDressList(), id);
    case WeppLockType::RV:
        return record && Contains(record->GainCupidRvDressList(), id);
    default:
        return true;
    }
}

// Until the item data is built, new ids are read from the list in memory; afterwards from the
// record, if there is one. Changes go through this method and SaveNewItems as a pair: read the
// list, alter the copy, store it.
std::vector<std::string> CupidLevelControl::NewItems() const
{
    auto record = m_initGameData ? RecordStateModel() : nullptr;
    return record ? record->NewItemIDsList() : m_newItemNameList;
}

void CupidLevelControl::SaveNewItems(std::vector<std::string> items)
{
    auto record = RecordStateModel();
    if (m_initGameData && record)
        record->SetNewItemIDsList(std::move(items));
    else if (record) {
        // Before the build the list goes to both places, so that NewItems finds it in memory now
        // and in the record once the item data exists.
        m_newItemNameList = items;
        record->SetNewItemIDsList(std::move(items));
    } else
        m_newItemNameList = std::move(items);
}

void CupidLevelControl::AddNewItemList(const std::vector<std::string>& ids)
{
    if (ids.empty())
        return;
    auto record = RecordStateModel();
    std::vector<std::string> items = NewItems();
    for (const std::string& id : ids) {
        // A potion is not an item to mark as new; each one raises the record's power number by
        // one.
        if (id == "potion") {
            if (record)
                record->SetPowerNumber(record->PowerNumber() + 1);
        } else {
            items.push_back(id);
        }
    }
    SaveNewItems(std::move(items));
    // The marks are set in a second pass, by the first lookup that knows the id. The dress lookup
    // covers only the girl and the boy, so the cupid's items fall through to the last test on the
    // id's text. Before InitGameItemData the dress and make-up lookups find nothing, and their
    // categories get no mark.
    for (const std::string& id : ids) {
        EDressupCategory dressCategory{};
        GameRoleID role{};
        WeppMakeupCategory makeupCategory{};
        NailCategory nailCategory{};
        if (GetDressCategoryById(id, dressCategory, role))
            m_dressCategoryIsNewDic[GetDressUpKey(dressCategory, role)] = true;
        else if (GetMakeUpCategoryById(id, makeupCategory))
            m_makeUpCategoryIsNewDic[makeupCategory] = true;
        else if (GetNailCategoryById(id, nailCategory))
            m_nailCategoryIsNewDic[nailCategory] = true;
        else if (id.find("cupid") != std::string::npos)
            m_showNewCupidItem = true;
    }
}

void CupidLevelControl::RemoveNewItemList(const std::string& id)
{
    if (id.empty())
        return;
    RemoveNewItemList(std::vector<std::string>{id});
}

// Removes one occurrence per id given, so an id that was added twice stays new after one removal.
// Category marks are not touched; the ResetCategory methods clear those.
void CupidLevelControl::RemoveNewItemList(const std::vector<std::string>& ids)
{
    if (ids.empty())
        return;
    std::vector<std::string> items = NewItems();
    for (const std::string& id : ids) {
        auto it = std::find(items.begin(), items.end(), id);
        if (it != items.end())
            items.erase(it);
    }
    SaveNewItems(std::move(items));
}

bool CupidLevelControl::CheckIsNewItem(const std::string& id) const { return Contains(NewItems(), id); }

namespace {
template <class K> bool Mark(const std::map<K, bool>& marks, const K& key)
{
    // A category without an entry reads as not new, and looking it up adds none.
    auto it = marks.find(key);
    return it != marks.end() && it->second;
}
// Clears a mark that exists; adds none.
template <class K> void ClearMark(std::map<K, bool>& marks, const K& key)
{
    auto it = marks.find(key);
    if (it != marks.end())
        it->second = false;
}
} // namespace

bool CupidLevelControl::CheckIsNewCategoryDressUp(EDressupCategory category, GameRoleID role) const
{
    return Mark(m_dressCategoryIsNewDic, GetDressUpKey(category, role));
}

bool CupidLevelControl::CheckIsNewCategoryMakeUp(WeppMakeupCategory category) const
{
    return Mark(m_makeUpCategoryIsNewDic, category);
}

bool CupidLevelControl::CheckIsNewCategoryNail(NailCategory category) const
{
    return Mark(m_nailCategoryIsNewDic, category);
}

void CupidLevelControl::ResetCategoryNewFlag(EDressupCategory category, GameRoleID role)
{
    ClearMark(m_dressCategoryIsNewDic, GetDressUpKey(category, role));
}

void CupidLevelControl::ResetCategoryNewFlag(NailCategory category) { ClearMark(m_nailCategoryIsNewDic, category); }

void CupidLevelControl::ResetCategoryNewFlag(WeppMakeupCategory category)
{
    ClearMark(m_makeUpCategoryIsNewDic, category);
}

// Clears the marks of one scene when its categories have been seen. The loops run over the numeric
// values of the enums, so a new category beyond 22, 6 or 33 needs its bound raised here and in the
// matching lookup by id. The nail marks are shared and ignore the role.
void CupidLevelControl::ResetCategoryBySceneType(WeppSceneID scene, GameRoleID role)
{
    switch (scene) {
    case WeppSceneID::DressUp:
        for (int c = 1; c <= 22; ++c)
            ResetCategoryNewFlag(static_cast<EDressupCategory>(c), role);
        break;
    case WeppSceneID::NailSalon:
        for (int c = 0; c <= 6; ++c)
            m_nailCategoryIsNewDic[static_cast<NailCategory>(c)] = false;
        break;
    case WeppSceneID::Makeup:
        // Limited to the categories this role can use, so the other character's make-up marks
        // stay.
        for (int c = 1; c <= 33; ++c)
            if (GameMakeupData::CheckAvaliableMakeupItemByRoleId(static_cast<WeppMakeupCategory>(c), role))
                m_makeUpCategoryIsNewDic[static_cast<WeppMakeupCategory>(c)] = false;
        break;
    default:
        break;
    }
}

// Goes through the list from the back, so the newest item of this role decides. The category is
// meaningful only when the result is true, since an item of the other role may have written to it
// on the way.
bool CupidLevelControl::GetNewDressCategory(GameRoleID role, EDressupCategory& category) const
{
    const auto items = NewItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        GameRoleID itemRole{};
        if (GetDressCategoryById(*it, category, itemRole) && itemRole == role)
            return true;
    }
    return false;
}

// The newest make-up item decides, as for dresses; here the category is left untouched when
// nothing is found.
bool CupidLevelControl::GetNewMakeUpCategory(WeppMakeupCategory& category) const
{
    const auto items = NewItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (GetMakeUpCategoryById(*it, category))
            return true;
    return false;
}

bool CupidLevelControl::GetNewNailCategory(NailCategory& category) const
{
    const auto items = NewItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (GetNailCategoryById(*it, category))
            return true;
    return false;
}

bool CupidLevelControl::GetDressCategoryById(const std::string& id, EDressupCategory& category, GameRoleID& role) const
{
    // The girl's items are searched before the boy's, so an id held by both is reported as hers.
    // The cupid is not searched.
    for (GameRoleID candidateRole : {GameRoleID::Wepp, GameRoleID::Mark})
        for (int c = 1; c <= 22; ++c) {
            // Items in these three categories are never matched, and their ids go on to the other
            // lookups.
            if (c == 9 || c == 10 || c == 16)
                continue;
            const auto candidate = static_cast<EDressupCategory>(c);
            const auto* holders = ItemsOf(GameDressupData::GetHolderKeyByRoleIdAndCategory(candidateRole, candidate));
            if (!holders)
                continue;
            for (const auto* holder : *holders)
                if (holder && holder->id == id) {
                    category = candidate;
                    role = candidateRole;
                    return true;
                }
        }
    return false;
}

bool CupidLevelControl::GetMakeUpCategoryById(const std::string& id, WeppMakeupCategory& category) const
{
    // The lists exist only after InitGameItemData, so until then no id is known as make-up.
    if (!m_makeupData)
        return false;
    for (int c = 1; c <= 33; ++c) {
        const auto* items = m_makeupData->GetItemList(static_cast<WeppMakeupCategory>(c));
        if (!items)
            continue;
        for (const auto& item : *items)
            if (item && item->m_id == id) {
                category = static_cast<WeppMakeupCategory>(c);
                return true;
            }
    }
    return false;
}

// Judges by the id's text alone and needs no item data: the first category name found inside the
// id wins, in numeric order. Since any id containing such a name would match, AddNewItemList asks
// this after the dress and make-up lookups.
bool CupidLevelControl::GetNailCategoryById(const std::string& id, NailCategory& category)
{
    for (int c = 0; c <= 6; ++c)
        if (id.find(ToString(static_cast<NailCategory>(c))) != std::string::npos) {
            category = static_cast<NailCategory>(c);
            return true;
        }
    return false;
}

// The flag can outlive the items that set it: once they are removed from the new list it still
// shows until ResetCupidNewFlag clears it.
bool CupidLevelControl::GetNewCupidItemFlagActiveState() const
{
    for (const std::string& id : NewItems())
        if (id.find("cupid") != std::string::npos)
            return true;
    return m_showNewCupidItem;
}

// Does nothing while a cupid item is still in the new list, so call RemoveNewItemList for those
// ids first.
void CupidLevelControl::ResetCupidNewFlag()
{
    for (const std::string& id : NewItems())
        if (id.find("cupid") != std::string::npos)
            return;
    m_showNewCupidItem = false;
}

// --- Blend shapes.

std::vector<const CupidBlendShapeInfo*> CupidBlendShapesConfig::GetActiveShapeInfo(const ICupidDressedRole& role) const
{
    // Picks rows for worn suits. If A and B are worn, a row for A against B is used and the row
    // for A against "other" is not; with B taken off, the "other" row applies. The pointers lead
    // into blend_shapes and hold only while that list is unchanged.
    const std::vector<std::string> worn = role.GetAllDressIds();
    std::vector<const CupidBlendShapeInfo*> result;
    const CupidBlendShapeInfo* fallback = nullptr;
    for (const CupidBlendShapeInfo& info : blend_shapes) {
        if (!Contains(worn, info.suit_name) || info.conflict_name == "cupid_suit_007")
            continue;
        // A later "other" row replaces an earlier one, so at most one is applied, and only if no
        // named conflict matched.
        if (info.conflict_name == "other")
            fallback = &info;
        else if (Contains(worn, info.conflict_name))
            result.push_back(&info);
    }
    if (result.empty() && fallback)
        result.push_back(fallback);
    return result;
}

void CupidBlendShapesConfig::SetCupidBlendShape(const ICupidDressedRole* role) const
{
    if (!role)
        return;
    for (const CupidBlendShapeInfo* info : GetActiveShapeInfo(*role)) {
        if (!info || info->conflict_name == "cupid_suit_007")
            continue;
        // The weights go to the suit the row belongs to, not to the item it conflicts with.
        const auto renderers = role->GetItemRenderers(info->suit_name);
        if (!renderers.empty())
            SetBlendShapeInfo(*info, renderers);
    }
}

void CupidBlendShapesConfig::SetBlendShapeInfo(const CupidBlendShapeInfo& info,
                                               const std::vector<Engine::SkinnedMeshRenderer*>& renderers)
{
    for (Engine::SkinnedMeshRenderer* renderer : renderers) {
        if (!renderer)
            continue;
        // The place in shape_params is the blend shape's index on the mesh, so the order in the
        // table must follow the mesh. Shapes beyond the listed ones keep whatever weight they had.
        for (size_t i = 0; i < info.shape_params.size(); ++i)
            renderer->SetBlendShapeWeight(static_cast<int>(i), static_cast<float>(info.shape_params[i].value));
    }
}

// Without a blend shape table, or with a null role, the model is left as it is.
void CupidLevelControl::AdjustCupidModelBlendShape(const ICupidDressedRole* role) const
{
    if (m_cupidBlendShapeConfig)
        m_cupidBlendShapeConfig->SetCupidBlendShape(role);
}

} // namespace Game
