// The player's profile, team, friends and app requests.

#include "framework/core/QvPlayerPrefs.h"
#include "framework/data/RequestStateModel.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Engine::LogType;

namespace {

class SocialTest : public Testing::EconomyTest {
protected:
    // Writes a friend straight into the table, so a model that is already loaded learns of it
    // after a sync signal. The JSON is left open until the save, so that the network entry can be
    // put in before the last brace.
    void Friend(const std::string& id, int topScore, const std::string& networkId = "")
    {
        std::string json =
            R"({"id":")" + id + R"(","name":"n)" + id + R"(","progress":{"topScore":)" + std::to_string(topScore) + "}";
        if (!networkId.empty())
            json += R"(,"socialNetworks":[{"type":1,"id":")" + networkId + R"("}])";
        m_db->SaveSharedStateRow("relationship_state", id, json + "}", Data::SyncStatus::Updated);
    }
    std::string NextFriend()
    {
        // The result is null when there are no friends, hence the text in its place.
        const RelationshipStateData* next = Get<RelationshipStateModel>()->GetNextFriendByScore();
        return next ? next->id : "(none)";
    }
};

TEST_F(SocialTest, TheProfileTakesOnlyImagesAndKnownNetworks)
{
    auto social = Get<SocialStateModel>();
    // An asset that is no image is refused, and the profile stays without one.
    EXPECT_FALSE(social->SetProfileImage(AssetData("p", AssetType::Prefab, "x")));
    EXPECT_TRUE(Log().Contains(LogType::Error, "ProfileImage needs to be of type Image."));
    EXPECT_FALSE(social->HasProfileImage());
    EXPECT_TRUE(social->SetProfileImage(AssetData("p", AssetType::Image, "me.png")));

    EXPECT_FALSE(social->SetNetworkUserId(SocialNetwork::NoNetwork, "x"));
    EXPECT_TRUE(social->SetNetworkUserId(SocialNetwork::GameCenter, "gc"));
    EXPECT_EQ(social->GetNetworkUserId(SocialNetwork::GameCenter), "gc");
    EXPECT_EQ(SocialStateData::GetNetworkFromString("PlayServices"), SocialNetwork::PlayServices);
    // A name that matches no network gives NoNetwork, the value that SetNetworkUserId refuses
    // above.
    EXPECT_EQ(SocialStateData::GetNetworkFromString("facebook"), SocialNetwork::NoNetwork);

    std::vector<std::string> ready;
    // The listener has to be there before the dispatch, since the image is announced while the
    // sync signal is handled.
    Get<SocialImageReadySignal>()->AddListener([&](std::string image) { ready.push_back(image); });
    Get<Data::SyncStatesSignal>()->Dispatch({"socialState"});
    EXPECT_THAT(ready, testing::ElementsAre("me.png"));

    EXPECT_FALSE(social->WaitingForSocialLogin());
    social->SetWaitingForSocialLogin(true);
    // Read from the preferences with false as the default, so true can come from a stored value
    // alone.
    EXPECT_TRUE(QvPlayerPrefs::GetValue("WaitingForSocialLogin", false));
}

TEST_F(SocialTest, ATeamScoreOnlyRisesAndANewStateIsAnnounced)
{
    auto team = Get<TeamStateModel>();
    EXPECT_FALSE(team->PlayerHasATeam());
    int updates = 0;
    Get<TeamStateUpdatedSignal>()->AddListener([&] { ++updates; });
    TeamStateData joined;
    joined.teamInfo->id = "t1";
    joined.teamInfo->name = "Bees";
    joined.score = 10;
    team->SetState(joined);
    EXPECT_TRUE(team->PlayerHasATeam());
    EXPECT_EQ(updates, 1);

    // The text includes the sync mark, so comparing it shows that the lower score neither changed
    // the data nor marked the row for an upload.
    const std::string stored = StoredState("teamState");
    team->SetScore(5);
    EXPECT_EQ(StoredState("teamState"), stored) << "a lower score writes nothing";
    team->SetScore(15);
    EXPECT_EQ(team->GetScore(), 15);
}

TEST_F(SocialTest, TheNextFriendToBeatHasTheLowestScoreNotBelowMine)
{
    EXPECT_EQ(NextFriend(), "(none)");
    EXPECT_TRUE(Log().Contains(LogType::Log, "Could not find any friends"));

    // My score is 100. f50 is below it, and of f120 and f300 the lower one is the next to beat.
    Get<ProgressStateModel>()->ReportScore(100, false);
    Friend("f50", 50);
    Friend("f120", 120);
    Friend("f300", 300);
    Get<Data::SyncSharedStateSignal>()->Dispatch({"relationship_state"});
    EXPECT_EQ(NextFriend(), "f120");

    // Now everyone is below 100. With nobody left to beat, the best of them is chosen, 80 before
    // 50. The sync signal makes the model take in the emptied and refilled table.
    m_db->ClearSharedStateTable("relationship_state");
    Friend("f50", 50);
    Friend("f80", 80);
    Get<Data::SyncSharedStateSignal>()->Dispatch({"relationship_state"});
    EXPECT_EQ(NextFriend(), "f80");
}

TEST_F(SocialTest, RequestsGetUniqueIdsOnTheTwentyFourHourClockAndOneNotification)
{
    Friend("p1", 0, "fb1");
    Friend("p2", 0, "fb2");
    QvPlayerPrefs::SetValue("playerId", "me");
    auto requests = Get<RequestStateModel>();

    // Two friends get a request row each but share one notification. Its recipients are the
    // network ids fb1 and fb2, not the friend ids given here.
    EXPECT_TRUE(requests->CreateAppRequest({"p1", "p2"}, RequestType::gift));

    std::vector<RequestStateData> rows = requests->GetAllSharedState();
    ASSERT_EQ(rows.size(), 2u);
    // gtest's own matcher: std::regex makes g++ 12 warn (-Wmaybe-uninitialized) in the sanitizer build.
    const auto pattern = ::testing::MatchesRegex("[0-9]{8}_([01][0-9]|2[0-3])[0-9]{4}_gift_[0-9]{3}");
    for (const RequestStateData& row : rows) {
        EXPECT_THAT(row.id, pattern);
        // The last three characters are the random part, which runs from 100 to 998, so 899 ids
        // are possible for one second and type.
        const int suffix = std::stoi(row.id.substr(row.id.size() - 3));
        EXPECT_GE(suffix, 100);
        EXPECT_LE(suffix, 998);
        EXPECT_EQ(row.status, RequestStatus::Sent);
        EXPECT_EQ(row.sender, "me");
        EXPECT_EQ(row.requestNetworkId, "fb-me");
        EXPECT_EQ(row.createDate, "03/10/2024 12:00:00");
    }
    // Both were made in the same second with the same type, so the suffix alone keeps them apart.
    EXPECT_NE(rows[0].id, rows[1].id);
    ASSERT_EQ(m_socialNetwork->notifications.size(), 1u);
    EXPECT_EQ(m_socialNetwork->notifications[0].message, "Send gift to friends!");
    EXPECT_EQ(m_socialNetwork->notifications[0].title, "Send gift");
    EXPECT_THAT(m_socialNetwork->notifications[0].recipients, testing::ElementsAre("fb1", "fb2"));
}

TEST_F(SocialTest, ANewRequestNeverTakesTheIdOfAnExistingOne)
{
    // Every suffix of this second but 517 is taken.
    SetNow(DateTime(2024, 3, 10, 15, 4, 5));
    // One transaction around all the inserts, because SQLite would otherwise commit each of the
    // 898 rows on its own, which is slow.
    std::string sql = "BEGIN;";
    // 100 to 998 are 899 suffixes, and leaving out 517 makes 898 rows. The test clock stands
    // still, so the new request gets the same date and time part and has one free id to find.
    for (int suffix = 100; suffix <= 998; ++suffix) {
        if (suffix == 517)
            continue;
        const std::string id = "20240310_150405_invite_" + std::to_string(suffix);
        sql += "INSERT INTO request_state (request_state_id, request_state_data) VALUES ('" + id + "', '{\"id\":\"" +
               id + "\",\"status\":2}');";
    }
    Data::SqliteConnection(LocalPath(), Data::SqliteConnection::Mode::ReadWrite, 0).ExecuteScript(sql + "COMMIT;");
    auto requests = Get<RequestStateModel>();
    ASSERT_EQ(requests->GetAllSharedState().size(), 898u);

    requests->CreateAppRequest({"p1"}, RequestType::invite);

    // The other rows have status 2, so Sent under this id shows that the new request took the gap
    // and did not replace a row; the total of 899 confirms it.
    EXPECT_EQ(requests->GetStatus("20240310_150405_invite_517"), RequestStatus::Sent);
    EXPECT_EQ(requests->GetAllSharedState().size(), 899u);
}

TEST_F(SocialTest, ARequestOlderThanTheExpiryIsMarkedExpired)
{
    // The expiry is 24 hours, and the test clock stands at 10 March 12:00. The two dates lie an
    // hour to either side of the limit and are written in different forms, both of which must be
    // readable.
    Config("general_parameter_config", "RequestExpirationTime",
           R"({"id":"RequestExpirationTime","type":"int","value":"24"})");
    m_db->SaveSharedStateRow("request_state", "old", R"({"id":"old","createDate":"03/09/2024 11:00:00"})",
                             Data::SyncStatus::Updated);
    m_db->SaveSharedStateRow("request_state", "new", R"({"id":"new","createDate":"3/9/2024 1:00:00 PM"})",
                             Data::SyncStatus::Updated);
    auto requests = Get<RequestStateModel>();

    EXPECT_TRUE(requests->HasRequestExpired("old")) << "25 hours";
    EXPECT_EQ(requests->GetStatus("old"), RequestStatus::Expired);
    EXPECT_FALSE(requests->HasRequestExpired("new")) << "23 hours";
    // The row has no status of its own, so a missing one reads as Sent.
    EXPECT_EQ(requests->GetStatus("new"), RequestStatus::Sent);

    // The answers for an unknown id do not agree with each other: it has not expired by age, yet
    // its status is Expired and its type is failed. CheckRequestStatus says true even when asked
    // about Sent, and logs an error.
    EXPECT_FALSE(requests->HasRequestExpired("none"));
    EXPECT_EQ(requests->GetStatus("none"), RequestStatus::Expired);
    EXPECT_EQ(requests->GetRequestType("none"), RequestType::failed);
    EXPECT_TRUE(requests->CheckRequestStatus("none", RequestStatus::Sent));
    EXPECT_TRUE(Log().Contains(LogType::Error, "RequestStateModel: RequestStateData for ID: none is does not exist!"));
}

TEST_F(SocialTest, IncomingRequestsAreAnnouncedAfterASync)
{
    // The player id decides which requests are incoming, so it is set before the model is made. Of
    // the two rows, the one with "me" as receiver counts.
    QvPlayerPrefs::SetValue("playerId", "me");
    m_db->SaveSharedStateRow("request_state", "in", R"({"id":"in","receiver":"me"})", Data::SyncStatus::Updated);
    m_db->SaveSharedStateRow("request_state", "out", R"({"id":"out","receiver":"you"})", Data::SyncStatus::Updated);
    auto requests = Get<RequestStateModel>();
    std::vector<size_t> received;
    Get<RequestReceivedSignal>()->AddListener([&](std::vector<RequestStateData> r) { received.push_back(r.size()); });

    EXPECT_EQ(requests->NewRequestsCount(), 1);
    // The signal carries the incoming requests alone, so the listener hears 1 and not 2.
    Get<Data::SyncSharedStateSignal>()->Dispatch({"request_state"});
    EXPECT_THAT(received, testing::ElementsAre(1u));
    // A claimed request is no longer new, which brings the count back to none.
    requests->ClaimReceivedRequest("in");
    EXPECT_FALSE(requests->HasNewRequests());
}

} // namespace
