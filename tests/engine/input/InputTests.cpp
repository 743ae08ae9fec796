/*
 * Checks how queued input turns into touches, mouse buttons and keys frame by frame, and how text
 * scripts play such input. InputDriver queues events, Step runs a frame that applies them, and
 * Input then reports the state of that frame. InputScript::Parse logs an error for a line it
 * cannot read and leaves it out, and Advance queues the input of the steps that are due, so it has
 * to run before Step in each frame. ScriptTargetTest adds a camera with a known mapping from world
 * to screen, so that taps on named objects have exact expected positions.
 */
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

// Adds nothing to EngineTest but the suite name; ScriptTargetTest builds on it.
class InputTest : public Testing::EngineTest {};

TEST_F(InputTest, ATouchGoesThroughItsPhasesOnePerFrame)
{
    InputDriver::TouchDown(3, {10, 20});
    InputDriver::TouchMove(3, {15, 20}); // waits: the finger already changed phase this frame
    InputDriver::TouchUp(3);
    EXPECT_EQ(Input::TouchCount(), 0); // nothing before the next frame
    std::vector<TouchPhase> phases;
    std::vector<Vector2> deltas;
    // Two frames carry the touch; the other two show that nothing of it is reported after the
    // lift.
    for (int i = 0; i < 4; ++i) {
        Step();
        if (Input::TouchCount() > 0) {
            phases.push_back(Input::GetTouch(0).phase);
            deltas.push_back(Input::GetTouch(0).deltaPosition);
            EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
        }
    }
    // The move and the lift applied in one frame: a finger changes phase once a frame, and a
    // move is no change of phase, so the lift follows it in the same frame.
    EXPECT_THAT(phases, ::testing::ElementsAre(TouchPhase::Began, TouchPhase::Ended));
    // The frame that reports Ended still carries the move applied in it: x went from 10 to 15.
    EXPECT_EQ(deltas[1], Vector2(5, 0));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, MovesMakeMovedAndStillFingersAreStationary)
{
    InputDriver::TouchDown(0, {0, 0});
    Step();
    // Both moves fall in one frame, so the delta runs from the previous frame's position, (4, 6)
    // in all, and not just the (0, 6) of the second move.
    InputDriver::TouchMove(0, {4, 0});
    InputDriver::TouchMove(0, {4, 6});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(4, 6));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(4, 6));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
}

TEST_F(InputTest, MultiTouchSwitchKeepsOnlyTheFirstFinger)
{
    Input::SetMultiTouchEnabled(false);
    InputDriver::TouchDown(0, {1, 1});
    InputDriver::TouchDown(1, {2, 2});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);

    Input::SetMultiTouchEnabled(true);
    // The second finger has to come down again to count, while the first has been held since
    // before the switch changed.
    InputDriver::TouchDown(1, {2, 2});
    Step();
    EXPECT_EQ(Input::TouchCount(), 2);

    // An index past the last touch logs an error and still returns a touch, so the caller gets a
    // value and no exception.
    LogCapture log;
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "out of bounds"));
}

TEST_F(InputTest, TouchesDriveTheMouseAndKeysReportDownHeldAndUp)
{
    // Tap queues the press and the lift together. They take effect in successive frames, so button
    // 0 reads as held in the first frame and as released in the second.
    InputDriver::Tap({30, 40});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(30, 40, 0));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    InputDriver::KeyPress(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // The up report lasts a single frame, so a third frame has to read false again.
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
}

TEST_F(InputTest, StateEndsWithTheRuntime)
{
    // The switch, a held finger and the queue are all moved off their defaults where possible
    // before Restart, so that a value carried over would show in the checks below.
    Input::SetMultiTouchEnabled(false);
    InputDriver::TouchDown(0, {1, 1});
    Step();
    Restart();
    EXPECT_TRUE(Input::MultiTouchEnabled());
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(InputDriver::Pending(), 0u);
}

TEST_F(InputTest, ScriptedPlayerInjectsStepsFrameByFrame)
{
    auto script = InputScript::Parse("# a short session\n"
                                     "tap 10 20\n"
                                     "wait 2\n"
                                     "drag 0 0 30 0 3\n"
                                     "key escape\n"
                                     "bogus 1\n"
                                     "tap x y\n",
                                     "play.txt");
    EXPECT_TRUE(Log().Contains(LogType::Error, "play.txt:6: unknown step 'bogus'"));
    EXPECT_TRUE(Log().Contains(LogType::Error, "play.txt:7:"));
    std::vector<std::string> seen;
    for (int frame = 0; frame < 12 && !script->IsFinished(); ++frame) {
        script->Advance();
        Step();
        std::string s;
        for (const Touch& t : Input::Touches())
            s += std::to_string(static_cast<int>(t.phase)) + "@" + std::to_string(static_cast<int>(t.position.x));
        if (Input::GetKeyDown(KeyCode::Escape))
            s += "esc";
        seen.push_back(s);
    }
    Step();
    // Each entry is the phase number, then the x position: 0 is Began, 1 Moved and 3 Ended. The
    // wait counts from the frame of the tap, so the drag starts in frame 2. Its 30 pixels over 3
    // frames give moves to 10, 20 and 30, and the lift comes in the frame after the last move.
    EXPECT_THAT(seen, ::testing::ElementsAre("0@10", "3@10", "0@0", "1@10", "1@20", "1@30", "3@30", "esc"));
}

TEST_F(InputTest, AScriptCanWaitForASceneAndEndTheRun)
{
    auto script = InputScript::Parse("scene\nscene Empty\ntap 5 5\nquit\n", "play.txt");
    EXPECT_TRUE(Log().Contains(LogType::Error, "play.txt:1: 'scene' needs a scene name"));
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    // If the starting scene already had this name, the wait would end at once and the frames below
    // would prove nothing.
    ASSERT_NE(SceneManager::GetActiveScene()->Name(), "Empty");
    for (int frame = 0; frame < 3; ++frame) {
        script->Advance();
        Step();
        EXPECT_EQ(Input::TouchCount(), 0) << "before the scene, frame " << frame;
    }
    EXPECT_FALSE(script->IsFinished());
    EXPECT_FALSE(Application::IsQuitRequested());
    SceneManager::LoadScene("Empty");
    // The scene has to be active as soon as LoadScene returns, because this Advance runs before
    // any Step. It passes the wait, queues the tap and reaches quit, all in one call.
    script->Advance();
    Step();
    ASSERT_EQ(Input::TouchCount(), 1) << "the tap follows in the frame the scene is active";
    EXPECT_EQ(Input::Touches()[0].position.x, 5.0f);
    EXPECT_TRUE(script->IsFinished());
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(InputTest, AWaitOfNoWholeNumberOfFramesIsSkipped)
{
    // The first three lines are refused as negative, fractional and far too large. Zero is a valid
    // wait, so the last two lines remain as steps.
    auto script = InputScript::Parse("wait -3\nwait 2.5\nwait 1e12\nwait 0\nwait 2\n", "play.txt");
    for (int line = 1; line <= 3; ++line)
        EXPECT_TRUE(Log().Contains(LogType::Error, "play.txt:" + std::to_string(line) +
                                                       ": 'wait' needs a whole number of frames from 0"))
            << line;
    EXPECT_EQ(script->StepCount(), 2u);
}

TEST_F(InputTest, NamedStepsThatCannotBeReadAreSkipped)
{
    auto script = InputScript::Parse("tap @\nwaitfor @Start\nwaitfor Start 3\nwaitfor @Start -1\nwaitfor @Start 2.5\n"
                                     "waitfor @ 3\nwaitfor @Start 1e12\ntap @Start button\nwaitfor @Start button 3\n",
                                     "play.txt");
    for (int line = 1; line <= 7; ++line)
        EXPECT_TRUE(Log().Contains(LogType::Error, "play.txt:" + std::to_string(line) + ":")) << line;
    EXPECT_EQ(script->StepCount(), 2u) << "a name may hold blanks";
}

// An orthographic main camera whose view is the default screen, one world unit a pixel, centred
// on the world origin: world (x, y) shows at screen (540 + x, 960 + y).
class ScriptTargetTest : public InputTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the objects made below need the running engine.
        InputTest::SetUp();
        SceneObject* eye = SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        // The camera stands back from the origin, so objects at z = 0 are in front of it and one
        // at z = -20 is behind it.
        eye->GetTransform().SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the height of the view, so 960 spreads 1920 world units
        // over the 1920 pixels of the screen's height.
        camera->SetOrthographicSize(960);
    }

    // An object that draws a small white square at `at`, so a tap can see it there.
    static SceneObject* Drawn(const char* name, Vector3 at)
    {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        auto texture = std::make_shared<Texture2D>(8, 8, TextureFormat::RGBA32, false);
        texture->Fill(Color::White());
        o->AddComponent<SpriteRenderer>()->SetSprite(Sprite::FromTexture(texture, 1.0f));
        return o;
    }

    // Plays the script for `frames` frames, and the taps seen: "x,y" per touch that began.
    std::vector<std::string> Play(InputScript& script, int frames)
    {
        // Each entry reads "frame:x,y". The frame number starts from 0 in every call, so a second
        // Play on the same script counts afresh while the script goes on from where it was.
        std::vector<std::string> began;
        for (int frame = 0; frame < frames; ++frame) {
            // This runs in every frame, even once the script has finished or failed, and must then
            // queue nothing more.
            script.Advance();
            Step();
            for (const Touch& t : Input::Touches())
                if (t.phase == TouchPhase::Began)
                    began.push_back(std::to_string(frame) + ":" + std::to_string(static_cast<int>(t.position.x)) + "," +
                                    std::to_string(static_cast<int>(t.position.y)));
        }
        return began;
    }
};

TEST_F(ScriptTargetTest, ATapOnANamedObjectLandsWhereTheCameraShowsTheFirstActiveOne)
{
    // The inactive namesake is made first and would be tapped at 240,960. Skipping it gives the
    // active one at 540 + 100 = 640 and 960 + 200 = 1160.
    SceneObject* hidden = SceneObject::Create("Heart");
    hidden->GetTransform().SetPosition({-300, 0, 0});
    hidden->SetActive(false);
    Drawn("Heart", {100, 200, 0});
    auto script = InputScript::Parse("tap @Heart\nwait 2\ntap 1 1\n", "play.txt");
    EXPECT_THAT(Play(*script, 4), ::testing::ElementsAre("0:640,1160", "2:1,1"));
    EXPECT_TRUE(script->IsFinished());
    EXPECT_FALSE(script->Failed());
}

// Alternatives: the first active one of the names counts, for taps and waits alike.
TEST_F(ScriptTargetTest, ANameListTakesTheFirstActiveAlternative)
{
    Drawn("Hoop", {100, 0, 0});
    Drawn("Bicycle", {200, 0, 0});
    SceneObject::Create("Dumbbell")->SetActive(false);
    // The order of the names in the step decides, not the order in which the objects were made.
    // Dumbbell exists but is inactive, so Bicycle wins over the older Hoop and is tapped at x =
    // 540 + 200 = 740. The wait is met at its first check, so the tap still falls in frame 0.
    auto script = InputScript::Parse(
        "waitfor @Dumbbell | @Bicycle 1\ntap @Dumbbell | @Bicycle | @Hoop\nwait 2\ntap @Kiss | @Gone\n", "play.txt");
    EXPECT_THAT(Play(*script, 4), ::testing::ElementsAre("0:740,960"));
    ASSERT_TRUE(script->Failed());
    // The failure gives the file, the line and the step's text, then the reason, which quotes the
    // whole list because none of its names matched.
    EXPECT_EQ(script->Failure(), "play.txt:4: tap @Kiss | @Gone: no active object named 'Kiss | @Gone'");
}

TEST_F(ScriptTargetTest, AMissedTapFailsTheScriptAtItsLineAndPlaysNothingMore)
{
    // Far would show at x = 2540 on a screen 1080 wide. Behind would land at the very centre by
    // its x and y, so only its depth rules it out.
    SceneObject::Create("Far")->GetTransform().SetPosition({2000, 0, 0});
    SceneObject::Create("Behind")->GetTransform().SetPosition({0, 0, -20});
    SceneObject::Create("Hidden")->SetActive(false);
    struct Case {
        const char* target;
        const char* why;
    };
    for (const Case& c : {Case{"Gone", "no active object named 'Gone'"}, Case{"Hidden", "no active object named"},
                          Case{"Far", "'Far' is not on screen"}, Case{"Behind", "'Behind' is not on screen"}}) {
        auto script = InputScript::Parse(std::string("# a miss\ntap @") + c.target + "\ntap 5 5\nquit\n", "play.txt");
        EXPECT_THAT(Play(*script, 3), ::testing::IsEmpty()) << c.target;
        ASSERT_TRUE(script->Failed()) << c.target;
        EXPECT_THAT(script->Failure(), ::testing::StartsWith(std::string("play.txt:2: tap @") + c.target + ": "));
        EXPECT_THAT(script->Failure(), ::testing::HasSubstr(c.why));
        // A failed script is not a finished one: the later tap and quit stay unplayed, so a caller
        // has to check Failed() as well as IsFinished().
        EXPECT_FALSE(script->IsFinished());
        EXPECT_FALSE(Application::IsQuitRequested());
        EXPECT_TRUE(Log().Contains(LogType::Error, script->Failure()));
    }
}

TEST_F(ScriptTargetTest, WaitforHoldsTheNextStepUntilTheObjectIsActiveAtMostNFrames)
{
    // A bound of 3 lets three frames pass without the object and still accepts it in the fourth.
    // The tap then plays in that same frame.
    auto script = InputScript::Parse("waitfor @Balloon 3\ntap @Balloon\nwaitfor @Card 2\ntap 9 9\n", "play.txt");
    SceneObject* balloon = Drawn("Balloon", {0, 0, 0});
    balloon->SetActive(false);
    EXPECT_THAT(Play(*script, 3), ::testing::IsEmpty());
    EXPECT_EQ(script->Pending(), "play.txt:1: waitfor @Balloon 3");
    balloon->SetActive(true); // found at the last check the bound allows
    EXPECT_THAT(Play(*script, 1), ::testing::ElementsAre("0:540,960"));
    EXPECT_FALSE(script->Failed());
    // The second wait counts its own frames: two frames, then the run fails at its line.
    EXPECT_THAT(Play(*script, 4), ::testing::IsEmpty());
    ASSERT_TRUE(script->Failed());
    EXPECT_EQ(script->Failure(), "play.txt:3: waitfor @Card 2: no active object named 'Card' after 2 frames");
    // Pending names the step the script is held at, and a script that has failed is held at none.
    EXPECT_EQ(script->Pending(), "");
}

TEST_F(ScriptTargetTest, WaitgoneHoldsTheNextStepUntilNoActiveObjectHasTheName)
{
    // The wait between the two waitgone steps gives the test time to bring Mark back before the
    // second one is first checked.
    auto script = InputScript::Parse("waitgone @Mark 3\ntap 9 9\nwait 2\nwaitgone @Mark 1\ntap 9 9\n", "play.txt");
    SceneObject* mark = SceneObject::Create("Mark");
    EXPECT_THAT(Play(*script, 2), ::testing::IsEmpty());
    mark->SetActive(false);
    EXPECT_THAT(Play(*script, 1), ::testing::ElementsAre("0:9,9"));
    mark->SetActive(true);
    // Two of these frames belong to the wait. The second waitgone finds Mark active in the second
    // of them and fails one frame later, in the third.
    EXPECT_THAT(Play(*script, 3), ::testing::IsEmpty());
    ASSERT_TRUE(script->Failed());
    EXPECT_EQ(script->Failure(), "play.txt:4: waitgone @Mark 1: an active object is still named 'Mark' after 1 frames");
}

// A repeat block plays round after round; the object it waits for ends it before any step of a
// round or while a step waits, and the script goes on after its "end".
TEST_F(ScriptTargetTest, ARepeatBlockPlaysRoundsUntilItsObjectIsActive)
{
    auto script = InputScript::Parse("repeat @Won 10\ntap 1 1\nwait 2\nend\ntap 9 9\n", "play.txt");
    // The repeat and end lines count as steps too.
    EXPECT_EQ(script->StepCount(), 5u);
    // A round lasts three frames here: the tap, the two frames of the wait, and the next tap in
    // frame 3. The fifth frame leaves the script inside the second round's wait, which is where
    // Won then cuts it short.
    EXPECT_THAT(Play(*script, 5), ::testing::ElementsAre("0:1,1", "3:1,1"));
    SceneObject::Create("Won");
    EXPECT_THAT(Play(*script, 3), ::testing::ElementsAre("0:9,9"));
    EXPECT_TRUE(script->IsFinished());

    // Already there: the block is skipped.
    auto skipped = InputScript::Parse("repeat @Won 10\ntap 1 1\nend\ntap 9 9\n", "play.txt");
    EXPECT_THAT(Play(*skipped, 2), ::testing::ElementsAre("0:9,9"));
}

TEST_F(ScriptTargetTest, AnInnerWaitIsCutShortByTheBlocksObjectAndBlocksNest)
{
    auto script =
        InputScript::Parse("repeat @Won 3\nrepeat @Inner 5\nwaitfor @Mark 100\nend\nend\ntap 9 9\n", "play.txt");
    EXPECT_THAT(Play(*script, 20), ::testing::IsEmpty());
    EXPECT_EQ(script->Pending(), "play.txt:3: waitfor @Mark 100");
    SceneObject::Create("Won");
    EXPECT_THAT(Play(*script, 2), ::testing::ElementsAre("0:9,9"));
    EXPECT_FALSE(script->Failed());
}

TEST_F(ScriptTargetTest, ABlockOutOfRoundsFailsAtItsRepeatLine)
{
    auto script = InputScript::Parse("# rounds\nrepeat @Won 2\ntap 1 1\nend\ntap 9 9\n", "play.txt");
    EXPECT_THAT(Play(*script, 4), ::testing::ElementsAre("0:1,1", "2:1,1"));
    ASSERT_TRUE(script->Failed());
    EXPECT_EQ(script->Failure(), "play.txt:2: repeat @Won 2: no active object named 'Won' after 2 rounds");
}

TEST_F(InputTest, RepeatBlocksThatCannotBeReadAreReportedAndSkipped)
{
    // Lines 1 to 4 and the unclosed block of line 6 are reported; the steps inside it play once.
    auto script = InputScript::Parse("end\nrepeat @Won\nrepeat @Won 0\nrepeat @Won 3\nend now\nrepeat @Won 2\n"
                                     "tap 1 1\nrepeat @Inner 2\nend\n",
                                     "play.txt");
    for (int line : {1, 2, 3, 5, 6})
        EXPECT_TRUE(Log().Contains(LogType::Error, "play.txt:" + std::to_string(line) + ":")) << line;
    EXPECT_TRUE(Log().Contains(LogType::Error, "play.txt:4: 'repeat' without its 'end'"));
    EXPECT_EQ(script->StepCount(), 3u);
}

} // namespace
