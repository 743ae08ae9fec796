// The virtual-currency store on a fresh database: prices, packs, upgrades and what is offered.

#include "framework/data/StoreManager.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Engine::LogType;

namespace {

class StoreTest : public Testing::EconomyTest {
protected:
    // Puts one item row in the configuration. The extra text is a run of JSON members without
    // braces or a leading comma: Item("free") stores {"id":"free"}, and with extra text a comma is
    // put before it. Nothing is escaped, so ids and extras have to be valid inside JSON as they
    // stand.
    void Item(const std::string& id, const std::string& extra = {})
    {
        Config("item_config", id, R"({"id":")" + id + R"(")" + (extra.empty() ? "" : "," + extra) + "}");
    }
    // Takes the entries already joined by commas, as in Soft(50) + "," + Hard(10), and stores them
    // as the whole currency state. A test calls it before its first purchase.
    void Wallet(const std::string& currencies) { State("currencyState", R"({"currencies":[)" + currencies + "]}"); }
    static std::string Soft(int v) { return R"({"type":0,"key":"soft","value":)" + std::to_string(v) + "}"; }
    static std::string Hard(int v) { return R"({"type":0,"key":"hard","value":)" + std::to_string(v) + "}"; }

    // Hands back the result code alone. The promise has to be resolved on return because no frame
    // is stepped here to finish it later. A promise without a value counts as Error, so a test
    // that expects Error accepts either case.
    BuyItemResultCode Buy(const std::string& itemId, CurrencyType type = CurrencyType::AutoDetect)
    {
        auto promise = Get<StoreManager>()->BuyItem(itemId, type);
        EXPECT_TRUE(promise.IsResolved()) << "the store answers before it returns";
        return promise.Value() ? promise.Value()->resultCode : BuyItemResultCode::Error;
    }
    // Follows the same rule as Buy: an answer at once, and a missing value read as Error.
    BuyItemResultCode BuyGroup(const std::string& groupId)
    {
        auto promise = Get<StoreManager>()->BuyItemGroup(groupId);
        EXPECT_TRUE(promise.IsResolved());
        return promise.Value() ? promise.Value()->resultCode : BuyItemResultCode::Error;
    }
    // Call this before the purchase to be watched, as m_grants is null until then. The listener
    // holds its own share of the list, so it can still write there whatever becomes of the
    // fixture's pointer.
    void RecordGrants()
    {
        auto grants = std::make_shared<std::vector<std::vector<GameElementData>>>();
        m_grants = grants;
        Get<CollectGameElementsSignal>()->AddListener(
            [grants](std::vector<GameElementData> elements) { grants->push_back(std::move(elements)); });
    }
    // One inner list for each time the signal was raised, so the outer size counts grants and not
    // elements.
    std::shared_ptr<std::vector<std::vector<GameElementData>>> m_grants;
};

TEST_F(StoreTest, BuysWithPrimaryCostsOnlyAndWithAlternativeCostsWhenThereAreNoPrimaryOnes)
{
    Item("hat",
         R"("costs":[{"type":0,"key":"soft","value":100}],"alternativeCosts":[{"type":0,"key":"hard","value":5}])");
    Item("gem", R"("alternativeCosts":[{"type":0,"key":"hard","value":5}])");
    Wallet(Soft(50) + "," + Hard(10));
    // The stored text is kept whole, so the comparison below would show a change in any field of
    // the row and not just in the soft amount.
    const std::string walletBefore = StoredState("currencyState");

    EXPECT_EQ(Buy("hat"), BuyItemResultCode::InsufficientCurrency)
        << "alternative costs are no second way to pay an item with primary costs";
    EXPECT_EQ(StoredState("currencyState"), walletBefore) << "the wallet row is untouched";
    EXPECT_TRUE(Log().Contains(LogType::Log, "StoreManager.BuyItemByCostArray - Insufficient currency for item - hat"));

    EXPECT_EQ(Buy("gem"), BuyItemResultCode::Success);
    // The gem takes its 5 from the 10 hard, which leaves 5. The soft 50 is still there, so the
    // refused hat cost nothing.
    EXPECT_EQ(StoredState("currencyState"),
              R"({"currencies":[{"type":0,"key":"soft","value":50},{"type":0,"key":"hard","value":5}]}|1)");
    EXPECT_EQ(StoredState("inventoryState"),
              R"({"items":[{"itemConfigId":"gem","quantity":1,"category":"","inUse":false,"properties":[]}]}|1)");
}

// A cost list is paid whole or not at all: two soft 60 entries need soft 120.
TEST_F(StoreTest, ACostListIsSummedPerCurrencyBeforeTheWalletIsTested)
{
    // Each entry of 60 alone fits into the wallet's 100, so testing them one by one would let the
    // purchase through. Only the sum of 120 shows that the money is short.
    Item("cape", R"("costs":[{"type":0,"key":"soft","value":60},{"type":0,"key":"soft","value":60}])");
    Wallet(Soft(100));
    const std::string walletBefore = StoredState("currencyState");
    RecordGrants();

    EXPECT_EQ(Buy("cape"), BuyItemResultCode::InsufficientCurrency);
    EXPECT_EQ(StoredState("currencyState"), walletBefore);
    EXPECT_TRUE(m_grants->empty());
    EXPECT_FALSE(Get<InventoryStateModel>()->HasItem("cape"));

    // 100 + 20 is exactly the price of 120. A wallet equal to the cost is enough, and it ends at
    // 0.
    Get<CurrencyStateModel>()->IncreaseCurrency(CurrenciesType::soft, 20);
    EXPECT_EQ(Buy("cape"), BuyItemResultCode::Success);
    EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount(CurrenciesType::soft), 0);
    EXPECT_EQ(Get<InventoryStateModel>()->GetQuantity("cape"), 1);
}

// The wallet holds 100 soft throughout, more than any price listed here, so no refusal comes from
// a lack of money. The amount and the grants are looked at once at the end, which covers all the
// attempts together.
TEST_F(StoreTest, RefusedPurchasesTakeNothingAndGrantNothing)
{
    Item("crown",
         R"("costs":[{"type":0,"key":"soft","value":10}],"restrictions":[{"type":2,"key":"maxLevel","value":3}])");
    Item("free");
    Item("odd", R"("costs":[{"type":0,"key":"soft","value":-5}])");
    Wallet(Soft(100));
    RecordGrants();
    std::vector<std::vector<GameElementData>> notMet;
    Get<RestrictionsNotMetSignal>()->AddListener(
        [&](std::vector<GameElementData> failed) { notMet.push_back(failed); });

    EXPECT_EQ(Buy("crown"), BuyItemResultCode::RestrictionsNotMet);
    // An ASSERT, since the next line reads the first entry and would run past the end of an empty
    // list.
    ASSERT_EQ(notMet.size(), 1u);
    EXPECT_EQ(notMet[0][0].key, "maxLevel");
    EXPECT_EQ(Buy("free"), BuyItemResultCode::Error);
    EXPECT_TRUE(Log().Contains(LogType::Error, "Attempted to purchase an item with no defined costs"));
    // Naming the currency type does not help an item without costs: it is refused just as under
    // AutoDetect.
    EXPECT_EQ(Buy("free", CurrencyType::VirtualCurrency), BuyItemResultCode::Error);
    EXPECT_EQ(Buy("no such item"), BuyItemResultCode::Error);
    EXPECT_EQ(Buy("odd"), BuyItemResultCode::Error) << "a negative price is refused before anything is taken";

    EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount(CurrenciesType::soft), 100);
    EXPECT_TRUE(m_grants->empty());
}

// Shows how the item type shapes a grant. The box is granted under its own id and then announced
// as a reward. The coins become 50 of the currency named by itemTypeKey, are granted under the key
// "hard" and raise no reward signal.
TEST_F(StoreTest, ABoughtRewardItemIsGrantedThenAnnounced)
{
    Item("box", R"("itemType":2,"costs":[{"type":0,"key":"soft","value":10}])");
    Item("coins", R"("itemType":1,"itemTypeKey":"hard","quantity":50,"costs":[{"type":0,"key":"soft","value":10}])");
    Wallet(Soft(100));
    // Both listeners write to this one list, which is what makes the order between the two signals
    // visible.
    std::vector<std::string> order;
    Get<CollectGameElementsSignal>()->AddListener(
        [&](std::vector<GameElementData> e) { order.push_back("grant " + e[0].key); });
    Get<RewardItemBoughtSignal>()->AddListener([&](ItemConfigData item) { order.push_back("reward " + item.id); });

    EXPECT_EQ(Buy("box"), BuyItemResultCode::Success);
    EXPECT_EQ(Buy("coins"), BuyItemResultCode::Success);

    EXPECT_THAT(order, testing::ElementsAre("grant box", "reward box", "grant hard"));
    EXPECT_EQ(Get<InventoryStateModel>()->GetQuantity("box"), 1);
    // The wallet started without a hard entry, so the whole 50 comes from the quantity of the
    // coins item.
    EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount(CurrenciesType::hard), 50);
}

// The pack is paid through the one item in it that carries the pack price, so 100 soft becomes 70.
// The prices of 999 on the shoes and the bag are not charged; either one would be beyond the
// wallet.
TEST_F(StoreTest, APackPaysItsPackCostThenGrantsEachOfItsItemsOnce)
{
    Item("packPrice", R"("itemType":3,"costs":[{"type":0,"key":"soft","value":30}])");
    Item("shoes", R"("costs":[{"type":0,"key":"soft","value":999}])");
    Item("bag", R"("costs":[{"type":0,"key":"soft","value":999}])");
    Item("ring", R"("costs":[{"type":0,"key":"soft","value":20}])");
    // The price item stands in the middle on purpose of the check: it is found by its type, not by
    // its place, and the other two are still granted in list order.
    Config("item_group_config", "pack", R"({"id":"pack","type":0,"items":["shoes","packPrice","bag"]})");
    // A group of one item needs no pack price item, as the item's own cost of 20 is paid. The
    // group below with two items and no price item is an error instead.
    Config("item_group_config", "single", R"({"id":"single","type":0,"items":["ring"]})");
    Config("item_group_config", "noPrice", R"({"id":"noPrice","type":0,"items":["shoes","bag"]})");
    Config("item_group_config", "empty", R"({"id":"empty","type":0})");
    Wallet(Soft(100));
    RecordGrants();

    EXPECT_EQ(BuyGroup("pack"), BuyItemResultCode::Success);
    EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount(CurrenciesType::soft), 70);
    ASSERT_EQ(m_grants->size(), 3u) << "the pack cost's own grant, then one per item";
    // The payment raises a grant too, but for a currency amount of 0, so it adds nothing to the
    // wallet.
    EXPECT_EQ((*m_grants)[0][0], GameElementData(GameElementType::Currency, "soft", 0));
    EXPECT_EQ((*m_grants)[1][0].key, "shoes");
    EXPECT_EQ((*m_grants)[2][0].key, "bag");
    EXPECT_EQ(Get<InventoryStateModel>()->GetQuantity("shoes"), 1);

    // Emptied so that the count below belongs to this purchase alone.
    m_grants->clear();
    EXPECT_EQ(BuyGroup("single"), BuyItemResultCode::Success);
    EXPECT_EQ(m_grants->size(), 1u) << "a one-item pack grants its item once";
    EXPECT_EQ(Get<InventoryStateModel>()->GetQuantity("ring"), 1);

    EXPECT_EQ(BuyGroup("noPrice"), BuyItemResultCode::Error);
    EXPECT_TRUE(Log().Contains(LogType::Error, "Cannot find a pack cost item for item group with id noPrice"));
    EXPECT_EQ(BuyGroup("empty"), BuyItemResultCode::Error);
    EXPECT_EQ(BuyGroup("missing"), BuyItemResultCode::Error);
    EXPECT_TRUE(Log().Contains(LogType::Error, "StoreManager: Attempted to buy a non existing group with id missing"));

    // 100 - 30 - 20 leaves 50, so this empties the wallet and the pack's price of 30 can no longer
    // be met.
    Get<CurrencyStateModel>()->DecreaseCurrency(CurrenciesType::soft, 50);
    m_grants->clear();
    EXPECT_EQ(BuyGroup("pack"), BuyItemResultCode::InsufficientCurrency);
    EXPECT_TRUE(m_grants->empty());
    EXPECT_TRUE(Log().Contains(
        LogType::Log,
        "BuyItemPack - Will not collect game elements since buy attempt failed. Result code: InsufficientCurrency"));
}

// The next item is chosen from the one marked in use: none gives a, b gives c, and c has no
// successor. Each successful purchase moves the mark to the new item.
TEST_F(StoreTest, AnUpgradeBuysTheNextItemOfTheChainAndMovesTheInUseMark)
{
    for (const char* id : {"a", "b", "c"})
        Item(id, R"("costs":[{"type":0,"key":"soft","value":10}])");
    Config("item_group_config", "chain", R"({"id":"chain","type":1,"items":["a","b","c"]})");
    Wallet(Soft(100));
    auto inventory = Get<InventoryStateModel>();

    EXPECT_EQ(BuyGroup("chain"), BuyItemResultCode::Success) << "with none in use, the first is bought";
    EXPECT_TRUE(inventory->ItemInUse("a"));

    // Puts the mark on b by hand, without paying. The purchase that follows has to go on from b,
    // so it buys c and not b.
    inventory->IncreaseQuantity("b", 1);
    inventory->SetItemUnUsed("a");
    inventory->SetItemInUse("b");
    EXPECT_EQ(BuyGroup("chain"), BuyItemResultCode::Success);
    EXPECT_TRUE(inventory->ItemInUse("c"));
    EXPECT_FALSE(inventory->ItemInUse("b"));

    EXPECT_EQ(BuyGroup("chain"), BuyItemResultCode::Error);
    EXPECT_TRUE(
        Log().Contains(LogType::Error, "Cannot upgrade item since - no upgrade available for item in group chain"));
    // Two purchases at 10 were paid, for a and for c. The b given by hand and the refused last
    // upgrade cost nothing.
    EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount(CurrenciesType::soft), 80);
}

// The hat's soft price of 100 is out of reach with 50, but its alternative price of 5 hard is
// covered by 10. Nothing here gives the player a ticket, so the token cannot make the last answer
// true once the hat drops out.
TEST_F(StoreTest, OnlyUnownedAffordableItemsAreOffered)
{
    Item("hat",
         R"("costs":[{"type":0,"key":"soft","value":100}],"alternativeCosts":[{"type":0,"key":"hard","value":5}])");
    Item("token", R"("costs":[{"type":1,"key":"ticket","value":1}])");
    Wallet(Soft(50) + "," + Hard(10));
    auto store = Get<StoreManager>();

    EXPECT_TRUE(store->AnyItemAvailableToBuy(CurrencyType::AutoDetect)) << "the alternative costs count here";
    EXPECT_TRUE(store->AnyItemAvailableToBuy(CurrencyType::VirtualCurrency))
        << "items priced in currencies are kept for VirtualCurrency";
    // Setting a quantity of 0 still creates the inventory entry, and it is the entry that counts
    // as owning the item.
    Get<InventoryStateModel>()->SetQuantity("hat", 0);
    EXPECT_FALSE(store->AnyItemAvailableToBuy(CurrencyType::AutoDetect)) << "owned, even with quantity 0";
}

} // namespace
