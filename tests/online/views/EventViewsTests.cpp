// The event screens in a test scene: the name entry's checks and the registration it sends, the
// event state check's warnings, the open and current events' pictures, and the message counter.

#include "online/views/EventViews.h"
#include "online/views/MessagesView.h"

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/online/views/EventViewsFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using namespace Vostrel::Views;
using Engine::LogType;

namespace {

// Confirm's click names the view's OnClick as scene data, so a press in the tests runs through the
// same lookup by component and method name that a scene button uses. The view finds the typed text
// through nameTextInput, which points at the InputField of the child called Name.
const char* const NameEntryObject = R"({"name": "NameEntry",
    "components": [{"type": "EventPlayerNameView", "fields": {"nameTextInput": {"ref": "Name", "component": "InputField"}}}],
    "children": [{"name": "Name", "components": [{"type": "InputField"}]},
                 {"name": "Confirm", "components": [{"type": "Button", "fields": {"onClick": {"calls": [
                     {"target": {"ref": "", "component": "EventPlayerNameView"}, "method": "OnClick"}]}}}]}]})";

// The tests work the entry from its two children and then look at the server's record, so both the
// view and its scene wiring are covered.
class EventPlayerNameViewTest : public Testing::EventViewsTest {
protected:
    void Type(Engine::SceneObject* entry, std::string name)
    {
        Child(entry, "Name")->GetComponent<Engine::InputField>()->SetText(std::move(name));
    }
    // The player presses the confirm button beside the name.
    static void Confirm(Engine::SceneObject* entry)
    {
        Child(entry, "Confirm")->GetComponent<Engine::Button>()->Press();
    }
    // The event and player ids are fixed in the path, so a test has to seed an event called E1.
    // The path is matched without its query: a request to this path with ?playerName=Mia is still
    // found.
    size_t Registrations() const { return server.RequestsTo("/events/E1/players/123").size(); }
};

// The same name is refused offline and accepted online, so the connection is the one thing that
// differs between the first attempt and the last.
TEST_F(EventPlayerNameViewTest, AnAcceptableNameIsStoredAndRegisteredOnlyWithAConnection)
{
    Event("E1", 1, 5);
    // A known earlier name lets the checks tell a refused entry, which leaves "before", from a
    // stored one.
    Get<SocialStateModel>()->SetPlayerName("before");
    Events();
    Engine::SceneObject* entry = Build(NameEntryObject);
    Step();

    Type(entry, "Mia");
    Confirm(entry);
    EXPECT_EQ(Get<SocialStateModel>()->GetPlayerName(), "before") << "no connection yet";

    Connect();
    // The connection is up by now, so it is the name check alone that has to stop these three: an
    // empty name, a single space, and 100 characters.
    for (const std::string& refused : {std::string(), std::string(" "), std::string(100, 'a')}) {
        Type(entry, refused);
        Confirm(entry);
    }
    // A registration travels over several steps. Without this wait the count of zero below would
    // hold even if a request had just been sent.
    Step(30);
    EXPECT_EQ(Get<SocialStateModel>()->GetPlayerName(), "before");
    EXPECT_EQ(Registrations(), 0u);

    Type(entry, "Mia");
    Confirm(entry);
    // The name is in the model as soon as the press returns, with no step between. The request
    // needs the steps that follow.
    EXPECT_EQ(Get<SocialStateModel>()->GetPlayerName(), "Mia");
    StepUntil([this] { return Registrations() > 0; });
    auto sent = server.RequestsTo("/events/E1/players/123");
    // The wait ends at the first request, and this check then demands exactly one. It is an ASSERT
    // because the next line reads sent[0].
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, "/events/E1/players/123?playerName=Mia");
}

// The check is a static function, so it needs neither a scene nor a server.
TEST(EventPlayerNameView, ANameIsCountedInCharacters)
{
    // The cases mark both ends of the accepted range: one space fails and two pass, so blanks
    // count like other characters; 99 characters pass and 100 fail.
    const struct {
        std::string name;
        bool accepted;
    } cases[] = {
        {"", false},
        {" ", false},
        {"  ", true},
        {"Mia", true},
        {std::string(99, 'a'), true},
        {std::string(100, 'a'), false},
        {[] {
             // These 99 characters take 198 bytes. A check that counted bytes would refuse the
             // name, while one that counts characters accepts it at the upper limit.
             std::string name;
             for (int i = 0; i < 99; ++i)
                 name += "\xC3\xA9"; // 99 two-byte characters
             return name;
         }(),
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventPlayerNameView::IsAcceptableName(c.name), c.accepted) << '"' << c.name << '"';
}

class EventExtendedViewTest : public Testing::EventViewsTest {};

// One button is pressed four times while the state moves on a step each time: offline, open event,
// registered event, event over. The log is not cleared in between, which works because each state
// has a message of its own.
TEST_F(EventExtendedViewTest, EachEventStateLogsItsWarning)
{
    Event("A", 1, 5);
    Events();
    // The check runs from a button in the scene.
    auto* check = Build(R"({"name": "Check", "components": [{"type": "EventExtendedView"}, {"type": "Button", "fields":
        {"onClick": {"calls": [{"target": {"ref": "", "component": "EventExtendedView"}, "method": "CheckEvents"}]}}}]})")
                      ->GetComponent<Engine::Button>();
    // Event A is already open here, yet the warning is about the connection: being offline is
    // decided before the events are looked at.
    check->Press();
    EXPECT_TRUE(Log().Contains(LogType::Warning, "EventExtendedView No Internet Available"));
    Connect();
    check->Press();
    EXPECT_TRUE(Log().Contains(LogType::Warning, "EventExtendedView Show Available events"));
    Registered("A");
    // The registration was written as a row after the events had been read, so the signal has to
    // name event_state before the next press can see A as the current event.
    Get<Data::SyncSharedStateSignal>()->Dispatch({"event_state"});
    check->Press();
    EXPECT_TRUE(Log().Contains(LogType::Warning, "EventExtendedView Show Current Available"));
    // Day 6 lies past A's days 1 to 5. The registration is still stored, but an ended event counts
    // neither as open nor as current.
    SetNow(Day(6));
    check->Press();
    EXPECT_TRUE(Log().Contains(LogType::Warning, "EventExtendedView No Events Available"));
}

class EventPicturesTest : public Testing::EventViewsTest {
protected:
    // The result is null until a picture has been set on the image. The name given must be that of
    // an existing child, as the lookup result is used directly.
    static std::shared_ptr<Engine::Texture> Texture(Engine::SceneObject* screen, const char* image)
    {
        return Child(screen, image)->GetComponent<Engine::RawImage>()->GetTexture();
    }
};

TEST_F(EventPicturesTest, TheOpenEventShowsItsBannerAndAPrizeThatDoesNotArriveLeavesItsImage)
{
    // The extra text is appended to the event's JSON, which is why it starts with a comma. The
    // asset values leave out the bucket, while the picture is served as b1/events/banner.png, so
    // the bucket is added on the way to the request.
    Event("A", 1, 5,
          R"(,"assets":[{"id":"banner","assetType":3,"value":"events/banner.png"},)"
          R"({"id":"prize","assetType":3,"value":"events/missing.png"}])");
    Connect();
    Picture("b1/events/banner.png");
    Events();
    Engine::SceneObject* screen = Build(R"({"name": "Open",
        "components": [{"type": "EventAvailableView", "fields": {
            "bannerImage": {"ref": "Banner", "component": "RawImage"},
            "prizeImage": {"ref": "Prize", "component": "RawImage"}}}],
        "children": [{"name": "Banner", "components": [{"type": "RawImage"}]},
                     {"name": "Prize", "components": [{"type": "RawImage"}]}]})");
    StepUntil([&] { return Texture(screen, "Banner") != nullptr; });
    ASSERT_NE(Texture(screen, "Banner"), nullptr);
    EXPECT_EQ(screen->GetComponent<EventAvailableView>()->eventData.id, "A");
    // Two waits are needed: first until the missing picture has been asked for, then 30 steps for
    // the failed answer to come back. A null texture seen earlier could simply mean a transfer
    // still under way.
    StepUntil([this] { return !server.RequestsTo("/storage/b1/events/missing.png").empty(); });
    Step(30);
    EXPECT_EQ(Texture(screen, "Prize"), nullptr);
}

TEST_F(EventPicturesTest, TheCurrentEventShowsTheOpenEventsFirstPictureByItsAddress)
{
    Connect();
    Picture("b1/events/current.png");
    // Here the asset value is a full address on the server's storage, not a path within the bucket
    // as in the test above, and it has to be used as it stands.
    Event("A", 1, 5,
          R"(,"levels":["L1","L2"],"assets":[{"id":"banner","assetType":3,"value":")" + server.StorageUrl() +
              R"(/b1/events/current.png"}])");
    Registered("A");
    Get<Data::SyncSharedStateSignal>()->Dispatch({"event_state"}); // the event rows were read before
    Events();
    Engine::SceneObject* screen = Build(R"({"name": "Current",
        "components": [{"type": "EventCurentView", "fields": {"bannerImage": {"ref": "Banner", "component": "RawImage"}}}],
        "children": [{"name": "Banner", "components": [{"type": "RawImage"}]}]})");
    auto* view = screen->GetComponent<EventCurentView>();
    StepUntil([&] { return Texture(screen, "Banner") != nullptr; });
    EXPECT_NE(Texture(screen, "Banner"), nullptr);
    // Event A fills both roles: the player is registered to it, which makes it current, and its
    // days are not over, which keeps it open.
    EXPECT_EQ(view->_currentEventData.id, "A");
    EXPECT_EQ(view->_availableEventData.id, "A");
    // No result is checked; the call only has to get through with a current event in place.
    view->Go();
}

TEST_F(EventPicturesTest, ScreensStartedWithoutTheirEventWarnAndStayAsTheSceneSetThem)
{
    Events();
    Build(R"({"name": "Open", "components": [{"type": "EventAvailableView"}]})");
    Engine::SceneObject* current = Build(R"({"name": "Current", "components": [{"type": "EventCurentView"}]})");
    // Build wakes and registers the views, but the warnings speak of their start, so the scene is
    // stepped before the log is read.
    Step(2);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "EventAvailableView - started without an open event"));
    EXPECT_TRUE(Log().Contains(LogType::Warning, "EventCurentView - started without a current event"));
    current->GetComponent<EventCurentView>()->Go(); // reads nothing
}

// The %d is filled in by snprintf, so any other percent sign added to this text would have to be
// doubled. The label starts as "-" so that an untouched label can be told from a written number.
const char* const MessagesObject = R"({"name": "Messages",
    "components": [{"type": "MessagesView", "fields": {
        "newCounter": {"ref": "Count", "component": "Text"}, "messagesType": %d,
        "newMessagesArrivedUI": [{"ref": "New"}], "noNewMessagesUI": [{"ref": "None"}]}}],
    "children": [{"name": "Count", "components": [{"type": "Text", "fields": {"text": "-"}}]},
                 {"name": "New"}, {"name": "None"}]})";

struct CounterCase {
    MessagesViewCounterType type;
    const char* label;
};

// The plain TEST_F below shares this fixture and passes its counter type itself, because GetParam
// has a value only inside the TEST_P tests.
class MessagesViewTest : public Testing::EventViewsTest, public testing::WithParamInterface<CounterCase> {
protected:
    // The view injects these models and signals when Build wakes it, so they are bound first. Rows
    // that should be in the first count must be seeded before this call.
    Engine::SceneObject* Messages(MessagesViewCounterType type)
    {
        Share<RequestStateModel>();
        Share<RequestReceivedSignal>();
        Share<EventEndedSignal>();
        Events();
        char object[1024];
        // The output is cut at 1023 characters, so a template grown beyond that would hand Build
        // incomplete JSON.
        std::snprintf(object, sizeof object, MessagesObject, static_cast<int>(type));
        return Build(object);
    }
    static std::string Label(Engine::SceneObject* messages)
    {
        return Child(messages, "Count")->GetComponent<Engine::Text>()->GetText();
    }
    // The order is "new messages" and then "no messages", so (true, false) means there is
    // something to read.
    static std::vector<bool> Shown(Engine::SceneObject* messages)
    {
        return {Child(messages, "New")->ActiveSelf(), Child(messages, "None")->ActiveSelf()};
    }
};

// Two ended events the player took part in, one new request to the player, and what does not
// count: a request the player sent, one already received, an event not registered to.
TEST_P(MessagesViewTest, TheCounterCountsEndedEventsNewRequestsOrBoth)
{
    // On day 4, A, B and C are over and D still runs. A and B count because the player registered
    // to them. Of the requests, whose arguments are id, sender, receiver and status, r1 alone is
    // both addressed to 123 and still in the Sent state.
    Event("A", 1, 3);
    Event("B", 1, 3);
    Event("C", 1, 3);
    Event("D", 3, 9);
    Registered("A");
    Registered("B");
    Request("r1", "7", "123", RequestStatus::Sent);
    Request("r2", "123", "7", RequestStatus::Sent);
    Request("r3", "8", "123", RequestStatus::Received);
    SetNow(Day(4));
    Engine::SceneObject* messages = Messages(GetParam().type);
    EXPECT_EQ(Label(messages), GetParam().label);
    EXPECT_THAT(Shown(messages), testing::ElementsAre(true, false));
}

// All three types see the same rows: 2 events, 1 request, and 2 + 1 = 3 for both together.
INSTANTIATE_TEST_SUITE_P(Types, MessagesViewTest,
                         testing::Values(CounterCase{MessagesViewCounterType::Events, "2"},
                                         CounterCase{MessagesViewCounterType::Requests, "1"},
                                         CounterCase{MessagesViewCounterType::All, "3"}));

TEST_F(MessagesViewTest, WithoutMessagesTheLabelKeepsItsTextUntilAnEventEndsOrARequestArrives)
{
    Event("A", 1, 3);
    Registered("A");
    Engine::SceneObject* messages = Messages(MessagesViewCounterType::All);
    // With nothing to count the view leaves the label alone; it does not write a 0.
    EXPECT_EQ(Label(messages), "-");
    EXPECT_THAT(Shown(messages), testing::ElementsAre(false, true));

    // A ran from day 1 to 3, so on day 4 the next reading of the events finds it ended.
    SetNow(Day(4));
    Events()->GetAvailableEvents(); // announces the end of A
    EXPECT_EQ(Label(messages), "1");
    EXPECT_THAT(Shown(messages), testing::ElementsAre(true, false));

    RequestStateData request;
    request.id = "r1";
    request.sender = "7";
    request.receiver = "123";
    // The row is saved before the signal goes out, so a recount made on the signal finds it: one
    // ended event plus this request gives 2. Its status is left at the default, which counts as
    // new.
    Get<RequestStateModel>()->Save(request);
    Get<RequestReceivedSignal>()->Dispatch({request});
    EXPECT_EQ(Label(messages), "2");
}

} // namespace
