// Story dialogs in the running game, closed the way a player closes them: a tap on the dimming
// mask, a tap on the bubble, the device back key, or the bubble's own timer; and a dialog hidden
// while it still slides in.

#include "engine/input/InputScript.h"
#include "engine/scene/SceneObject.h"
#include "framework/scenes/BackButtonService.h"
#include "game/shell/WeppStoryDialogItemControl.h"
#include "game/shell/WeppStoryDialogManager.h"
#include "tests/app/compose/GameRoadTest.h"
#include "tests/framework/scenes/CountingBackListener.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Game;

namespace {

// Adds no behaviour of its own; it exists so that Show has a component to start the dialog's
// routine on.
class Caller : public Engine::Component {};

enum class By { Mask, Bubble, BackKey, Timer };

class StoryDialogRoadTest : public Testing::GameRoadTest {
protected:
    void SetUp() override
    {
        GameRoadTest::SetUp();
        StartGame();
        dialogs = WeppStoryDialogManager::Instance();
        ASSERT_NE(dialogs, nullptr);
        backKey = Engine::FindObjectOfType<Vostrel::BackButtonService>();
        ASSERT_NE(backKey, nullptr);
        // Registered before any dialog is shown, so a press counted here is one that no bubble
        // took on its way down.
        backKey->AddListener(&below);
        caller = Engine::SceneObject::Create("Caller")->AddComponent<Caller>();
    }
    void TearDown() override
    {
        // The service is looked up again and compared first, so the stored pointer is used only
        // while that same service still exists. The listener is a member of the fixture and must
        // leave the service before the fixture goes.
        if (Engine::FindObjectOfType<Vostrel::BackButtonService>() == backKey)
            backKey->RemoveListener(&below);
        GameRoadTest::TearDown();
    }

    // Both callbacks append to heard, so its order is the order in which the manager called them.
    // The returned handle tells whether the ShowDialog routine has run to its end.
    Engine::RoutineHandle Show(StoryDialogData data)
    {
        return caller->StartRoutine(dialogs->ShowDialog(
            std::move(data), [this] { heard.push_back("button close"); }, [this] { heard.push_back("close"); }));
    }
    WeppStoryDialogItemControl* Bubble() const { return dialogs->CurrentDialog(); }
    bool StepUntilShowing()
    {
        for (int i = 0; i < 120; ++i) {
            if (Bubble() && Bubble()->IsDialogShowing())
                return true;
            Step();
        }
        return false;
    }
    // Plays a scripted player's steps to their end.
    void Play(const std::string& text)
    {
        auto script = Engine::InputScript::Parse(text, "story");
        // Advance comes before Step so that the frame that follows sees the script's input. The
        // cap of 600 frames keeps a script that never finishes from hanging the test.
        for (int frame = 0; frame < 600 && !script->IsFinished() && !script->Failed(); ++frame) {
            script->Advance();
            Step();
        }
        Step(2);
        EXPECT_FALSE(script->Failed()) << script->Failure();
    }
    // Builds one script line, such as "tap 640.000000 360.000000" for a point at 640, 360. An
    // object off the screen records a failure and gives an empty string, so no tap is played.
    static std::string TapOn(const Engine::SceneObject& object)
    {
        const std::optional<Engine::Vector2> at = Engine::InputScript::ScreenPointOf(object);
        EXPECT_TRUE(at.has_value()) << object.Name() << " is not on screen";
        return at ? "tap " + std::to_string(at->x) + " " + std::to_string(at->y) + "\n" : "";
    }
    void CloseBy(By how)
    {
        switch (how) {
        case By::Mask:
            // The middle of the screen, beside the right-hand bubble.
            Play(TapOn(*dialogs->m_Mask));
            break;
        case By::Bubble:
            Play(TapOn(*Bubble()->GetSceneObject()));
            break;
        case By::BackKey:
            Play("key escape\n");
            break;
        case By::Timer:
            // The page timer runs 5 s, which is 300 frames at 60 a second; ten more leave room for
            // the close to be seen.
            Step(5 * 60 + 10);
            break;
        }
    }

    WeppStoryDialogManager* dialogs = nullptr;
    Vostrel::BackButtonService* backKey = nullptr;
    Testing::CountingBackListener below;
    Caller* caller = nullptr;
    std::vector<std::string> heard;
};

// The right-hand preset with its button: only a last page closed on the bubble reports the button
// close; whatever closed the pages before it does not matter.
TEST_F(StoryDialogRoadTest, APlayerClosesTheRightHandBubbleAndOnlyABubbleTapOnTheLastPageCountsAsTheButton)
{
    struct Case {
        const char* label;
        // One way of closing for each page, so the length of the list is also the number of pages.
        std::vector<By> pages;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"its 5 s timer", {By::Timer}, {"close"}},
        {"mask, bubble, bubble", {By::Mask, By::Bubble, By::Bubble}, {"button close", "close"}},
        {"bubble, then the back key", {By::Bubble, By::BackKey}, {"close"}},
        {"bubble, then the mask", {By::Bubble, By::Mask}, {"close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one fixture and one running game, so calls heard in the case before must
        // be dropped.
        heard.clear();
        StoryDialogData data =
            WeppStoryDialogDB::GeneralRight("StoryCaptain", std::vector<std::string>(c.pages.size(), "Hello"));
        data->buttonEnable = true;
        const Engine::RoutineHandle shown = Show(data);
        for (const By how : c.pages) {
            ASSERT_TRUE(StepUntilShowing());
            EXPECT_TRUE(dialogs->isUseMask());
            CloseBy(how);
            // Checked before the next turn: a page still showing would satisfy StepUntilShowing at
            // once, and the next close would hit the old page.
            EXPECT_FALSE(Bubble() && Bubble()->IsDialogShowing());
        }
        Step(60);
        EXPECT_TRUE(shown.IsDone());
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(dialogs->isUseMask());
    }
    EXPECT_EQ(below.presses, 0) << "the bubble took the back key";
}

TEST_F(StoryDialogRoadTest, ABubbleThatDoesNotAnswerTheBackKeySwallowsItAndKeepsItsPage)
{
    StoryDialogData data = WeppStoryDialogDB::GeneralRight("StoryCaptain", {"Hello"});
    // With the timer off, a page still showing after the presses has survived the key itself.
    data->autoClose = false;
    data->BackEventResponse = false;
    Show(data);
    ASSERT_TRUE(StepUntilShowing());
    CloseBy(By::BackKey);
    CloseBy(By::BackKey);
    EXPECT_TRUE(Bubble()->IsDialogShowing());
    EXPECT_EQ(below.presses, 0);
    CloseBy(By::Bubble);
    Step(60);
    EXPECT_THAT(heard, ::testing::ElementsAre("close"));
    CloseBy(By::BackKey);
    EXPECT_EQ(below.presses, 1) << "a finished bubble no longer listens";
}

TEST_F(StoryDialogRoadTest, HidingABubbleWhileItSlidesInCallsNeitherCallback)
{
    StoryDialogData data = WeppStoryDialogDB::GeneralRight("StoryCaptain", {"Hello", "Again"});
    data->buttonEnable = true;
    Show(data);
    // Six frames are enough for the bubble to exist but too few for its slide to end. The two
    // asserts check both, since otherwise the test would hide a bubble already shown.
    Step(6);
    ASSERT_NE(Bubble(), nullptr);
    ASSERT_FALSE(Bubble()->IsDialogShowing());
    dialogs->HideDialog();
    // 600 frames are ten seconds, twice the page timer, so a timer still running for the hidden
    // bubble would have called back by now.
    Step(10 * 60);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Bubble(), nullptr);
    EXPECT_FALSE(dialogs->isUseMask());
}

} // namespace
