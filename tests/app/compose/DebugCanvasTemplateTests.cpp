// The shipped debug overlay "Debug/DebugCanvas" as the start-up road instantiates it in a
// development build: every reference of the template names an object and component that exist,
// taps on its button, toggle and input reach the operations they are wired to, and its frame
// rate, paged log and game-services buttons work.

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/scenes/DebugPanel.h"
#include "publishing/views/DiagnosticOverlays.h"
#include "tests/app/compose/RoadTest.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>

namespace {

class DebugCanvasTemplateTest : public Testing::RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        Engine::Application::SetDebugBuild(true);
        Engine::Screen::SetResolution(720, 1280);
        ASSERT_TRUE(RunStartUp());
        Step(2);
        canvas = Engine::SceneObject::Find("DebugCanvas(Clone)");
        ASSERT_NE(canvas, nullptr);
        panel = canvas->GetComponentInChildren<Vostrel::DebugPanel>(true);
        ASSERT_NE(panel, nullptr);
        if (!Engine::FindObjectOfType<Engine::EventSystem>())
            Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    void TearDown() override
    {
        Engine::Application::Reset();
        RoadTest::TearDown();
    }

    Engine::Transform* Part(const std::string& path) const
    {
        return path.empty() ? &canvas->GetTransform() : canvas->GetTransform().Find(path);
    }
    bool Shown(const std::string& path) const { return Part(path)->GetSceneObject().ActiveInHierarchy(); }

    // A finger tap on the middle of the element at `path`, through the event system.
    void Tap(const std::string& path)
    {
        Engine::Transform* part = Part(path);
        ASSERT_NE(part, nullptr) << path;
        TapOn(*part);
    }
    void TapOn(Engine::Transform& part)
    {
        auto* rect = part.GetSceneObject().GetComponent<Engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << part.GetSceneObject().Name();
        Engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        Engine::InputDriver::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        Step(2);
    }

    Engine::SceneObject* canvas = nullptr;
    Vostrel::DebugPanel* panel = nullptr;
};

TEST_F(DebugCanvasTemplateTest, EveryReferenceOfTheTemplateNamesAPartThatExists)
{
    std::ifstream file(Testing::AssetsDir() / "Resources" / "Debug" / "DebugCanvas.prefab");
    const nlohmann::json data = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(data.is_object());
    int refs = 0;
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& node) {
        if (node.is_object() && node.contains("ref")) {
            ++refs;
            const std::string path = node.value("ref", std::string());
            Engine::Transform* part = Part(path);
            ASSERT_NE(part, nullptr) << "no object " << path;
            if (node.contains("component")) {
                const std::string type = node.value("component", std::string());
                EXPECT_NE(part->GetSceneObject().GetComponent(type), nullptr) << path << " has no " << type;
            }
        }
        if (node.is_structured())
            for (const auto& child : node)
                visit(child);
    };
    visit(data);
    EXPECT_GT(refs, 0);
    // The log view's text is found inside the details view, not among the button labels.
    ASSERT_TRUE(panel->log);
    EXPECT_EQ(panel->log->GetSceneObject()->Name(), "LogText");
}

TEST_F(DebugCanvasTemplateTest, TapsReachTheOperationsTheTemplateWires)
{
    // The panel starts hidden; the corner button shows it.
    EXPECT_FALSE(Shown("Panel"));
    Tap("ToggleButton");
    ASSERT_TRUE(Shown("Panel"));
    EXPECT_NE(panel->serverAddress->GetText().rfind("Server:", 0), std::string::npos);

    // A button with a fixed argument.
    ASSERT_NE(panel->serverTime, nullptr);
    Tap("Panel/SkipHour");
    EXPECT_EQ(panel->serverTime->SkipTimeForDebug(), Vostrel::TimeSpan::FromSeconds(3600));

    // A toggle: the network check fakes a missing connection and the toggle shows it.
    ASSERT_NE(panel->networkCheck, nullptr);
    Tap("Panel/FakeNoNetwork");
    EXPECT_TRUE(panel->networkCheck->FakeNoNetworkConnection());
    EXPECT_TRUE(panel->fakeNoNetworkToggle->IsOn());

    // The log view opens and collects lines; its see-through toggle lets touches through.
    Tap("Panel/LogButton");
    ASSERT_TRUE(Shown("Panel/DetailsView"));
    Engine::Debug::Log("a line for the log view");
    EXPECT_NE(panel->LogData().find("a line for the log view"), std::string::npos);
    Tap("Panel/DetailsView/TransparencyToggle");
    EXPECT_TRUE(panel->transparency);
    EXPECT_FALSE(panel->SendEmailBttn->Interactable());

    // A suite button opens the test-suite modal inside the overlay.
    Tap("Panel/TestRequests");
    Engine::Transform* suite = Part("DebugTestSuite(Clone)");
    ASSERT_NE(suite, nullptr);
    Engine::Object::DestroyImmediate(&suite->GetSceneObject());

    // The player id input: the typed id is trimmed before the panel switches to it.
    Tap("Panel/PlayerIdToSwitch");
    Engine::InputDriver::TypeText(" 42 ");
    Engine::InputDriver::KeyPress(Engine::KeyCode::Return);
    Step(2);
    EXPECT_EQ(panel->playerIdToSwitch->GetText(), "42");
    EXPECT_TRUE(Log().ContainsAny("Debug - set player ID to 42"));
    EXPECT_TRUE(Log().ContainsAny("SwitchUser - switching to playerId 42"));

    Tap("Panel/CloseButton");
    EXPECT_FALSE(Shown("Panel"));
    EXPECT_FALSE(Log().ContainsAny("has no operation"));
}

TEST_F(DebugCanvasTemplateTest, TheFrameRatePagedLogAndGameServicesButtonsWork)
{
    // Over half a second of frames.
    Step(40);
    EXPECT_NE(Part("FpsCounter/Text")->GetSceneObject().GetComponent<Engine::Text>()->GetText().find(" FPS"),
              std::string::npos);

    // The paged log sits inside the overlay, which it keeps across scene loads as a whole.
    Vostrel::Publishing::DebugLoadingView* log = Vostrel::Publishing::DebugLoadingView::Instance();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->GetTransform().IsChildOf(canvas->GetTransform()));
    EXPECT_FALSE(Log().ContainsAny("DontDestroyOnLoad only works for root objects"));
    EXPECT_FALSE(Shown("DebugLog/LogPanel"));
    Tap("PagedLogButton");
    ASSERT_TRUE(Shown("DebugLog/LogPanel"));
    Vostrel::Publishing::DebugLoadingView::SetText("a line for the paged log");
    Step(20);
    EXPECT_NE(Part("DebugLog/LogPanel/LogText")
                  ->GetSceneObject()
                  .GetComponent<Engine::Text>()
                  ->GetText()
                  .find("a line for the paged log"),
              std::string::npos);
    Tap("PagedLogButton");
    EXPECT_FALSE(Shown("DebugLog/LogPanel"));

    // Offline, each game-services button opens the no-connection dialog.
    for (const char* button : {"AchievementsButton", "LeaderboardButton"}) {
        SCOPED_TRACE(button);
        Tap(button);
        Step(10);
        Engine::SceneObject* message = Engine::SceneObject::Find("DialogMessage");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetComponentInChildren<Engine::Text>()->GetText(), "No internet Connection");
        // A finger on its button closes it.
        Engine::SceneObject* ok = Engine::SceneObject::Find("DialogButton(Clone)");
        ASSERT_NE(ok, nullptr);
        TapOn(ok->GetTransform());
        Step(30);
        EXPECT_EQ(Engine::SceneObject::Find("DialogMessage"), nullptr);
    }
    EXPECT_FALSE(Log().ContainsAny("has no operation"));
}

} // namespace
