// The item catalogue and item groups.

#include "framework/data/ItemGroupConfigModel.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Engine::LogType;

namespace {

// Covers the item catalogue and the groups built from it: sorting and filtering, who owns the
// lists that are handed out, what an item grants, and the upgrade chains and packs. The rows are
// saved in a mixed order, with missing and equal indices, so that the sorting has something to do.
// Groups refer to items by id, and finding the used item of a chain also takes in the inventory's
// in-use flags.
enum class Category { Hats, Shoes };
// Gives the text that is compared with a row's category. Case counts: i2 is saved with hats in
// lower case and is therefore left out of the Hats category.
std::string EnumName(Category c) { return c == Category::Hats ? "Hats" : "Shoes"; }

class CatalogueTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        Config("item_config", "i3", R"({"id":"i3","index":3,"category":"Hats"})");
        Config("item_config", "i1", R"({"id":"i1","index":1,"category":"Hats"})");
        Config("item_config", "i3b", R"({"id":"i3b","index":3,"category":"Hats"})");
        Config("item_config", "i2",
               R"({"id":"i2","index":2,"category":"hats","costs":[{"type":0,"key":"soft","value":4}]})");
        Config("item_config", "a", R"({"id":"a"})");
        Config("item_config", "b", R"({"id":"b"})");
        Config("item_config", "c", R"({"id":"c"})");
        Config("item_config", "price", R"({"id":"price","itemType":3})");
        Config("item_group_config", "chain", R"({"id":"chain","type":1,"items":["a","b","c"]})");
        Config("item_group_config", "pack", R"({"id":"pack","type":0,"items":["a","b"]})");
        Config("item_group_config", "paid", R"({"id":"paid","type":0,"items":["a","price"]})");
    }
    // Takes the rows as auto so that both a stored list and a view that is evaluated while walking
    // can be passed.
    static std::vector<std::string> Ids(const auto& rows)
    {
        std::vector<std::string> ids;
        for (const auto& row : rows)
            ids.push_back(row.id);
        return ids;
    }
};

TEST_F(CatalogueTest, OrdersByIndexKeepingTableOrderForTies)
{
    auto items = Get<ItemConfigModel>();
    // The rows i1, a, b, c and price all count as index 1 and keep the order in which they were
    // saved; i2 follows with 2, then i3 and i3b, which tie at 3.
    EXPECT_THAT(Ids(items->GetAllItems()), testing::ElementsAre("i1", "a", "b", "c", "price", "i2", "i3", "i3b"))
        << "missing indices read as 1";
    auto hats = items->GetItemsByCategory(Category::Hats);
    EXPECT_THAT(Ids(hats), testing::ElementsAre("i1", "i3", "i3b")) << "the category's exact name";

    // Saving changes the database alone; the dispatch that follows makes the models reload the
    // table. The view in hats was obtained before both and is not fetched again, yet its next walk
    // includes i0.
    m_db->SaveConfig("item_config", "i0", R"({"id":"i0","index":0,"category":"Hats"})");
    Get<Data::SyncConfigsSignal>()->Dispatch({"item_config"});
    EXPECT_THAT(Ids(hats), testing::ElementsAre("i0", "i1", "i3", "i3b")) << "the next walk reads the reloaded rows";
}

TEST_F(CatalogueTest, ListsAreTheLoadedRowsOwnAndItemsAreCopies)
{
    auto items = Get<ItemConfigModel>();
    // GetCosts answers a reference into the loaded row, so the pushed cost is still there on the
    // next call and the count goes from 1 to 2. GetItem below gives a copy, and clearing its costs
    // leaves the row alone.
    items->GetCosts("i2").push_back(GameElementData::CreateCurrency("hard", 1));
    EXPECT_EQ(items->GetCosts("i2").size(), 2u);
    std::optional<ItemConfigData> copy = items->GetItem("i2");
    copy->costs.clear();
    EXPECT_EQ(items->GetCosts("i2").size(), 2u);

    EXPECT_TRUE(items->GetCosts("nope").empty());
    EXPECT_TRUE(Log().Contains(LogType::Error, "ItemConfigModel.GetCosts - no item with id nope"));
    EXPECT_FALSE(items->GetItem("nope"));
}

TEST_F(CatalogueTest, UnknownIdsAnswerListsOfTheirOwn)
{
    auto items = Get<ItemConfigModel>();
    // The references are held across further calls on purpose. An unknown id must get a list that
    // stays valid and separate, or a caller's additions would turn up under another id or vanish
    // with the next lookup.
    std::vector<GameElementData>& costs = items->GetCosts("nope");
    costs.push_back(GameElementData::CreateCurrency("hard", 1));
    std::vector<GameElementData>& restrictions = items->GetRestrictions("other");
    EXPECT_TRUE(restrictions.empty()) << "not the list handed out for another id";
    EXPECT_EQ(costs.size(), 1u) << "not emptied by a later call";
    // Even for the same unknown id, the costs and the alternative costs are two different lists.
    EXPECT_NE(&items->GetAlternativeCosts("nope"), &costs);
    EXPECT_FALSE(items->GetItem("nope"));

    auto groups = Get<ItemGroupConfigModel>();
    std::vector<std::string>& ids = groups->GetItemIds("none");
    ids.push_back("x");
    EXPECT_TRUE(groups->GetItemIds("none either").empty());
    EXPECT_EQ(ids.size(), 1u);
    EXPECT_TRUE(Log().Contains(LogType::Error, "ItemGroupConfigModel.GetItemIds - no item group with id none"));
}

TEST_F(CatalogueTest, AnItemGrantsItselfItsCurrencyOrNothing)
{
    ItemConfigData item;
    item.id = "x";
    item.quantity = 50;
    item.itemTypeKey = "gold";
    struct Case {
        ItemType type;
        GameElementData expected;
    } cases[] = {
        {ItemType::Currency, GameElementData(GameElementType::Currency, "gold", 50)},
        {ItemType::Reward, GameElementData(GameElementType::Item, "x", 50)},
        {ItemType::Item, GameElementData(GameElementType::Item, "x", 50)},
        {ItemType::PackCost, GameElementData(GameElementType::Currency, "soft", 0)},
    };
    // A currency item grants the currency named by its type key, reward and plain items grant
    // themselves by id, and a pack cost comes out as 0 soft, which amounts to nothing.
    for (const Case& c : cases) {
        item.itemType = c.type;
        GameElementData element = ItemConfigModel::ToGameElement(item);
        EXPECT_EQ(element, c.expected) << EnumName(c.type);
        // Equality of elements covers type and key but not the value, so the amount needs a check
        // of its own.
        EXPECT_EQ(element.value, c.expected.value) << EnumName(c.type);
    }
}

TEST_F(CatalogueTest, UpgradeChainsAndPackCosts)
{
    auto groups = Get<ItemGroupConfigModel>();
    EXPECT_EQ(groups->GetNextUpgradeItemId("a", "chain"), "b");
    // The end of the chain and an item outside it give the same empty answer, so callers cannot
    // tell the two apart by it.
    EXPECT_EQ(groups->GetNextUpgradeItemId("c", "chain"), "");
    EXPECT_EQ(groups->GetNextUpgradeItemId("z", "chain"), "");
    EXPECT_EQ(groups->GetUsedItemId("chain"), "");

    auto inventory = Get<InventoryStateModel>();
    inventory->IncreaseQuantity("i1", 1);
    inventory->IncreaseQuantity("b", 1);
    // The item i1 is in use as well but does not belong to the chain, so the answer must be b.
    inventory->SetItemInUse("i1");
    inventory->SetItemInUse("b");
    EXPECT_EQ(groups->GetUsedItemId("chain"), "b");

    EXPECT_EQ(groups->GetUsedItemId("pack"), "");
    EXPECT_TRUE(Log().Contains(LogType::Error, "Attempted to get next item upgrade for an item group of type: Pack"));
    // The pack holds just a and b, neither of which has the item type of a cost. The group paid
    // contains price, which has type 3 and is found at the end of this test.
    EXPECT_FALSE(groups->GetPackCost("pack"));
    EXPECT_TRUE(Log().Contains(LogType::Error, "Cannot find a pack cost item for item group with id pack"));
    EXPECT_FALSE(groups->GetPackCost("chain"));
    EXPECT_TRUE(
        Log().Contains(LogType::Error, "Attempted to get cost for an item group type that is not a pack: Upgrades"));
    EXPECT_EQ(groups->GetPackCost("paid")->id, "price");
}

} // namespace
