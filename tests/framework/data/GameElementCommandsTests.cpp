// Granting game elements and opening mystery boxes through their signals.

#include "framework/data/GameElementCommands.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Engine::LogType;

namespace {

// Drives the collect and open commands the way the application does, by dispatching their signals,
// and reads the result back from the wallet, inventory and progress models. SetUp fills the
// configuration with a plain item, an item that stands for currency, and two boxes whose rewards
// differ in type. The reward service is a double: a test sets its answer beforehand and afterwards
// looks at what it was asked. Opening a box joins all of this, going from item to reward to reward
// rows and back to the inventory.
class CollectTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        Config("item_config", "hat", R"({"id":"hat","category":"Hats"})");
        Config("item_config", "gold", R"({"id":"gold","itemType":1,"itemTypeKey":"hard","quantity":50})");
        Config("item_config", "box", R"({"id":"box","itemType":2,"itemTypeKey":"boxReward"})");
        Config("item_config", "oddBox", R"({"id":"oddBox","itemType":2,"itemTypeKey":"daily"})");
        Config("reward_config", "boxReward", R"({"id":"boxReward","rewardType":4})");
        Config("reward_config", "daily", R"({"id":"daily","rewardType":3})");
        // The row with index 2 is saved before the one with index 1, so the order in which the
        // rows later reach the reward service shows that they were sorted.
        Config("reward_item_config", "r2", R"({"id":"r2","rewardConfigId":"boxReward","index":2})");
        Config("reward_item_config", "r1", R"({"id":"r1","rewardConfigId":"boxReward","index":1})");
    }
    void Collect(std::vector<GameElementData> elements) { Get<CollectGameElementsSignal>()->Dispatch(elements); }
    std::vector<MysteryBoxData> Open(const std::string& boxId)
    {
        std::vector<MysteryBoxData> opened;
        Get<MysteryBoxOpenedSignal>()->AddListener([&](MysteryBoxData box) { opened.push_back(box); });
        // The item is dereferenced without a check, so boxId must be one that SetUp has
        // configured.
        Get<OpenMysteryBoxSignal>()->Dispatch(*Get<ItemConfigModel>()->GetItem(boxId));
        return opened;
    }
};

TEST_F(CollectTest, EachElementGoesToTheWalletTheInventoryOrTheProgress)
{
    Collect({GameElementData(GameElementType::Currency, "soft", 10), GameElementData::CreateItem("hat", 1),
             GameElementData::CreateState("stars", 3)});
    // The same three grants are sent twice to show that they add to what is there instead of
    // replacing it: 10 + 10 soft, 1 + 1 hats and 3 + 3 stars.
    Collect({GameElementData(GameElementType::Currency, "soft", 10), GameElementData::CreateItem("hat", 1),
             GameElementData::CreateState("stars", 3)});

    EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount("soft"), 20);
    EXPECT_EQ(Get<InventoryStateModel>()->GetQuantity("hat"), 2);
    EXPECT_EQ(Get<InventoryStateModel>()->GetItem("hat")->category, "Hats");
    EXPECT_EQ(Get<ProgressStateModel>()->GetProgressValue("stars"), 6);
    EXPECT_TRUE(Log().Contains(LogType::Log,
                               "CollectGameElementsCommand: <color=green>Collecting game element :</color> "
                               "[GameElementData: Type=Item, Key=hat, Value = 1]"));
}

TEST_F(CollectTest, AnItemConfiguredAsCurrencyGrantsItsConfiguredAmount)
{
    // The element for gold has the value 1, but its configuration says 50 of hard, so 50 reaches
    // the wallet and no gold record appears in the inventory. The unknown id in the same batch
    // only leads to an error in the log.
    Collect({GameElementData::CreateItem("gold", 1), GameElementData::CreateItem("unknown", 1)});

    EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount("hard"), 50) << "the element's own value is not used";
    EXPECT_FALSE(Get<InventoryStateModel>()->HasItem("gold"));
    EXPECT_TRUE(Log().Contains(LogType::Error, "Attempted to access non existing item config"));
}

TEST_F(CollectTest, ABoxWhoseRewardIsDueIsUsedUpAndAnnouncesItsRewards)
{
    Get<InventoryStateModel>()->IncreaseQuantity("box", 2);
    rewards->answer = Data::RewardData{{GameElementData(GameElementType::Currency, "soft", 5)}, "r1"};

    std::vector<MysteryBoxData> opened = Open("box");

    ASSERT_EQ(rewards->asked.size(), 1u);
    EXPECT_EQ(rewards->asked[0].rewardConfigId, "boxReward");
    // The ids arrive by index, r1 before r2, although they were saved the other way round.
    // ElementsAre checks the order as well as the content.
    EXPECT_THAT(rewards->asked[0].subset, testing::ElementsAre("r1", "r2"));
    EXPECT_TRUE(rewards->asked[0].checked);
    // One box is used up per opening, so 2 becomes 1.
    EXPECT_EQ(Get<InventoryStateModel>()->GetQuantity("box"), 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rewardItemId, "r1");
    EXPECT_EQ(opened[0].rewards.size(), 1u);
}

TEST_F(CollectTest, ABoxWhoseRewardIsNotDueStaysAndAnnouncesNothing)
{
    Get<InventoryStateModel>()->IncreaseQuantity("box", 1);

    std::vector<MysteryBoxData> opened = Open("box");

    EXPECT_EQ(Get<InventoryStateModel>()->GetQuantity("box"), 1);
    // The signal still fires once, but with no rewards and an empty reward id. A listener has to
    // look at the content to tell this case from a box that was opened.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].rewards.empty());
    EXPECT_TRUE(opened[0].rewardItemId.empty());
}

TEST_F(CollectTest, ABoxThatCannotBeOpenedStaysUnopened)
{
    struct Case {
        const char* box;
        const char* error;
    } cases[] = {
        {"hat", "CollectMysteryBox - input item is not of reward type : hat"},
        {"oddBox", "Attempted to collect mystery box using a reward of a different type. Reward Id: daily"},
    };
    Get<InventoryStateModel>()->IncreaseQuantity("oddBox", 1);
    // The two boxes fail at different checks. The hat has no item type of a reward, while oddBox
    // has the same item type as the good box but leads to a reward of type 3 where boxReward has
    // 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_TRUE(Open(c.box).empty());
        EXPECT_TRUE(Log().Contains(LogType::Error, c.error));
    }
    EXPECT_EQ(Get<InventoryStateModel>()->GetQuantity("oddBox"), 1);
    // Both refusals come before the reward service is asked, so a bad box cannot draw a reward.
    EXPECT_TRUE(rewards->asked.empty());
}

} // namespace
