// The scenes whose task counts new items (dress-up, make-up, hair salon, nail salon), on the shipped
// content: every task the mission factory can draw there, in a scripted mission or from a random
// pool, can be finished at every cupid level with the items the character has free from the start,
// before any video is watched or any gift is won. The dress-up, make-up and hair salon are walked
// as a player sees them, every open category and every item in it that is not locked; in the
// dress-up every listed item shows its own icon and every free one is worn on a tap.

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/model/cupid/CupidLevelConfigs.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/model/missions/MissionData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/salons/NailCategory.h"
#include "game/model/salons/NailItemData.h"
#include "game/scenes/dressup/GameDressupSceneManage.h"
#include "game/scenes/dressup/WeppDressupCategoryButton.h"
#include "game/scenes/dressup/WeppDressupItemButton.h"
#include "game/scenes/dressup/WeppDressupUIControl.h"
#include "game/scenes/makeup/GameMakeupUIControl.h"
#include "game/scenes/makeup/MakeupCategoryButton.h"
#include "game/scenes/makeup/MakeupItemButton.h"
#include "game/scenes/nails/NailUIControl.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/WeppDressItemLoader.h"
#include "tests/app/compose/GameRoadTest.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Game;

namespace {

// The cupid level rises without bound; past the count table every level asks the same.
constexpr int HighestLevelChecked = 30;

const char* const CountingScenes[] = {"DressUp", "Makeup", "Hair", "NailSalon"};

// Where the factory can draw a task of each counting scene, by scene and main character (true for
// the girl): "mission 6", "random pool".
using Draws = std::map<std::pair<std::string, bool>, std::vector<std::string>>;

Draws TaskDraws(const MissionConfig& config)
{
    Draws draws;
    auto add = [&draws](const std::string& scene, bool girl, const std::string& from) {
        for (const char* counting : CountingScenes)
            if (scene == counting)
                draws[{scene, girl}].push_back(from);
    };
    for (const MissionConfigData& mission : config.missions)
        for (const TaskConfigdata& task : mission.tasks)
            add(task.scene, mission.MainRoleIsGirl(), "mission " + std::to_string(mission.id));
    for (const TaskConfigdata& task : config.girlRandTasks)
        add(task.scene, true, "random pool");
    for (const TaskConfigdata& task : config.boyRandTasks)
        add(task.scene, false, "random pool");
    return draws;
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

class ItemTaskRoadTest : public Testing::GameRoadTest {
protected:
    // The first scripted mission current, its main character as asked in the character's own look
    // (not the outfit the factory drew), its first task one in `scene`; then the scene, entered from
    // the map as a player comes (the map makes the cupid first).
    void EnterWith(bool girl, WeppSceneID scene)
    {
        Enter(WeppSceneID::Map);
        auto record = Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
        ASSERT_NE(record, nullptr);
        record->SetMissionDatas(nullptr);
        MissionController& missions = MissionController::GetInstance();
        missions.Init();
        ASSERT_EQ(missions.HandleCreateMission(), 0);
        MissionData* mission = missions.GetCurMissionData();
        ASSERT_NE(mission, nullptr);
        ASSERT_NE(mission->GetMainEntity(), nullptr);
        mission->GetMainEntity()->roleID = girl ? GameRoleID::Wepp : GameRoleID::Mark;
        mission->GetMainEntity()->dressupData.clear();
        ASSERT_FALSE(mission->GetTaskData().empty());
        mission->GetTaskData()[0].ResetData("task", scene, girl, {}, "", "");
        Enter(scene);
        Step(60);
    }

    // The items of every open category of the dress-up that are not locked.
    std::set<std::string> FreeDressItems()
    {
        std::set<std::string> free;
        auto* scene = Engine::FindObjectOfType<GameDressupSceneManage>();
        WeppDressupUIControl* ui = scene ? scene->UIControl() : nullptr;
        if (!ui) {
            ADD_FAILURE() << "no dress-up";
            return free;
        }
        const Quorvane::WeppRoleDress* dress = scene->CurRole() ? scene->CurRole()->Dress() : nullptr;
        for (const auto& category : std::vector(ui->CategoryButtons())) {
            if (!category || category->IsLocked())
                continue;
            if (ui->Category() != category->Category())
                category->OnClick();
            for (int i = 0; i < 120 && ui->ListLoading(); ++i)
                Step();
            Step(30);
            for (const auto& item : std::vector(ui->ItemButtons())) {
                if (!item)
                    continue;
                const std::string id = item->DressItemId();
                // Every item listed shows an icon of its own.
                const Engine::Image* icon = item->m_Icon.Get();
                EXPECT_TRUE(icon && icon->GetSprite() && icon->GetSprite()->Name().find(id) != std::string::npos)
                    << id << " has no icon of its own";
                if (item->IsLocked())
                    continue;
                free.insert(id);
                // A free item is worn on a tap, its model drawn on the character.
                if (!item->Selected()) {
                    item->OnClick();
                    for (int i = 0; i < 60 && !item->Selected(); ++i)
                        Step();
                    EXPECT_TRUE(item->Selected()) << id << " is not worn on a tap";
                }
                const auto worn = dress ? dress->GetDressItem(id) : nullptr;
                EXPECT_TRUE(worn && !worn->ItemRenderers.empty()) << id << " has no model";
            }
        }
        return free;
    }

    // The items of every open category of the make-up or hair salon that carry no lock.
    std::set<std::string> FreeMakeupItems()
    {
        std::set<std::string> free;
        auto* screen = Engine::FindObjectOfType<GameMakeupUIControl>();
        if (!screen) {
            ADD_FAILURE() << "no salon";
            return free;
        }
        for (const auto& category : std::vector(screen->CategoryButtonList)) {
            if (!category || category->IsLocked())
                continue;
            screen->OnCategoryClick(category.Get());
            Step(30);
            for (const auto& item : screen->m_ButtonList)
                if (item && item->MakeupItemData() &&
                    item->GetButtonStateData().lockType == Quorvane::WeppLockType::Non)
                    free.insert(item->MakeupItemData()->m_id);
        }
        return free;
    }

    // The nail salon lists every number of its open categories; the items it shows unlocked.
    static std::set<std::string> FreeNailItems()
    {
        std::set<std::string> free;
        const CupidLevelControl& cupid = CupidLevelControl::GetInstance();
        for (NailCategory category : NailUIControl::CategoryOrder) {
            if (NailUIControl::IsVideoLocked(category))
                continue;
            int position = 0;
            for (int number = NailCategoryExtensions::GetStartIndex(category);
                 number <= NailCategoryExtensions::GetCount(category); ++number, ++position) {
                const NailItemData item(category, number, position + 1);
                if (cupid.GetItemLockType(item.id) == Quorvane::WeppLockType::Non)
                    free.insert(item.id);
            }
        }
        return free;
    }
};

TEST_F(ItemTaskRoadTest, EveryTaskTheFactoryDrawsCanBeFinishedWithTheFreeItemsAtEveryLevel)
{
    StartGame();
    const MissionConfig* config = CupidLevelControl::GetInstance().MissionConfig();
    ASSERT_NE(config, nullptr);
    const Draws draws = TaskDraws(*config);
    // The shipped missions and pools draw item tasks for both characters.
    ASSERT_TRUE(draws.count({"DressUp", true}) && draws.count({"DressUp", false}));

    const std::map<std::string, WeppSceneID> scenes = {{"DressUp", WeppSceneID::DressUp},
                                                       {"Makeup", WeppSceneID::Makeup},
                                                       {"Hair", WeppSceneID::Hair},
                                                       {"NailSalon", WeppSceneID::NailSalon}};
    for (const auto& [key, from] : draws) {
        const auto& [sceneName, girl] = key;
        const std::string who = std::string(girl ? "the girl's " : "the boy's ") + sceneName;
        SCOPED_TRACE(who + " (" + Joined(from) + ")");
        std::set<std::string> free;
        if (sceneName == "NailSalon") {
            free = FreeNailItems();
        } else {
            EnterWith(girl, scenes.at(sceneName));
            free = sceneName == "DressUp" ? FreeDressItems() : FreeMakeupItems();
        }
        for (int level = 1; level <= HighestLevelChecked; ++level) {
            const int asked = CupidLevelConfig::GetItemTaskCount(level);
            if (static_cast<int>(free.size()) < asked) {
                ADD_FAILURE() << who << " asks " << asked << " new items at cupid level " << level << "; "
                              << free.size() << " are free: " << Joined({free.begin(), free.end()});
                break;
            }
        }
    }
}

} // namespace
