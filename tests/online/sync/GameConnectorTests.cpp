#include "online/sync/GameConnector.h"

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
    struct Shown {
        std::shared_ptr<GeneralDialogData> data;
        bool isOverriding, isCloseOnOutSideTap, stacking;
    };
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }
    std::shared_ptr<IModalHandle> Show(std::shared_ptr<GeneralDialogData> data, bool isOverriding,
                                       bool isCloseOnOutSideTap, bool stacking) override
    {
        shown.push_back({std::move(data), isOverriding, isCloseOnOutSideTap, stacking});
        return showsNothing ? nullptr : std::make_shared<AppModalHandle>(GeneralDialogService::TemplatePath);
    }
    // Presses the button of the last dialog that has this caption.
    void Press(const std::string& caption)
    {
        for (const auto& button : shown.back().data->buttons)
            if (button->caption == caption)
                button->Dispatch();
    }
    std::vector<Shown> shown;
    bool showsNothing = false;
};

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
    std::deque<std::pair<RequestResult, std::string>> answers;
    int requests = 0;

protected:
    Engine::Routine SendVersionRequest() override
    {
        ++requests;
        std::pair<RequestResult, std::string> answer = answers.empty()
                                                           ? std::make_pair(RequestResult::CantReachServer, std::string())
                                                           : answers.front();
        if (!answers.empty())
            answers.pop_front();
        HandleHandshakeResponse(answer.first, answer.second);
        co_return;
    }
};

class GameConnectorTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        resolver.dialogs = &dialogs;
        Engine::SceneObject* app = Engine::SceneObject::Create("App");
        factory = app->AddComponent<App>();
        Engine::SceneObject* child = Engine::SceneObject::Create("Handshake");
        child->GetTransform().SetParent(&app->GetTransform(), false);
        connector = child->AddComponent<ScriptedConnector>();
    }
    void Start()
    {
        container = std::make_unique<ModuleContainer>(factory, &resolver);
        container->Init(0, 0, [this] { ++passed; });
    }
    std::vector<std::string> LastDialog() const
    {
        const RecordingDialogs::Shown& last = dialogs.shown.back();
        std::vector<std::string> seen{last.data->title, last.data->message};
        for (const auto& button : last.data->buttons)
            seen.push_back(button->caption);
        return seen;
    }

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
    connector->answers = {{RequestResult::Ok, ""}};
    Start();
    const std::string maintenance = "Server is under maintenance. Please try again in 1 hour.";
    struct Case {
        RequestResult result;
        std::string response, title, message;
    };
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
        connector->HandleHandshakeResponse(c.result, c.response);
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_THAT(LastDialog(), ElementsAre(c.title, c.message, "Retry", "Continue without handshake"))
            << static_cast<int>(c.result) << " " << c.response;
        EXPECT_FALSE(dialogs.shown.back().data->hasCloseButton);
        EXPECT_TRUE(dialogs.shown.back().isOverriding);
        EXPECT_FALSE(dialogs.shown.back().isCloseOnOutSideTap);
        EXPECT_FALSE(dialogs.shown.back().stacking);
        EXPECT_EQ(connector->State(), HandshakeLoopState::DisconnectedOnHold);
    }
    EXPECT_EQ(dialogs.shown.size(), std::size(cases));
}

TEST_F(GameConnectorTest, StartUpWaitsOnTheDialogUntilRetrySucceedsOrThePlayerGoesOn)
{
    connector->answers = {{RequestResult::CantReachServer, ""}, {RequestResult::NoInternet, ""}};
    Start();
    Step(5 * 60);
    EXPECT_EQ(passed, 0) << "held while the dialog waits";
    EXPECT_EQ(connector->requests, 1);

    dialogs.Press("Retry");
    Step(61);
    EXPECT_EQ(connector->requests, 2) << "sent again within a second";
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown.back().data->title, "Connection Error");

    dialogs.Press("Continue without handshake");
    Step(61);
    EXPECT_EQ(passed, 1) << "going on within a second";
    EXPECT_EQ(connector->requests, 2);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "Handshake end ------------"));
}

TEST_F(GameConnectorTest, WithoutADialogToShowTheFailureIsLoggedAndStartUpGoesOn)
{
    dialogs.showsNothing = true;
    Start();
    Step(3);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(connector->requests, 1);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "no dialog can be shown"));

}

} // namespace
