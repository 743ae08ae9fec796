// Player requests on the game database: an open request of the same kind to a friend blocks a
// second one, the senders of waiting requests; and the binary form of the realtime messages.

#include "online/liveops/RealtimeMessages.h"
#include "online/liveops/RequestsManager.h"

#include "framework/core/QvPlayerPrefs.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace Vostrel;
using Engine::LogType;

// Seeds rows straight into the fixture's database, runs the manager over them and reads the
// outcome back through RequestStateModel. Both sides share m_db, so a row written by Request is
// visible to the manager and a row written by the manager is visible to NewReceivers.
class RequestsManagerTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        // New requests are expected to carry this id as their sender, and IsPlayerID is expected
        // to accept it, so it is stored before a manager exists.
        QvPlayerPrefs::SetValue("playerId", "me");
    }
    RequestsManager& Manager()
    {
        // Built on the first call and kept, so all the cases of a table run against one manager.
        // The dependencies are assigned by hand; a new one on RequestsManager has to be added here
        // too.
        if (!m_manager) {
            m_manager = std::make_unique<RequestsManager>();
            m_manager->requestStateModel = Get<RequestStateModel>();
            m_manager->_gameDB = m_db;
            m_manager->playerInfoService = Get<PlayerInfoService>();
            m_manager->relationshipStateModel = Get<RelationshipStateModel>();
        }
        return *m_manager;
    }
    void Request(const std::string& id, const std::string& sender, const std::string& receiver, RequestType type,
                 RequestStatus status)
    {
        // The row is JSON put together by hand: both enums go in as their integer values, and the
        // three ids are inserted as they are, so they must need no escaping.
        m_db->SaveSharedStateRow("request_state", id,
                                 R"({"id":")" + id + R"(","sender":")" + sender + R"(","receiver":")" + receiver +
                                     R"(","type":)" + std::to_string(static_cast<int>(type)) + R"(,"status":)" +
                                     std::to_string(static_cast<int>(status)) + "}",
                                 Data::SyncStatus::Updated);
    }
    // The receivers of the rows other than `seeded`, which must all be new Sent requests of `type`.
    std::vector<std::string> NewReceivers(const std::string& seeded, RequestType type)
    {
        // Receivers come back in row order, which is why callers compare them without regard to
        // order. A friend who got two rows would appear twice and fail that comparison.
        std::vector<std::string> receivers;
        for (const RequestStateData& row : Get<RequestStateModel>()->GetAllSharedState()) {
            if (row.id == seeded)
                continue;
            EXPECT_EQ(row.sender, "me");
            EXPECT_EQ(row.type, type);
            EXPECT_EQ(row.status, RequestStatus::Sent);
            receivers.push_back(row.receiver);
        }
        return receivers;
    }

    std::unique_ptr<RequestsManager> m_manager;
};

TEST_F(RequestsManagerTest, AnOpenRequestOfTheSameKindBlocksASecondOne)
{
    // Each case has one row already open, from openSender to A, and then sends `sent` to
    // `friends`. Sent and Received rows keep A out; Claimed and Expired rows, another kind, or
    // another sender leave A in. The duplicate and the empty name are dropped before anything is
    // written, so three names give one request.
    const struct {
        const char* what;
        std::vector<std::string> friends;
        RequestType sent;
        std::string openSender;
        RequestType openType;
        RequestStatus openStatus;
        std::vector<std::string> expected;
    } cases[] = {
        {"a gift sent to A", {"A", "B"}, RequestType::gift, "me", RequestType::gift, RequestStatus::Sent, {"B"}},
        {"a gift A received", {"A", "B"}, RequestType::gift, "me", RequestType::gift, RequestStatus::Received, {"B"}},
        {"a gift A claimed",
         {"A", "B"},
         RequestType::gift,
         "me",
         RequestType::gift,
         RequestStatus::Claimed,
         {"A", "B"}},
        {"a gift that expired",
         {"A", "B"},
         RequestType::gift,
         "me",
         RequestType::gift,
         RequestStatus::Expired,
         {"A", "B"}},
        {"an invite beside an open gift",
         {"A", "B"},
         RequestType::invite,
         "me",
         RequestType::gift,
         RequestStatus::Sent,
         {"A", "B"}},
        {"someone else's gift to A",
         {"A", "B"},
         RequestType::gift,
         "other",
         RequestType::gift,
         RequestStatus::Sent,
         {"A", "B"}},
        {"a friend named twice, and no name",
         {"B", "", "B"},
         RequestType::askFor,
         "me",
         RequestType::gift,
         RequestStatus::Sent,
         {"B"}},
        {"no friends", {}, RequestType::gift, "me", RequestType::gift, RequestStatus::Sent, {}},
    };
    for (const auto& c : cases) {
        // The previous case left its own new rows in the table; without this they would block this
        // case's sends and be counted by NewReceivers.
        m_db->ClearSharedStateTable("request_state");
        Request("open", c.openSender, "A", c.openType, c.openStatus);
        // The seed row bypassed the model, so the table's change is announced here, after the row
        // is written and before the manager looks at it.
        Get<Data::SyncSharedStateSignal>()->Dispatch({"request_state"});
        m_socialNetwork->notifications.clear();

        // The result counts the requests made, not the names passed in: {"B", "", "B"} returns 1.
        EXPECT_EQ(Manager().SendRequest(c.friends, c.sent), static_cast<int>(c.expected.size())) << c.what;
        EXPECT_THAT(NewReceivers("open", c.sent), testing::UnorderedElementsAreArray(c.expected)) << c.what;
        // One notification covers all receivers of a send, so two accepted friends still give 1,
        // and none goes out when there is nobody to tell.
        EXPECT_EQ(m_socialNetwork->notifications.size(), c.expected.empty() ? 0u : 1u) << c.what;
    }
}

TEST_F(RequestsManagerTest, EveryFriendGetsTheRequest)
{
    // The friend list is read from relationship rows, whose id becomes the receiver of the
    // request.
    m_db->SaveSharedStateRow("relationship_state", "p1", R"({"id":"p1"})", Data::SyncStatus::Updated);
    m_db->SaveSharedStateRow("relationship_state", "p2", R"({"id":"p2"})", Data::SyncStatus::Updated);
    Manager().SendAllFriendsRequest(RequestType::invite);
    // Nothing was seeded here, so the empty id skips no row and both friends must show up.
    EXPECT_THAT(NewReceivers("", RequestType::invite), testing::UnorderedElementsAre("p1", "p2"));
    // An assertion rather than an expectation, because the next line indexes the first
    // notification.
    ASSERT_EQ(m_socialNetwork->notifications.size(), 1u);
    EXPECT_THAT(m_socialNetwork->notifications[0].recipients, testing::SizeIs(2));
}

TEST_F(RequestsManagerTest, WaitingRequestsListTheirSendersAndStatusesChange)
{
    // Six rows addressed to the player, mixed so that each list has something to leave out: h2 has
    // the wrong status, g2 is already claimed, and i1 is an invite, which belongs to neither list.
    Request("h1", "s1", "me", RequestType::askFor, RequestStatus::Received);
    Request("h2", "s2", "me", RequestType::askFor, RequestStatus::Sent);
    Request("g1", "s3", "me", RequestType::gift, RequestStatus::Received);
    Request("g2", "s4", "me", RequestType::gift, RequestStatus::Claimed);
    Request("h3", "s1", "me", RequestType::askFor, RequestStatus::Received);
    Request("i1", "s5", "me", RequestType::invite, RequestStatus::Received);

    // One entry per waiting row, not per sender: h1 and h3 both come from s1, so s1 is listed
    // twice. Gifts are listed by the other method.
    EXPECT_THAT(Manager().RequestsReceivedMessages(), testing::ElementsAre("s1", "s1"));
    EXPECT_THAT(Manager().RequestClaimMessages(), testing::ElementsAre("s3"));

    // Claiming g1 must take it out of the claim list, while h1 keeps its own status.
    Manager().UpdateRequestStatus("g1", RequestStatus::Claimed);
    EXPECT_TRUE(Manager().CheckStatus("g1", RequestStatus::Claimed));
    EXPECT_FALSE(Manager().CheckStatus("h1", RequestStatus::Claimed));
    EXPECT_TRUE(Manager().RequestClaimMessages().empty());

    EXPECT_TRUE(Manager().IsPlayerID("me"));
    EXPECT_TRUE(Log().Contains(LogType::Log, "RequestManagerServiceView: This is player id."));
    EXPECT_FALSE(Manager().IsPlayerID("s1"));
    EXPECT_TRUE(Log().Contains(LogType::Log, "RequestManagerServiceView: This is NOT player id."));
}

TEST(RealtimeMessagesTest, EachRecordWritesItsIntegerLittleEndian)
{
    // The table below holds references to these records, so they are named variables that outlive
    // it.
    ReadyDto ready;
    ready.level = 3;
    GameOverDto over;
    over.score = -2;
    SyncRealtimeDto seed;
    seed.randomSeed = 0x01020304;
    PingDto ping;
    // The integer takes four bytes, lowest first. The score -2 is 0xFFFFFFFE in two's complement
    // and so starts with FE; the seed 0x01020304 comes out as 04 03 02 01. A ping carries no
    // integer and writes no bytes.
    const struct {
        const char* what;
        const BaseDto& record;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"ready", ready, {0x03, 0x00, 0x00, 0x00}},
        {"game over", over, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"seed", seed, {0x04, 0x03, 0x02, 0x01}},
        {"ping", ping, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.record.Serialize(), c.bytes) << c.what;

    // Reading back starts from fresh records, so the values can come only from the bytes. The
    // negative score checks that the sign survives the round trip.
    ReadyDto readBack;
    EXPECT_TRUE(readBack.Desserialize(std::vector<uint8_t>{0x03, 0x00, 0x00, 0x00}));
    EXPECT_EQ(readBack.level, 3);
    GameOverDto overBack;
    EXPECT_TRUE(overBack.Desserialize(over.Serialize()));
    EXPECT_EQ(overBack.score, -2);
    // Empty input is a complete ping, whereas a record with an integer needs its four bytes.
    EXPECT_TRUE(PingDto().Desserialize({}));

    // The capture has to exist before the failing read, or the error would not be recorded in it.
    Engine::LogCapture log;
    SyncRealtimeDto tooShort;
    // Three bytes are one short of the integer: the read reports false and logs the record's name
    // with the size it was given.
    EXPECT_FALSE(tooShort.Desserialize(std::vector<uint8_t>{0x01, 0x02, 0x03}));
    EXPECT_TRUE(log.Contains(LogType::Error, "SyncRealtimeDto: 3 bytes are too few for the record"));
}

} // namespace
