// The shipped cover page's hidden build-info label, opened and closed by four taps on the screen's
// edges; its publishing buttons, which reach their commands; and the general dialog the network
// check opens, drawn with its texts over a dimmed page that takes no taps, and closed by a finger
// on its button (or, for a dialog that closes on an outside tap, beside it).

#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/kernel/GameApplication.h"
#include "framework/scenes/GeneralDialogService.h"
#include "online/sync/NetworkCheck.h"
#include "publishing/views/DiagnosticOverlays.h"
#include "publishing/views/PublishingViews.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

using Vostrel::Publishing::MoreAppsButtonView;
using Vostrel::Publishing::RewardedAdsButtonView;
using Vostrel::Publishing::WeppVCSInfoDisplayer;

namespace {

class OverlaysRoadTest : public Testing::GameRoadTest {
protected:
    void TearDown() override
    {
        WeppVCSInfoDisplayer::SetInfoFolder("");
        Testing::GameRoadTest::TearDown();
    }
    // Plays a scripted player's steps to their end.
    void Play(const std::string& text)
    {
        auto script = Engine::InputScript::Parse(text, "overlays");
        for (int frame = 0; frame < 600 && !script->IsFinished() && !script->Failed(); ++frame) {
            script->Advance();
            Step();
        }
        Step(2);
        EXPECT_FALSE(script->Failed()) << script->Failure();
    }
    // The boxes the last frame drew whose text holds `part`.
    static std::vector<Engine::GUICommand> BoxesWith(const std::string& part)
    {
        std::vector<Engine::GUICommand> found;
        for (const Engine::GUICommand& command : Engine::GUI::Commands())
            if (command.kind == Engine::GUICommand::Kind::Box && command.text.find(part) != std::string::npos)
                found.push_back(command);
        return found;
    }
};

TEST_F(OverlaysRoadTest, FourTapsOnTheCoverPageShowTheBuildInfoInsideTheScreenAndFourMoreHideIt)
{
    WeppVCSInfoDisplayer::SetInfoFolder(ShippedPackage());
    std::ifstream file(ShippedPackage() + "/" + WeppVCSInfoDisplayer::INFO_FILE_NAME);
    const nlohmann::json info = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(info.is_object()) << "the build writes the build-info file";
    std::string commit = "[";
    commit += info.value("CommitId", std::string());
    commit += "]";
    StartGame();
    // Top centre, bottom centre, left middle, right middle.
    const std::string taps = "click 540 1800\nwait 5\nclick 540 100\nwait 5\nclick 80 960\nwait 5\nclick 1000 960\n";
    EXPECT_TRUE(BoxesWith(commit).empty());

    Play(taps);
    const std::vector<Engine::GUICommand> shown = BoxesWith(commit);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_GE(shown[0].rect.x, 0) << "the label fits the screen";
    EXPECT_FLOAT_EQ(shown[0].rect.x + shown[0].rect.width, static_cast<float>(Engine::Screen::Width()));
    EXPECT_FLOAT_EQ(shown[0].rect.y + shown[0].rect.height, static_cast<float>(Engine::Screen::Height()));

    Play(taps);
    EXPECT_TRUE(BoxesWith(commit).empty());
}

TEST_F(OverlaysRoadTest, TheCoverPagesPublishingButtonsReachTheirCommandsWhenTheirAdvertsAreReady)
{
    StartGame();
    // Each view has its services, so it registered; a press reaches the command exactly when the
    // view let its button take presses.
    auto* video = Engine::SceneObject::Find("RewardedVideoButton")->GetComponent<RewardedAdsButtonView>();
    ASSERT_NE(video, nullptr);
    ASSERT_NE(video->requestRewardedAdsSignal, nullptr);
    const bool videoPressable = video->GetSceneObject()->GetComponent<Engine::Button>()->Interactable();
    // Without a device a video is watched a second after it shows.
    Play("tap @RewardedVideoButton\nwait 60\n");
    EXPECT_EQ(LinesWith("ShowRewardedAdsCommand Attempting to show Rewarded Ads").size(), videoPressable ? 1u : 0u);
    EXPECT_EQ(LinesWith("Reward:[GameElementData: Type=Currency, Key=Gold, Value = 1]").size(),
              videoPressable ? 1u : 0u);

    auto* moreApps = Engine::SceneObject::Find("MoreAppsButton")->GetComponent<MoreAppsButtonView>();
    ASSERT_NE(moreApps, nullptr);
    ASSERT_NE(moreApps->locationManager, nullptr);
    const bool shelfReady = moreApps->locationManager->IsReady(Vostrel::Publishing::ApplicationLocation::MoreApps());
    // Until the shelf is ready the button shows but takes no presses.
    Play("tap @MoreAppsButton\nwait 5\n");
    EXPECT_EQ(LinesWith("ShowAppShelfCommand : Attempting to show app shelf").size(), shelfReady ? 1u : 0u);
    if (!shelfReady) {
        EXPECT_FALSE(LinesWith("MoreAppsButtonView - More apps set to non-interactable since it is not ready").empty());
    }
}

TEST_F(OverlaysRoadTest, TheNoConnectionDialogShowsItsTextsOverAPageThatTakesNoTapsAndItsButtonClosesIt)
{
    StartGame();
    auto check = MainBinder().GetInstance<Vostrel::Server::NetworkCheck>();
    ASSERT_NE(check, nullptr);
    const struct {
        bool socialService;
        const char* title;
        const char* message;
    } cases[] = {
        {false, nullptr, "No internet Connection"},
        {true, "Not connected to Game Center", "Login to Game Center through device settings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.socialService)
            check->ShowNoSocialServicePopup();
        else
            check->ShowNoConnectionPopup();
        Play("waitfor @DialogMessage 60\nwait 10\nsee @DialogMessage\nsee @DialogButton(Clone)\n");
        Engine::SceneObject* message = Engine::SceneObject::Find("DialogMessage");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetComponentInChildren<Engine::Text>()->GetText(), c.message);
        // A dialog without a title hides the title's place.
        Engine::SceneObject* title = Engine::SceneObject::Find("DialogTitle");
        ASSERT_EQ(title != nullptr, c.title != nullptr);
        if (c.title) {
            EXPECT_EQ(title->GetComponentInChildren<Engine::Text>()->GetText(), c.title);
            EXPECT_EQ(Engine::InputScript::WhyUnseen(*title), "");
        }
        Engine::SceneObject* button = Engine::SceneObject::Find("DialogButton(Clone)");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetComponentInChildren<Engine::Text>()->GetText(), "OK");
        // The dimmed page under the dialog takes no taps: the video button there stays unpressed.
        Play("tap 780 200\nwait 5\nsee @DialogMessage\n");
        EXPECT_TRUE(LinesWith("ShowRewardedAdsCommand Attempting").empty());
        Play("tap @DialogButton(Clone)\nwaitgone @DialogMessage 60\n");
    }
}

TEST_F(OverlaysRoadTest, AGeneralDialogThatClosesOnAnOutsideTapClosesUnderAFingerBesideIt)
{
    StartGame();
    Vostrel::IGeneralDialogService* dialogs = Vostrel::GameApplication::Instance()->GeneralDialog();
    ASSERT_NE(dialogs, nullptr);
    auto data = std::make_shared<Vostrel::GeneralDialogData>();
    data->message = "Tap beside me";
    dialogs->Show(data, true, true, false);
    Play("waitfor @DialogMessage 60\nwait 10\nsee @DialogMessage\ntap 540 200\nwaitgone @DialogMessage 60\n");
    EXPECT_TRUE(LinesWith("ShowRewardedAdsCommand Attempting").empty()) << "the tap stopped at the mask";
}

} // namespace
