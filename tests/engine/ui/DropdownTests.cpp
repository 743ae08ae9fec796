/*
 * Drives a drop-down through taps and direct calls, and checks what it opens, draws, chooses and
 * sends. The fixture builds one with three options and a listener that stores each value sent.
 * Tests tap the centres of objects found by name, so an option can be tapped only while the list
 * is open. The list object is made on the first expand and afterwards hidden and shown again,
 * while changed options get new option objects. The last test does without a canvas and so without
 * taps.
 */
#include "engine/input/InputScript.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// A drop-down near the top of the small screen, with a caption, and a red button drawn after it
// right where its list opens.
class DropdownTest : public Testing::UITest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the elements below are placed on m_canvas.
        UITest::SetUp();
        Image* frame = AddImage(m_canvas, "Choice", {100, 360}, {100, 40});
        m_dropdown = frame->GetSceneObject()->AddComponent<Dropdown>();
        m_dropdown->SetTargetGraphic(frame);
        auto* caption = SceneObject::Create("Label")->AddComponent<RectTransform>();
        caption->GetTransform().SetParent(&frame->GetTransform(), false);
        m_dropdown->SetCaptionText(caption->GetSceneObject()->AddComponent<Text>());
        m_dropdown->AddOptions(std::vector<std::string>{"Alpha", "Beta", "Gamma"});
        m_dropdown->OnValueChanged().AddListener([this](int v) { m_events.push_back(v); });
        // This button spans y 280 to 320. The open list puts Alpha at 300 to 340 and Beta at 260
        // to 300, so both overlap it, and a tap or a pixel there tells which of them is on top.
        AddButton(m_canvas, "Under", {100, 300}, {100, 40}, &m_underClicks)->TargetGraphic()->SetColor(Color::Red());
        Step();
    }

    // A name that is not found fails the check but still yields (-1, -1), a point off the screen,
    // so the test goes on without following a null pointer. Call it for an option only after
    // opening the list, since Find passes over hidden objects.
    static Vector2 CentreOf(const char* name)
    {
        SceneObject* o = SceneObject::Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? InputScript::ScreenPointOf(*o).value_or(Vector2(-1, -1)) : Vector2(-1, -1);
    }

    // The names of the list's live options, in order.
    std::vector<std::string> OptionNames() const
    {
        std::vector<std::string> names;
        SceneObject* list = m_dropdown->ListObject();
        if (!list)
            return names;
        // Options replaced by a rebuild stay children until the next Step, so those being
        // destroyed are skipped here. Without that, the old names would be listed along with the
        // new ones.
        for (int i = 0; i < list->GetTransform().ChildCount(); ++i) {
            SceneObject& item = list->GetTransform().GetChild(i)->GetSceneObject();
            if (item.ActiveSelf() && !item.IsDestroying())
                names.push_back(item.Name());
        }
        return names;
    }

    Dropdown* m_dropdown = nullptr;
    // Each value sent since the test began, oldest first; nothing clears it between taps, so later
    // checks include the earlier values.
    std::vector<int> m_events;
    int m_underClicks = 0;
};

TEST_F(DropdownTest, ATapOpensTheListOverLaterElementsAndATapOnAnOptionChoosesIt)
{
    EXPECT_EQ(m_dropdown->ListObject(), nullptr) << "made on the first expand";
    Tap(CentreOf("Choice"));
    ASSERT_TRUE(m_dropdown->IsExpanded());
    ASSERT_NE(m_dropdown->ListObject(), nullptr);
    EXPECT_TRUE(m_dropdown->ListObject()->ActiveInHierarchy());
    EXPECT_THAT(OptionNames(), ElementsAre("Alpha", "Beta", "Gamma"));
    auto* label = SceneObject::Find("Beta")->GetComponentInChildren<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Beta");

    // One under the other below the drop-down, the chosen one marked.
    const Vector2 alpha = CentreOf("Alpha"), beta = CentreOf("Beta"), gamma = CentreOf("Gamma");
    EXPECT_FLOAT_EQ(alpha.y, 320);
    EXPECT_FLOAT_EQ(beta.y, 280);
    EXPECT_FLOAT_EQ(gamma.y, 240);
    EXPECT_FLOAT_EQ(beta.x, 100);
    // Looks the option up anew on each call, so it works only while the list is open. Value 0 is
    // chosen at the start, which is why Alpha is the odd one out.
    auto colourOf = [](const char* name) { return SceneObject::Find(name)->GetComponent<Image>()->GetColor(); };
    EXPECT_NE(colourOf("Alpha"), colourOf("Beta"));
    EXPECT_EQ(colourOf("Beta"), colourOf("Gamma"));

    // The list is drawn over the red button laid out after the drop-down.
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    // With Beta centred at (100, 280) this reads pixel (55, 290), which lies inside both Beta and
    // the red button. Pure red has no green, so a green above 200 can only come from the option.
    const Color32 atBeta(shot->GetPixel(static_cast<int>(beta.x) - 45, static_cast<int>(beta.y) + 10));
    EXPECT_NE(atBeta, Color32(Color::Red()));
    EXPECT_GT(atBeta.g, 200);

    Tap(beta);
    EXPECT_EQ(m_dropdown->Value(), 1);
    EXPECT_EQ(m_dropdown->CaptionText()->GetText(), "Beta");
    EXPECT_THAT(m_events, ElementsAre(1));
    EXPECT_EQ(m_underClicks, 0) << "the tap was the option's";
    EXPECT_FALSE(m_dropdown->IsExpanded());
    // Closing hides the list object and keeps it, so the pointer stays valid while Find no longer
    // sees the options.
    EXPECT_FALSE(m_dropdown->ListObject()->ActiveSelf());
    EXPECT_EQ(SceneObject::Find("Beta"), nullptr);

    Tap(CentreOf("Choice"));
    EXPECT_NE(colourOf("Beta"), colourOf("Alpha")) << "the new choice is marked";
    Tap(CentreOf("Beta"));
    EXPECT_THAT(m_events, ElementsAre(1)) << "choosing the chosen option again sends nothing";
    EXPECT_FALSE(m_dropdown->IsExpanded());
}

// Goes through the ways of closing that choose nothing, so no value may be sent and no tap may
// reach the button beneath.
TEST_F(DropdownTest, TheListClosesOnATapOnTheDropDownElsewhereOrWhenDisabled)
{
    Tap(CentreOf("Choice"));
    ASSERT_TRUE(m_dropdown->IsExpanded());
    Tap(CentreOf("Choice"));
    EXPECT_FALSE(m_dropdown->IsExpanded());
    EXPECT_FALSE(m_dropdown->ListObject()->ActiveSelf());

    Tap(CentreOf("Choice"));
    Tap({20, 20}); // empty screen
    EXPECT_FALSE(m_dropdown->IsExpanded());
    EXPECT_FALSE(m_dropdown->ListObject()->ActiveSelf());

    Tap(CentreOf("Choice"));
    // Deactivating the drop-down closes its list, and activating it again must not bring the list
    // back; only Show does.
    m_dropdown->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(m_dropdown->IsExpanded());
    m_dropdown->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_FALSE(m_dropdown->IsExpanded());
    EXPECT_FALSE(m_dropdown->ListObject()->ActiveSelf());
    m_dropdown->Show();
    EXPECT_TRUE(m_dropdown->ListObject()->ActiveInHierarchy());
    m_dropdown->Hide();
    EXPECT_FALSE(m_dropdown->ListObject()->ActiveSelf());
    EXPECT_TRUE(m_events.empty());
    EXPECT_EQ(m_underClicks, 0);

    m_dropdown->Show();
    // Destroy takes effect by the next Step. The options must be gone by then too, so an open list
    // does not outlive its drop-down.
    Object::Destroy(m_dropdown->GetSceneObject()); // open while it goes
    Step();
    EXPECT_EQ(SceneObject::Find("Alpha"), nullptr);
}

TEST_F(DropdownTest, NewOptionsRebuildTheListOpenOrClosed)
{
    Tap(CentreOf("Choice"));
    // Replacing the options while the list is open keeps it open. The new names must show at once,
    // before any Step has run.
    m_dropdown->SetOptions({{"One", nullptr}, {"Two", nullptr}});
    EXPECT_TRUE(m_dropdown->IsExpanded());
    EXPECT_THAT(OptionNames(), ElementsAre("One", "Two"));
    EXPECT_EQ(SceneObject::Find("Alpha"), nullptr);
    Step(); // the old options are freed
    EXPECT_EQ(m_dropdown->ListObject()->GetTransform().ChildCount(), 2);
    Tap(CentreOf("Two"));
    EXPECT_THAT(m_events, ElementsAre(1));

    // Added while the list is closed, so the new option is first seen on the next expand. The
    // value is 1 by now, and choosing Three sends 2.
    m_dropdown->AddOptions(std::vector<std::string>{"Three"});
    Tap(CentreOf("Choice"));
    EXPECT_THAT(OptionNames(), ElementsAre("One", "Two", "Three"));
    Tap(CentreOf("Three"));
    EXPECT_THAT(m_events, ElementsAre(1, 2));
}

TEST_F(DropdownTest, ALongListTakesColumnsThatStayOnScreen)
{
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i)
        names.push_back("Option" + std::to_string(i));
    // Drops the three options from SetUp, so that index i in the list is also index i in names.
    m_dropdown->ClearOptions();
    m_dropdown->AddOptions(names);
    Tap(CentreOf("Choice"));
    ASSERT_THAT(OptionNames(), ElementsAreArray(names));
    // Eight rows fit the 340 pixels below the drop-down; three columns fill the screen's width.
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(names[static_cast<size_t>(i)]);
        auto* rect = SceneObject::Find(names[static_cast<size_t>(i)])->GetComponent<RectTransform>();
        const Rect r = UISystem::ScreenRect(*rect, nullptr);
        EXPECT_GE(r.XMin(), 0);
        EXPECT_LE(r.XMax(), 200);
        EXPECT_GE(r.YMin(), 0);
        EXPECT_LE(r.YMax(), 340);
        // Columns fill from the top down: Option7 is the eighth row, centred at 320 - 280 = 40,
        // and Option8 starts the next column at 320 again.
        EXPECT_NEAR(r.Center().y, 320 - 40 * (i % 8), 0.01f);
    }
    // Row 19 % 8 = 3 of the third column, centred at y 200: a tap there must give the option's
    // index in the whole list, not its row.
    Tap(CentreOf("Option19"));
    EXPECT_THAT(m_events, ElementsAre(19));
}

using DropdownWithoutCanvasTest = Testing::EngineTest;

// No canvas means nothing to tap, so Show and Select are called directly. No Step runs either: the
// options, the closing and the event must all come within the calls themselves.
TEST_F(DropdownWithoutCanvasTest, ShowAndSelectStillWork)
{
    auto* dropdown = SceneObject::Create("Dropdown")->AddComponent<Dropdown>();
    dropdown->AddOptions(std::vector<std::string>{"None", "Hair"});
    std::vector<int> events;
    dropdown->OnValueChanged().AddListener([&](int v) { events.push_back(v); });
    dropdown->Show();
    EXPECT_TRUE(dropdown->IsExpanded());
    ASSERT_NE(SceneObject::Find("Hair"), nullptr);
    dropdown->Select(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(SceneObject::Find("Hair"), nullptr);
    EXPECT_THAT(events, ElementsAre(1));
}

} // namespace
