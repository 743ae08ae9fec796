/*
 * Sets up a map UI whose mission and cupid level singletons read the test's own record. Both get
 * their provider before Init, and the level table is served by a temporary asset loader during the
 * cupid control's Init. The UI's calls to the popup, the cupid and the mission move end in lambdas
 * that record positions or count calls. Because the singletons and static hooks outlive the
 * fixture, TearDown detaches each one that captured it.
 */
#pragma once

// A map UI on a fresh game record, with the mission controller (bare new missions) and the cupid
// level over that record (three levels of 100 experience each) and recording stand-ins for the
// mission popup.

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameMapMissionButton.h"
#include "game/scenes/map/GameMapUI.h"
#include "studio/core/WeppLoad.h"
#include "tests/framework/data/EconomyFixture.h"

#include <string>
#include <vector>

namespace Testing {

// Tests act on m_ui and then read the recorded calls, the folders' active flags or the singletons.
// Node, Folder and Grid build the scene parts a test needs beyond the three standard folders.
class MapUITest : public EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        m_binder->Bind<Game::GameRecordStateModel>().ToSingleton();
        m_record = Get<Game::GameRecordStateModel>();
        // Captures the fixture and reads m_record at each call, so both controllers follow
        // whatever record the member holds at that moment.
        auto provider = [this] { return m_record; };
        Game::MissionController::GetInstance().SetRecordProvider(provider);
        // New slots get bare missions, not the mission factory's.
        Game::MissionController::SetMissionFactory([](int slotId, bool) {
            auto mission = std::make_shared<Game::MissionData>();
            // The slot number doubles as the id, so the mission in slot 2 has id 2. It has no
            // tasks until a test adds some.
            mission->m_id = slotId;
            mission->m_heart = 100;
            return mission;
        });
        Game::MissionController::GetInstance().Init();
        Quorvane::WeppLoad::SetAssetLoader([](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
            if (kind != typeid(Engine::TextAsset) || path != "cupid_level_data")
                return nullptr;
            const std::string levels =
                R"({"data_list":[{"level":1,"xp_to_next_lvl_real":100},)"
                R"({"level":2,"xp_to_next_lvl_real":100},{"level":3,"xp_to_next_lvl_real":100}]})";
            return std::make_shared<Engine::TextAsset>(std::string(path),
                                                       std::vector<uint8_t>(levels.begin(), levels.end()));
        });
        Game::CupidLevelControl::GetInstance().SetRecordProvider(provider);
        Game::CupidLevelControl::GetInstance().Init();
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        // Cleared before the UI exists, since a flag left by an earlier test would look like a
        // running sequence.
        Game::GameMapUI::isProgress = Game::GameMapUI::isTimeBouns = false;

        m_ui = Engine::SceneObject::Create("MapUI")->AddComponent<Game::GameMapUI>();
        m_ui->StateModel = m_record;
        m_ui->m_centerNode = Node("Center", {0, 300, 0});
        // The folders stand at x 0, 100 and 200, so a recorded popup position tells which one was
        // used.
        for (int i = 0; i < 3; ++i)
            m_ui->m_missionButtons.emplace_back(Folder(i));
        m_ui->m_popupCalls.isActive = [] { return true; };
        m_ui->m_popupCalls.isShown = [this] { return m_popupShown; };
        // Copies the card's toggle: it ends up closed only if it was open and the folder did not
        // change. A first call opens it, a second with `changed` false closes it, and a second
        // with `changed` true leaves it open. The position is stored even for a call that closes.
        m_ui->m_popupCalls.show = [this](Engine::Vector3 at, bool changed) {
            m_shownAt.push_back(at);
            m_popupShown = !(m_popupShown && !changed);
        };
        m_ui->m_resetCuipdPosition = [this] { ++m_cupidReturns; };
        // Counts the moves towards a mission and ignores the calls that report hiding; returns are
        // counted separately in m_cupidReturns.
        m_ui->MissionPopupShowHide = [this](bool shown, Engine::Transform*, Engine::Vector3) {
            m_cupidMoves += shown ? 1 : 0;
        };
    }
    void TearDown() override
    {
        // The provider and the factory go first, so that the Init below rebuilds the controller
        // with neither this record nor the bare missions.
        Game::MissionController::GetInstance().SetRecordProvider(nullptr);
        Game::MissionController::SetMissionFactory(nullptr);
        Game::MissionController::GetInstance().Init();
        Game::CupidLevelControl::GetInstance().SetRecordProvider(nullptr);
        Game::GameMapMissionButton::OnClickAction = nullptr;
        EconomyTest::TearDown();
    }

    static Engine::SceneObject* Node(const std::string& name, Engine::Vector3 at)
    {
        Engine::SceneObject* node = Engine::SceneObject::Create(name);
        node->GetTransform().SetPosition(at);
        return node;
    }
    Game::GameMapMissionButton* Folder(int slot)
    {
        // Slot 2 becomes "Folder2" at x 200.
        Engine::SceneObject* object = Node("Folder" + std::to_string(slot), {100.0f * static_cast<float>(slot), 0, 0});
        auto* folder = object->AddComponent<Game::GameMapMissionButton>();
        Engine::SceneObject* head = Engine::SceneObject::Create("Head");
        head->GetTransform().SetParent(&object->GetTransform());
        folder->m_head = head->AddComponent<Engine::Image>();
        // The parts differ only by the member that holds them, so a test reaches them through the
        // folder and not by name.
        for (auto* part : {&folder->m_open, &folder->m_close, &folder->m_hand}) {
            Engine::SceneObject* child = Engine::SceneObject::Create("Part");
            child->GetTransform().SetParent(&object->GetTransform());
            *part = child;
        }
        // Starts hidden, so that a folder found active was switched on after SetUp.
        object->SetActive(false);
        return folder;
    }
    // A scene object with `count` children, the items of a grid.
    static Engine::SceneObject* Grid(const std::string& name, int count)
    {
        Engine::SceneObject* grid = Engine::SceneObject::Create(name);
        for (int i = 0; i < count; ++i)
            Engine::SceneObject::Create("Item" + std::to_string(i))->GetTransform().SetParent(&grid->GetTransform());
        return grid;
    }
    static int ActiveChildren(Engine::SceneObject* object)
    {
        // Counts direct children by their own flag; deeper levels are not searched.
        int active = 0;
        for (int i = 0; i < object->GetTransform().ChildCount(); ++i)
            active += object->GetTransform().GetChild(i)->GetSceneObject().ActiveSelf() ? 1 : 0;
        return active;
    }
    int Missions() const
    {
        // A slot can be empty, so this is the number of filled slots and not the size of the list.
        int count = 0;
        for (const Game::MissionDataPtr& slot : Game::MissionController::GetInstance().GetMissionDatas())
            count += slot ? 1 : 0;
        return count;
    }
    // The product is cut to whole frames and one is added, so the steps always reach past the
    // given time: 0.5 seconds gives 30 + 1 = 31 frames.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f) + 1); }

    std::shared_ptr<Game::GameRecordStateModel> m_record;
    Game::GameMapUI* m_ui = nullptr;
    bool m_popupShown = false;
    // One entry for each call to show, including those that closed the popup.
    std::vector<Engine::Vector3> m_shownAt;
    int m_cupidReturns = 0;
    int m_cupidMoves = 0;
};

} // namespace Testing
