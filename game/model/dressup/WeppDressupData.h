#pragma once

// The fixed data of the dress-up scene: which dress scene holder it dresses from, the category rows
// offered to the girl and to the boy (in button order, with their icons) and the pose requests with
// their voices. A category row also chooses the pose a character strikes when an item of it goes on.
// The dress-up scene module binds one instance for as long as the scene is open.

#include "game/model/dressup/GameDressupData.h"
#include "studio/core/WeppIds.h"
#include "studio/ui/QzAnimationData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class GameDressCategory {
public:
    GameDressCategory() = default;
    GameDressCategory(EDressupCategory category, std::string iconName, std::string iconPath)
        : m_category(category), m_iconName(std::move(iconName)), m_iconPath(std::move(iconPath))
    {
    }

    // The catalogue's pose for an item put on in this category: tops, coats and dresses the top
    // pose, accessories the third pose (the boy's top pose), bottoms and shoes the bottom pose (the
    // boy's shoes pose), anything else the standby.
    std::shared_ptr<Quorvane::QzAnimationData> GetAnimData(bool isGirl) const;

    EDressupCategory m_category = EDressupCategory::None;
    std::string m_iconName;
    std::string m_iconPath;
};

class WeppDressupData {
public:
    WeppDressupData();

    // The dress scene holder a scene dresses from: "common" for the dress-up scene, none otherwise.
    std::optional<std::string> GetSceneID(WeppSceneID scene) const;
    // The first row of the girl's, resp. the boy's list with that category; null when there is none.
    const GameDressCategory* GetCategoryData(EDressupCategory category) const;
    const GameDressCategory* GetBoyCategoryData(EDressupCategory category) const;
    const std::vector<GameDressCategory>& Categories(bool isGirl) const
    {
        return isGirl ? m_GirlCategories : m_BoyCategories;
    }

    std::shared_ptr<Quorvane::QzAnimationData> CA_Dressup_Standby;
    std::shared_ptr<Quorvane::QzAnimationData> CA_Dressup_Pose1;
    std::shared_ptr<Quorvane::QzAnimationData> CA_Dressup_Pose2;
    std::shared_ptr<Quorvane::QzAnimationData> CA_Dressup_Pose3;
    std::shared_ptr<Quorvane::QzAnimationData> CA_Dressup_top;
    std::shared_ptr<Quorvane::QzAnimationData> CA_Dressup_buttom;
    std::map<WeppSceneID, std::string> m_SceneIDs;
    std::vector<GameDressCategory> m_GirlCategories;
    std::vector<GameDressCategory> m_BoyCategories;
};

} // namespace Game
