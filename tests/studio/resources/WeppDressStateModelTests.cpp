// The dress state row: worn lists per role key, saved after every change, read back on a new run.

#include "studio/resources/WeppDressState.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

using namespace Quorvane;
using ::testing::ElementsAre;

namespace {

// Binds the model as a singleton, so repeated Get calls reach one instance. A test stores its row
// with State before calling Open, so that the model finds it.
class WeppDressStateModelTest : public Testing::EconomyTest {
protected:
    std::shared_ptr<WeppDressStateModel> Open()
    {
        m_binder->Bind<WeppDressStateModel>().ToSingleton();
        return Get<WeppDressStateModel>();
    }
};

TEST_F(WeppDressStateModelTest, EveryUpdateSavesTheWornListsAfterTheLockableMembers)
{
    State("weppDressState", R"({"purchasedItemIds":["veil"]})");
    auto model = Open();
    model->UpdateRoleDressItems("Wepp|Anna", {"body", "head"});
    EXPECT_EQ(StoredState("weppDressState"),
              R"({"purchasedItemIds":["veil"],"roleDressItemIds":{"Wepp|Anna":["body","head"]}}|1)");
    // An empty list is a stored value: Bea's lookup gives a non-null, empty list, while a key that
    // was never updated gives null.
    model->UpdateRoleDressItems("Wepp|Bea", {});
    ASSERT_NE(model->GetRoleDressItems("Wepp|Bea"), nullptr);
    EXPECT_TRUE(model->GetRoleDressItems("Wepp|Bea")->empty()) << "kept apart from Anna, and empty";
    EXPECT_EQ(model->GetRoleDressItems("Mark|Anna"), nullptr);

    // The list is looked up again after the sync signal instead of being kept from before; worn
    // items and purchases both have to survive it.
    Get<Vostrel::Data::SyncStatesSignal>()->Dispatch({"weppDressState"});
    ASSERT_NE(model->GetRoleDressItems("Wepp|Anna"), nullptr);
    EXPECT_THAT(*model->GetRoleDressItems("Wepp|Anna"), ElementsAre("body", "head"));
    EXPECT_TRUE(model->IsItemPurchased("veil"));
}

} // namespace
