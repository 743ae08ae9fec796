/*
 * Checks UI widgets from the outside: rect placement, scaling, drawing, text, toggles, typing,
 * scrolling, layout, buttons wired from data and the immediate-mode overlay. A test builds a small
 * tree, usually under the fixture's canvas, changes it and checks it either directly or after
 * bringing it up to date. Geometry is refreshed by a canvas update or a layout pass, input and
 * deferred destruction by stepping frames, and pixels by a screen capture. Expected values are
 * worked out by hand from the 200 by 400 screen unless a test sets another size. The two
 * components near the end serve the scene data and overlay tests.
 */
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/GUI.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"

#include <gmock/gmock.h>

#include <functional>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// Reads pixels back from a drawn screen. Coordinates start at the bottom left, and the colour
// comparison is exact on 8-bit channels, alpha included, so an expected blend has to be given as
// rounded.
class WidgetTest : public Testing::UITest {
protected:
    std::shared_ptr<Texture2D> Capture() { return ScreenCapture::CaptureScreenshotAsTexture(); }
    static bool IsColour(const Texture2D& t, int x, int y, Color32 c) { return Color32(t.GetPixel(x, y)) == c; }
};

// The parent's rect is looked up once and kept; moves and rects coming and going must show.
TEST_F(WidgetTest, RectTransformFollowsItsParentsRectThroughMovesAndRectsComingAndGoing)
{
    // No layout pass is asked for between a change and the check after it, so a size has to be
    // right as soon as it is read. A parent rect kept too long would show as a stale size, such as
    // 100 by 200 after the move to the narrow parent.
    SceneObject* wide = AddRect(m_canvas, "Wide", {100, 200}, {100, 200});
    SceneObject* narrow = AddRect(m_canvas, "Narrow", {100, 200}, {40, 60});
    SceneObject* plain = SceneObject::Create("Plain");
    plain->GetTransform().SetParent(&m_canvas->GetTransform(), false);
    auto* child = SceneObject::Create("Child")->AddComponent<RectTransform>();
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1}); // stretched: its size is its parent's
    child->SetSizeDelta({0, 0});
    auto size = [&] { return Vector2(child->GetRect().width, child->GetRect().height); };

    child->GetTransform().SetParent(&wide->GetTransform(), false);
    EXPECT_EQ(size(), Vector2(100, 200));
    child->GetTransform().SetParent(&narrow->GetTransform(), false);
    EXPECT_EQ(size(), Vector2(40, 60));
    narrow->GetComponent<RectTransform>()->SetSizeDelta({50, 70});
    EXPECT_EQ(size(), Vector2(50, 70));

    // A parent with no rect of its own gives a stretched child nothing to fill, so the size is
    // zero even though the canvas further up has one.
    child->GetTransform().SetParent(&plain->GetTransform(), false);
    EXPECT_EQ(size(), Vector2(0, 0));
    // The rect arrives on a parent that already holds the child, so the child has to notice it
    // without being parented again.
    auto* plainRect = plain->AddComponent<RectTransform>();
    plainRect->SetSizeDelta({30, 10});
    EXPECT_EQ(size(), Vector2(30, 10));
    // Destroy is deferred, yet the rect must stop counting at once; the check after the step
    // covers the time when it is really gone.
    Object::Destroy(plainRect);
    EXPECT_EQ(size(), Vector2(0, 0));
    Step();
    EXPECT_EQ(size(), Vector2(0, 0));
}

// One write of anchors and size leaves the rect, its moved-outside position and the rects
// below it as the three writes in turn do.
TEST_F(WidgetTest, AnchorsAndSizeInOneWriteMatchTheWritesInTurn)
{
    // Three nested rects: the one written to, one stretched over it and one pinned to the
    // stretched one's corner. A change at the top has to travel down two levels.
    struct Tree {
        RectTransform* top;
        RectTransform* middle;
        RectTransform* bottom;
    };
    // Both trees come from the same calls with the same numbers, so a difference between them can
    // only come from how the top was written. The middle starts as 80 - 10 = 70 by 120 - 20 = 100.
    auto make = [&](const char* name) {
        Tree tree{AddRect(m_canvas, name, {100, 200}, {80, 120})->GetComponent<RectTransform>(), nullptr, nullptr};
        tree.middle = SceneObject::Create("Middle")->AddComponent<RectTransform>();
        tree.middle->GetTransform().SetParent(&tree.top->GetTransform(), false);
        tree.middle->SetAnchorMin({0, 0});
        tree.middle->SetAnchorMax({1, 1});
        tree.middle->SetSizeDelta({-10, -20});
        tree.bottom = SceneObject::Create("Bottom")->AddComponent<RectTransform>();
        tree.bottom->GetTransform().SetParent(&tree.middle->GetTransform(), false);
        tree.bottom->SetAnchorMin({1, 1});
        tree.bottom->SetAnchorMax({1, 1});
        tree.bottom->SetAnchoredPosition({-3, -4});
        // The transform moves come last, since a later write of the anchored position would
        // replace them. The bottom's anchor is at (35, 50) in the middle, so its local position of
        // (2, 5) stands for an anchored position of (-33, -45).
        tree.top->GetTransform().SetLocalPosition({7, 9, 0}); // a move made outside the rect
        tree.bottom->GetTransform().SetLocalPosition({2, 5, 0});
        return tree;
    };
    Tree inTurn = make("InTurn");
    Tree once = make("Once");
    inTurn.top->SetAnchorMin({0, 1});
    inTurn.top->SetAnchorMax({0.5f, 1});
    inTurn.top->SetSizeDelta({50, 40});
    // On the 200 by 400 canvas the top becomes 0.5 * 200 + 50 = 150 wide and 0 + 40 = 40 high,
    // which makes the middle 140 by 20.
    once.top->SetAnchorsAndSize({0, 1}, {0.5f, 1}, {50, 40});
    auto pairs = {std::pair(inTurn.top, once.top), std::pair(inTurn.middle, once.middle),
                  std::pair(inTurn.bottom, once.bottom)};
    for (auto [a, b] : pairs) {
        SCOPED_TRACE(a->GetSceneObject()->Name());
        EXPECT_EQ(a->GetRect(), b->GetRect());
        EXPECT_EQ(a->AnchoredPosition(), b->AnchoredPosition());
        EXPECT_EQ(a->GetTransform().LocalPosition(), b->GetTransform().LocalPosition());
    }
    // The bottom rect was moved outside to x 2, 33 left of its anchor (the middle's right edge,
    // 35); it keeps that offset from the middle's new right edge.
    EXPECT_NE(once.middle->GetRect().XMax(), 35.0f);
    // The middle's right edge goes from 35 to 70, so the bottom lands at 70 - 33 = 37.
    EXPECT_FLOAT_EQ(once.bottom->GetTransform().LocalPosition().x, once.middle->GetRect().XMax() - 33);
}

TEST_F(WidgetTest, RectTransformPlacesItselfInItsParentsRect)
{
    SceneObject* panel = AddRect(m_canvas, "Panel", {100, 200}, {100, 200});
    auto* child = SceneObject::Create("Child")->AddComponent<RectTransform>();
    child->GetTransform().SetParent(&panel->GetTransform(), false);
    // The panel spans (50, 100) to (150, 300), so these anchors mark out (50, 100) to (150, 200).
    // The size delta leaves 100 - 20 = 80 across and the full 100 up, and with the pivot in its
    // corner the child starts at (50 + 10, 100 + 5).
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 0.5f}); // the lower half, stretched across
    child->SetPivot({0, 0});
    child->SetSizeDelta({-20, 0});
    child->SetAnchoredPosition({10, 5});
    Canvas::ForceUpdateCanvases();
    // The rect is measured from the pivot, so a pivot in the lower left corner puts its origin at
    // zero.
    EXPECT_EQ(child->GetRect(), Rect(0, 0, 80, 100));
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector3(60, 105, 0)); // panel's lower left is (50, 100)
    EXPECT_EQ(corners[2], Vector3(140, 205, 0));
    EXPECT_EQ(child->OffsetMin(), Vector2(10, 5));
    // The upper right corner (140, 205) is measured from the upper anchor at (150, 200): 10 short
    // of it across and 5 past it upwards.
    EXPECT_EQ(child->OffsetMax(), Vector2(-10, 5));
    // Putting the upper corner on its anchor stretches the child from (60, 105) to (150, 200),
    // which is 90 by 95, and must not shift the lower offset.
    child->SetOffsetMax({0, 0});
    EXPECT_EQ(child->GetRect().Size(), Vector2(90, 95));
    EXPECT_EQ(child->OffsetMin(), Vector2(10, 5));

    // Moving the transform moves the element; the anchored position follows.
    child->GetTransform().SetLocalPosition(child->GetTransform().LocalPosition() + Vector3(7, 0, 0));
    EXPECT_EQ(child->AnchoredPosition(), Vector2(17, 5));
    // Resizing the parent keeps the anchored position and moves the child with its anchors.
    panel->GetComponent<RectTransform>()->SetSizeDelta({200, 200});
    EXPECT_EQ(child->AnchoredPosition(), Vector2(17, 5));
    // The offset write left a size delta of -10 across, so the width is now 200 - 10.
    EXPECT_EQ(child->GetRect().width, 190);
}

// An element built inactive from data wakes later; what code did to it in between must stand,
// and the data's anchored position must apply when code did nothing. The panel's lower left
// corner anchors the tip, so its anchored position and local position differ by (-50, -100).
TEST_F(WidgetTest, AnElementWakingLateKeepsWhereCodePutItAndElseTakesItsData)
{
    // The tip has both a position and an anchored position here, and the anchored one wins:
    // untouched, it ends at local (10 - 50, 20 - 100) = (-40, -80) and not at (3, 4).
    const auto data = nlohmann::json::parse(R"({"name": "Panel", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 200]}}],
        "children": [{"name": "Tip", "active": false, "position": [3, 4, 0], "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
                                                 "anchoredPosition": [10, 20], "sizeDelta": [8, 8]}}]}]})");
    // `before` runs while the tip is still inactive, and `anchored` is what must be read once it
    // has woken.
    struct Case {
        const char* what;
        std::function<void(RectTransform&)> before;
        Vector2 anchored;
    } cases[] = {
        {"untouched: the data's anchored position", [](RectTransform&) {}, {10, 20}},
        {"local position",
         [](RectTransform& r) {
             r.GetTransform().SetLocalPosition({-30, 40, 0});
         },
         {20, 140}},
        {"world position",
         [](RectTransform& r) {
             // The panel's centre is at (100, 200) in the world, so this point is local (10, 20),
             // and counted from the panel's corner it is (60, 120).
             r.GetTransform().SetPosition({110, 220, 0});
         },
         {60, 120}},
        {"anchored position",
         [](RectTransform& r) {
             r.SetAnchoredPosition({1, 2});
         },
         {1, 2}},
        {"moved, then resized",
         [](RectTransform& r) {
             r.GetTransform().SetLocalPosition({-30, 40, 0});
             // The size write follows the move and must not bring the data's anchored position
             // back.
             r.SetSizeDelta({16, 16});
         },
         {20, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* panel = SceneFile::BuildObject(data, &m_canvas->GetTransform(), "test");
        ASSERT_TRUE(panel);
        Canvas::ForceUpdateCanvases();
        SceneObject* tip = &panel->GetTransform().GetChild(0)->GetSceneObject();
        auto* rect = tip->GetComponent<RectTransform>();
        c.before(*rect);
        tip->SetActive(true);
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(rect->AnchoredPosition(), c.anchored);
        EXPECT_EQ(rect->GetTransform().LocalPosition(), Vector3(c.anchored.x - 50, c.anchored.y - 100, 0));
        // A copy sits where the original does, whether the original is active or not.
        for (bool originalActive : {true, false}) {
            tip->SetActive(originalActive);
            SceneObject* copy = Instantiate(*tip, &panel->GetTransform());
            // The second round copies an inactive tip, so the copy is activated explicitly and
            // both rounds compare an awake element.
            copy->SetActive(true);
            Canvas::ForceUpdateCanvases();
            EXPECT_EQ(copy->GetTransform().LocalPosition(), rect->GetTransform().LocalPosition()) << originalActive;
        }
        // Destroyed at once rather than at the end of a frame, so the next case does not share the
        // canvas with this panel.
        Object::DestroyImmediate(panel);
    }
}

// Data that places an element by its object's position and gives no anchored position puts it
// at that local position, awake or waking late, and a copy sits there too; code that moves it
// first still wins, and a position of zero leaves the anchors to place it. The tip's lower left
// anchors make its anchored position its local position plus (50, 100).
TEST_F(WidgetTest, AnElementPlacedByItsFilesPositionStandsThere)
{
    // `position` is pasted into the JSON as text, and `local` is where the tip must stand once it
    // is active. For (-30, 40) the anchored position must then read (-30 + 50, 40 + 100) = (20,
    // 140).
    struct Case {
        const char* what;
        const char* position;
        bool active;
        std::function<void(RectTransform&)> before;
        Vector3 local;
    } cases[] = {
        {"awake", "[-30, 40, 0]", true, [](RectTransform&) {}, {-30, 40, 0}},
        {"waking late", "[-30, 40, 0]", false, [](RectTransform&) {}, {-30, 40, 0}},
        {"moved by code first",
         "[-30, 40, 0]",
         false,
         [](RectTransform& r) {
             r.GetTransform().SetLocalPosition({5, 6, 0});
         },
         {5, 6, 0}},
        {"at zero: the anchors' corner", "[0, 0, 0]", true, [](RectTransform&) {}, {-50, -100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Unlike the data in the test above, this gives no anchored position, and that absence is
        // what lets the object's own position place the tip.
        const auto data = nlohmann::json::parse(std::string(R"({"name": "Panel", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [100, 200]}}],
            "children": [{"name": "Tip", "active": )") +
                                                (c.active ? "true" : "false") + R"(, "position": )" + c.position +
                                                R"(, "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
                                                     "sizeDelta": [8, 8]}}]}]})");
        SceneObject* panel = SceneFile::BuildObject(data, &m_canvas->GetTransform(), "test");
        ASSERT_TRUE(panel);
        Canvas::ForceUpdateCanvases();
        SceneObject* tip = &panel->GetTransform().GetChild(0)->GetSceneObject();
        auto* rect = tip->GetComponent<RectTransform>();
        c.before(*rect);
        tip->SetActive(true);
        Canvas::ForceUpdateCanvases();
        // In the case at zero the anchored position is (0, 0), so the tip stands on the corner
        // itself, at local (-50, -100) and not at the panel's centre.
        EXPECT_EQ(rect->GetTransform().LocalPosition(), c.local);
        EXPECT_EQ(rect->AnchoredPosition(), Vector2(c.local.x + 50, c.local.y + 100));
        SceneObject* copy = Instantiate(*tip, &panel->GetTransform());
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(copy->GetTransform().LocalPosition(), c.local);
        Object::DestroyImmediate(panel);
    }
}

TEST_F(WidgetTest, CanvasScalerSizesTheRootToTheReferenceResolution)
{
    auto* scaler = m_canvas->GetSceneObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({100, 100});
    scaler->SetMatchWidthOrHeight(0); // width: 200 / 100
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(m_canvas->ScaleFactor(), 2);
    // The root goes on covering the whole screen, so at a scale of 2 it measures 200 / 2 by 400 /
    // 2 units.
    EXPECT_EQ(m_canvas->GetRectTransform()->GetRect().Size(), Vector2(100, 200));
    scaler->SetMatchWidthOrHeight(1); // height: 400 / 100
    // The factor is read with no canvas update after the new match, so it must not depend on one.
    EXPECT_FLOAT_EQ(m_canvas->ScaleFactor(), 4);
    scaler->SetMatchWidthOrHeight(0.5f); // halfway in log space
    // Halfway between the logs of 2 and 4 lies the log of sqrt(2 * 4), about 2.83; a plain mean
    // would give 3.
    EXPECT_NEAR(m_canvas->ScaleFactor(), std::sqrt(8.0f), 1e-5f);
    // An element at the canvas' centre is at the screen's centre whatever the scale.
    auto* rect = AddRect(m_canvas, "Centre", {0, 0}, {10, 10})->GetComponent<RectTransform>();
    // AddRect pins the element to the lower left corner, so both anchors are moved to the middle
    // before it is placed.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rect->GetTransform().Position(), Vector3(100, 200, 0));
}

TEST_F(WidgetTest, ImagesDrawOverTheScreenWithGroupsAndFills)
{
    // On a 100 by 100 screen the back image fills everything and the bar covers x 10 to 90 and y
    // 40 to 60. Filled to a half, the bar stops at x 50, between the first two samples.
    Screen::SetResolution(100, 100);
    auto* back = AddImage(m_canvas, "Back", {50, 50}, {100, 100}, Color::Blue());
    auto* bar = AddImage(m_canvas, "Bar", {50, 50}, {80, 20}, Color::Red());
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.5f);
    auto shot = Capture();
    EXPECT_TRUE(IsColour(*shot, 20, 50, Color32(255, 0, 0, 255)));
    EXPECT_TRUE(IsColour(*shot, 80, 50, Color32(0, 0, 255, 255))); // the unfilled half
    EXPECT_TRUE(IsColour(*shot, 50, 90, Color32(0, 0, 255, 255)));

    // A quarter of a radial fill from the top, clockwise: the upper right quadrant.
    bar->SetFillMethod(Image::FillMethod::Radial360);
    bar->SetFillOrigin(2);
    bar->SetFillAmount(0.25f);
    bar->GetRectTransform()->SetSizeDelta({80, 80});
    shot = Capture();
    // The bar now runs from 10 to 90 both ways. The samples sit in its upper right, upper left and
    // lower right quadrants, and only the first lies within a quarter turn clockwise from the top.
    EXPECT_TRUE(IsColour(*shot, 70, 70, Color32(255, 0, 0, 255)));
    EXPECT_TRUE(IsColour(*shot, 30, 70, Color32(0, 0, 255, 255)));
    EXPECT_TRUE(IsColour(*shot, 70, 30, Color32(0, 0, 255, 255)));

    // A group at half alpha blends the image with what is under it.
    bar->SetType(Image::Type::Simple);
    bar->GetSceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    shot = Capture();
    // Half red over blue gives 127.5 in both channels, which rounds to 128, and the result stays
    // opaque.
    EXPECT_TRUE(IsColour(*shot, 50, 50, Color32(128, 0, 128, 255)));
    back->SetEnabled(false);
    shot = Capture();
    // The point lies above the bar, which ends at y 90, so with the back image off nothing covers
    // it and the black background shows.
    EXPECT_TRUE(IsColour(*shot, 50, 95, Color32(0, 0, 0, 255)));
}

TEST_F(WidgetTest, SpritesGiveImagesTheirNativeSize)
{
    auto texture = std::make_shared<Texture2D>(64, 32);
    texture->Fill(Color::Green());
    // The sprite takes 40 of the texture's 64 columns, so a native size read from the whole
    // texture would fail the check below.
    auto sprite = Sprite::Create(texture, Rect(0, 0, 40, 32), {0.5f, 0.5f}, 100);
    auto* image = AddImage(m_canvas, "Icon", {100, 100}, {10, 10});
    image->SetSprite(sprite);
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->SizeDelta(), Vector2(40, 32));
    EXPECT_EQ(image->MainTexture(), texture.get());
}

TEST_F(WidgetTest, TextMeasuresAndDrawsItsContent)
{
    Screen::SetResolution(200, 100);
    auto* text = AddRect(m_canvas, "Label", {100, 50}, {200, 100})->AddComponent<Text>();
    text->SetFontSize(20);
    // Taken after the font size is set, so that the measurements made without the component use
    // the same size as its own.
    TextSettings settings = text->Settings();
    const float hello = TextLayout::PreferredWidth("Hello", settings);
    const float world = TextLayout::PreferredWidth("World!", settings);
    EXPECT_GT(hello, 5 * 0.3f * 20); // proportional glyphs, about half the size wide
    EXPECT_LT(hello, 5 * 0.7f * 20);
    text->SetText("Hello");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), hello);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 24); // one line is 1.2 x the size
    text->SetText("<b>Hello</b>\nWorld!");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), std::max(hello, world)); // tags take no room
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 48);
    text->GetRectTransform()->SetSizeDelta({40, 100});
    EXPECT_GT(text->PreferredHeight(), 48); // wraps in a narrow rect

    text->GetRectTransform()->SetSizeDelta({200, 100});
    text->SetColor(Color::White());
    text->SetAlignment(TextAnchor::MiddleCenter);
    auto shot = Capture();
    // Two centred lines of 24 each take up y 26 to 74 around the middle at 50, which is inside the
    // bounds the loop allows.
    int lit = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (shot->GetPixel(x, y).r > 0.5f) {
                ++lit;
                EXPECT_TRUE(x > 50 && x < 150 && y > 20 && y < 80) << x << "," << y;
            }
    // Without a least count the loop above would also pass on a blank picture.
    EXPECT_GT(lit, 200);
}

TEST_F(WidgetTest, TogglesInAGroupKeepOneOn)
{
    auto* group = SceneObject::Create("Group")->AddComponent<ToggleGroup>();
    std::vector<std::string> log;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The images are centred at x 30, 90 and 150, so a tap at 150 lands on the third. The
        // image gives the toggle an area that a tap can hit.
        auto* t = AddImage(m_canvas, "T", {30.0f + 60 * i, 200}, {50, 50})->GetSceneObject()->AddComponent<Toggle>();
        // Turned off silently and before the listener is added, so the log holds only what the
        // group and the taps bring about.
        t->SetIsOnWithoutNotify(false);
        t->SetGroup(group);
        t->OnValueChanged().AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Step(); // the group turns the first on
    EXPECT_TRUE(toggles[0]->IsOn());
    Tap({150, 200});
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
    EXPECT_FALSE(toggles[0]->IsOn());
    Tap({150, 200}); // the only toggle on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    group->SetAllowSwitchOff(true);
    Tap({150, 200});
    EXPECT_FALSE(group->AnyTogglesOn());
    // The order counts too: the old toggle reports off before the new one reports on. The tap that
    // changed nothing leaves no entry.
    EXPECT_THAT(log, ElementsAre("0+", "0-", "2+", "2-"));
}

TEST_F(WidgetTest, InputFieldTakesTypingAndEndsEditOnce)
{
    auto* field = AddImage(m_canvas, "Field", {100, 200}, {150, 40})->GetSceneObject()->AddComponent<InputField>();
    // The position counts from the field's lower left corner, so (75, 20) centres the text on the
    // 150 by 40 field.
    auto* shown = AddRect(field, "Text", {75, 20}, {150, 40})->AddComponent<Text>();
    field->SetTextComponent(shown);
    field->SetCharacterLimit(5);
    std::vector<std::string> ended;
    field->OnEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
    // Typed while nothing has the focus. No frame runs before the tap is queued, so the tap's own
    // frames see both, and the text must still not end up in the field that the tap focuses.
    InputDriver::TypeText("ignored");
    Tap({100, 200});
    EXPECT_TRUE(field->IsFocused());
    InputDriver::TypeText("abc");
    // Each input gets a frame of its own, so the result does not hang on how typing and a key
    // press within one frame are ordered.
    Step();
    InputDriver::KeyPress(KeyCode::Backspace);
    Step();
    // The backspace left "ab", so the limit of 5 has room for three of these five letters, and the
    // last two are dropped.
    InputDriver::TypeText("defgh");
    Step();
    EXPECT_EQ(field->GetText(), "abdef");
    EXPECT_EQ(shown->GetText(), "abdef");
    InputDriver::KeyPress(KeyCode::Return);
    Step(2);
    EXPECT_FALSE(field->IsFocused());
    // The field covers x 25 to 175 and y 180 to 220, so this point is well outside it.
    Tap({10, 10}); // a press elsewhere after the edit ended sends nothing more
    EXPECT_THAT(ended, ElementsAre("abdef"));
}

TEST_F(WidgetTest, ScrollRectKeepsMovingAfterADragAndStopsOnRequest)
{
    // The view covers y 100 to 300 of the screen. Its content is 1000 high against 200, so there
    // are 800 units to scroll through.
    SceneObject* view = AddRect(m_canvas, "View", {100, 200}, {200, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    view->AddComponent<Image>(); // takes the drag
    auto* content =
        AddRect(view->GetComponent<RectTransform>(), "Content", {100, 100}, {200, 1000})->GetComponent<RectTransform>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    InputDriver::TouchDown(0, {100, 150});
    Step();
    // A move of 15 in each frame, from 150 up to 210, gives the scroll rect a steady speed to
    // carry on with after the release.
    for (int i = 1; i <= 4; ++i) {
        InputDriver::TouchMove(0, {100, 150 + 15.0f * i});
        Step();
    }
    InputDriver::TouchUp(0);
    Step();
    // Read after the frame that handles the release, so any movement from here on is coasting and
    // not dragging.
    float released = content->AnchoredPosition().y;
    EXPECT_GT(scroll->Velocity().y, 0);
    Step(5);
    float coasted = content->AnchoredPosition().y;
    EXPECT_GT(coasted, released);
    scroll->StopMovement();
    Step(5);
    // The comparison is exact on purpose: after the stop not even a small remainder of the
    // movement may be left.
    EXPECT_EQ(content->AnchoredPosition().y, coasted);
    EXPECT_EQ(scroll->Velocity(), Vector2(0, 0));

    // Clamped content cannot leave the view: dragging down from the top goes nowhere.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    float top = content->AnchoredPosition().y;
    // Pulling down by 100, from 250 to 150, would open a gap above the content if it were free to
    // follow the finger.
    InputDriver::TouchDown(0, {100, 250});
    Step();
    InputDriver::TouchMove(0, {100, 200});
    Step();
    InputDriver::TouchMove(0, {100, 150});
    Step();
    InputDriver::TouchUp(0);
    Step(3);
    EXPECT_NEAR(content->AnchoredPosition().y, top, 1e-3f);
}

TEST_F(WidgetTest, GridLayoutPlacesChildrenInCells)
{
    SceneObject* grid = AddRect(m_canvas, "Grid", {100, 200}, {200, 300});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({50, 40});
    layout->SetSpacing({10, 5});
    // The left padding is 5 and the top padding 10, as the first cell's place below shows.
    layout->SetPadding({5, 0, 10, 0});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(
            AddRect(grid->GetComponent<RectTransform>(), "Cell", {0, 0}, {1, 1})->GetComponent<RectTransform>());
    cells[3]->GetSceneObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    // 200 wide: (200 - 5 + 10) / 60 = 3 columns.
    EXPECT_EQ(layout->CellCount(4), (Vector2Int{3, 2}));
    EXPECT_EQ(cells[0]->SizeDelta(), Vector2(50, 40));
    // Positions run from the grid's upper left corner to the cell's centre: x is 5 + 50 / 2 = 30
    // and y is -(10 + 40 / 2) = -30. Two columns further on, x is 30 + 2 * 60 = 150.
    EXPECT_EQ(cells[0]->AnchoredPosition(), Vector2(30, -30));
    EXPECT_EQ(cells[2]->AnchoredPosition(), Vector2(150, -30));
    // As the fourth visible cell it starts the second row, one step of 40 + 5 below the first.
    EXPECT_EQ(cells[4]->AnchoredPosition(), Vector2(30, -75)); // the hidden one takes no cell
    // Three columns need 3 * 50 + 2 * 10 = 170 and two rows 2 * 40 + 5 = 85, with the padding
    // added to each.
    EXPECT_EQ(layout->PreferredSize(), Vector2(5 + 170, 10 + 85));
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(1);
    Canvas::ForceUpdateCanvases();
    // In a single column the fourth visible cell is three steps down, at -30 - 135 = -165.
    EXPECT_EQ(cells[4]->AnchoredPosition(), Vector2(30, -30 - 3 * 45));
}

// A grid or fitter added or destroyed after a layout takes or stops taking effect in the next.
TEST_F(WidgetTest, LayoutFollowsGridsAndFittersAddedAndDestroyed)
{
    SceneObject* grid = AddRect(m_canvas, "Grid", {100, 200}, {200, 300});
    auto* cell = AddRect(grid->GetComponent<RectTransform>(), "Cell", {0, 0}, {1, 1})->GetComponent<RectTransform>();
    Canvas::ForceUpdateCanvases();
    // With no grid on the parent, the pass leaves the cell the size it was given.
    EXPECT_EQ(cell->SizeDelta(), Vector2(1, 1));
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({50, 40});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(cell->SizeDelta(), Vector2(50, 40));
    Object::Destroy(layout);
    Step();
    // The grid is gone after the step, but the cell still has the size the grid gave it. Writing a
    // small size makes a grid that was still at work show itself by overwriting it.
    cell->SetSizeDelta({1, 1});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(cell->SizeDelta(), Vector2(1, 1));

    auto* fitter = cell->GetSceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    Canvas::ForceUpdateCanvases();
    // Nothing on the cell asks for room, so its minimum width is zero and the fitter replaces the
    // width of 1.
    EXPECT_EQ(cell->GetRect().width, 0);
    Object::DestroyImmediate(fitter);
    cell->SetSizeDelta({1, 1});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(cell->GetRect().width, 1);
}

// A root canvas under a plain parent covers the screen, and a pass over a still screen leaves
// its transform alone rather than placing it again and marking its whole tree changed.
TEST_F(WidgetTest, ARootCanvasUnderAPlainParentStaysPutThroughPassesOverAStillScreen)
{
    // Position, turn and scale belong to the holder. Under the second one the canvas has to cancel
    // all three to cover the screen, and rounding in that must not make a later pass see a
    // difference and place it again.
    struct Case {
        const char* parent;
        Vector3 position, euler, scale;
    } cases[] = {
        {"at the origin", {}, {}, {1, 1, 1}},
        {"moved, turned and scaled", {30, -12, 5}, {0, 0, 33}, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent);
        SceneObject* holder = SceneObject::Create("Holder");
        holder->GetTransform().SetLocalPosition(c.position);
        holder->GetTransform().SetLocalEulerAngles(c.euler);
        holder->GetTransform().SetLocalScale(c.scale);
        Canvas* held = MakeCanvas("Held");
        held->GetTransform().SetParent(&holder->GetTransform(), false);
        AddImage(held, "Image", {50, 60}, {20, 20});
        // The first pass may well move things into place, so the edit count is taken only after
        // it.
        UISystem::LayoutAll();
        const uint64_t edits = Transform::EditCount();
        UISystem::LayoutAll();
        UISystem::LayoutAll();
        // The count is not tied to one transform, so an edit elsewhere in the scene during the two
        // passes would fail this as well.
        EXPECT_EQ(Transform::EditCount(), edits);
        Vector3 corners[4];
        held->GetRectTransform()->GetWorldCorners(corners);
        // The canvas must span (0, 0) to (200, 400) in the world whatever the holder does. The
        // tolerance is for the rounding that turned and scaled coordinates bring.
        EXPECT_NEAR(corners[0].x, 0, 1e-3f);
        EXPECT_NEAR(corners[0].y, 0, 1e-3f);
        EXPECT_NEAR(corners[2].x, 200, 1e-3f);
        EXPECT_NEAR(corners[2].y, 400, 1e-3f);
        Object::DestroyImmediate(holder);
    }
}

// A layout pass lays out again only what changed since the pass before; after each change here
// the next pass leaves every rect of the tree where a pass over all of it puts them.
TEST_F(WidgetTest, LayoutOfWhatChangedMatchesALayoutOfEverything)
{
    // Handles to the parts that a case may change. The clean-up still goes through `panel`, `grid`
    // and `fitted` after the change, so a case must leave those three rects alive.
    struct Tree {
        RectTransform *panel, *stretch, *corner, *grid, *fitted, *under;
        std::vector<RectTransform*> cells;
        GridLayoutGroup* layout;
        Text* text;
        Image* picture;
        SceneObject* plain;
    };
    struct Case {
        const char* change;
        std::function<void(Tree&)> make;
        // Whether the tree ends up other than it was (a grid on again puts its cells back).
        bool moves = true;
    };
    auto rect = [](SceneObject* o) { return o->GetComponent<RectTransform>(); };
    const Case cases[] = {
        {"anchored position",
         [](Tree& t) {
             t.corner->SetAnchoredPosition({7, 9});
         }},
        {"anchored position 3D",
         [](Tree& t) {
             t.corner->SetAnchoredPosition3D({7, 9, 2});
         }},
        {"a parent's size delta",
         [](Tree& t) {
             t.panel->SetSizeDelta({120, 150});
         }},
        {"anchor min",
         [](Tree& t) {
             t.stretch->SetAnchorMin({0.25f, 0});
         }},
        {"anchor max",
         [](Tree& t) {
             t.stretch->SetAnchorMax({0.5f, 0.75f});
         }},
        {"pivot",
         [](Tree& t) {
             t.corner->SetPivot({0, 1});
         }},
        {"offset min",
         [](Tree& t) {
             t.stretch->SetOffsetMin({6, 8});
         }},
        {"offset max",
         [](Tree& t) {
             t.stretch->SetOffsetMax({-6, -8});
         }},
        {"anchors and size",
         [](Tree& t) {
             t.corner->SetAnchorsAndSize({1, 1}, {1, 1}, {4, 4});
         }},
        {"inset from an edge",
         [](Tree& t) { t.corner->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 3, 12); }},
        {"size with the anchors",
         [](Tree& t) { t.stretch->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50); }},
        {"local position through the transform",
         [](Tree& t) {
             t.corner->GetTransform().SetLocalPosition({3, 4, 0});
         }},
        {"a parent's scale",
         [](Tree& t) {
             t.panel->GetTransform().SetLocalScale({2, 1, 1});
         }},
        {"a parent's rotation",
         [](Tree& t) {
             t.panel->GetTransform().SetLocalEulerAngles({0, 0, 90});
         }},
        {"parent", [](Tree& t) { t.corner->GetTransform().SetParent(&t.stretch->GetTransform(), false); }},
        {"parent keeping the world place",
         [](Tree& t) { t.corner->GetTransform().SetParent(&t.stretch->GetTransform(), true); }},
        {"sibling order in a grid", [](Tree& t) { t.cells[2]->GetTransform().SetAsFirstSibling(); }},
        {"a cell's pivot in a grid",
         [](Tree& t) {
             t.cells[1]->SetPivot({0, 0});
         }},
        {"a grid's cell size",
         [](Tree& t) {
             t.layout->SetCellSize({30, 20});
         }},
        {"a cell deactivated in a grid", [](Tree& t) { t.cells[0]->GetSceneObject()->SetActive(false); }},
        {"a grid enabled again after its cells moved",
         [](Tree& t) {
             t.layout->SetEnabled(false);
             // The passes between the writes let the layout see each state in turn; without them,
             // switching off and on would reach the next pass as a single change.
             UISystem::LayoutAll();
             t.cells[0]->SetAnchoredPosition({1, 1});
             UISystem::LayoutAll();
             // The moved cell has not changed since the last pass, yet enabling the grid has to
             // put it back. That is why the case ends with the tree as it was.
             t.layout->SetEnabled(true);
         },
         false},
        {"the text of a fitted rect", [](Tree& t) { t.text->SetText("a much longer line"); }},
        {"the font size of a fitted rect", [](Tree& t) { t.text->SetFontSize(30); }},
        {"an image sized to a new sprite",
         [](Tree& t) {
             auto texture = std::make_shared<Texture2D>(64, 32);
             t.picture->SetSprite(Sprite::Create(texture, Rect(0, 0, 48, 20), {0.5f, 0.5f}, 100));
             t.picture->SetNativeSize();
         }},
        {"a child added to a stretched parent",
         [](Tree& t) {
             auto* added = AddRect(t.stretch, "Added", {0, 0}, {-4, -4})->GetComponent<RectTransform>();
             // Raising the upper anchor makes the rect stretch and turns its size of -4 into a
             // margin: 90 - 4 = 86 by 180 - 4 = 176 inside the stretched parent.
             added->SetAnchorMax({1, 1});
         }},
        {"a cell added to a grid",
         [](Tree& t) {
             AddRect(t.grid, "Added", {0, 0}, {1, 1});
         }},
        {"the first cell of a grid destroyed", [](Tree& t) { Object::DestroyImmediate(t.cells[0]->GetSceneObject()); }},
        {"a child taken out of its parent",
         [this](Tree& t) { t.under->GetTransform().SetParent(&m_canvas->GetTransform(), false); }},
        {"a cell deactivated and activated again",
         [](Tree& t) {
             t.cells[0]->GetSceneObject()->SetActive(false);
             UISystem::LayoutAll();
             // Another cell changes while the first is out. Without this the tree would end as it
             // began, and the check on `moves` would fail.
             t.cells[2]->SetPivot({1, 1});
             t.cells[0]->GetSceneObject()->SetActive(true);
         }},
        {"a parent deactivated, resized and activated in one frame",
         [](Tree& t) {
             // No pass runs before the panel is active again, so the next pass finds it active as
             // before and must still pick up the new size.
             t.panel->GetSceneObject()->SetActive(false);
             t.panel->SetSizeDelta({30, 70});
             t.panel->GetSceneObject()->SetActive(true);
         }},
        {"reactivated under a parent resized meanwhile",
         [](Tree& t) {
             t.stretch->GetSceneObject()->SetActive(false);
             // One pass runs with the subtree inactive and another after its parent is resized, so
             // on waking the subtree cannot go by the sizes it had before.
             UISystem::LayoutAll();
             t.panel->SetSizeDelta({60, 40});
             UISystem::LayoutAll();
             t.stretch->GetSceneObject()->SetActive(true);
         }},
        {"a rect added to a plain parent",
         [](Tree& t) {
             // InPlain stretches over this parent, so it grows from nothing to 30 by 10.
             t.plain->AddComponent<RectTransform>()->SetSizeDelta({30, 10});
         }},
        {"the rect of a parent destroyed", [](Tree& t) { Object::DestroyImmediate(t.stretch); }},
        {"a child moved through its transform, then to another parent",
         [](Tree& t) {
             t.corner->GetTransform().SetLocalPosition({3, 4, 0});
             t.corner->GetTransform().SetParent(&t.stretch->GetTransform(), false);
         }},
        {"a child moved through its transform, then destroyed beside a moved sibling",
         [](Tree& t) {
             t.corner->GetTransform().SetLocalPosition({3, 4, 0});
             t.picture->GetTransform().SetLocalPosition({2, 2, 0});
             // The destroyed child still has a move that no pass has seen. Dropping it must not
             // lose the sibling's move made just after.
             Object::DestroyImmediate(t.corner->GetSceneObject());
         }},
        {"children reordered, then one moved through its transform",
         [](Tree& t) {
             t.corner->GetTransform().SetAsFirstSibling();
             // This pass takes in the new order first, so the move that follows is made within an
             // already reordered list of children.
             UISystem::LayoutAll();
             t.picture->GetTransform().SetLocalPosition({2, 2, 0});
         }},
        {"a child moved through its transform in a deactivated subtree, then activated again",
         [](Tree& t) {
             t.stretch->GetSceneObject()->SetActive(false);
             UISystem::LayoutAll();
             t.under->GetTransform().SetLocalPosition({1, 2, 0});
             // This pass runs while the subtree is still inactive, so the move made above must not
             // be forgotten before the subtree wakes.
             UISystem::LayoutAll();
             t.stretch->GetSceneObject()->SetActive(true);
         }},
        {"the screen's size", [](Tree&) { Screen::SetResolution(300, 500); }},
        {"the canvas's scale", [this](Tree&) { m_canvas->SetScaleFactor(2); }},
    };
    // Every rect under the canvas, inactive ones too: local and world placement and values.
    std::function<void(const Transform&, std::vector<float>&)> record = [&](const Transform& t,
                                                                            std::vector<float>& out) {
        // An object without a rect adds no values, but its children are still visited, since it
        // may hold rects of its own, as Plain holds InPlain.
        if (auto* r = t.GetSceneObject().GetComponent<RectTransform>()) {
            Vector3 corners[4];
            r->GetWorldCorners(corners);
            const Rect own = r->GetRect();
            const Vector2 anchored = r->AnchoredPosition();
            // A rect adds 6 values here and 4 * 3 for its corners, 18 in all and in tree order. A
            // rect that is added or destroyed therefore also shows, as a different length.
            out.insert(out.end(), {own.x, own.y, own.width, own.height, anchored.x, anchored.y});
            for (const Vector3& c : corners)
                out.insert(out.end(), {c.x, c.y, c.z});
        }
        for (int i = 0; i < t.ChildCount(); ++i)
            record(*t.GetChild(i), out);
    };
    auto snapshot = [&] {
        std::vector<float> out;
        record(m_canvas->GetTransform(), out);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Cases near the end change the screen and the canvas scale, so both are put back before
        // the next tree is built.
        Screen::SetResolution(200, 400);
        m_canvas->SetScaleFactor(1);
        Tree t;
        t.panel = rect(AddRect(m_canvas, "Panel", {100, 200}, {100, 200}));
        t.stretch = rect(AddRect(t.panel, "Stretch", {0, 0}, {-10, -20}));
        t.stretch->SetAnchorMin({0, 0});
        t.stretch->SetAnchorMax({1, 1});
        t.under = rect(AddRect(t.stretch, "Under", {5, 5}, {10, 10}));
        t.corner = rect(AddRect(t.panel, "Corner", {10, 10}, {20, 20}));
        t.grid = rect(AddRect(m_canvas, "Grid", {50, 300}, {90, 80}));
        t.layout = t.grid->GetSceneObject()->AddComponent<GridLayoutGroup>();
        t.layout->SetCellSize({40, 30});
        for (int i = 0; i < 3; ++i) {
            // Pivots of 0, 0.25 and 0.5 put the anchored positions 10 units apart within a cell 40
            // wide. Were they equal, two cells trading places would be harder to tell from the
            // values.
            t.cells.push_back(rect(AddRect(t.grid, "Cell", {0, 0}, {1, 1})));
            t.cells.back()->SetPivot({0.25f * static_cast<float>(i), 0.5f}); // each cell told by its place
        }
        t.fitted = rect(AddRect(m_canvas, "Fitted", {150, 100}, {1, 1}));
        t.text = t.fitted->GetSceneObject()->AddComponent<Text>();
        t.text->SetText("short");
        t.fitted->GetSceneObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        t.picture = AddImage(t.panel, "Picture", {40, 60}, {16, 16});
        t.picture->SetSprite(
            Sprite::Create(std::make_shared<Texture2D>(64, 32), Rect(0, 0, 16, 16), {0.5f, 0.5f}, 100));
        // Stretches over the picture less 2 each way, 14 by 14 at first, so that a new picture
        // size also has to reach a rect below it.
        rect(AddRect(t.picture, "InPicture", {0, 0}, {-2, -2}))->SetAnchorMax({1, 1});
        t.plain = SceneObject::Create("Plain");
        t.plain->GetTransform().SetParent(&t.panel->GetTransform(), false);
        // Stretched over a parent without a rect, this one has no size until a case gives Plain a
        // rect. It is made under the panel first and moved afterwards, since Plain has no
        // component to pass as the parent.
        auto* inPlain = rect(AddRect(t.panel, "InPlain", {0, 0}, {0, 0}));
        inPlain->GetTransform().SetParent(&t.plain->GetTransform(), false);
        inPlain->SetAnchorMax({1, 1});
        // Two passes, so that `before` records a settled tree and the change is then made to one
        // that has nothing left to lay out.
        UISystem::LayoutAll();
        UISystem::LayoutAll();
        const std::vector<float> before = snapshot();
        // Held through a Ref because the object may go with the panel before it is looked at
        // again.
        const Ref<SceneObject> under(t.under->GetSceneObject());

        c.make(t);
        UISystem::LayoutAll();
        const std::vector<float> changed = snapshot();
        // Guards the comparison further down, which a change that did nothing would pass as well.
        EXPECT_EQ(changed != before, c.moves);
        // A canvas left out of a pass is laid out whole in the next.
        m_canvas->SetEnabled(false);
        UISystem::LayoutAll();
        m_canvas->SetEnabled(true);
        UISystem::LayoutAll();
        // The values are compared exactly, so the pass over what changed and the pass over
        // everything must arrive at the very same floats.
        EXPECT_EQ(changed, snapshot());
        Object::DestroyImmediate(t.panel->GetSceneObject());
        Object::DestroyImmediate(t.grid->GetSceneObject());
        Object::DestroyImmediate(t.fitted->GetSceneObject());
        // Under normally goes with the panel. The case that moved it to the canvas leaves it
        // behind, where it would turn up in the snapshots of later cases.
        if (SceneObject* taken = under.Get(); taken && taken->GetTransform().Parent() == &m_canvas->GetTransform())
            Object::DestroyImmediate(taken);
    }
}

// A target for the button calls that scene data names; it keeps what reached it so that the test
// can compare.
class Menu : public Component {
public:
    int plays = 0;
    int level = 0;
    void OnPlay() { ++plays; }
    void SetLevel(int l) { level = l; }
};
// Ties the component to the type name used in the JSON below. As a namespace-scope constant it is
// set up before the test builds an object from that data.
const TypeRegistrar<Menu, Component> s_menu("TestMenu");
// The value itself says nothing; the initialiser runs for its effect, which is to tie method names
// to members. A method that takes an argument is registered with the argument's type as well.
const bool s_methods = [] {
    UIEventMethods::Register<Menu>("OnPlay", &Menu::OnPlay);
    UIEventMethods::Register<Menu, int>("SetLevel", &Menu::SetLevel);
    return true;
}();

TEST_F(WidgetTest, ButtonsFromSceneDataCallTheOperationsTheyName)
{
    auto data = nlohmann::json::parse(R"({"name": "Menu", "components": [{"type": "TestMenu"}],
        "children": [{"name": "Play", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
                                                 "anchoredPosition": [100, 200], "sizeDelta": [80, 40]}},
            {"type": "Image", "fields": {"color": "#FF0000"}},
            {"type": "Button", "fields": {"onClick": {"calls": [
                {"target": {"ref": "", "component": "TestMenu"}, "method": "OnPlay"},
                {"target": {"ref": "", "component": "TestMenu"}, "method": "SetLevel", "argument": 7}]}}}]}]})");
    SceneObject* menu = SceneFile::BuildObject(data, &m_canvas->GetTransform(), "test");
    ASSERT_TRUE(menu);
    // The data gives the menu no rect. One stretched over the canvas is added so that the button's
    // anchors count from the screen's lower left corner, which puts its centre at (100, 200),
    // where the tap lands.
    auto* rect = menu->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    Tap({100, 200});
    auto* m = menu->GetComponent<Menu>();
    // A single tap must run both calls in the list once: the first without an argument, the second
    // with the 7 from the data.
    EXPECT_EQ(m->plays, 1);
    EXPECT_EQ(m->level, 7);
    EXPECT_EQ(menu->GetComponentInChildren<Image>()->GetColor(), Color::Red());
}

// Issues a label, a window and a button inside it, three calls in a frame. The window's rect is
// passed in and the result stored, so its place is kept in the component from one frame to the
// next.
class DebugPanel : public Component {
public:
    int clicks = 0;
    Rect window{10, 10, 100, 60};
    void OnGUI() override
    {
        // GUI y is counted from the top, so 370 to 400 is the bottom 30 rows of the screen, where
        // the test looks for lit pixels.
        GUI::Label(Rect(0, 370, 150, 30), "fps 60");
        window = GUI::Window(
            1, window,
            [this](int) {
                // Rects in this callback count from the window's corner, so the button is recorded
                // at (10 + 10, 10 + 20) = (20, 30).
                if (GUI::Button(Rect(10, 20, 80, 30), "Close"))
                    ++clicks;
            },
            "Debug");
    }
};

TEST_F(WidgetTest, OverlayCallsAreRecordedEachFrameAndDrawnInCaptures)
{
    auto* panel = SceneObject::Create("Panel")->AddComponent<DebugPanel>();
    Step();
    const auto& commands = GUI::Commands();
    // One entry for each call, in the order made: label, window, then the button from the window's
    // callback.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, GUICommand::Kind::Label);
    EXPECT_EQ(commands[0].text, "fps 60");
    EXPECT_EQ(commands[2].kind, GUICommand::Kind::Button);
    EXPECT_EQ(commands[2].rect, Rect(20, 30, 80, 30)); // inside the window
    Step();
    EXPECT_EQ(GUI::Commands().size(), 3u); // one frame's worth, not accumulated

    // GUI y runs down: (50, 45) from the top left is (50, 355) on the screen.
    Tap({50, 355});
    // The button covers x 20 to 100 and y 30 to 60 from the top, so the tap falls inside it. It
    // must count once although two frames run.
    EXPECT_EQ(panel->clicks, 1);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    int lit = 0;
    for (int x = 0; x < 150; ++x)
        for (int y = 0; y < 30; ++y)
            lit += shot->GetPixel(x, y).r > 0.5f ? 1 : 0;
    EXPECT_GT(lit, 20); // the label's glyphs at the bottom left
    panel->SetEnabled(false);
    Step();
    // A disabled panel issues nothing, and the calls of the frame before must not linger in the
    // list.
    EXPECT_TRUE(GUI::Commands().empty());
}

} // namespace
