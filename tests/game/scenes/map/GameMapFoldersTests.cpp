// The map's letter balloons and mission folders: where balloons may appear and how long the next
// one waits, a tapped letter creating its mission and opening it (or, before the first task,
// opening the mission already held), balloon experience with full slots, the folder taps that
// open and close the mission popup, and the shipped map pieces.

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/scenes/map/GameMapGiftProgress.h"
#include "game/scenes/map/GameMapMissionLetterButton.h"
#include "game/scenes/map/GameMapProgress.h"
#include "tests/game/scenes/map/MapUIFixture.h"

#include <gmock/gmock.h>

using namespace Game;

namespace {

// The tests drive the map screen through the life of a mission: a balloon is created at a free
// place, its letter is tapped, a mission fills a slot, and that slot's folder opens or closes the
// popup. Missions live in the MissionController singleton and progress in the record, so each test
// sets both before it acts. The fixture's counters and the m_shownAt list tell what the screen
// asked of the popup and the cupid. The last test checks instead that the shipped resources have
// the parts the code refers to.
class GameMapFoldersTest : public Testing::MapUITest {
protected:
    // `count` balloon places; those in `filled` already hold a balloon.
    std::vector<Engine::SceneObject*> Places(int count, std::vector<int> filled = {})
    {
        std::vector<Engine::SceneObject*> places;
        // The places replace those already on the screen; left in, they would add to the free ones
        // being counted.
        m_ui->m_balloonParents.clear();
        for (int i = 0; i < count; ++i) {
            places.push_back(Node("Place" + std::to_string(i), {static_cast<float>(i) * 50, 500, 0}));
            m_ui->m_balloonParents.emplace_back(&places.back()->GetTransform());
        }
        // A plain child object is enough to make a place count as taken.
        for (int i : filled)
            Engine::SceneObject::Create("Held")->GetTransform().SetParent(
                &places[static_cast<size_t>(i)]->GetTransform());
        return places;
    }
    void FillSlots(int count)
    {
        for (int i = 0; i < count; ++i)
            MissionController::GetInstance().HandleCreateMission();
        // The missions are made directly in the controller, so the folder buttons have to be
        // refreshed to match them.
        m_ui->FreshAllMission();
    }
};

TEST_F(GameMapFoldersTest, BalloonPlacesAndTheWaitForTheNext)
{
    struct Case {
        bool firstTaskDone;
        int places;
        std::vector<int> filled;
        int missions;
        size_t free;
        float wait;
    };
    // Free places and wait are worked out separately. With places 0 to 2 of 5 filled, 3 and 4 are
    // free, and the wait is 5 with one mission but 20 with three. Before the first task a balloon
    // on the last place leaves the free count at 4, yet still turns the wait from 0 to 5.
    const Case cases[] = {
        {true, 5, {}, 0, 5, 0},         // every place empty: no wait
        {false, 5, {}, 0, 4, 0},        // before the first task the last place is kept back
        {false, 5, {4}, 0, 4, 5},       // ... even when it is the one in use
        {true, 5, {0, 1, 2}, 1, 2, 5},  // some free, fewer than three missions
        {true, 5, {0, 1, 2}, 3, 2, 20}, // some free, three missions
        {true, 3, {0, 1, 2}, 0, 0, 40}, // every place taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.places << " places, " << c.filled.size() << " filled");
        MissionController::GetInstance().Init();
        // The controller outlives each case, so the record is emptied and read in again; otherwise
        // the one mission of the fourth case would add to the three of the fifth.
        m_record->SetMissionDatas(Platform::Json::Value::array());
        MissionController::GetInstance().Init();
        FillSlots(c.missions);
        m_record->SetIsFirstTaskComplete(c.firstTaskDone);
        std::vector<Engine::SceneObject*> places = Places(c.places, c.filled);
        std::vector<Engine::Transform*> free = m_ui->GetNeedCreateNodeParent();
        EXPECT_EQ(free.size(), c.free);
        if (!c.firstTaskDone) {
            EXPECT_THAT(free, testing::Not(testing::Contains(&places.back()->GetTransform())));
        }
        EXPECT_EQ(m_ui->GetMissionCreateTime(), c.wait);
    }
}

TEST_F(GameMapFoldersTest, NoBalloonWithOneFreePlaceOrThreeMissionsAndBalloons)
{
    m_record->SetIsFirstTaskComplete(true);
    // Place 2 is free and there are no missions, so the refusal comes from the places alone: a
    // single free one is not enough.
    Places(3, {0, 1});
    EXPECT_EQ(m_ui->CreateMissionBalloon(), nullptr);

    Places(5);
    // With five empty places only the limit of three missions and balloons together can stop the
    // second balloon.
    FillSlots(2);
    ASSERT_NE(m_ui->CreateMissionBalloon(), nullptr);
    EXPECT_EQ(m_ui->m_curBalloonCount, 1);
    EXPECT_EQ(m_ui->CreateMissionBalloon(), nullptr); // two missions and a balloon make three
}

TEST_F(GameMapFoldersTest, ATappedLetterFillsTheFirstSlotAndOpensItBeforeTheFirstTask)
{
    // A fixed seed makes the random choices the same on every run.
    Engine::Random::InitState(7);
    std::vector<Engine::SceneObject*> places = Places(5);
    std::vector<int> selected;
    m_ui->m_selectMission = [&selected](int id) { selected.push_back(id); };
    // The reference turns false once the object is destroyed, which the last checks use to tell a
    // balloon still fading from one that is gone.
    Engine::Ref<Engine::SceneObject> balloon = m_ui->CreateMissionBalloon();
    ASSERT_TRUE(balloon);
    // The first task is not done, so the last place must be kept back from the choice.
    EXPECT_NE(&balloon->GetTransform().Parent()->GetSceneObject(), places.back());
    auto* letter = balloon->GetComponent<GameMapMissionLetterButton>();
    ASSERT_NE(letter, nullptr);
    StepSeconds(2.5f); // floated in

    letter->OnClick();
    // A second flight would create a second mission, so the count of one below also covers this
    // call.
    letter->PlayOut(); // a second tap plays nothing more
    // The mission appears when the flight ends, but the balloon stays for DestroyDelay longer; the
    // two waits are kept apart to check both moments.
    StepSeconds(GameMapMissionLetterButton::FlyTime);
    EXPECT_EQ(Missions(), 1);
    EXPECT_TRUE(MissionController::GetInstance().GetMissionDatas()[0]);
    EXPECT_TRUE(m_ui->m_missionButtons[0]->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(m_ui->m_curBalloonCount, 0);
    // Slots were free when the letter was tapped, so it brings a mission and no experience.
    EXPECT_FALSE(letter->m_addExp);
    // The new mission opens at the centre while the first task is not done.
    EXPECT_THAT(selected, testing::ElementsAre(m_ui->m_missionButtons[0]->MissionID()));
    ASSERT_EQ(m_shownAt.size(), 1u);
    EXPECT_EQ(m_shownAt[0], m_ui->m_centerNode->GetTransform().Position());
    EXPECT_EQ(m_cupidMoves, 1);
    EXPECT_TRUE(balloon);

    StepSeconds(GameMapMissionLetterButton::DestroyDelay);
    EXPECT_FALSE(balloon);
}

TEST_F(GameMapFoldersTest, BeforeTheFirstTaskALetterOpensTheHeldMissionAndAfterItFillsTheNextSlot)
{
    FillSlots(1);
    // The address is kept because the count alone would not notice the held mission being replaced
    // by a new one.
    const MissionData* held = MissionController::GetInstance().GetMissionDatas()[0].get();
    // The argument is the letter's flag for giving experience, false while a slot is free.
    m_ui->OnMissionButtonClickAction(false);
    EXPECT_EQ(Missions(), 1) << "no copy of the first mission";
    EXPECT_EQ(MissionController::GetInstance().GetMissionDatas()[0].get(), held);
    ASSERT_EQ(m_shownAt.size(), 1u) << "the held mission opens";
    EXPECT_EQ(m_shownAt[0], m_ui->m_centerNode->GetTransform().Position());

    m_record->SetIsFirstTaskComplete(true);
    m_ui->OnMissionButtonClickAction(false);
    EXPECT_EQ(Missions(), 2);
    EXPECT_TRUE(MissionController::GetInstance().GetMissionDatas()[1]);
    // The list still holds the entry from the first letter, so a size of one means nothing was
    // added.
    EXPECT_EQ(m_shownAt.size(), 1u) << "after the first task a letter opens no card";
}

TEST_F(GameMapFoldersTest, OneBalloonShowsTheHandAndNoneWhileALevelUpPlays)
{
    Places(5);
    Engine::Ref<Engine::SceneObject> balloon = m_ui->CreateMissionBalloon();
    ASSERT_TRUE(balloon);
    // Before the first task CreateMissionBalloon leaves the last place out, so place 4 is sure to
    // be free for a second balloon.
    Engine::Ref<Engine::SceneObject> other =
        Engine::InstantiateResource("MissionLetters", m_ui->m_balloonParents[4].Get());
    auto* letter = balloon->GetComponent<GameMapMissionLetterButton>();
    auto* second = other->GetComponent<GameMapMissionLetterButton>();
    // The flag is static and shared by all letters, so a value left by another test has to be
    // cleared first.
    GameMapMissionLetterButton::m_showHandTips = false;
    StepSeconds(1);
    EXPECT_FALSE(letter->m_handTips->ActiveSelf()); // still floating in
    // Together with the first second this makes 2.5 seconds, by which time the balloon has floated
    // in.
    StepSeconds(1.5f);
    // Before the first task the hand shows as soon as it is allowed, on one balloon only.
    EXPECT_TRUE(letter->m_handTips->ActiveSelf());
    EXPECT_FALSE(second->m_handTips->ActiveSelf());

    GameMapUI::isProgress = true;
    Step(2);
    EXPECT_FALSE(letter->m_handTips->ActiveSelf());
    EXPECT_FALSE(GameMapMissionLetterButton::m_showHandTips);
    // A static flag outlives the test, and left set it would hold back the hand in later ones.
    GameMapUI::isProgress = false;
}

TEST_F(GameMapFoldersTest, WithThreeMissionsALetterGivesBalloonExperienceOnlyBelowTheThreshold)
{
    m_record->SetIsFirstTaskComplete(true);
    FillSlots(3);
    // 0 lies below the threshold and gains experience, while 100 already counts as reached and
    // must stay as it is.
    for (int startExp : {0, 100}) {
        SCOPED_TRACE(startExp);
        m_record->SetCupidExp(startExp);
        // New places in each round keep the balloon of the round before from counting as one in
        // use.
        Places(5);
        Engine::Ref<Engine::SceneObject> balloon = m_ui->CreateMissionBalloon();
        // Three missions leave no room for a balloon; make one by hand as a tap would find it.
        if (!balloon)
            balloon = Engine::InstantiateResource("MissionLetters", m_ui->m_balloonParents[0].Get());
        ASSERT_TRUE(balloon);
        auto* letter = balloon->GetComponent<GameMapMissionLetterButton>();
        // The click action is static, so setting it here also connects a letter made by hand to
        // this screen.
        GameMapMissionLetterButton::MissionButtonClickAction = [this](bool addExp) {
            m_ui->OnMissionButtonClickAction(addExp);
        };
        Step();
        letter->OnClick();
        StepSeconds(GameMapMissionLetterButton::FlyTime);
        EXPECT_TRUE(letter->m_addExp);
        EXPECT_TRUE(letter->m_particle1->ActiveSelf());
        EXPECT_EQ(Missions(), 3);
        if (startExp < 100) {
            // Only a rise is required, so the amount a balloon gives can change without breaking
            // the test.
            EXPECT_GT(m_record->CupidExp(), startExp);
        } else {
            EXPECT_EQ(m_record->CupidExp(), startExp);
        }
    }
}

TEST_F(GameMapFoldersTest, FolderTapsOpenThePopupAndTheSameFolderClosesIt)
{
    m_record->SetIsFirstTaskComplete(true);
    FillSlots(2);
    std::vector<GameMapMissionButton*> tapped;
    // This recorder takes the place of the screen's handler, so OnClick shows only whether a tap
    // gets through; the popup is driven below by calling OnMissionButtonClick directly.
    GameMapMissionButton::OnClickAction = [&tapped](GameMapMissionButton* folder) { tapped.push_back(folder); };
    GameMapMissionButton* first = m_ui->m_missionButtons[0].Get();
    GameMapMissionButton* second = m_ui->m_missionButtons[1].Get();
    EXPECT_FALSE(m_ui->m_missionButtons[2]->GetSceneObject()->ActiveSelf());

    first->m_head->SetSprite(nullptr);
    first->OnClick(); // its avatar has not arrived
    EXPECT_TRUE(tapped.empty());

    // The avatar is supplied first, so that only the waiting level-up can hold back the next tap.
    second->m_head->SetSprite(std::make_shared<Engine::Sprite>());
    m_record->SetCupidLevelUpDatas({CupidLevelUpData{}});
    second->OnClick(); // a level-up waits
    EXPECT_TRUE(tapped.empty());
    m_record->SetCupidLevelUpDatas({});
    second->OnClick();
    EXPECT_THAT(tapped, testing::ElementsAre(second));

    // At level 3 with the rate-us popup not yet shown, the click must open no mission; marking it
    // as shown lets the same call through.
    m_record->SetCupidLevel(3); // the rate-us popup comes first
    m_ui->OnMissionButtonClick(second);
    EXPECT_TRUE(m_shownAt.empty());
    m_record->SetShowRateUs(true);

    m_ui->OnMissionButtonClick(second);
    EXPECT_TRUE(second->m_open->ActiveSelf());
    EXPECT_FALSE(first->m_open->ActiveSelf());
    EXPECT_EQ(m_shownAt.back(), second->GetMissionButton());
    EXPECT_EQ(m_cupidMoves, 1);

    m_ui->OnMissionButtonClick(second); // the open folder again: the popup closes, the cupid returns
    EXPECT_FALSE(second->m_open->ActiveSelf());
    EXPECT_EQ(m_cupidReturns, 1);
    // Closing must not move the cupid to the popup again, so the count stays at the one move from
    // opening.
    EXPECT_EQ(m_cupidMoves, 1);
}

TEST_F(GameMapFoldersTest, ALeavingMissionsFolderShrinksAwayAndTouchComesBack)
{
    m_record->SetIsFirstTaskComplete(true);
    FillSlots(2);
    GameMapMissionButton* second = m_ui->m_missionButtons[1].Get();
    // The folder is looked up by its mission's id, and the step that follows gives the shrinking
    // time to finish.
    m_ui->FreshMissionButton(second->MissionID());
    StepSeconds(0.5f);
    EXPECT_FALSE(second->GetSceneObject()->ActiveSelf());
    // Folders are reused for later missions, so the scale has to be back at 1 or the next one
    // would appear shrunken.
    EXPECT_EQ(second->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(m_ui->m_missionButtons[0]->GetSceneObject()->ActiveSelf());
}

} // namespace

namespace {

class GameMapTemplatesTest : public Testing::EngineTest {};

TEST_F(GameMapTemplatesTest, TheShippedMapPiecesFindTheirParts)
{
    auto* balloon = Engine::InstantiateResource("MissionLetters")->GetComponent<GameMapMissionLetterButton>();
    ASSERT_NE(balloon, nullptr);
    // Pointers to the members let one loop check parts of different types alike, each for being
    // set.
    for (auto* part : {&balloon->m_balloon, &balloon->m_letter, &balloon->m_parent, &balloon->m_particle,
                       &balloon->m_particle1, &balloon->m_particle2, &balloon->m_handTips})
        EXPECT_TRUE(*part);

    auto* folder = Engine::InstantiateResource("MapMissionFolder")->GetComponent<GameMapMissionButton>();
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->m_head && folder->m_open && folder->m_close && folder->m_name && folder->m_hand);

    auto* bar = Engine::InstantiateResource("MapExpBar")->GetComponent<GameMapProgress>();
    ASSERT_NE(bar, nullptr);
    // The arguments are the filled share, the text on the bar and the level, so 25 of 100 is
    // passed as 0.25.
    bar->SetValue(0.25f, "25/100", 2);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.25f);
    EXPECT_EQ(bar->m_level->GetText(), "2");

    Engine::SceneObject* reached = Engine::InstantiateResource("MapLevelReached");
    ASSERT_NE(reached, nullptr);
    // The grids hold 2, 3 and 4 item places in this order, and the child counts must match
    // exactly, so adding a place to a grid means changing this list too.
    const int items[] = {2, 3, 4};
    const char* grids[] = {"Grid", "Grid1", "Grid2"};
    Engine::Transform* gridParent = reached->GetTransform().Find("Parent/HideParent/GridParent");
    ASSERT_NE(gridParent, nullptr);
    for (int i = 0; i < 3; ++i) {
        Engine::Transform* grid = gridParent->Find(grids[i]);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->ChildCount(), items[i]);
    }
    EXPECT_NE(Engine::InstantiateResource("gift_bg_light"), nullptr);
    const auto* counter =
        Engine::InstantiateResource("MapTimeBonus")->GetComponentInChildren<GameMapGiftProgress>(true);
    ASSERT_NE(counter, nullptr);
    EXPECT_NE(counter->m_progresText.Get(), nullptr);
    EXPECT_NE(counter->m_progress.Get(), nullptr);
}

} // namespace
