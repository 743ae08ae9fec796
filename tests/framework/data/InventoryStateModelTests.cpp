// The inventory: records per item id with quantities and in-use flags.

#include "framework/data/InventoryStateModel.h"
#include "tests/framework/data/EconomyFixture.h"

using namespace Vostrel;
using Engine::LogType;

namespace {

class InventoryTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        Config("item_config", "hat", R"({"id":"hat","category":"Hats"})");
        Config("item_config", "shoe", R"({"id":"shoe","category":"Shoes"})");
        inventory = Get<InventoryStateModel>();
    }
    std::shared_ptr<InventoryStateModel> inventory;
};

TEST_F(InventoryTest, RecordsTakeTheirCategoryFromTheCatalogueAndStayAtZero)
{
    EXPECT_TRUE(inventory->IncreaseQuantity("hat", 1));
    EXPECT_TRUE(inventory->IncreaseQuantity(GameElementData(GameElementType::Currency, "hat", 1)));
    EXPECT_EQ(inventory->ItemsCount(), 1);
    EXPECT_EQ(inventory->GetQuantity("hat"), 2);
    EXPECT_EQ(inventory->GetItemsByCategory(std::string_view("Hats")).size(), 1u);
    EXPECT_FALSE(inventory->ItemInUse("hat"));

    EXPECT_TRUE(inventory->DecreaseQuantity("hat", 2));
    EXPECT_TRUE(inventory->HasItem("hat"));
    EXPECT_EQ(inventory->GetQuantity("hat"), 0);
}

TEST_F(InventoryTest, RefusedChangesSayFalse)
{
    inventory->IncreaseQuantity("hat", 2);
    const std::string before = StoredState("inventoryState");

    EXPECT_FALSE(inventory->IncreaseQuantity("cape", 1));
    EXPECT_TRUE(Log().Contains(LogType::Error, "Attempted to access non existing item config"));
    EXPECT_EQ(StoredState("inventoryState"), before);

    EXPECT_FALSE(inventory->DecreaseQuantity("hat", 3));
    EXPECT_TRUE(Log().Contains(LogType::Warning, "Tried to decrease hat by 3 when only 2 are available"));
    EXPECT_FALSE(inventory->DecreaseQuantity("shoe", 1));
    EXPECT_EQ(inventory->GetQuantity("hat"), 2);

    EXPECT_FALSE(inventory->SetItemInUse("shoe")) << "no record";
    EXPECT_TRUE(inventory->SetQuantity("hat", 7));
    EXPECT_EQ(inventory->GetQuantity("hat"), 7);
}

TEST_F(InventoryTest, InUseFlagsAndRestrictions)
{
    EXPECT_TRUE(inventory->SetAllItemsUnUsed()) << "saves an empty row";
    inventory->IncreaseQuantity("hat", 1);
    inventory->IncreaseQuantity("shoe", 1);
    inventory->SetItemInUse("shoe");
    ASSERT_EQ(inventory->GetItemsInUse().size(), 1u);
    EXPECT_EQ(inventory->GetItemsInUse()[0].itemConfigId, "shoe");

    std::vector<ItemData> copies = inventory->GetItemsInUse();
    copies[0].quantity = 99;
    EXPECT_EQ(inventory->GetQuantity("shoe"), 1) << "readers hand out copies";

    EXPECT_TRUE(inventory->VerifyRestriction(GameElementData::CreateItem("hat", 1)));
    EXPECT_FALSE(inventory->VerifyRestriction(GameElementData(GameElementType::Currency, "hat", 1)));
    EXPECT_TRUE(inventory->SetAllItemsUnUsed());
    EXPECT_TRUE(inventory->GetItemsInUse().empty());
}

} // namespace
