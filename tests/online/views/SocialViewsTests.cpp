// The send-request button and the friends' pictures on the map, in a test scene over seeded
// request and relationship rows, the pictures served by the loopback server.

#include "online/views/SendRequestView.h"
#include "online/views/SocialMapView.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "tests/online/views/EventViewsFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using namespace Vostrel::Views;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

// Signed in to the game services, or not.
struct SignedIn : NullSocialProvider {
    // The flag is read on each call, so a test can switch it between two views that share this
    // provider.
    bool IsAuthenticated() const override { return signedIn; }
    bool signedIn = true;
};

class SendRequestViewTest : public Testing::EventViewsTest {
protected:
    // The base SetUp creates the binders and the scene's context, so it has to run before anything
    // is bound here.
    void SetUp() override
    {
        EventViewsTest::SetUp();
        m_binder->Bind<RequestsManager>().ToSingleton();
        Bind<ISocialService>(social);
        // The names serve only to let Look tell which sprite the button shows.
        sent->SetName("sent");
        available->SetName("available");
    }
    // Each view gets two friends: the given one and always f9. Several views may be built in one
    // test; they share the single RequestsManager, so a request sent by one is known to the
    // others.
    SendRequestView* Button(const std::string& friendId)
    {
        Bind(Get<RequestsManager>());
        auto* view = Build((R"({"name": "Send", "components": [{"type": "SendRequestView", "fields": {
                "sendRequestButton": {"ref": "Button", "component": "Button"}, "requestType": 1,
                "friendID": [")" +
                            friendId + R"(", "f9"]}}],
                "children": [{"name": "Button", "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick":
                    {"calls": [{"target": {"ref": "", "component": "SendRequestView"}, "method": "OnClick"}]}}}]}]})")
                               .c_str())
                         ->GetComponent<SendRequestView>();
        return view;
    }
    // A view made with its sprites set, as the scene would set them, then registered.
    static Engine::Button* ButtonOf(SendRequestView* view) { return view->sendRequestButton.Get(); }
    // An image without a sprite reads as "(none)", so a failed comparison prints a word and no
    // null is followed.
    static std::string Look(SendRequestView* view)
    {
        const auto& sprite = ButtonOf(view)->GetSceneObject()->GetComponent<Engine::Image>()->GetSprite();
        return sprite ? sprite->Name() : "(none)";
    }

    std::shared_ptr<SignedIn> social = std::make_shared<SignedIn>();
    std::shared_ptr<Engine::Sprite> sent = std::make_shared<Engine::Sprite>();
    std::shared_ptr<Engine::Sprite> available = std::make_shared<Engine::Sprite>();
};

// Each line builds a new view and reads it at once, since the view decides whether to show while
// it is being built. The conditions are lifted one by one, and the last line, with all of them
// met, proves that the button can appear.
TEST_F(SendRequestViewTest, TheButtonHidesOfflineSignedOutAndForThePlayersOwnId)
{
    EXPECT_FALSE(Button("f1")->GetSceneObject()->ActiveSelf()) << "offline";
    Connect();
    social->signedIn = false;
    EXPECT_FALSE(Button("f1")->GetSceneObject()->ActiveSelf()) << "signed out";
    social->signedIn = true;
    // The list here is 123 and f9, so the player's own id hides the button even with another
    // friend beside it.
    EXPECT_FALSE(Button("123")->GetSceneObject()->ActiveSelf()) << "the player's own id";
    EXPECT_TRUE(Button("f1")->GetSceneObject()->ActiveSelf());
}

TEST_F(SendRequestViewTest, APressSendsToEveryListedFriendOnceAndShowsTheSentLook)
{
    // Both rows come from the player, but only the one in the Sent state holds a button back.
    Request("old", "123", "f2", RequestStatus::Sent);
    Request("done", "123", "f1", RequestStatus::Claimed);
    Connect();
    // This view lists f2 and f9. One pending request among its friends is enough to block the
    // whole button.
    SendRequestView* pending = Button("f2");
    EXPECT_FALSE(ButtonOf(pending)->Interactable()) << "a request to f2 is on its way";

    SendRequestView* view = Button("f1");
    EXPECT_TRUE(ButtonOf(view)->Interactable()) << "a claimed request blocks nothing";
    // The scene text names no sprites, so they are set here, before the press that changes the
    // look.
    view->requestSent = sent;
    view->requestAvailable = available;
    ButtonOf(view)->Press();
    EXPECT_FALSE(ButtonOf(view)->Interactable());
    EXPECT_EQ(Look(view), "sent");
    EXPECT_TRUE(Log().ContainsAny("<b>RequestManagerView:</b> SendRequest fired!"));
    std::vector<std::pair<std::string, std::string>> sentTo;
    // The claimed request to f1 is filtered out by its status, so the f1 found below is the new
    // one. The expected three are the old row to f2 plus one each to f1 and f9 from the press.
    for (const RequestStateData& row : Get<RequestStateModel>()->GetAllSharedState())
        if (row.sender == "123" && row.status == RequestStatus::Sent)
            sentTo.emplace_back(row.receiver, EnumName(row.type));
    EXPECT_THAT(sentTo, testing::UnorderedElementsAre(Pair("f2", "gift"), Pair("f1", "gift"), Pair("f9", "gift")));

    // The button takes no more presses; the view itself refuses a second request too.
    Log().Clear();
    // The disabled button would not pass on a press, so the view is called directly. The log was
    // cleared just before, as the first press left the same message in it.
    view->OnClick();
    EXPECT_FALSE(Log().ContainsAny("SendRequest fired!")) << "a second press sends nothing";
}

// Records what the map is asked to show.
class RecordingMapDisplayer : public Engine::Component, public IMapImagesDisplayer {
public:
    void DisplayImageForLevel(int level, std::shared_ptr<Engine::Texture2D> texture) override
    {
        // A call without a texture is not a shown picture, so only levels that really received one
        // are recorded.
        if (texture)
            levels.push_back(level);
    }
    std::vector<int> levels;
};
// The registration lets the scene text refer to the component by this name. It happens while the
// program's globals are set up, before any test runs.
const Engine::TypeRegistrar<RecordingMapDisplayer, Engine::Component> s_displayer("RecordingMapDisplayer");

// Counts the pictures handed to any of its kind, alive or not.
class CountingMapDisplayer : public Engine::Component, public IMapImagesDisplayer {
public:
    void DisplayImageForLevel(int, std::shared_ptr<Engine::Texture2D>) override { ++s_shown; }
    // The count is static because the test destroys the component and still has to read it
    // afterwards.
    static inline int s_shown = 0;
};
const Engine::TypeRegistrar<CountingMapDisplayer, Engine::Component> s_countingDisplayer("CountingMapDisplayer");

struct MaxProgress : Data::ISyncService {
    // This is the level at which the player's own picture is expected, chosen to differ from every
    // friend's level.
    int32_t GetMaxProgress() const override { return 5; }
    void SyncData() override {}
};

class SocialMapViewTest : public Testing::EventViewsTest {
protected:
    // The row goes straight into the database, so it has to be written before Map builds the view
    // that reads it. An empty path gives an empty address, which stands for a friend without a
    // picture.
    void Friend(const std::string& id, const std::string& imagePath, int maxLevel)
    {
        const std::string image = imagePath.empty() ? std::string() : server.StorageUrl() + "/" + imagePath;
        m_db->SaveSharedStateRow("relationship_state", id,
                                 R"({"id":")" + id + R"(","name":"",)" + R"("progress":{"maxLevel":)" +
                                     std::to_string(maxLevel) + R"(},"image":{"id":"i","assetType":3,"value":")" +
                                     image + R"("}})",
                                 Data::SyncStatus::Updated);
    }
    // Passing null leaves the displayer component out of the object altogether.
    Engine::SceneObject* Map(const char* displayer = "RecordingMapDisplayer")
    {
        Share<RelationshipStateModel>();
        Share<RelationshipsUpdateSignal>();
        Share<SocialStateModel>();
        Share<SocialImageReadySignal>();
        Bind(images);
        Bind<Data::ISyncService>(std::make_shared<MaxProgress>());
        // The transfers run on the test runtime's own routines, so they move forward when the test
        // steps.
        images->routineRunner = std::make_shared<Testing::EngineRoutines>(Runtime().Routines());
        images->Init("b1");
        const std::string components = displayer ? R"({"type": ")" + std::string(displayer) + R"("}, )" : "";
        return Build((R"({"name": "Map", "components": [)" + components + R"({"type": "SocialMapView"}]})").c_str());
    }
};

// Of the five people only two qualify: the player at level 5 and f1 at level 3. Each of the other
// friends lacks exactly one thing: a level, a picture, or a picture that arrives.
TEST_F(SocialMapViewTest, ThePlayerAndEachFriendWithAPictureAndALevelAreShownAndShownAgainOnAnUpdate)
{
    Connect();
    Picture("b1/me.png");
    Picture("b1/f1.png");
    Picture("b1/f2.png");
    Friend("f1", "b1/f1.png", 3);
    Friend("f2", "b1/f2.png", 0);      // no level yet
    Friend("f3", "", 4);               // no picture
    Friend("f4", "b1/missing.png", 6); // does not arrive
    AssetData me;
    me.value = server.StorageUrl() + "/b1/me.png";
    Get<SocialStateModel>()->SetProfileImage(me);
    Engine::SceneObject* map = Map();
    auto* shown = map->GetComponent<RecordingMapDisplayer>();
    StepUntil([&] { return shown->levels.size() >= 2; });
    StepUntil([this] { return !server.RequestsTo("/storage/b1/missing.png").empty(); });
    // The extra steps give an unwanted third picture time to appear before the exact list is
    // checked. The order is left open because the transfers may finish in any order.
    Step(30);
    EXPECT_THAT(shown->levels, testing::UnorderedElementsAre(5, 3));
    // The count of 4 covers all stored friends, including those whose picture is never shown.
    EXPECT_TRUE(Log().ContainsAny("MapPlayerView: Getting list of friends. Friend count 4"));

    Get<RelationshipsUpdateSignal>()->Dispatch();
    StepUntil([&] { return shown->levels.size() >= 3; });
    // The update repeats the friends but not the player: 3 appears twice and 5 still once.
    EXPECT_THAT(shown->levels, testing::UnorderedElementsAre(5, 3, 3));
    EXPECT_TRUE(Log().ContainsAny("MapView.OnRelationshipsUpdated triggered - Attempt to display friends images"));
}

TEST_F(SocialMapViewTest, APictureArrivingAfterItsDisplayIsGoneIsDropped)
{
    Connect();
    Picture("b1/f1.png");
    Friend("f1", "b1/f1.png", 3);
    // The static count would otherwise carry over from an earlier run in the same process.
    CountingMapDisplayer::s_shown = 0;
    Engine::SceneObject* map = Map("CountingMapDisplayer");
    // The display goes before the scene has been stepped, so the picture's transfer is sure to end
    // after it. The map object and its view stay.
    Engine::Object::Destroy(map->GetComponent<CountingMapDisplayer>());
    StepUntil([this] { return !server.RequestsTo("/storage/b1/f1.png").empty(); });
    Step(30); // the transfer ends with no display to hand the picture to
    EXPECT_EQ(CountingMapDisplayer::s_shown, 0);
}

TEST_F(SocialMapViewTest, AMapWithoutADisplayIsReported)
{
    Map(nullptr);
    // The error is already in the log when Build returns, so no steps are needed.
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error,
                               "Cannot find a behaviour implementing the map images displayer interface"));
}

} // namespace
