/*
 * Builds the dress-up scene's tables once, in the constructor, and answers lookups over them.
 * Category lookups scan a short row list from the front and return pointers into it, while a row's
 * own pose comes from the shared animation catalogue rather than from the pose requests built
 * here. The girl's and the boy's lists differ, so a lookup has to use the list that matches the
 * character.
 */
#include "game/model/dressup/WeppDressupData.h"

#include "game/model/dressup/AnimationConfig.h"

#include <algorithm>

namespace Game {
namespace {

using Category = EDressupCategory;

std::shared_ptr<Quorvane::QzAnimationData> Once(const char* clip, const char* voice)
{
    return std::make_shared<Quorvane::QzAnimationData>(clip, voice, Engine::WrapMode::Once);
}

// The catalogue's entries are shared and read-only; the character's player takes plain requests.
std::shared_ptr<Quorvane::QzAnimationData> Use(const AnimationConfig::Entry& entry)
{
    // The cast drops const from the pointer only; the result shares the catalogue's object, so a
    // write through it would change that entry for all its users.
    return std::const_pointer_cast<Quorvane::QzAnimationData>(entry);
}

bool OneOf(Category category, std::initializer_list<Category> set)
{
    return std::find(set.begin(), set.end(), category) != set.end();
}

const GameDressCategory* First(const std::vector<GameDressCategory>& rows, Category category)
{
    auto it = std::find_if(rows.begin(), rows.end(),
                           [category](const GameDressCategory& row) { return row.m_category == category; });
    // The pointer refers into the caller's vector, so it holds only while that vector is neither
    // changed nor destroyed.
    return it == rows.end() ? nullptr : &*it;
}

} // namespace

std::shared_ptr<Quorvane::QzAnimationData> GameDressCategory::GetAnimData(bool isGirl) const
{
    if (OneOf(m_category, {Category::Coat, Category::Tops, Category::Dress}))
        return Use(isGirl ? AnimationConfig::DU_TOP_PLAYER : AnimationConfig::DU_TOP_PLAYER01);
    if (OneOf(m_category,
              {Category::Hat, Category::Necklace, Category::Bracelet, Category::Glasses, Category::Earring}))
        return Use(isGirl ? AnimationConfig::DU_POSE03_PLAYER : AnimationConfig::DU_TOP_PLAYER01);
    if (OneOf(m_category, {Category::Bottom, Category::Shoes}))
        return Use(isGirl ? AnimationConfig::DU_BOTTOM_PLAYER : AnimationConfig::DU_SHOES_PLAYER01);
    // Socks is in none of the sets above, so the girl's socks row ends here with the standby.
    return Use(isGirl ? AnimationConfig::DU_STANDBY_PLAYER : AnimationConfig::DU_STANDBY_PLAYER01);
}

WeppDressupData::WeppDressupData()
    : CA_Dressup_Standby(Once("com_standby", "")), CA_Dressup_Pose1(Once("du_pose01", "voice/player@du_pose01")),
      CA_Dressup_Pose2(Once("du_pose02", "voice/player@du_pose02")),
      CA_Dressup_Pose3(Once("du_pose03", "voice/player@du_pose03")),
      CA_Dressup_top(Once("du_top", "voice/player@du_top")),
      CA_Dressup_buttom(Once("du_buttom", "voice/player@du_bottom")), m_SceneIDs{{WeppSceneID::DressUp, "common"}},
      m_GirlCategories{
          {Category::Tops, "icon_tops", "Sprite/UI/icon_tops"},
          {Category::Bottom, "icon_bottom", "Sprite/UI/icon_bottoms"},
          {Category::Shoes, "icon_shoes", "Sprite/UI/icon_shoes"},
          {Category::Dress, "icon_skirts", "Sprite/UI/icon_skirts"},
          {Category::Socks, "icon_socks", "Sprite/UI/icon_socks"},
      },
      m_BoyCategories{
          {Category::Tops, "icon_coat", "Sprite/UI/icon_coat"},
          {Category::Bottom, "icon_bottoms", "Sprite/UI/icon_bottoms"},
          {Category::Shoes, "icon_shoes", "Sprite/UI/icon_shoes"},
          {Category::Glasses, "icon_Accessories", "Sprite/UI/icon_Accessories"},
      }
{
}

std::optional<std::string> WeppDressupData::GetSceneID(WeppSceneID scene) const
{
    // Looks up with find because operator[] would add an empty entry for an unknown scene, which a
    // const method cannot do.
    auto it = m_SceneIDs.find(scene);
    if (it == m_SceneIDs.end())
        return std::nullopt;
    return it->second;
}

const GameDressCategory* WeppDressupData::GetCategoryData(EDressupCategory category) const
{
    return First(m_GirlCategories, category);
}

const GameDressCategory* WeppDressupData::GetBoyCategoryData(EDressupCategory category) const
{
    // The boy's list has no Dress or Socks row, so those give null here although the girl's lookup
    // finds them; Glasses is the reverse.
    return First(m_BoyCategories, category);
}

} // namespace Game
