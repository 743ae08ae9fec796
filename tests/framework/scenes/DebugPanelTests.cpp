#include "engine/core/Application.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/scenes/DebugPanel.h"
#include "framework/scenes/TestSuiteView.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;

namespace {

struct RecordingOpener : IDebugUrlOpener {
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

class DebugPanelTest : public Testing::FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Engine::Application::SetDebugBuild(true);
        panel = Engine::SceneObject::Create("Panel")->AddComponent<DebugPanel>();
        panel->urlOpener = opener;
    }
    void TearDown() override
    {
        Engine::Application::Reset();
        FrameworkTest::TearDown();
    }
    DebugPanel* panel = nullptr;
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
};

TEST_F(DebugPanelTest, PastTheLimitTheLogIsCutToItsFirstPartBeforeTheNewLine)
{
    // 14999 characters and a line break: not past the limit yet, so the next line is appended.
    panel->UpdateLogView(std::string(14999, 'a'));
    panel->UpdateLogView("b");
    EXPECT_EQ(panel->LogData().size(), 15002u);
    panel->UpdateLogView("new");
    EXPECT_TRUE(panel->LogData() == std::string(14000, 'a') + "new\n");
    EXPECT_EQ(panel->DebugData(), panel->LogData());
}

TEST_F(DebugPanelTest, TheLogViewCollectsEachLaterLineOnce)
{
    panel->detailsView = Engine::SceneObject::Create("Details");
    panel->detailsView->SetActive(false);
    panel->OnTestLogging();
    Engine::Debug::Log("one");
    panel->OnTestLogging();
    Engine::Debug::Log("unseen");
    panel->OnTestLogging();
    Engine::Debug::Log("two");
    EXPECT_EQ(panel->LogData(), "one\ntwo\n");
    EXPECT_TRUE(Log().ContainsAny("unseen"));
}

TEST_F(DebugPanelTest, TheMailedReportEscapesSpacesAndStaysHomeInReleaseBuilds)
{
    Engine::Application::SetProductName("My Game");
    panel->UpdateLogView("a line");
    panel->ReportLog();
    ASSERT_EQ(opener->opened.size(), 1u);
    const std::string& url = opener->opened[0];
    EXPECT_EQ(url.rfind("mailto:support@vostrel.example?subject=My%20Game%20-%20Device%20log&body=", 0), 0u);
    EXPECT_EQ(url.find('+'), std::string::npos);
    EXPECT_EQ(url.find(' '), std::string::npos);
    EXPECT_NE(url.find("a%20line"), std::string::npos);

    Engine::Application::SetDebugBuild(false);
    panel->ReportLog();
    EXPECT_EQ(opener->opened.size(), 1u);
}

TEST_F(DebugPanelTest, SkippingTimeMovesTheServerClockForward)
{
    panel->serverTime = std::make_shared<ServerTime>();
    panel->OnSkipTime("Hour");
    panel->OnSkipTime("Hour");
    panel->OnSkipTime("Minute");
    EXPECT_EQ(panel->serverTime->SkipTimeForDebug(), TimeSpan::FromSeconds(2 * 3600 + 60));
}

TEST_F(DebugPanelTest, TheDebugButtonStepsThroughOverlayPanelAndNothing)
{
    auto* button = Engine::SceneObject::Create("Button")->AddComponent<DebugButton>();
    button->debugPanel = Engine::SceneObject::Create("Framework Panel");
    button->_gameDebugView = Engine::SceneObject::Create("Game Overlay");
    button->debugPanel->SetActive(false);
    button->_gameDebugView->SetActive(false);
    std::vector<std::pair<bool, bool>> seen;
    for (int press = 0; press < 3; ++press) {
        button->ToggleOnClick();
        seen.emplace_back(button->_gameDebugView->ActiveSelf(), button->debugPanel->ActiveSelf());
    }
    EXPECT_THAT(seen, testing::ElementsAre(std::pair(true, false), std::pair(false, true), std::pair(false, false)));
}

TEST_F(DebugPanelTest, TheRequestsSuiteOpensWithARowPerCaseThatShowsItsResult)
{
    Engine::SceneObject* overlay = Engine::SceneObject::Create("Overlay");
    panel->GetTransform().SetParent(&overlay->GetTransform(), false);
    panel->OnTestRequests();
    Engine::Transform* suite = overlay->GetTransform().Find("DebugTestSuite(Clone)");
    ASSERT_NE(suite, nullptr);
    Engine::Transform* layout = suite->Find("Layout");
    ASSERT_EQ(layout->ChildCount(), 2);
    auto* row = layout->GetChild(1)->GetSceneObject().GetComponent<TestCaseView>();
    row->ActButton->Press();
    EXPECT_EQ(row->details->GetText(), "Failed");
    EXPECT_FLOAT_EQ(row->resultImage->GetColor().r, 1);
    EXPECT_TRUE(Log().ContainsAny("Dummy failing test"));
}

TEST_F(DebugPanelTest, EverySuiteButtonOpensItsSuiteWithARowPerCase)
{
    Engine::SceneObject* overlay = Engine::SceneObject::Create("Overlay");
    panel->GetTransform().SetParent(&overlay->GetTransform(), false);
    struct Case {
        std::function<void()> open;
        int rows;
    };
    // Without services: no named player (no renaming row) and no network.
    const std::vector<Case> cases = {
        {[this] { panel->OnTestEnergy(); }, 2},     {[this] { panel->OnTestEvents(); }, 4},
        {[this] { panel->OnTestPublishing(); }, 6}, {[this] { panel->OnTestSocial(); }, 3},
        {[this] { panel->OnTestStore(); }, 1},      {[this] { panel->OnTestTeams(); }, 2},
    };
    for (const Case& c : cases) {
        c.open();
        Engine::Transform* suite = overlay->GetTransform().Find("DebugTestSuite(Clone)");
        ASSERT_NE(suite, nullptr);
        EXPECT_EQ(suite->Find("Layout")->ChildCount(), c.rows);
        Engine::Object::DestroyImmediate(&suite->GetSceneObject());
    }
}

TEST_F(DebugPanelTest, TransparencyTurnsTheLogButtonsOffAndLetsTouchesThrough)
{
    auto* email = Engine::SceneObject::Create("Email")->AddComponent<Engine::Button>();
    auto* clear = Engine::SceneObject::Create("Clear")->AddComponent<Engine::Button>();
    Engine::SceneObject* scroll = Engine::SceneObject::Create("Scroll");
    auto* scrollImage = scroll->AddComponent<Engine::Image>();
    panel->scrollRect = scroll->AddComponent<Engine::ScrollRect>();
    auto* background = Engine::SceneObject::Create("Background")->AddComponent<Engine::Image>();
    panel->SendEmailBttn = email;
    panel->ClearLogBttn = clear;
    panel->debugViewBackground = background;
    for (bool seeThrough : {true, false}) {
        panel->TransparencyToggle();
        EXPECT_EQ(email->Interactable(), !seeThrough);
        EXPECT_EQ(clear->Interactable(), !seeThrough);
        EXPECT_EQ(scrollImage->RaycastTarget(), !seeThrough);
        EXPECT_FLOAT_EQ(background->GetColor().a, seeThrough ? 0 : 1);
    }
}

} // namespace
