#include "engine/input/InputScript.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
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

// What a player sees at an element's centre: the element or something under it drawn there, not
// all but transparent, and no opaque element of something else drawn after it.
TEST_F(ScriptedTapTest, AnElementIsSeenUnlessOffFadedOrUnderAnOpaqueElementDrawnAfterIt)
{
    AddImage(m_canvas, "Backdrop", {100, 200}, {200, 400}, Color(0.2f, 0.2f, 0.2f));
    AddImage(m_canvas, "Plain", {50, 50}, {40, 40});
    AddImage(m_canvas, "Faded", {150, 50}, {40, 40}, Color(1, 1, 1, 0.05f));
    AddImage(m_canvas, "Covered", {50, 150}, {40, 40});
    AddImage(m_canvas, "Glass", {150, 150}, {40, 40});
    // A holder that draws nothing itself, seen through its child.
    SceneObject* holder = AddRect(m_canvas, "Holder", {50, 250}, {40, 40});
    AddImage(holder->GetComponent<RectTransform>(), "Picture", {20, 20}, {40, 40});
    AddImage(m_canvas, "Empty", {150, 250}, {40, 40})->GetSceneObject()->SetActive(false);
    AddRect(m_canvas, "Bare", {150, 250}, {40, 40});
    // Drawn after the others: an opaque lid over "Covered", a half-clear pane over "Glass".
    AddImage(m_canvas, "Lid", {50, 150}, {60, 60}, Color::Red());
    AddImage(m_canvas, "Pane", {150, 150}, {60, 60}, Color(0, 0, 1, 0.5f));
    // A later canvas draws over every element of the first.
    Canvas* top = MakeCanvas("Top", 5);
    AddImage(top, "TopLid", {50, 350}, {40, 40}, Color::Green());
    AddImage(m_canvas, "UnderTop", {50, 350}, {20, 20});
    Step();

    const struct {
        const char* name;
        std::string why;
    } cases[] = {
        {"Plain", ""},
        {"Faded", "'Faded' is faded to nothing at (150, 50)"},
        {"Covered", "'Covered' is covered by 'Lid' at (50, 150)"},
        {"Glass", ""},
        {"Holder", ""},
        {"Bare", "'Bare' is not drawn at (150, 250)"},
        {"UnderTop", "'UnderTop' is covered by 'TopLid' at (50, 350)"},
        {"Lid", ""},
    };
    for (const auto& c : cases) {
        SceneObject* object = SceneObject::Find(c.name);
        ASSERT_NE(object, nullptr) << c.name;
        EXPECT_EQ(InputScript::WhyUnseen(*object), c.why) << c.name;
    }

    auto script = InputScript::Parse("see @Plain\nsee @Covered | @Glass\nunseen @Covered\nunseen @Empty\n"
                                     "see @Holder\nunseen @Plain\n",
                                     "play.txt");
    Play(*script);
    EXPECT_EQ(script->Failure(), "play.txt:6: unseen @Plain: 'Plain' is seen at its centre");
    auto covered = InputScript::Parse("see @Covered | @Faded\n", "play.txt");
    Play(*covered);
    EXPECT_EQ(covered->Failure(), "play.txt:1: see @Covered | @Faded: 'Covered' is covered by 'Lid' at (50, 150)");
}

// A finger on a covered element would land on the cover: the tap is refused with the cover's
// name. An element's own label over its centre is no cover, and a hint that takes no touches
// hides the element from sight but not from a finger.
TEST_F(ScriptedTapTest, ATapOnACoveredElementIsRefusedNamingTheCover)
{
    int labelled = 0, covered = 0, lid = 0, hinted = 0;
    AddButton(m_canvas, "Hinted", {50, 150}, {40, 40}, &hinted);
    AddImage(m_canvas, "Hand", {50, 150}, {30, 30})->SetRaycastTarget(false);
    Button* go = AddButton(m_canvas, "Go", {50, 50}, {60, 40}, &labelled);
    SceneObject* label = AddRect(go, "Label", {30, 20}, {60, 40});
    Text* text = label->AddComponent<Text>();
    text->SetText("GO");
    text->SetColor(Color::Black());
    AddButton(m_canvas, "Hidden", {150, 50}, {40, 40}, &covered);
    AddButton(m_canvas, "Lid", {150, 50}, {60, 60}, &lid);
    auto script = InputScript::Parse("waitfor @Go 2\ntap @Go\nwait 2\nunseen @Hinted\ntap @Hinted\nwait 2\n"
                                     "tap @Hidden\n",
                                     "play.txt");
    Play(*script);
    EXPECT_EQ(labelled, 1);
    EXPECT_EQ(hinted, 1);
    EXPECT_EQ(covered + lid, 0);
    EXPECT_EQ(script->Failure(), "play.txt:7: tap @Hidden: 'Hidden' is covered by 'Lid' at (150, 50)");
}

// Objects may share a name (a burst of bubbles, one landing over another): a tap takes the first
// of them a player sees, see and unseen look at them all, and with none seen the failure names
// why the first is not.
TEST_F(ScriptedTapTest, OfObjectsSharingANameTheFirstSeenCounts)
{
    int under = 0, shown = 0, lid = 0, parked = 0;
    AddButton(m_canvas, "Bubble", {50, 50}, {40, 40}, &under);
    AddButton(m_canvas, "Lid", {50, 50}, {60, 60}, &lid);
    AddButton(m_canvas, "Bubble", {150, 50}, {40, 0}, &parked);
    AddButton(m_canvas, "Bubble", {150, 150}, {40, 40}, &shown);
    AddButton(m_canvas, "Move", {50, 250}, {40, 40}, nullptr);
    AddButton(m_canvas, "Move", {150, 250}, {40, 40}, nullptr);
    AddButton(m_canvas, "Cover", {100, 250}, {200, 60}, nullptr);
    auto script =
        InputScript::Parse("see @Bubble\ntap @Bubble\nwait 2\nsee @Move | @Bubble\nunseen @Bubble\n", "play.txt");
    Play(*script);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(under + lid + parked, 0);
    EXPECT_EQ(script->Failure(), "play.txt:5: unseen @Bubble: 'Bubble' is seen at its centre");
    auto covered = InputScript::Parse("tap @Move\n", "play.txt");
    Play(*covered);
    EXPECT_EQ(covered->Failure(), "play.txt:1: tap @Move: 'Move' is covered by 'Cover' at (50, 250)");
}

// A world object is looked for where the camera shows its position; one nearer to the camera and
// opaque hides it by depth, whatever order they are drawn in.
TEST_F(ScriptedTapTest, AWorldObjectIsSeenWhereTheCameraShowsItAndHiddenBehindANearerOne)
{
    m_canvas->GetSceneObject()->SetActive(false);
    SceneObject* eye = SceneObject::Create("Eye");
    eye->GetTransform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2);
    auto addQuad = [](const char* name, Vector3 at, Color color) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateQuad(1, 1));
        auto material = std::make_shared<Material>("Unlit/Color");
        material->SetColor(color);
        o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        return o;
    };
    SceneObject* shield = addQuad("Shield", {-0.5f, 0, 0}, Color::Green());
    SceneObject* behind = addQuad("Behind", {-0.5f, 0, 1}, Color::Red());
    SceneObject* alone = addQuad("Alone", {0.5f, 0, 1}, Color::Red());
    Step();
    EXPECT_EQ(InputScript::WhyUnseen(*shield), "");
    EXPECT_EQ(InputScript::WhyUnseen(*alone), "");
    EXPECT_EQ(InputScript::WhyUnseen(*behind), "'Behind' is not drawn at (50, 200)");
    alone->GetTransform().SetLocalScale({0, 0, 0});
    Step();
    EXPECT_EQ(InputScript::WhyUnseen(*alone), "'Alone' is not drawn at (150, 200)");

    // A model drawn away from its object's position (a character's face, whose renderer's object
    // stands at the character's feet) is seen at the middle of what it draws.
    alone->GetTransform().SetLocalScale({1, 1, 1});
    SceneObject* model = addQuad("Model", {0.5f, 0, 2}, Color::Blue());
    auto mesh = Mesh::CreateQuad(1, 1);
    std::vector<Vector3> vertices = mesh->Vertices();
    for (Vector3& v : vertices)
        v.x -= 1;
    mesh->SetVertices(vertices);
    mesh->RecalculateBounds();
    model->GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    shield->SetActive(false);
    behind->SetActive(false);
    Step();
    EXPECT_EQ(InputScript::WhyUnseen(*model), "");
}

TEST_F(ScriptedTapTest, AFigureIsSeenWhereItsRenderersDrawThroughTheCameraThatShowsIt)
{
    // The main camera looks elsewhere; a second camera shows the figure, whose one quad hangs
    // 2 units above its position, where nothing of it is drawn (a character's feet).
    m_canvas->GetSceneObject()->SetActive(false);
    auto addCamera = [](const char* name, float x) {
        SceneObject* eye = SceneObject::Create(name);
        eye->GetTransform().SetPosition({x, 0, -10});
        auto* camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(2);
        return eye;
    };
    ASSERT_TRUE(addCamera("Eye", 0)->SetTag("MainCamera"));
    addCamera("FigureEye", 100);
    SceneObject* figure = SceneObject::Create("Figure");
    figure->GetTransform().SetPosition({100, -1.5f, 0});
    SceneObject* body = SceneObject::Create("Body");
    body->GetTransform().SetParent(&figure->GetTransform(), false);
    body->GetTransform().SetLocalPosition({0, 2, 0});
    body->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateQuad(1, 1));
    auto material = std::make_shared<Material>("Unlit/Color");
    material->SetColor(Color::Red());
    body->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    Step();
    const std::optional<Vector2> point = InputScript::ScreenPointOf(*figure);
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->x, 100, 0.5f);
    EXPECT_NEAR(point->y, 50, 0.5f);
    EXPECT_EQ(InputScript::WhyUnseen(*figure), "");
    EXPECT_EQ(InputScript::WhyUnseen(*figure, true), "'Figure' is not drawn at (100, 50)")
        << "a touch goes to its point";
    body->SetActive(false);
    Step();
    EXPECT_EQ(InputScript::WhyUnseen(*figure), "'Figure' is not drawn at (100, 50)");
}

} // namespace
