/*
 * Keeps the player's make-up choices in two places: a list in memory that lookups read, and the
 * main role's list in the current mission, which is saved. SetData and Remove change the memory
 * first, then the role, then save the mission; without a main role only the memory changes. The
 * memory does not follow a change of mission by itself, so InitMakeupRoleData must run again
 * before lookups match a new main role. SetData and the lookups accept the listed categories only,
 * while loading from the role takes whatever it holds.
 */
#include "game/model/salons/MakeupRoleData.h"

#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRoleDB.h"
#include "game/model/salons/GameMakeupData.h"
#include "studio/core/WeppRoot.h"

#include <algorithm>

namespace Game {

// The record is built at the first call and reads the mission that is current then.
MakeupRoleData& MakeupRoleData::Instance()
{
    static MakeupRoleData record;
    return record;
}

MakeupRoleData::MakeupRoleData()
    : m_ShowRecordCategory{
          Category::Painting,     Category::Eyebrow,          Category::Eyecolor,      Category::Eyelash,
          Category::Eyeline,      Category::Eyeshadow,        Category::Lipgloss,      Category::Lipstick,
          Category::Cheek,        Category::ForeheadPainting, Category::Eyecolor_Boy,  Category::Cheek_Boy,
          Category::Painting_Boy, Category::boy_eyebrow,      Category::BoySkinColor,  Category::GirlSkinColor,
          Category::BoyHairColor, Category::GirlHairColor,    Category::BoyBeardColor, Category::BoyMoustacheColor}
{
    // These zeros last only while there is no main role, because InitMakeupRoleData clears the
    // list before loading. With a main role whose list is empty, GetTextureIndex(Eyebrow) is -1;
    // without a main role it is 0.
    for (Category category :
         {Category::Eyecolor, Category::Eyecolor_Boy, Category::Eyebrow, Category::boy_eyebrow, Category::BoySkinColor,
          Category::GirlSkinColor, Category::BoyHairColor, Category::GirlHairColor})
        Put(category, 0);
    InitMakeupRoleData();
}

GameRoleDB* MakeupRoleData::MainRole()
{
    MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    return mission ? mission->GetMainEntity() : nullptr;
}

bool MakeupRoleData::Records(Category category) const
{
    return std::find(m_ShowRecordCategory.begin(), m_ShowRecordCategory.end(), category) != m_ShowRecordCategory.end();
}

// Keeps at most one pair per category and leaves an overwritten one in its place. It does not
// check Records, so callers that need the limit check it first.
void MakeupRoleData::Put(Category category, int index)
{
    for (auto& [recorded, value] : m_SavaData)
        if (recorded == category) {
            value = index;
            return;
        }
    m_SavaData.emplace_back(category, index);
}

void MakeupRoleData::InitMakeupRoleData()
{
    GameRoleDB* role = MainRole();
    if (!role)
        return;
    // Cleared only once a role is found, so a call without one keeps the earlier choices.
    m_SavaData.clear();
    for (const GameCharacterMakeupData& entry : role->makeupData)
        Put(entry.m_CurMakeupCategory, entry.m_Index);
}

void MakeupRoleData::SetData(Category category, int index)
{
    if (!Records(category))
        return;
    Put(category, index);
    GameRoleDB* role = MainRole();
    if (!role)
        return;
    bool found = false;
    // The loop does not stop at the first match: on reload the last entry of a category wins, so
    // duplicates must all carry the new number.
    for (GameCharacterMakeupData& entry : role->makeupData)
        if (entry.m_CurMakeupCategory == category) {
            entry.m_Index = index;
            found = true;
        }
    if (!found)
        role->makeupData.emplace_back(category, index);
    // A choice outlasts a game quit before the scene ends.
    MissionController::GetInstance().SaveMission();
}

void MakeupRoleData::SetData(const Quorvane::WeppMakeupItemData& item, Category category)
{
    // The category passed in is tested before the item's own, so a boy's hair colour item picked
    // for the beard colours the beard alone. The same item number 5 picked as hair is stored as 5
    // for hair, moustache and beard. In the remaining cases the item's own category counts and the
    // argument is not used.
    if (category == Category::BoyMoustacheColor || category == Category::BoyBeardColor) {
        SetData(category, item.m_Index);
    } else if (item.Category == Category::BoyHairColor) {
        for (Category colour : {Category::BoyHairColor, Category::BoyMoustacheColor, Category::BoyBeardColor})
            SetData(colour, item.m_Index);
    } else {
        SetData(item.Category, item.m_Index);
    }
}

void MakeupRoleData::Remove(Category category)
{
    std::erase_if(m_SavaData, [category](const auto& entry) { return entry.first == category; });
    GameRoleDB* role = MainRole();
    if (!role)
        return;
    auto& makeup = role->makeupData;
    auto entry = std::find_if(makeup.rbegin(), makeup.rend(),
                              [category](const auto& data) { return data.m_CurMakeupCategory == category; });
    // A reverse iterator's base() is one place after its element, so it is stepped once more
    // before erasing. For a last match at position 3, entry.base() is position 4 and
    // std::next(entry).base() is 3.
    if (entry != makeup.rend())
        makeup.erase(std::next(entry).base());
    // The check on the two worn kinds must stay: painted categories have an empty prefix, which
    // find would match in every id, and the last worn id would be lost whatever it was.
    if (category == Category::Moustache || category == Category::Beards) {
        const std::string prefix = GameMakeupData::MakeupCategory2DressUpCategory(category);
        auto& dress = role->dressupData;
        auto worn = std::find_if(dress.rbegin(), dress.rend(),
                                 [&prefix](const std::string& id) { return id.find(prefix) != std::string::npos; });
        if (worn != dress.rend())
            dress.erase(std::next(worn).base());
    }
    MissionController::GetInstance().SaveMission();
}

void MakeupRoleData::RemoveAll()
{
    // Each Remove saves the mission itself, so this saves up to four times.
    for (Category category : {Category::Painting, Category::Painting_Boy, Category::Cheek, Category::Eyeshadow})
        Remove(category);
}

bool MakeupRoleData::ContainsData(Category category, int index) const
{
    if (!Records(category))
        return false;
    return std::any_of(m_SavaData.begin(), m_SavaData.end(),
                       [&](const auto& entry) { return entry.first == category && entry.second == index; });
}

bool MakeupRoleData::ContainsData(const Quorvane::WeppMakeupItemData* item) const
{
    return item && ContainsData(item->Category, item->m_Index);
}

int MakeupRoleData::GetTextureIndex(Category category) const
{
    if (!Records(category))
        return -1;
    for (const auto& [recorded, index] : m_SavaData)
        if (recorded == category)
            return index;
    // Item number 0 is a real choice, so callers must compare with -1 and not treat 0 as nothing
    // recorded.
    return -1;
}

std::vector<GameCharacterMakeupData> MakeupRoleData::GetGameCharacterMakeUpDataList() const
{
    // The catalogue bound in the root decides which categories count; a local one stands in when
    // none is bound. Records is not applied here, so entries loaded from the role can appear
    // although the lookups refuse them.
    std::shared_ptr<Quorvane::IWeppMakeupData> bound = Quorvane::WeppRoot::GetInstance<Quorvane::IWeppMakeupData>();
    GameMakeupData fallback;
    Quorvane::IWeppMakeupData& data = bound ? *bound : fallback;
    std::vector<GameCharacterMakeupData> list;
    for (const auto& [category, index] : m_SavaData)
        if (data.GetCategoryData(category))
            list.emplace_back(category, index);
    return list;
}

} // namespace Game
