// The developer's level popup over a small built layout: the speed button's cycle, the designated
// scene and the scene entry, the switches it writes for the level, the text fields and a new
// mission's task lines.

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/factory/MissionFactory.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameProcressBar.h"
#include "game/scenes/dating/DateGameSceneManagers.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Game;
using Engine::SceneObject;

namespace {

// Builds the popup from bare controls in code and drives it through those controls, checking the
// static switches, the record, the log and the mission list behind them. The fixture remembers the
// switches when it is constructed and puts them back in TearDown, since they are global and would
// leak into other tests. MakePopup connects the controls, registers the handlers, runs a frame and
// then hands over the scene table. A test that cares about the values shown at opening therefore
// sets the switches or the record before it calls MakePopup.
SceneObject* Child(SceneObject* parent, const std::string& name)
{
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetParent(&parent->GetTransform(), false);
    return object;
}

// The new object hangs under the parent, so destroying the popup's root takes the control with it.
template <class T> T* Control(SceneObject* parent, const std::string& name)
{
    return Child(parent, name)->AddComponent<T>();
}

// Every developer switch the popup writes, put back after each test.
struct Switches {
    // The initialisers read the globals when a Switches object is constructed. As a fixture member
    // it is built before SetUp and the test body, so it holds the values from before the test
    // changed anything. A new switch needs a line both here and in Restore.
    bool openDifficult = MissionFactory::Debug_OpenMissionDufficult;
    int difficult = MissionFactory::Debug_MissionDifficult;
    bool openGender = MissionFactory::Debug_OpenDesignRolesGender;
    MissionFactoryRolesGender gender = MissionFactory::Debug_RolesGender;
    bool openScene = DateGameMissionData::DebugOpenDesignatedScene;
    WeppSceneID scene = DateGameMissionData::DebugDesignatedScene;
    bool openObserver = DateGameSceneManagerBase::Debug_OpenDesienObserver;
    ObserverType observer = DateGameSceneManagerBase::Debug_DesienObserver;
    bool showInfos = DateGameSceneManagerBase::Debug_ShowInfos;
    bool openAdd = DateGameProcressBar::Debug_OpenAdd;
    float speed = CupidLevelControl::m_speed;

    void Restore() const
    {
        MissionFactory::Debug_OpenMissionDufficult = openDifficult;
        MissionFactory::Debug_MissionDifficult = difficult;
        MissionFactory::Debug_OpenDesignRolesGender = openGender;
        MissionFactory::Debug_RolesGender = gender;
        DateGameMissionData::DebugOpenDesignatedScene = openScene;
        DateGameMissionData::DebugDesignatedScene = scene;
        DateGameSceneManagerBase::Debug_OpenDesienObserver = openObserver;
        DateGameSceneManagerBase::Debug_DesienObserver = observer;
        DateGameSceneManagerBase::Debug_ShowInfos = showInfos;
        DateGameProcressBar::Debug_OpenAdd = openAdd;
        CupidLevelControl::m_speed = speed;
        // The time scale is not remembered but set to normal speed, because the speed button
        // changes it along with m_speed.
        Engine::Time::SetTimeScale(1);
    }
};

class MissionDifficultTestPopupTest : public Testing::EconomyTest {
protected:
    using Row = Quorvane::WeppSceneModuleData;

    void SetUp() override
    {
        EconomyTest::SetUp();
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        record = Get<GameRecordStateModel>();
    }
    // The switches and the mission factory are global, so both are reset before the base fixture
    // takes its own state down.
    void TearDown() override
    {
        switches.Restore();
        MissionController::SetMissionFactory(nullptr);
        EconomyTest::TearDown();
    }

    // A popup with every control; its lists come from `table` as the start module's would.
    MissionDifficultTestPopup* MakePopup(const std::vector<Row>& table = {})
    {
        SceneObject* root = SceneObject::Create("DebugDateInfosPopup");
        auto* popup = root->AddComponent<MissionDifficultTestPopup>();
        popup->recordStateModel = record;
        popup->m_LevelField = Control<Engine::InputField>(root, "Level");
        popup->m_cupidLevelField = Control<Engine::InputField>(root, "CupidLevel");
        // The loop runs over the addresses of the popup's fields, so assigning through the pointer
        // fills the field itself and not a copy. It works because the four fields share one type.
        for (auto* toggle :
             {&popup->m_LevelToggle, &popup->m_SceneToggle, &popup->m_KisserToggle, &popup->m_ObserverToggle})
            *toggle = Control<Engine::Toggle>(root, "Toggle");
        for (auto* dropdown : {&popup->m_SceneDropdown, &popup->m_KissDropdown, &popup->m_ObserverDropdown,
                               &popup->m_SceneEnterDropdown})
            *dropdown = Control<Engine::Dropdown>(root, "Dropdown");
        for (auto* button : {&popup->m_SkipFlow, &popup->m_EnterDateGame, &popup->m_ShowDateGameInfo,
                             &popup->m_allDressButton, &popup->m_QuickFinish, &popup->m_CreateMissionButton})
            *button = Control<Engine::Button>(root, "Button");
        popup->m_SpeedButton = Control<Engine::Button>(root, "Speed");
        // The label is a child of the speed button, and the fixture keeps a pointer to it so that
        // a test can read the text.
        speedLabel = Control<Engine::Text>(popup->m_SpeedButton->GetSceneObject(), "Label");
        // Three rows of task and child-task labels, one more than the mission test fills, so that
        // an unused row can be checked as well.
        for (int i = 0; i < 3; ++i) {
            popup->m_taskName.emplace_back(Control<Engine::Text>(root, "Task"));
            popup->m_childTaskName.emplace_back(Control<Engine::Text>(root, "Child"));
        }
        popup->AddListeners();
        Step();
        // The lists come last, once the handlers are on and a frame has run. With the default
        // empty table the scene lists have no rows to work from.
        popup->InitLists(table);
        return popup;
    }

    std::shared_ptr<GameRecordStateModel> record;
    Engine::Text* speedLabel = nullptr;
    Switches switches;
};

TEST_F(MissionDifficultTestPopupTest, TheSpeedButtonDoublesTheGameSpeedUpToEightThenStartsAgain)
{
    MissionDifficultTestPopup* popup = MakePopup();
    // The cycle goes on from the current scale, so a known start is needed for the sequence 2, 4,
    // 8, 1.
    Engine::Time::SetTimeScale(1);
    std::vector<float> scales;
    std::vector<std::string> labels;
    for (int i = 0; i < 4; ++i) {
        popup->m_SpeedButton->Press();
        scales.push_back(Engine::Time::TimeScale());
        labels.push_back(speedLabel->GetText());
        // The cupid's speed must follow the engine's time scale at each press.
        EXPECT_EQ(CupidLevelControl::m_speed, scales.back());
    }
    EXPECT_EQ(scales, (std::vector<float>{2, 4, 8, 1}));
    EXPECT_EQ(labels, (std::vector<std::string>{"Speed:2", "Speed:4", "Speed:8", "Speed:1"}));
    // A scale set elsewhere (the pause's 0, a half speed) goes on from there.
    EXPECT_EQ(MissionDifficultTestPopup::NextSpeed(0.5f), 1.0f);
    // Doubling 12 gives 24, which is over the limit of 8, so the cycle starts again at 1, just as
    // it does from 8 itself.
    EXPECT_EQ(MissionDifficultTestPopup::NextSpeed(12), 1.0f);
}

TEST_F(MissionDifficultTestPopupTest, TheDesignatedSceneIsChosenFromTheDatingScenesAndEntered)
{
    // Set before the popup is made, because the popup shows these values when it opens: the closed
    // switch hides the entry button and Home decides the selected row.
    DateGameMissionData::DebugOpenDesignatedScene = false;
    DateGameMissionData::DebugDesignatedScene = WeppSceneID::DateGame_Home;
    DateGameSceneManagerBase::Debug_ShowInfos = false;
    // Dating and other scenes are mixed on purpose. The three dating ones must come out in the
    // order of the table: Park, Home, GYM.
    const std::vector<Row> table = {{WeppSceneID::CoverPage, "CoverPage"}, {WeppSceneID::Map, "Map"},
                                    {WeppSceneID::DateGame_Park, "Park"},  {WeppSceneID::Kiss, "Kiss"},
                                    {WeppSceneID::DateGame_Home, "Home"},  {WeppSceneID::DateGame_GYM, "GYM"}};
    MissionDifficultTestPopup* popup = MakePopup(table);
    EXPECT_EQ(popup->SceneIDs, (std::vector<WeppSceneID>{WeppSceneID::DateGame_Park, WeppSceneID::DateGame_Home,
                                                         WeppSceneID::DateGame_GYM}));
    Engine::Dropdown& scenes = *popup->m_SceneDropdown;
    ASSERT_EQ(scenes.Options().size(), 3u);
    // The option carries the name of the scene id, not the "GYM" from the table's second column.
    EXPECT_EQ(scenes.Options()[2].text, "DateGame_GYM");
    EXPECT_EQ(scenes.Value(), 1) << "the designated scene is selected";
    EXPECT_FALSE(popup->m_EnterDateGame->GetSceneObject()->ActiveSelf()) << "hidden while the switch is off";

    // Turning the switch on has two effects, the global flag and the entry button becoming
    // visible.
    popup->m_SceneToggle->SetIsOn(true);
    EXPECT_TRUE(DateGameMissionData::DebugOpenDesignatedScene);
    EXPECT_TRUE(popup->m_EnterDateGame->GetSceneObject()->ActiveSelf());
    scenes.Select(2);
    EXPECT_EQ(DateGameMissionData::DebugDesignatedScene, WeppSceneID::DateGame_GYM);

    // The log line is the evidence for the scene change. The same press also turns the level's
    // information display on, closes the popup and prepares the mission.
    popup->m_EnterDateGame->Press();
    EXPECT_TRUE(Log().ContainsAny("EnterScene is DateGame_GYM"));
    EXPECT_TRUE(DateGameSceneManagerBase::Debug_ShowInfos);
    EXPECT_TRUE(popup->IsClosing());
    // The pointer is checked with ASSERT because the next line reads through it.
    const MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    ASSERT_NE(mission, nullptr);
    EXPECT_TRUE(mission->dateGameMissionData.is_object()) << "the mission got a fresh dating level";
}

TEST_F(MissionDifficultTestPopupTest, TheSceneEntryListEntersAnySceneButItsNoneOption)
{
    const std::vector<Row> table = {{WeppSceneID::CoverPage, "CoverPage"},
                                    {WeppSceneID::Map, "Map"},
                                    {WeppSceneID::NailSalon, "Nail"},
                                    {WeppSceneID::DateGame_Park, "Park"}};
    MissionDifficultTestPopup* popup = MakePopup(table);
    Engine::Dropdown& enter = *popup->m_SceneEnterDropdown;
    // Four rows give three options, the None entry included, so two rows are left out. CoverPage
    // is one of them, as the bare popup below shows.
    ASSERT_EQ(enter.Options().size(), 3u);
    EXPECT_EQ(enter.Options()[0].text, "None");
    // Option 1 is NailSalon although two rows stand ahead of it in the table, so an option's
    // position can't be used as a table index. Going back to 0 is a real change of value and still
    // must not enter anything.
    enter.Select(1);
    enter.Select(0);
    EXPECT_TRUE(Log().ContainsAny("EnterScene is NailSalon"));
    EXPECT_FALSE(Log().ContainsAny("EnterScene is None"));
    EXPECT_FALSE(Log().ContainsAny("EnterScene is DateGame_Park"));

    // Without scenes the list keeps its own options and takes no handler.
    MissionDifficultTestPopup* bare = MakePopup({{WeppSceneID::CoverPage, "CoverPage"}});
    EXPECT_TRUE(bare->availableSceneIds.empty());
    EXPECT_EQ(bare->m_SceneEnterDropdown->OnValueChanged().ListenerCount(), 0);
}

TEST_F(MissionDifficultTestPopupTest, TheSwitchesReachTheLevelAndShowTheirValuesWhenItOpens)
{
    // Values that are easy to tell apart, set before the popup opens, so that a control which
    // ignores its switch shows up at once.
    MissionFactory::Debug_OpenMissionDufficult = true;
    MissionFactory::Debug_MissionDifficult = 7;
    MissionFactory::Debug_RolesGender = MissionFactoryRolesGender::BoyBoy;
    DateGameSceneManagerBase::Debug_OpenDesienObserver = true;
    DateGameSceneManagerBase::Debug_DesienObserver = ObserverType::Police_Shop;
    DateGameSceneManagerBase::Debug_ShowInfos = false;
    DateGameProcressBar::Debug_OpenAdd = false;
    MissionDifficultTestPopup* popup = MakePopup();
    EXPECT_TRUE(popup->m_LevelToggle->IsOn());
    EXPECT_EQ(popup->m_LevelField->GetText(), "7");
    EXPECT_TRUE(popup->m_ObserverToggle->IsOn());
    // This switch is the one toggle not set above, so the expected off comes from the value it had
    // before the test.
    EXPECT_FALSE(popup->m_KisserToggle->IsOn());
    EXPECT_EQ(popup->m_KissDropdown->Value(), 2);
    // The position in the list equals the number of the enumerator, which is why the enum value
    // can be compared with the dropdown directly. Reordering the list would break this.
    EXPECT_EQ(popup->m_ObserverDropdown->Value(), static_cast<int>(ObserverType::Police_Shop));
    ASSERT_EQ(popup->Observers.size(), 33u);
    EXPECT_EQ(popup->m_ObserverDropdown->Options()[19].text, "Storng_Boy");

    // Each control is moved away from the value it opened with, so a handler that does nothing
    // can't pass.
    popup->m_LevelToggle->SetIsOn(false);
    popup->m_KisserToggle->SetIsOn(true);
    popup->m_ObserverToggle->SetIsOn(false);
    popup->m_KissDropdown->Select(3);
    popup->m_ObserverDropdown->Select(19);
    popup->m_ShowDateGameInfo->Press();
    popup->m_QuickFinish->Press();
    EXPECT_FALSE(MissionFactory::Debug_OpenMissionDufficult);
    EXPECT_TRUE(MissionFactory::Debug_OpenDesignRolesGender);
    EXPECT_EQ(MissionFactory::Debug_RolesGender, MissionFactoryRolesGender::GirlBoy);
    EXPECT_FALSE(DateGameSceneManagerBase::Debug_OpenDesienObserver);
    EXPECT_EQ(DateGameSceneManagerBase::Debug_DesienObserver, ObserverType::Storng_Boy);
    EXPECT_TRUE(DateGameSceneManagerBase::Debug_ShowInfos);
    EXPECT_TRUE(DateGameProcressBar::Debug_OpenAdd);

    // All dress flips the record's unlock and tells the map each time.
    int rebuilds = 0;
    // The signal is assigned after the popup was built and its handlers registered, so the press
    // has to use the one set at that time.
    popup->GetAllDressItemSIgnal = std::make_shared<GetAllDressItemSignal>();
    const auto connection = popup->GetAllDressItemSIgnal->AddListener([&rebuilds] { ++rebuilds; });
    // The flag is compared with its own starting value, so the test doesn't depend on how a new
    // record begins. Two presses bring it back.
    const bool unlocked = record->UnLockAllItem();
    popup->m_allDressButton->Press();
    EXPECT_EQ(record->UnLockAllItem(), !unlocked);
    popup->m_allDressButton->Press();
    EXPECT_EQ(record->UnLockAllItem(), unlocked);
    EXPECT_EQ(rebuilds, 2);

    // Once the popup has taken its handlers off, its controls change nothing.
    popup->RemoveListeners();
    // The switch was left on above. If the handler were still there, this would turn it off.
    popup->m_KisserToggle->SetIsOn(false);
    EXPECT_TRUE(MissionFactory::Debug_OpenDesignRolesGender);
}

TEST_F(MissionDifficultTestPopupTest, TypedLevelsAreReadAsWholeNumbers)
{
    record->SetCupidLevel(4);
    MissionDifficultTestPopup* popup = MakePopup();
    EXPECT_EQ(popup->m_cupidLevelField->GetText(), "4");
    // The two fields treat bad text differently: the mission level falls back to 1, while the
    // cupid level keeps its last good value. The third column therefore depends on the rows before
    // it: "abc" leaves the 12 from the first row and "5x" the -3 from " -3 ". Spaces around a
    // number and a plus sign are accepted. Trailing letters, a fraction and a number too large for
    // a 32-bit int count as bad text.
    const struct {
        const char* text;
        int level;
        int cupidLevel;
    } cases[] = {{"12", 12, 12}, {"abc", 1, 12}, {"", 1, 12},           {" -3 ", -3, -3},
                 {"5x", 1, -3},  {"+9", 9, 9},   {"99999999999", 1, 9}, {"2.5", 1, 9}};
    for (const auto& c : cases) {
        popup->m_LevelField->SetText(c.text);
        popup->m_cupidLevelField->SetText(c.text);
        EXPECT_EQ(MissionFactory::Debug_MissionDifficult, c.level) << '"' << c.text << '"';
        EXPECT_EQ(record->CupidLevel(), c.cupidLevel) << '"' << c.text << '"';
    }
}

TEST_F(MissionDifficultTestPopupTest, ANewMissionFillsTheFirstSlotAndListsItsTasks)
{
    // The factory replaces the usual mission making, so the number of tasks and their names are
    // known. It ignores the second argument and uses the slot number as the mission's id.
    MissionController::SetMissionFactory([](int slotId, bool) {
        auto mission = std::make_shared<MissionData>();
        mission->m_id = slotId;
        mission->m_taskDatas.resize(2);
        mission->m_taskDatas[0].m_taskName = "task_nail";
        mission->m_taskDatas[0].m_childTask = "child_nail";
        // The second task has no child task, which is the case for hiding a child label while its
        // task label stays visible.
        mission->m_taskDatas[1].m_taskName = "task_date";
        return mission;
    });
    MissionDifficultTestPopup* popup = MakePopup();
    popup->m_CreateMissionButton->Press();
    const auto& slots = MissionController::GetInstance().GetMissionDatas();
    // These two checks are fatal because the lines after them read through slots[0].
    ASSERT_FALSE(slots.empty());
    ASSERT_NE(slots[0], nullptr);
    EXPECT_EQ(slots[0]->m_taskDatas.size(), 2u);
    std::vector<bool> shown, childShown;
    // Goes over all three rows, although the mission has two tasks, to see that the spare row is
    // hidden.
    for (size_t i = 0; i < 3; ++i) {
        shown.push_back(popup->m_taskName[i]->GetSceneObject()->ActiveSelf());
        childShown.push_back(popup->m_childTaskName[i]->GetSceneObject()->ActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(childShown, (std::vector<bool>{true, false, false}));
    // Compared with what TaskName() returns and not with "task_nail", so the test holds whatever
    // that call does with the stored name.
    EXPECT_EQ(popup->m_taskName[0]->GetText(), slots[0]->m_taskDatas[0].TaskName());
}

TEST_F(MissionDifficultTestPopupTest, ThePopupGoesWithItsControlsCleanly)
{
    // A Ref is used instead of a plain pointer because it tests as false once its object is
    // destroyed, which is what the last check reads.
    Engine::Ref<MissionDifficultTestPopup> popup(MakePopup({{WeppSceneID::DateGame_Park, "Park"}}));
    // Uses a control first, so the popup is destroyed with working handlers. The switch this sets
    // is put back in TearDown.
    popup->m_ObserverToggle->SetIsOn(true);
    Engine::Object::Destroy(popup->GetSceneObject());
    Step();
    EXPECT_FALSE(popup);
}

} // namespace
