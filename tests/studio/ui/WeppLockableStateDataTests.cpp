// Lockable items: purchased ids that are stored, temporary unlocks that are not.

#include "framework/data/WeppLockableStateModel.h"
#include "studio/ui/WeppLockableStateData.h"
#include "tests/framework/data/EconomyFixture.h"

using namespace Quorvane;

namespace {

// The smallest concrete state: a name to store it under, and copying. The purchased and temporary
// ids live in the base class.
class DressState : public WeppLockableStateData {
public:
    std::string GetStateName() const override { return "weppDressState"; }
    DressState Create() const { return DressState(); }
    DressState Clone() const
    {
        // CloneContent fills the fresh copy from this state, temporary unlocks included, as the
        // second test checks.
        DressState copy = Create();
        CloneContent(copy);
        return copy;
    }
};

class DressModel : public WeppLockableStateModel<DressState> {};

class LockableTest : public Testing::EconomyTest {
protected:
    // Binds the model as a singleton, then creates it. Stored data has to be put in place with
    // State() before this call to be there for the first load.
    std::shared_ptr<DressModel> Open()
    {
        m_binder->Bind<DressModel>().ToSingleton();
        return Get<DressModel>();
    }
};

TEST_F(LockableTest, PurchasesAreStoredAndFoundAfterALoad)
{
    State("weppDressState", R"({"purchasedItemIds":["red","blue"]})");
    auto dresses = Open();
    EXPECT_TRUE(dresses->IsItemPurchased("blue")) << "the set is rebuilt after loading";

    // Compares the whole stored text, so even a rewrite that changed only the part after the bar
    // would show.
    const std::string before = StoredState("weppDressState");
    dresses->PurchaseItem("red");
    EXPECT_EQ(StoredState("weppDressState"), before) << "a purchased id writes nothing";
    dresses->PurchaseItem("green");
    EXPECT_EQ(StoredState("weppDressState"), R"({"purchasedItemIds":["red","blue","green"]}|1)");
    // With false the new ids stay in memory: gold is not in the stored text below, and green is a
    // duplicate.
    dresses->PurchaseItems({"green", "gold"}, false);
    dresses->RemovePurchaseItem("red");
    EXPECT_FALSE(dresses->IsItemPurchased("red"));
    EXPECT_EQ(StoredState("weppDressState"), R"({"purchasedItemIds":["red","blue","green"]}|1)")
        << "removing is not saved";

    // The reload replaces the memory state, undoing both unsaved changes: red returns and gold is
    // gone.
    Get<Vostrel::Data::SyncStatesSignal>()->Dispatch({"weppDressState"});
    EXPECT_TRUE(dresses->IsItemPurchased("red")) << "a reload brings the stored ids back";
    EXPECT_FALSE(dresses->IsItemPurchased("gold"));
}

TEST_F(LockableTest, TemporaryUnlocksAreNeverStored)
{
    auto dresses = Open();
    dresses->TempUnlockItem("veil");
    EXPECT_TRUE(dresses->IsTempUnlocked("veil"));
    EXPECT_EQ(StoredState("weppDressState"), "{}|0");
    // A clone carries the temporary ids although the stored form does not.
    DressState copy = dresses->GetState().Clone();
    EXPECT_TRUE(copy.IsItemTempUnlocked("veil"));
    dresses->RemoveTempUnlockedItem("veil");
    EXPECT_FALSE(dresses->IsTempUnlocked("veil"));
    // Unlocked again so that clearing has something to remove.
    dresses->TempUnlockItem("veil");
    dresses->ClearTempUnlockFlags();
    EXPECT_FALSE(dresses->IsTempUnlocked("veil"));
}

} // namespace
