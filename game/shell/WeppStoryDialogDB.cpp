/*
 * Builds the data models of story dialogs: which template to use, where it sits, where its text
 * goes and whether it closes by itself. The General and role functions go through Make, while the
 * presenter functions go through Presenter with a path given outright or looked up by type. Each
 * call creates a new model, and the helpers fill in and pass on that same pointer, so changing one
 * result does not affect another dialog.
 */
#include "game/shell/WeppStoryDialogDB.h"

#include <array>

namespace Game {
namespace {

using Texts = WeppStoryDialogDB::Texts;
using Engine::Vector3;

constexpr Vector3 LeftRoot{-410, 140, 0};
constexpr Vector3 LeftText{120, 50, 0};
constexpr Vector3 RightRoot{356, 208, 0};
constexpr Vector3 RightText{-21, -35, 0};
constexpr Vector3 PresenterRoot{-28, 553, 0};
constexpr Vector3 PresenterLeftRoot{89, 573, 0};

StoryDialogData Make(const char* perfabPath, Vector3 root, Vector3 text, Texts texts)
{
    auto data = std::make_shared<WeppStoryDialogDataModel>();
    data->ItemPerfabPath = perfabPath;
    data->itemRootPosition = root;
    data->TextRootPosition = text;
    data->contentTexts = std::move(texts);
    return data;
}

// Applied to the right, top and presenter dialogs; left and bottom ones keep the model's own
// defaults for closing and tip.
void SetTimedTip(WeppStoryDialogDataModel& data)
{
    data.autoClose = true;
    data.autoCloseTime = 5;
    data.tipEnable = true;
    data.tipDelayTime = 2;
}

StoryDialogData Named(StoryDialogData data, const char* name)
{
    data->name = name;
    return data;
}

// The path is optional because some types have no template. The model is returned all the same, so
// its users must handle an empty ItemPerfabPath.
StoryDialogData Presenter(std::optional<std::string> perfabPath, Vector3 root, Texts texts)
{
    auto data = std::make_shared<WeppStoryDialogDataModel>();
    data->ItemPerfabPath = std::move(perfabPath);
    data->itemRootPosition = root;
    SetTimedTip(*data);
    data->hasMask = true;
    data->backEvent = true;
    data->name = "Presenter";
    data->contentTexts = std::move(texts);
    return data;
}

// The presenter templates by type, for the intro and for the missions; null where a type has none.
constexpr std::array<const char*, 9> IntroTemplates{
    "StoryDialogDJLeft",       "StoryDialogDJLeft_Button",   "StoryDialogDJRight",
    "StoryDialogIntroRight01", "StoryDialogIntroRight02",    "StoryDialogDJDown",
    "StoryDialogDJRight_task", "StoryDialogIntroRightSmall", "StoryDialogDJLeftSmall"};
// Entries are found by the numeric value of StoryPerfabType, so both arrays must follow the order
// of that enum. Indexes 1, 7 and 8 are null here, though the intro table fills them.
constexpr std::array<const char*, 9> MissionTemplates{"StoryDialogMissionLeft",
                                                      nullptr,
                                                      "StoryDialogDJRight",
                                                      "StoryDialogIntroRight01",
                                                      "StoryDialogIntroRight02",
                                                      "StoryDialogDJDown",
                                                      "StoryDialogDJRight_task",
                                                      nullptr,
                                                      nullptr};

StoryDialogData TypedPresenter(const std::array<const char*, 9>& templates, StoryPerfabType type, Texts texts)
{
    const auto index = static_cast<size_t>(type);
    std::optional<std::string> path;
    // Index 1 gives "StoryDialogDJLeft_Button" from the intro table but no path from the mission
    // table. A type past the nine entries also leaves the path empty.
    if (index < templates.size() && templates[index])
        path = templates[index];
    return Presenter(std::move(path), type == StoryPerfabType::Left ? PresenterLeftRoot : PresenterRoot,
                     std::move(texts));
}

} // namespace

// The two left forms differ in isUIRole: true with a head icon path, false with a role id.
StoryDialogData WeppStoryDialogDB::GeneralLeft(const std::string& headIconPath, Texts texts)
{
    auto data = Make("StoryDialogLeft", LeftRoot, LeftText, std::move(texts));
    data->headIconPath = headIconPath;
    data->ItemPerfabType = StoryPerfabType::Left;
    data->isUIRole = true;
    return data;
}

StoryDialogData WeppStoryDialogDB::GeneralLeft(GameRoleID roleId, Texts texts)
{
    auto data = Make("StoryDialogLeft", LeftRoot, LeftText, std::move(texts));
    data->gameRoleID = roleId;
    data->ItemPerfabType = StoryPerfabType::Left;
    data->isUIRole = false;
    return data;
}

StoryDialogData WeppStoryDialogDB::GeneralRight(const std::string& headIconPath, Texts texts)
{
    auto data = Make("StoryDialogRight", RightRoot, RightText, std::move(texts));
    data->headIconPath = headIconPath;
    data->ItemPerfabType = StoryPerfabType::Right;
    SetTimedTip(*data);
    return data;
}

StoryDialogData WeppStoryDialogDB::GeneralRight(GameRoleID roleId, Texts texts)
{
    auto data = Make("StoryDialogRight", RightRoot, RightText, std::move(texts));
    data->gameRoleID = roleId;
    data->ItemPerfabType = StoryPerfabType::Right;
    SetTimedTip(*data);
    data->isUIRole = false;
    return data;
}

StoryDialogData WeppStoryDialogDB::GeneralTop(const std::string& headIconPath, Texts texts)
{
    auto data = Make("StoryDialogTop", Vector3{-21, 509, 0}, Vector3{}, std::move(texts));
    data->headIconPath = headIconPath;
    SetTimedTip(*data);
    return data;
}

StoryDialogData WeppStoryDialogDB::GeneralBottom(const std::string& headIconPath, Texts texts)
{
    auto data = Make("StoryDialogBottom", Vector3{}, Vector3{}, std::move(texts));
    data->headIconPath = headIconPath;
    return data;
}

// Any type other than Left gets the right layout, and the result then says Right in
// ItemPerfabType.
StoryDialogData WeppStoryDialogDB::RoleData(const std::string& headIconPath, StoryPerfabType type, Texts texts)
{
    if (type == StoryPerfabType::Left)
        return GeneralLeft(headIconPath, std::move(texts));
    return GeneralRight(headIconPath, std::move(texts));
}

StoryDialogData WeppStoryDialogDB::CaptainData(StoryPerfabType type, Texts texts)
{
    return Named(RoleData("StoryCaptain", type, std::move(texts)), "Kim");
}

StoryDialogData WeppStoryDialogDB::MeanData(StoryPerfabType type, Texts texts)
{
    auto data = Named(RoleData("StoryMean", type, std::move(texts)), "Harper");
    // Replaces the text offset that GeneralLeft or GeneralRight has already set. Another type gets
    // the right layout from RoleData but matches neither branch, so it keeps RightText.
    if (type == StoryPerfabType::Right)
        data->TextRootPosition = Vector3{-75, 35, 0};
    else if (type == StoryPerfabType::Left)
        data->TextRootPosition = Vector3{-65, 10, 0};
    return data;
}

StoryDialogData WeppStoryDialogDB::JudgeData(StoryPerfabType type, Texts texts)
{
    return Named(RoleData("StoryJudge", type, std::move(texts)), "Judge");
}

StoryDialogData WeppStoryDialogDB::BasketballCaptainData(StoryPerfabType type, Texts texts)
{
    return Named(RoleData("StoryBasketball", type, std::move(texts)), "Liam");
}

// Sets no name, unlike the other role functions.
StoryDialogData WeppStoryDialogDB::CharacterData(StoryPerfabType type, Texts texts)
{
    return RoleData("StoryCharacter", type, std::move(texts));
}

// Starts from the top dialog, which brings its template and timed closing, then replaces both of
// its positions.
StoryDialogData WeppStoryDialogDB::KissData(Texts texts)
{
    auto data = GeneralTop("StoryKIss", std::move(texts));
    data->itemRootPosition = Vector3{-340, 150, 0};
    data->TextRootPosition = Vector3{60, 50, 0};
    return data;
}

StoryDialogData WeppStoryDialogDB::IntroDJData(StoryPerfabType type, Texts texts)
{
    return TypedPresenter(IntroTemplates, type, std::move(texts));
}

// An explicit path says nothing about the side, so the root is PresenterRoot even for a left
// template; only the overload by type can choose PresenterLeftRoot.
StoryDialogData WeppStoryDialogDB::IntroDJData(const std::string& perfabPath, Texts texts)
{
    return Presenter(perfabPath, PresenterRoot, std::move(texts));
}

StoryDialogData WeppStoryDialogDB::MissionLeft(const std::string& perfabPath, Texts texts)
{
    return IntroDJData(perfabPath, std::move(texts));
}

// Takes any type in spite of its name; only Left is placed at PresenterLeftRoot.
StoryDialogData WeppStoryDialogDB::MissionLeft(StoryPerfabType type, Texts texts)
{
    return TypedPresenter(MissionTemplates, type, std::move(texts));
}

} // namespace Game
