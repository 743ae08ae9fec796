#pragma once

// What one story dialog shows: a speech bubble's template, where it rests, its pages and how it
// closes (WeppStoryDialogDataModel), the bubble layouts (StoryPerfabType), and the presets of each
// speaker and layout (WeppStoryDialogDB). Callers take a preset, override single fields and hand
// the record to the story dialog manager, which reads it and, for date dialogs, rewrites
// itemRootPosition; the caller and the manager share the record, so presets answer shared records.

#include "engine/core/Math.h"
#include "game/model/roles/RoleUtils.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

enum class StoryPerfabType : int32_t {
    Left = 0,
    Left01 = 1,
    Right = 2,
    Right01 = 3,
    Right02 = 4,
    Down = 5,
    Right_Task = 6,
    Right_Small = 7,
    Lefe_Small = 8,
};

class WeppStoryDialogDataModel {
public:
    // Unset: nothing is loaded and nothing shows.
    std::optional<std::string> ItemPerfabPath;
    Engine::Vector3 itemRootPosition{};
    Engine::Vector3 TextRootPosition{};
    // Each page goes through the localization lookup (a key, or a text shown unchanged).
    std::vector<std::string> contentTexts{std::string()};
    std::string headIconPath;
    bool tipEnable = false;
    float tipDelayTime = 4;
    bool buttonEnable = false;
    bool autoClose = false;
    float autoCloseTime = 8;
    bool canClickMaskClose = true;
    bool hasMask = true;
    std::string name;
    bool backEvent = true;
    bool BackEventResponse = true;
    GameRoleID gameRoleID = GameRoleID::Cupid;
    bool canClickDialogClose = true;
    StoryPerfabType ItemPerfabType = StoryPerfabType::Left;
    bool isUIRole = true;
    int englishFontSize = 33;
    int chineseFontSize = 28;
    // Runs each time a page closes, whatever closed it.
    std::function<void()> m_buttonClickAction;
};

using StoryDialogData = std::shared_ptr<WeppStoryDialogDataModel>;

// Preset builders: each answers a new record with the defaults above and its own fields set.
class WeppStoryDialogDB {
public:
    using Texts = std::vector<std::string>;

    static StoryDialogData GeneralLeft(const std::string& headIconPath, Texts texts);
    static StoryDialogData GeneralLeft(GameRoleID roleId, Texts texts);
    static StoryDialogData GeneralRight(const std::string& headIconPath, Texts texts);
    static StoryDialogData GeneralRight(GameRoleID roleId, Texts texts);
    static StoryDialogData GeneralTop(const std::string& headIconPath, Texts texts);
    static StoryDialogData GeneralBottom(const std::string& headIconPath, Texts texts);
    // Left gives the left-hand layout, every other type the right-hand one.
    static StoryDialogData RoleData(const std::string& headIconPath, StoryPerfabType type, Texts texts);
    static StoryDialogData CaptainData(StoryPerfabType type, Texts texts);
    static StoryDialogData MeanData(StoryPerfabType type, Texts texts);
    static StoryDialogData JudgeData(StoryPerfabType type, Texts texts);
    static StoryDialogData BasketballCaptainData(StoryPerfabType type, Texts texts);
    static StoryDialogData CharacterData(StoryPerfabType type, Texts texts);
    static StoryDialogData KissData(Texts texts);
    // The presenter's bubbles. A type without a template of its kind leaves the path unset.
    static StoryDialogData IntroDJData(StoryPerfabType type, Texts texts);
    static StoryDialogData IntroDJData(const std::string& perfabPath, Texts texts);
    static StoryDialogData MissionLeft(const std::string& perfabPath, Texts texts);
    static StoryDialogData MissionLeft(StoryPerfabType type, Texts texts);
};

} // namespace Game
