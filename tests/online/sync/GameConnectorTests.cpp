/*
 * Exercises the start-up handshake: which dialog each answer to the version request brings, when
 * start-up is held and when it goes on. The first tests push scripted answers through
 * ScriptedConnector and read what RecordingDialogs kept; the later ones let the module send real
 * requests to a loopback server. In both, a ModuleContainer runs the module and raises a counter
 * when start-up passes, so a held start-up shows as that counter staying at zero. Answers, urls
 * and dialog behaviour must be set before the engine is stepped, because stepping is what drives
 * the requests.
 */
#include "online/sync/GameConnector.h"
#include "online/sync/NetworkCheck.h"

#include "app/tools/LoopbackGameServer.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/TaskFactory.h"
#include "framework/kernel/ModuleContainer.h"
#include "framework/scenes/AppModalHandle.h"
#include "framework/scenes/GeneralDialogService.h"
#include "tests/framework/kernel/NullServiceResolver.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Vostrel;
using namespace Vostrel::Server;
using testing::ElementsAre;

namespace {

class App : public TaskFactory {};

// Records what it is asked to show; answers a handle unless told it shows nothing.
class RecordingDialogs : public IGeneralDialogService {
public:
    // Holds the arguments of one Show call. Show fills it by position, so the three flags must
    // stay in the order of that call's parameters; swapping two would still compile.
    struct Shown {
        std::shared_ptr<GeneralDialogData> data;
        bool isOverriding, isCloseOnOutSideTap, stacking;
    };
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }
    std::shared_ptr<IModalHandle> Show(std::shared_ptr<GeneralDialogData> data, bool isOverriding,
                                       bool isCloseOnOutSideTap, bool stacking) override
    {
        // The call is recorded before the null answer is chosen, so a test with showsNothing set
        // can still see that a dialog was asked for.
        shown.push_back({std::move(data), isOverriding, isCloseOnOutSideTap, stacking});
        return showsNothing ? nullptr : std::make_shared<AppModalHandle>(GeneralDialogService::TemplatePath);
    }
    // Presses the button of the last dialog that has this caption.
    void Press(const std::string& caption)
    {
        // Needs at least one recorded dialog, since back() on an empty vector is undefined. A
        // caption that matches no button presses nothing and reports nothing; it surfaces only
        // when a later expectation fails. A press that leads to another Show may grow the vector,
        // but the loop walks buttons owned through the shared data pointer, not the vector's own
        // storage.
        for (const auto& button : shown.back().data->buttons)
            if (button->caption == caption)
                button->Dispatch();
    }
    std::vector<Shown> shown;
    bool showsNothing = false;
};

// Resolves the dialog interface and answers null for each other service type, so the dialog
// service is the one dependency a test has to supply.
class DialogResolver : public Testing::NullServiceResolver {
public:
    IService* Get(const ServiceType& type) override
    {
        return type.type == typeid(IGeneralDialogService) ? dialogs : nullptr;
    }
    IService* dialogs = nullptr;
};

// Answers each version request with the next scripted outcome at once.
class ScriptedConnector : public GameConnector {
public:
    // Consumed from the front, one entry for each request, so the order of the list is the order
    // of the attempts.
    std::deque<std::pair<RequestResult, std::string>> answers;
    // Counts requests answered by the fallback as well as scripted ones, which lets tests prove
    // that no extra request was sent.
    int requests = 0;

protected:
    Engine::Routine SendVersionRequest() override
    {
        ++requests;
        // With the script used up the answer is CantReachServer with an empty body, so a test that
        // scripts nothing gets a failure. The pair is copied out here because pop_front destroys
        // the queue's own element.
        std::pair<RequestResult, std::string> answer =
            answers.empty() ? std::make_pair(RequestResult::CantReachServer, std::string()) : answers.front();
        if (!answers.empty())
            answers.pop_front();
        HandleHandshakeResponse(answer.first, answer.second);
        // Makes the function a coroutine, as its return type needs. Nothing is awaited before it,
        // so the answer is handled within the same run of the body that counted the request.
        co_return;
    }
};

class GameConnectorTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The resolver keeps a plain pointer; both objects are members of the fixture, so it stays
        // valid for the whole test.
        resolver.dialogs = &dialogs;
        connector = AddConnector<ScriptedConnector>();
    }
    // The application object with the module on a child, as the scene sets it.
    template <class T> T* AddConnector()
    {
        // Each call builds a new application object and overwrites factory, so Start works on the
        // one added last. GameConnectorServerTest relies on this to put a live module in place of
        // the scripted one.
        Engine::SceneObject* app = Engine::SceneObject::Create("App");
        factory = app->AddComponent<App>();
        Engine::SceneObject* child = Engine::SceneObject::Create("Handshake");
        child->GetTransform().SetParent(&app->GetTransform(), false);
        return child->AddComponent<T>();
    }
    // The container is built here and not in SetUp, so that a test can still script answers or
    // change the url. The callback counts instead of setting a flag: a start-up that passed twice
    // would read 2 and fail the checks for 1.
    void Start()
    {
        container = std::make_unique<ModuleContainer>(factory, &resolver);
        container->Init(0, 0, [this] { ++passed; });
    }
    // Flattens the last dialog into title, message and then the captions in button order, so one
    // ElementsAre checks the texts, the number of buttons and their order. Needs at least one
    // recorded dialog.
    std::vector<std::string> LastDialog() const
    {
        const RecordingDialogs::Shown& last = dialogs.shown.back();
        std::vector<std::string> seen{last.data->title, last.data->message};
        for (const auto& button : last.data->buttons)
            seen.push_back(button->caption);
        return seen;
    }

    // The dialogs and the resolver are declared before the container, which holds a pointer to the
    // resolver. Members are destroyed in reverse order, so the container goes first.
    RecordingDialogs dialogs;
    DialogResolver resolver;
    App* factory = nullptr;
    ScriptedConnector* connector = nullptr;
    std::unique_ptr<ModuleContainer> container;
    int passed = 0;
};

TEST_F(GameConnectorTest, ASuccessfulAnswerEndsTheHandshakeWithoutADialog)
{
    connector->answers = {{RequestResult::Ok, R"({"version":"1.0"})"}};
    Start();
    // A few frames are enough, because the scripted answer involves no transfer.
    Step(3);
    EXPECT_EQ(passed, 1);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(connector->State(), HandshakeLoopState::CanContinue);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "Handshake Start ------------"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "HandleGetVersionResponse - no update required"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "Handshake end ------------"));
}

TEST_F(GameConnectorTest, EachFailureShowsItsTextsWithRetryAndContinue)
{
    // A success for the start-up request itself, so that it adds no dialog to the ones the table
    // below causes and the final count stays exact.
    connector->answers = {{RequestResult::Ok, ""}};
    Start();
    const std::string maintenance = "Server is under maintenance. Please try again in 1 hour.";
    struct Case {
        RequestResult result;
        std::string response, title, message;
    };
    // For an error object the code picks the texts: 17 keeps the server's title T and puts its
    // message M in the place of the url, while 5 drops both for the maintenance text. The last
    // three results have empty texts and still get the dialog with both buttons.
    const Case cases[] = {
        {RequestResult::NoInternet, "", "Connection Error",
         "Unable to connect with server. Check you internet connection and try again"},
        {RequestResult::OkWithErrorInside,
         R"({"error":{"code":17,"title":"T","message":"M","type":"update","when":"now"}})", "T",
         "You must update your game - update initiated (url=M)."},
        {RequestResult::OkWithErrorInside, R"({"error":{"code":5,"title":"T","message":"M"}})",
         "Server under maintenance", maintenance},
        {RequestResult::CantReachServer, "", "Server under maintenance", maintenance},
        {RequestResult::UnAuthorized, "", "", ""},
        {RequestResult::InternalServerError, "oops", "", ""},
        {static_cast<RequestResult>(503), "", "", ""},
    };
    for (const Case& c : cases) {
        // Calls the handler directly and steps no frame afterwards, so the dialog and the new
        // state must be there when the call returns.
        connector->HandleHandshakeResponse(c.result, c.response);
        // An assertion and not an expectation, because LastDialog reads the last element.
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_THAT(LastDialog(), ElementsAre(c.title, c.message, "Retry", "Continue without handshake"))
            << static_cast<int>(c.result) << " " << c.response;
        EXPECT_FALSE(dialogs.shown.back().data->hasCloseButton);
        EXPECT_TRUE(dialogs.shown.back().isOverriding);
        EXPECT_FALSE(dialogs.shown.back().isCloseOnOutSideTap);
        EXPECT_FALSE(dialogs.shown.back().stacking);
        EXPECT_EQ(connector->State(), HandshakeLoopState::DisconnectedOnHold);
    }
    // One dialog for each case: none was skipped, none was shown twice.
    EXPECT_EQ(dialogs.shown.size(), std::size(cases));
}

TEST_F(GameConnectorTest, StartUpWaitsOnTheDialogUntilRetrySucceedsOrThePlayerGoesOn)
{
    // The first entry answers the start-up request and the second the retry.
    connector->answers = {{RequestResult::CantReachServer, ""}, {RequestResult::NoInternet, ""}};
    Start();
    // 300 frames are five seconds at 60 frames a second, long enough to catch a module that goes
    // on or sends again by itself.
    Step(5 * 60);
    EXPECT_EQ(passed, 0) << "held while the dialog waits";
    EXPECT_EQ(connector->requests, 1);

    dialogs.Press("Retry");
    // One frame more than a second, the limit within which the press must take effect.
    Step(61);
    EXPECT_EQ(connector->requests, 2) << "sent again within a second";
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown.back().data->title, "Connection Error");

    dialogs.Press("Continue without handshake");
    Step(61);
    EXPECT_EQ(passed, 1) << "going on within a second";
    // Still two: going on must not send a third request.
    EXPECT_EQ(connector->requests, 2);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "Handshake end ------------"));
}

TEST_F(GameConnectorTest, WithoutADialogToShowTheFailureIsLoggedAndStartUpGoesOn)
{
    // No answers are scripted, so the request fails as CantReachServer, and Show then hands back
    // no handle. With no dialog there is no button to press, so waiting would hold start-up for
    // good; the module has to log and pass.
    dialogs.showsNothing = true;
    Start();
    Step(3);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(connector->requests, 1);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "no dialog can be shown"));
}

// The module on a real connection handler, asking the loopback game server.
class LoopbackConnector : public GameConnector {
public:
    // Settings copies this on each call, so a test must set it before the request it is meant for.
    std::string url;

protected:
    ConnectionSettings Settings() const override
    {
        ConnectionSettings settings;
        settings.server = url;
        return settings;
    }
};

class GameConnectorServerTest : public GameConnectorTest {
protected:
    void SetUp() override
    {
        // The base also adds its scripted module. After the second AddConnector below, factory
        // points at the live one, so these tests look at live, not at connector.
        GameConnectorTest::SetUp();
        ASSERT_TRUE(server.Start());
        // The ping address is static state shared by the whole process, so the old value is kept
        // for TearDown to put back.
        previousCheckUrl = NetworkCheck::NetworkCheckUrl();
        NetworkCheck::SetNetworkCheckUrl(server.PingUrl());
        live = AddConnector<LoopbackConnector>();
        live->url = server.Url();
    }
    void TearDown() override
    {
        // Restored before the server stops, so no later ping goes to an address that has gone.
        NetworkCheck::SetNetworkCheckUrl(previousCheckUrl);
        server.Stop();
        GameConnectorTest::TearDown();
    }
    // Real transfers take real time while frames pass almost at once, so the limit is a large
    // number of frames and each one yields to other threads. Giving up is not reported; the
    // caller's next expectation has to notice. A condition that already holds costs no frame.
    void StepUntil(const std::function<bool()>& done)
    {
        for (int frames = 0; !done() && frames < 2000000; ++frames) {
            Step();
            std::this_thread::yield();
        }
    }
    // Searching backwards from position 0 can match only at the start of the line, so a prefix
    // that appears later in a line does not count.
    size_t LogLinesStartingWith(const std::string& prefix)
    {
        size_t count = 0;
        for (const std::string& line : Log().Messages(Engine::LogType::Log))
            count += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

    Loopback::LoopbackGameServer server;
    std::string previousCheckUrl;
    LoopbackConnector* live = nullptr;
};

TEST_F(GameConnectorServerTest, TheServersAnswerDecidesWhetherStartUpGoesOnOrTheUpdateTextShows)
{
    // The arguments are the path, the code, the message and the title; the title comes last, which
    // is easy to swap. The error answers a single request, so the retry below meets the server's
    // normal reply.
    server.ScriptError("version", 17, "M", "T");
    Start();
    StepUntil([&] { return !dialogs.shown.empty(); });
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_THAT(LastDialog(), ElementsAre("T", "You must update your game - update initiated (url=M).", "Retry",
                                          "Continue without handshake"));
    ASSERT_EQ(server.RequestsTo("/version").size(), 1u);
    EXPECT_EQ(server.RequestsTo("/version").front().method, "GET");

    dialogs.Press("Retry");
    StepUntil([&] { return passed > 0; });
    EXPECT_EQ(passed, 1) << "the second answer is a success";
    EXPECT_EQ(server.RequestsTo("/version").size(), 2u);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(GameConnectorServerTest, AnUnreachableServerShowsMaintenanceAfterThreeAttemptsAndRetrySendsThreeMore)
{
    {
        Loopback::LoopbackGameServer gone;
        ASSERT_TRUE(gone.Start());
        // Only the address outlives the block. The ping goes to the fixture's server, which still
        // answers, and that makes the failure CantReachServer and not NoInternet.
        live->url = gone.Url();
    } // nothing listens there now; the ping service still answers
    Start();
    StepUntil([&] { return !dialogs.shown.empty(); });
    EXPECT_EQ(dialogs.shown.back().data->title, "Server under maintenance");
    // Three attempts log two retry lines, after the first and the second failure, and one line for
    // giving up after the third.
    EXPECT_EQ(LogLinesStartingWith("Request [GetVersion] failed with result [CantReachServer] retrying #"), 2u);
    EXPECT_EQ(LogLinesStartingWith("Failed to perform request 3 times."), 1u);

    dialogs.Press("Retry");
    StepUntil([&] { return dialogs.shown.size() == 2; });
    // The log is not cleared in between, so the second round of three attempts doubles the counts:
    // 2 to 4 here, 1 to 2 below.
    EXPECT_EQ(LogLinesStartingWith("Request [GetVersion] failed with result [CantReachServer] retrying #"), 4u);
    EXPECT_EQ(LogLinesStartingWith("Failed to perform request 3 times."), 2u);
    dialogs.Press("Continue without handshake");
    StepUntil([&] { return passed > 0; });
    EXPECT_EQ(passed, 1);
}

} // namespace
