#include "game/dressup/cupid/CupidTypes.h"

#include <array>
#include <cstdio>

namespace Game {

std::string FormatD3(int number)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", number);
    return buffer;
}

GameMakeupData::GameMakeupData()
{
    using Quorvane::WeppMakeupCategory;
    // Each run: category, item count, id pattern prefix, first number.
    struct Run {
        WeppMakeupCategory category;
        int count;
        const char* prefix;
        int first;
    };
    const Run runs[] = {
        {WeppMakeupCategory::Cheek, 10, "girl_cheek_", 1},
        {WeppMakeupCategory::Lipstick, 20, "girl_lipstick_", 1},
        {WeppMakeupCategory::Painting, 10, "girl_painting_", 1},
        {WeppMakeupCategory::Eyeline, 10, "girl_eyeline_", 1},
        {WeppMakeupCategory::Eyeshadow, 10, "girl_eyeshadow_", 1},
        {WeppMakeupCategory::Hair, 23, "girls_hairs_", 0},
        {WeppMakeupCategory::Beards, 8, "beards_", 1},
        {WeppMakeupCategory::Moustache, 8, "boy_moustache_", 1},
        {WeppMakeupCategory::Painting_Boy, 8, "boy_tattoo_", 1},
    };
    for (const Run& run : runs) {
        auto& list = m_ItemDatas[run.category];
        for (int i = 0; i < run.count; ++i) {
            auto item = std::make_shared<Quorvane::WeppMakeupItemData>();
            item->m_Index = i;
            item->Category = run.category;
            item->m_id = run.prefix + FormatD3(i + run.first);
            list.push_back(std::move(item));
        }
    }
    // The boy's hair has no style 7.
    auto& boyHair = m_ItemDatas[WeppMakeupCategory::Hair_Boy];
    for (int index : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10}) {
        auto item = std::make_shared<Quorvane::WeppMakeupItemData>();
        item->m_Index = index;
        item->Category = WeppMakeupCategory::Hair_Boy;
        item->m_id = "boy_hair_" + FormatD3(index + 1);
        boyHair.push_back(std::move(item));
    }
}

const Quorvane::WeppMakeupItemList* GameMakeupData::GetItemList(Quorvane::WeppMakeupCategory category) const
{
    auto it = m_ItemDatas.find(category);
    return it == m_ItemDatas.end() ? nullptr : &it->second;
}

bool GameMakeupData::CheckAvaliableMakeupItemByRoleId(Quorvane::WeppMakeupCategory category, GameRoleID role)
{
    const int value = static_cast<int>(category);
    if (role == GameRoleID::Wepp)
        return (value >= 4 && value <= 9) || value == 14 || value == 26;
    if (role == GameRoleID::Mark)
        return value == 12 || value == 17 || value == 18 || value == 20 || value == 27 || value == 32 || value == 33;
    return false;
}

} // namespace Game
