// The cupid's dress panel on the map: which items and gift boxes it offers, a tap on an owned item,
// and a gift box from its tap through the watched video to the item it becomes.

#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "game/scenes/map/GameBoxLockState.h"
#include "game/scenes/map/GameCupidDuItem.h"
#include "game/scenes/map/GameMapUI.h"
#include "tests/game/scenes/map/MapSceneFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Game;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// 2 January 2026, 10:00 UTC.
const Vostrel::DateTime Now(2026, 1, 2, 10, 0, 0, 0, Vostrel::DateTime::Kind::Utc);
// Must name the same moment as Now, since the slot times below are compared with it to the second:
// 1767225600 is the start of 2026, plus 86400 for one day and 36000 for ten hours gives
// 1767348000.
constexpr int64_t NowSeconds = 1767348000;

// Builds by hand only the parts of GameMapUI that the dress panel touches: the grid its items hang
// under, the two nodes used when an item opens, and the record. Tests change the record or the ads
// first and then call Build, because the panel takes its content from them at that moment.
class DressPanelTest : public Testing::MapSceneTest {
protected:
    void SetUp() override
    {
        MapSceneTest::SetUp();
        // Pinned so that a slot opening exactly now and one that opened a second ago can be told
        // apart; with the real clock that boundary could not be tested.
        GameBoxLockState::Clock = [] { return Now; };
        // The flag is static and outlives the component, so a test that stopped during an opening
        // would otherwise pass it on to the next one.
        GameMapUI::m_isPlayGiftBox = false;
        Engine::SceneObject* uiObject = Child("MapUI");
        ui = uiObject->AddComponent<GameMapUI>();
        ui->StateModel = record;
        Engine::SceneObject* grid = Child("Grid", uiObject);
        m_grid = grid->AddComponent<Engine::GridLayoutGroup>();
        ui->m_duItemParent = &grid->GetTransform();
        ui->m_centerNode = Child("Center", uiObject);
        ui->m_centerNode->GetTransform().SetPosition({0, 400, 0});
        ui->m_node = Child("Node", uiObject);
        // Joins the released video to the panel, so the tests only finish an ad and the opening
        // follows from the signal.
        m_opened = Signal<OnRvReleasedSignal>()->AddListener([this] { ui->PlayRvEnd(); });
        Step();
    }
    void TearDown() override
    {
        // The clock is shared by the whole test program; left pinned, it would freeze time for the
        // tests that run later.
        GameBoxLockState::Clock = [] { return Vostrel::DateTime::UtcNow(); };
        MapSceneTest::TearDown();
    }

    void Build()
    {
        // The full dress list goes in, owned or not; choosing what to show is the panel's own work
        // and is what these tests check.
        ui->InitCupidDu(cupid->CupidDressList());
        Step();
    }
    // The panel's items by name, boxes by their slot number.
    std::vector<std::string> Panel() const
    {
        // Follows m_ButtonList, not the grid: with both slots open the list ends in "0", "1",
        // while the first child of the grid is "1". Emptied entries are skipped, so the result can
        // be shorter than the list.
        std::vector<std::string> names;
        for (const auto& item : ui->m_ButtonList)
            if (item)
                names.push_back(item->GetSceneObject()->Name());
        return names;
    }
    // Null means the slot offers no box, which the tests use as a result in its own right.
    GameCupidDuItem* Box(int slot) const
    {
        for (const auto& item : ui->m_ButtonList)
            if (item && item->IsGiftBox() && item->m_index == slot)
                return item.Get();
        return nullptr;
    }

    GameMapUI* ui = nullptr;
    Engine::GridLayoutGroup* m_grid = nullptr;
    Platform::Ioc::Connection m_opened;
};

TEST_F(DressPanelTest, OffersOwnedItemsButNeverTheStartingOutfitAndBoxesOnlyForOpenSlotsWithVideos)
{
    // Owned: the two free items (the starting outfit) and the level item won; one video item bought.
    record->SetGainCupidDressList({"cupid_weapon_003"});
    record->SetGainCupidRvDressList({"cupid_wings_004"});
    struct Case {
        const char* name;
        bool videos;
        std::vector<int64_t> openTimes;
        std::vector<std::string> panel;
    };
    // The third case fixes the boundary: an open time equal to the present second still keeps slot
    // 0 shut, while slot 1, one second in the past, is open. The last case shows that a slot
    // without an entry in the array counts as open.
    const Case cases[] = {
        {"a fresh record with videos", true, {0, 0}, {"cupid_weapon_003", "cupid_wings_004", "0", "1"}},
        {"no video ready", false, {0, 0}, {"cupid_weapon_003", "cupid_wings_004"}},
        {"slot 0 waits to the second",
         true,
         {NowSeconds, NowSeconds - 1},
         {"cupid_weapon_003", "cupid_wings_004", "1"}},
        {"a short open-time array", true, {}, {"cupid_weapon_003", "cupid_wings_004", "0", "1"}},
    };
    // Cleared once before the loop, so the template check after it covers all four builds and
    // nothing logged earlier.
    Log().Clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->ready = c.videos;
        record->SetCupidRVGiftOpenTime(c.openTimes);
        Build();
        EXPECT_EQ(Panel(), c.panel);
        // The same panel is rebuilt for each case, so leftovers would add up: four items in the
        // first case and two in the second would give 6 children instead of 2.
        EXPECT_EQ(ui->m_duItemParent->ChildCount(), static_cast<int>(c.panel.size())) << "old items are destroyed";
        for (const auto& item : ui->m_ButtonList) // copies of an item hold their own parts
            EXPECT_TRUE(item->m_icon && item->m_icon->GetTransform().IsChildOf(item->GetTransform()));
    }
    EXPECT_FALSE(Log().ContainsAny("CupidDuItem.prefab")) << "the template loads cleanly";
    // Boxes come first in the grid.
    EXPECT_EQ(ui->m_duItemParent->GetChild(0)->GetSceneObject().Name(), "1");
}

// The number of boxes is also limited by what is left to draw: with one item in the pool, slot 0
// gets a box and slot 1 gets none.
TEST_F(DressPanelTest, APoolOfOneItemOffersOneBox)
{
    record->SetGainCupidRvDressList({"cupid_weapon_002", "cupid_wings_002"});
    cupid->AddGainItem("cupid_weapon_002");
    cupid->AddGainItem("cupid_wings_002");
    Build();
    EXPECT_THAT(Panel(), ElementsAre("cupid_weapon_002", "cupid_wings_002", "0"));
}

TEST_F(DressPanelTest, TappingAnOwnedItemDressesItAndClearsItsNewMark)
{
    record->SetGainCupidDressList({"cupid_weapon_003"});
    cupid->AddNewItemList({"cupid_weapon_003"});
    std::vector<std::pair<bool, std::string>> actions;
    // Has to be set before Build, because the selected frame is already checked before any tap.
    GameCupidDuItem::OnCheckItemDressed = [](const std::string& id) { return id == "cupid_weapon_003"; };
    GameCupidDuItem::OnClickItemAction = [&actions](bool worn, const std::string& id) {
        actions.emplace_back(worn, id);
    };
    std::vector<std::string> clicked;
    auto connection =
        Signal<CupidDuItemClickSignal>()->AddListener([&clicked](const std::string& id) { clicked.push_back(id); });
    // Without videos there are no boxes, so the panel holds nothing but the owned item.
    ads->ready = false;
    Build();
    GameCupidDuItem* item = ui->m_ButtonList.front().Get();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->m_select->ActiveSelf());
    EXPECT_TRUE(item->m_newFlag->ActiveSelf());

    // One tap has to reach three places: the static action with the worn state and id, the click
    // signal, and the new mark, which goes both from the cupid's data and from the item on screen.
    item->OnClick();
    EXPECT_THAT(actions, ElementsAre(std::pair<bool, std::string>{true, "cupid_weapon_003"}));
    EXPECT_THAT(clicked, ElementsAre("cupid_weapon_003"));
    EXPECT_FALSE(cupid->CheckIsNewItem("cupid_weapon_003"));
    EXPECT_FALSE(item->m_newFlag->ActiveSelf());
    // The listener writes into a vector local to this test, so it has to go before that vector
    // does.
    Signal<CupidDuItemClickSignal>()->RemoveListener(connection);
}

// Gifts land in the reverse of their order, so placeholders are filled from the back:
// cupid_wings_003 lands first and takes the second place, then cupid_weapon_003 takes the first.
// Filling from the front would leave the panel in the wrong order.
TEST_F(DressPanelTest, LevelReachedClothesFillPanelPlaceholdersLastFirstAndEndInGiftOrder)
{
    ads->ready = false;
    // Starts from an empty panel, so the counts that follow are the gifts' alone.
    Build();
    ASSERT_TRUE(ui->m_ButtonList.empty());
    // Sets up the calls in m_giftItemCalls that the rest of the test goes through, so it has to
    // come before preparePanel.
    ui->BindGiftItemCalls();
    ui->m_giftItemCalls.preparePanel({"cupid_weapon_003", "cupid_wings_003"});
    ASSERT_EQ(ui->m_panelHolders.size(), 2u);
    EXPECT_EQ(ui->m_duItemParent->ChildCount(), 2);
    // The flights end last gift first.
    ui->m_giftItemCalls.landInPanel("cupid_wings_003");
    ui->m_giftItemCalls.landInPanel("cupid_weapon_003");
    ui->m_giftItemCalls.landInPanel("cupid_weapon_004"); // no placeholder left: nothing happens
    EXPECT_TRUE(ui->m_panelHolders.empty());
    ASSERT_EQ(ui->m_ButtonList.size(), 2u);
    std::vector<std::string> order;
    // Read from the grid's children, as that is the order the player sees.
    for (int i = 0; i < ui->m_duItemParent->ChildCount(); ++i) {
        const auto* item = ui->m_duItemParent->GetChild(i)->GetSceneObject().GetComponent<GameCupidDuItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->m_enableClick);
        order.push_back(item->ItemId());
    }
    EXPECT_THAT(order, ElementsAre("cupid_weapon_003", "cupid_wings_003"));

    // Handed out, the panel refreshes; each landed gift stays a closed box until its tap opens it.
    ui->m_giftItemCalls.refreshPanel();
    ASSERT_EQ(ui->m_ButtonList.size(), 2u);
    for (const auto& landed : ui->m_ButtonList) {
        ASSERT_TRUE(landed);
        EXPECT_TRUE(landed->m_playOpenAnim);
        // The object takes the item's id as its name only when it is revealed, so comparing the
        // two tells a closed gift from an opened one.
        EXPECT_NE(landed->GetSceneObject()->Name(), landed->ItemId()) << "not revealed before its tap";
    }
    // Tapping a closed gift only reports it through this callback; playing the opening is the map
    // UI's part, so the two are joined here.
    GameCupidDuItem::OnRandomGetHolder = [this](GameCupidDuItem* opened) { ui->PlayOpenItem(opened); };
    GameCupidDuItem* first = ui->m_ButtonList.front().Get();
    first->OnClick();
    Step(30);
    EXPECT_NE(first->GetSceneObject()->Name(), first->ItemId()) << "the gift shows only once it has shaken";
    Step(120);
    EXPECT_EQ(first->GetSceneObject()->Name(), first->ItemId());
    EXPECT_FALSE(first->m_playOpenAnim);

    // Leaves one placeholder without a landing, as when the panel is rebuilt before the gift
    // arrives.
    ui->m_giftItemCalls.preparePanel({"cupid_weapon_003"});
    Build();
    EXPECT_TRUE(ui->m_panelHolders.empty()) << "a rebuilt panel drops placeholders never filled";
}

TEST_F(DressPanelTest, AnItemHandedAGiftFliesOutShowsItAndComesBackOnTap)
{
    record->SetGainCupidDressList({"cupid_weapon_003"});
    ads->ready = false;
    Build();
    GameCupidDuItem* item = ui->m_ButtonList.front().Get();
    // Taken before the tap, because the item leaves its cell and has to return to exactly this
    // point.
    const Engine::Vector3 home = item->GetTransform().Position();
    const auto gift = std::find_if(cupid->CupidDressList().begin(), cupid->CupidDressList().end(),
                                   [](const auto& each) { return each->GetID() == "cupid_wings_003"; });
    ASSERT_NE(gift, cupid->CupidDressList().end());
    // Gives the item a gift while it still shows its old dress; the next tap then opens the gift
    // instead of dressing the item.
    item->SetHolder(*gift);
    std::vector<std::pair<bool, std::string>> actions;
    GameCupidDuItem::OnClickItemAction = [&actions](bool worn, const std::string& id) {
        actions.emplace_back(worn, id);
    };
    GameCupidDuItem::OnRandomGetHolder = [this](GameCupidDuItem* opened) { ui->PlayOpenItem(opened); };
    // Moves the flight's target away from the item's cell, so that being at the node and being
    // back home cannot be mistaken for each other.
    ui->m_node->GetTransform().SetPosition({0, -300, 0});

    item->OnClick();
    EXPECT_FALSE(m_grid->Enabled()) << "the grid holds still while the item flies";
    // At 60 frames a second this is half a second in: the flight has arrived but the shaking is
    // not over, so the old name must still be there. After 120 more frames the item is open and
    // home again.
    Step(30);
    EXPECT_EQ(item->GetTransform().Position(), ui->m_node->GetTransform().Position());
    EXPECT_EQ(item->GetSceneObject()->Name(), "cupid_weapon_003") << "the gift shows only once it has shaken";
    Step(120);
    EXPECT_EQ(item->GetSceneObject()->Name(), "cupid_wings_003");
    EXPECT_FALSE(item->m_playOpenAnim);
    EXPECT_TRUE(m_grid->Enabled());
    EXPECT_EQ(item->GetTransform().Position(), home);
    EXPECT_EQ(item->GetTransform().LocalScale(), Engine::Vector3::One());
    EXPECT_TRUE(actions.empty()) << "opening is no dressing";
}

// The whole path for each slot: the tap draws an item, stores its id in the record and asks for a
// video; the finished video starts the opening with touch off; at its end the item is owned, the
// slot waits and touch is back.
TEST_F(DressPanelTest, AWatchedVideoOnASlotOwnsTheDrawnItemAndTheSlotWaitsADay)
{
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        // The first pass leaves slot 0 waiting, and the last check of the second pass needs its
        // box on offer.
        record->SetCupidRVGiftOpenTime({0, 0});
        Build();
        GameCupidDuItem* box = Box(slot);
        ASSERT_NE(box, nullptr);
        box->OnClick();
        // Read back from the record, as the test does not fix which item is drawn.
        const std::string drawn = record->GetRecordRvItemId().value_or("");
        ASSERT_THAT(ads->requested, ::testing::Contains(drawn));
        // Drawing alone takes nothing out of the pool; that happens only after the video has been
        // watched.
        EXPECT_NE(cupid->GetCupidRvItemGiftDress(drawn), nullptr);
        box->OnClick(); // a second tap while the video plays asks nothing more
        const size_t asked = ads->requested.size();

        ads->Finish(true);
        // Checked before any frame is stepped: the flag and the touch lock must be in place at
        // once, or a tap could get in ahead of the opening.
        EXPECT_TRUE(GameMapUI::m_isPlayGiftBox);
        EXPECT_FALSE(controller->TouchEnable());
        Step(200);

        EXPECT_EQ(ads->requested.size(), asked);
        EXPECT_FALSE(GameMapUI::m_isPlayGiftBox);
        EXPECT_TRUE(controller->TouchEnable());
        EXPECT_TRUE(cupid->CheckCupidRvItemIsGain(drawn));
        EXPECT_EQ(cupid->GetCupidRvItemGiftDress(drawn), nullptr) << "the item leaves the video pool";
        EXPECT_TRUE(cupid->CheckIsNewItem(drawn));
        std::vector<int64_t> expected = {0, 0};
        // Only the tapped slot moves: for slot 1 the expected times are 0 and NowSeconds plus the
        // wait.
        expected[static_cast<size_t>(slot)] = NowSeconds + GameBoxLockState::SlotWaitSeconds;
        EXPECT_EQ(record->CupidRVGiftOpenTime(), expected);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->ItemId(), drawn) << "the box became the item";
        EXPECT_FALSE(box->m_rvButtonClick);
        EXPECT_TRUE(m_grid->Enabled());

        // Rebuilt, the panel shows the item and only the other slot's box.
        Build();
        EXPECT_THAT(Panel(), ::testing::Contains(drawn));
        EXPECT_EQ(Box(slot), nullptr);
        EXPECT_NE(Box(1 - slot), nullptr);
        // Empties the list of items gained by video, so the next slot starts without the item just
        // won.
        record->SetGainCupidRvDressList({});
    }
}

// A watched video uses up the slot even when its drawn id leads to no item. The box stays closed
// on the panel and no longer answers taps, until the next build leaves it out.
TEST_F(DressPanelTest, ADrawnItemOutsideThePoolGrantsNothingAndTheSlotStillWaitsADay)
{
    for (const char* drawn : {"", "cupid_weapon_999"}) {
        SCOPED_TRACE(drawn);
        record->SetCupidRVGiftOpenTime({0, 0});
        Build();
        GameCupidDuItem* box = Box(0);
        ASSERT_NE(box, nullptr);
        box->OnClick();
        // Replaced after the tap, because the tap itself stores a valid draw; the id that counts
        // is the one in the record when the video ends.
        record->SetRecordRvItemId(std::string(drawn));
        Log().Clear();
        ads->Finish(true);
        Step(200);

        EXPECT_TRUE(Log().ContainsAny("is not in the video pool"));
        EXPECT_THAT(record->CupidRVGiftOpenTime(), ElementsAre(NowSeconds + GameBoxLockState::SlotWaitSeconds, 0));
        EXPECT_TRUE(record->GainCupidRvDressList().empty());
        EXPECT_FALSE(cupid->CheckIsNewItem(drawn)) << "no item could ever clear its new mark";
        EXPECT_FALSE(cupid->GetNewCupidItemFlagActiveState());
        EXPECT_FALSE(GameMapUI::m_isPlayGiftBox);
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->IsGiftBox());
        const size_t asked = ads->requested.size();
        box->OnClick();
        EXPECT_EQ(ads->requested.size(), asked) << "the spent box asks for no second video";
        Build();
        EXPECT_EQ(Box(0), nullptr);
        EXPECT_NE(Box(1), nullptr);
    }
}

// An abandoned video must leave the slot open, with nothing owned and the box still a box, so the
// player can try again.
TEST_F(DressPanelTest, AnUnwatchedVideoChangesNothing)
{
    record->SetCupidRVGiftOpenTime({0, 0});
    Build();
    GameCupidDuItem* box = Box(0);
    box->OnClick();
    ads->Finish(false);
    // As many frames as a full opening gets in the tests above, so a grant that came late would
    // still be caught.
    Step(200);
    EXPECT_FALSE(GameMapUI::m_isPlayGiftBox);
    EXPECT_THAT(record->CupidRVGiftOpenTime(), ElementsAre(0, 0));
    EXPECT_TRUE(record->GainCupidRvDressList().empty());
    EXPECT_TRUE(box->IsGiftBox());
}

} // namespace
