// Local notifications in this game: scheduled ones are kept in order and never delivered.

#include "publishing/sdk/LocalNotifications.h"

#include <gtest/gtest.h>

using namespace Vostrel;
using Vostrel::Publishing::KestroNotifications;
using Vostrel::Publishing::NullNotifications;

namespace {

// Works on any service with Schedule and Pending, and expects it to be empty at the start. The
// first notification is due in 2027 and the second in 2026, so a list sorted by due time would
// come out reversed and fail.
template <class Service> void ExpectKeptInOrder(Service& service)
{
    EXPECT_TRUE(service.Pending().empty());
    const DateTime first(2027, 1, 2, 9, 30, 0);
    const DateTime second(2026, 6, 1);
    // Kept to check below that Pending lists the very notification that Schedule handed back.
    auto returned = service.Schedule("Come back", "Your salon misses you", "icon_salon", first);
    service.Schedule("Gift", "", "", second);
    const auto pending = service.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0], returned);
    EXPECT_EQ(pending[0]->Title(), "Come back");
    EXPECT_EQ(pending[0]->Body(), "Your salon misses you");
    EXPECT_EQ(pending[0]->Image(), "icon_salon");
    EXPECT_EQ(pending[0]->Time(), first);
    EXPECT_EQ(pending[1]->Title(), "Gift");
    EXPECT_EQ(pending[1]->Time(), second) << "kept in call order, not by due time";
}

TEST(NullNotifications, KeepsWhatIsScheduledInCallOrder)
{
    NullNotifications service;
    ExpectKeptInOrder(service);
}

TEST(KestroNotifications, ForwardsToANullServiceOfItsOwn)
{
    KestroNotifications component;
    ExpectKeptInOrder(component);
    // Created while the first component already holds two entries, so its empty list shows that
    // nothing is shared between them.
    KestroNotifications other;
    EXPECT_TRUE(other.Pending().empty()) << "each component has its own list";
}

} // namespace
