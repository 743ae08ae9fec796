#include "engine/input/InputScript.h"
#include "tests/engine/ui/UITestSupport.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class ScriptedTapTest : public Testing::UITest {
protected:
    // Plays the script frame by frame until it ends or fails, at most `frames` frames.
    void Play(InputScript& script, int frames = 10)
    {
        for (int frame = 0; frame < frames && !script.IsFinished() && !script.Failed(); ++frame) {
            script.Advance();
            Step();
        }
        Step(2);
    }
};

TEST_F(ScriptedTapTest, ATapOnAnElementHitsTheCentreOfItsRectWhateverItsPivot)
{
    int clicks = 0, neighbour = 0;
    Button* start = AddButton(m_canvas, "Start", {100, 100}, {40, 20}, &clicks);
    // Placed by its lower left corner: the rect spans 100..140 by 100..120, the pivot is off it.
    start->GetComponent<RectTransform>()->SetPivot({0, 0});
    // Over the corner, not the centre.
    AddButton(m_canvas, "Over", {100, 95}, {200, 10}, &neighbour);
    auto script = InputScript::Parse("waitfor @Start 2\ntap @Start\n", "play.txt");
    Play(*script);
    EXPECT_FALSE(script->Failed()) << script->Failure();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(neighbour, 0);
    EXPECT_EQ(InputScript::ScreenPointOf(*start->GetSceneObject()), Vector2(120, 110));
}

TEST_F(ScriptedTapTest, ACameraCanvasElementIsFoundThroughItsCamera)
{
    SceneObject* eye = SceneObject::Create("UICamera");
    eye->GetTransform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    Canvas* canvas = MakeCanvas("CameraCanvas");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5);
    m_canvas->GetSceneObject()->SetActive(false);
    int clicks = 0;
    AddButton(canvas, "Go", {40, 300}, {40, 40}, &clicks);
    AddButton(canvas, "Offscreen", {400, 300}, {40, 40}, nullptr);
    auto script = InputScript::Parse("tap @CameraCanvas/Go\ntap @Offscreen\n", "play.txt");
    Play(*script);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(script->Failure(), "play.txt:2: tap @Offscreen: 'Offscreen' is not on screen");
}

// An element scaled to nothing is not on screen: a list of alternatives taps the first one shown,
// and a collapsed one alone fails the script rather than tap what lies under it.
TEST_F(ScriptedTapTest, ACollapsedElementIsNotOnScreenAndAlternativesSkipIt)
{
    int hidden = 0, shown = 0, under = 0;
    AddButton(m_canvas, "Under", {100, 100}, {100, 100}, &under);
    Button* parked = AddButton(m_canvas, "Dumbbell", {100, 100}, {40, 40}, &hidden);
    parked->GetTransform().SetLocalScale({0, 0, 0});
    AddButton(m_canvas, "Hoop", {40, 40}, {40, 40}, &shown);
    auto script = InputScript::Parse("tap @Dumbbell | @Hoop\nwait 2\ntap @Dumbbell\n", "play.txt");
    Play(*script);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(under, 0);
    EXPECT_EQ(script->Failure(), "play.txt:3: tap @Dumbbell: 'Dumbbell' is not on screen");
}

} // namespace
