// Observable arrays and objects: strong and retained subscriptions, and delivery on request only.

#include "framework/core/DataPrimitve.h"
#include "framework/core/ObservableData.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using namespace Vostrel::Collections;
using Vostrel::Data::DataElementPtr;
using Vostrel::Data::ObservableDataArray;

namespace {

struct Listener {
    void OnChange(const void*, CollectionAction action, const std::vector<DataElementPtr>& oldItems,
                  const std::vector<DataElementPtr>& newItems)
    {
        calls.push_back("listener " + std::to_string(static_cast<int>(action)) + " old " +
                        std::to_string(oldItems.size()) + " new " + std::to_string(newItems.size()));
    }
    std::vector<std::string> calls;
};

TEST(ObservableData, StrongHandlersAreKeptOnceAndRemovedByHandlerOrTarget)
{
    ObservableDataArray array;
    Listener a, b;
    array.Subscribe(ObservableDataArray::Handler(&a, &Listener::OnChange));
    array.Subscribe(ObservableDataArray::Handler(&a, &Listener::OnChange));
    array.Subscribe(ObservableDataArray::Handler(&b, &Listener::OnChange));
    EXPECT_EQ(array.Subscribers().StrongCount(), 2u);

    array.Add(std::make_shared<Data::DataPrimitve>(1));
    array.RemoveAt(0);
    EXPECT_TRUE(a.calls.empty()) << "changes deliver nothing by themselves";

    array.UnSubscribe(static_cast<const void*>(&a));
    array.InvokeHandlers(CollectionAction::Add, {nullptr}, {});
    EXPECT_TRUE(a.calls.empty());
    EXPECT_THAT(b.calls, testing::ElementsAre("listener 0 old 0 new 1"));
    array.UnSubscribe(ObservableDataArray::Handler(&b, &Listener::OnChange));
    EXPECT_EQ(array.Subscribers().StrongCount(), 0u);
}

TEST(ObservableData, ARetainedHandlerLivesAsLongAsItsRetainer)
{
    ObservableDataArray array;
    std::vector<std::string> order;
    ObservableDataArray::Handler strong([&](const void* sender, CollectionAction, const auto& oldItems, const auto&) {
        order.push_back(std::string("strong from array ") + (sender == &array ? "yes" : "no") + " old " +
                        std::to_string(oldItems.size()));
    });
    array.Subscribe(strong);
    {
        auto retainer = std::make_unique<Retainer<ObservableDataArray::Handler>>();
        ObservableDataArray::Handler weak([&](const void*, CollectionAction, const auto&, const auto& newItems) {
            order.push_back("weak new " + std::to_string(newItems.size()));
        });
        array.Subscribe(*retainer, weak);
        array.Subscribe(*retainer, weak);
        EXPECT_EQ(array.Subscribers().WeakCount(), 2u);
        EXPECT_EQ(retainer->Count(), 1u);
        array.InvokeHandlers(CollectionAction::Replace, {nullptr, nullptr}, {nullptr});
    }
    array.InvokeHandlers(CollectionAction::Reset, {}, {});
    EXPECT_THAT(order, testing::ElementsAre("strong from array yes old 1", "weak new 2", "weak new 2",
                                            "strong from array yes old 0"));
    EXPECT_EQ(array.Subscribers().WeakCount(), 0u) << "the gone handler was pruned";
}

TEST(ObservableData, AHandlerMaySubscribeDuringADelivery)
{
    Data::ObservableDataObject object;
    int late = 0;
    Data::ObservableDataObject::Handler adder([&](const void*, CollectionAction, const auto&, const auto&) {
        object.Subscribe(Data::ObservableDataObject::Handler(
            [&](const void*, CollectionAction, const auto&, const auto&) { ++late; }));
    });
    object.Subscribe(adder);
    object.InvokeHandlers(CollectionAction::Add, {}, {});
    EXPECT_EQ(late, 0) << "added handlers hear the next delivery";
    object.InvokeHandlers(CollectionAction::Add, {}, {});
    EXPECT_EQ(late, 1);
}

} // namespace
