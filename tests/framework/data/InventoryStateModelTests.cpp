// The inventory: records per item id with quantities and in-use flags.

#include "framework/data/InventoryStateModel.h"
#include "tests/framework/data/EconomyFixture.h"

using namespace Vostrel;
using Engine::LogType;

namespace {

// Exercises the inventory on a catalogue of two items: adding, removing, marking as in use and
// checking restrictions. A record comes into being with the first increase, takes its category
// from the catalogue and stays when its quantity falls to zero. Refusals are checked by the
// returned bool together with the log or the stored row.
class InventoryTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        Config("item_config", "hat", R"({"id":"hat","category":"Hats"})");
        Config("item_config", "shoe", R"({"id":"shoe","category":"Shoes"})");
        m_inventory = Get<InventoryStateModel>();
    }
    std::shared_ptr<InventoryStateModel> m_inventory;
};

TEST_F(InventoryTest, RecordsTakeTheirCategoryFromTheCatalogueAndStayAtZero)
{
    EXPECT_TRUE(m_inventory->IncreaseQuantity("hat", 1));
    // The type of the element is not looked at here: a currency with the key hat raises the same
    // record, so there is one record with a quantity of 2.
    EXPECT_TRUE(m_inventory->IncreaseQuantity(GameElementData(GameElementType::Currency, "hat", 1)));
    EXPECT_EQ(m_inventory->ItemsCount(), 1);
    EXPECT_EQ(m_inventory->GetQuantity("hat"), 2);
    EXPECT_EQ(m_inventory->GetItemsByCategory(std::string_view("Hats")).size(), 1u);
    EXPECT_FALSE(m_inventory->ItemInUse("hat"));

    EXPECT_TRUE(m_inventory->DecreaseQuantity("hat", 2));
    EXPECT_TRUE(m_inventory->HasItem("hat"));
    EXPECT_EQ(m_inventory->GetQuantity("hat"), 0);
}

TEST_F(InventoryTest, RefusedChangesSayFalse)
{
    m_inventory->IncreaseQuantity("hat", 2);
    // Taken after the valid increase, so the comparison below shows that a refused id leaves the
    // stored row exactly as it was.
    const std::string before = StoredState("inventoryState");

    EXPECT_FALSE(m_inventory->IncreaseQuantity("cape", 1));
    EXPECT_TRUE(Log().Contains(LogType::Error, "Attempted to access non existing item config"));
    EXPECT_EQ(StoredState("inventoryState"), before);

    EXPECT_FALSE(m_inventory->DecreaseQuantity("hat", 3));
    EXPECT_TRUE(Log().Contains(LogType::Warning, "Tried to decrease hat by 3 when only 2 are available"));
    // The shoe is in the catalogue but has no record yet, which is refused just like asking for
    // too much.
    EXPECT_FALSE(m_inventory->DecreaseQuantity("shoe", 1));
    EXPECT_EQ(m_inventory->GetQuantity("hat"), 2);

    EXPECT_FALSE(m_inventory->SetItemInUse("shoe")) << "no record";
    EXPECT_TRUE(m_inventory->SetQuantity("hat", 7));
    EXPECT_EQ(m_inventory->GetQuantity("hat"), 7);
}

TEST_F(InventoryTest, InUseFlagsAndRestrictions)
{
    EXPECT_TRUE(m_inventory->SetAllItemsUnUsed()) << "saves an empty row";
    m_inventory->IncreaseQuantity("hat", 1);
    m_inventory->IncreaseQuantity("shoe", 1);
    m_inventory->SetItemInUse("shoe");
    ASSERT_EQ(m_inventory->GetItemsInUse().size(), 1u);
    EXPECT_EQ(m_inventory->GetItemsInUse()[0].itemConfigId, "shoe");

    std::vector<ItemData> copies = m_inventory->GetItemsInUse();
    copies[0].quantity = 99;
    EXPECT_EQ(m_inventory->GetQuantity("shoe"), 1) << "readers hand out copies";

    EXPECT_TRUE(m_inventory->VerifyRestriction(GameElementData::CreateItem("hat", 1)));
    // The key and quantity would do, but a restriction also checks the type, unlike
    // IncreaseQuantity, which ignores it.
    EXPECT_FALSE(m_inventory->VerifyRestriction(GameElementData(GameElementType::Currency, "hat", 1)));
    EXPECT_TRUE(m_inventory->SetAllItemsUnUsed());
    EXPECT_TRUE(m_inventory->GetItemsInUse().empty());
}

} // namespace
