// The small widgets: ranges, shader groups and material set-up, rectangle sizes, the press-scale
// effect, the debug toggle, the progress ring, the not-connected panel and the game's buttons.

#include "studio/ui/SmallWidgets.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "studio/ui/GameWidgets.h"
#include "studio/ui/Range.h"
#include "studio/ui/RectTransformExtensions.h"
#include "studio/ui/XrShaderUtil.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Quorvane;
using Engine::SceneObject;
using Engine::Vector2;
using Xr::Shader::XrShaderRenderingMode;
using Xr::Shader::XrShaderUtil;

namespace {

// Widgets are driven here through their own calls or by stepping frames, and the resulting
// material, rectangle, scale or image state is read back. The Range tests are plain ones, since
// they need no scene. Where a component reads its references as it starts, the test keeps the
// object inactive until they are assigned.
class SmallWidgetsTest : public Testing::EngineTest {
protected:
    Engine::RectTransform* AddRect(const char* name)
    {
        return SceneObject::Create(name)->AddComponent<Engine::RectTransform>();
    }
};

TEST(RangeTest, ConstructionSetsTheCurrentValueThroughItsClamp)
{
    struct Case {
        const char* name;
        Range range;
        float min, max, current;
    };
    // The current value begins at the first end and then passes the clamp: Range(5, 2) starts from
    // 5, which is above its max of 2, and ends at 2. In the last row 0 is asked for and stays,
    // although it lies below the min of 5, so current() isn't guaranteed to be within the ends.
    const Case cases[] = {
        {"unordered ends are kept", Range(5, 2), 5, 2, 2},
        {"a vector orders its ends", Range(Vector2(5, 2)), 2, 5, 2},
        {"the third value is clamped", Range(-3, 4, 7), -3, 4, 4},
        {"a value equal to the start keeps 0", Range(5, 10, 0), 5, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.range.min, c.min);
        EXPECT_EQ(c.range.max, c.max);
        EXPECT_EQ(c.range.current(), c.current);
        EXPECT_EQ(c.range[2], c.current);
    }
}

TEST(RangeTest, ShareRatiosAndEditsFollowTheEnds)
{
    const Range r(10, 20);
    EXPECT_FLOAT_EQ(r.Percentage(15), 0.5f);
    // The share is limited to 1: (25 - 10) / (20 - 10) would be 1.5.
    EXPECT_FLOAT_EQ(r.Percentage(25), 1.0f);
    // Equal ends would divide by zero, and the answer is defined as 0.
    EXPECT_FLOAT_EQ(Range(3, 3).Percentage(3), 0.0f);
    // Here the division by a zero max is let through: 3 / 0 gives infinity, so callers have to
    // expect it.
    EXPECT_EQ(Range(3, 0).MinToMaxRatio(), std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(r.MappedPoint(0.25f), 12.5f);
    EXPECT_TRUE(r.Contains(20));
    EXPECT_EQ(r.ToString(), "[Min - 10 , Max - 20]");
    // Fractions are printed without a leading zero, so 0.5 becomes .5.
    EXPECT_EQ(Range(0.5f, 2.125f).ToString(), "[Min - .5 , Max - 2.125]");

    Range edited(1, 3, 2);
    // Negating 1 and 3 also swaps them, giving -3 and -1, so the smaller end stays first.
    edited.Negate();
    EXPECT_EQ(edited.min, -3);
    EXPECT_EQ(edited.max, -1);
    // The amount is shared between the ends: 2 moves each by 1, so -3 and -1 become -4 and 0 and
    // the width grows from 2 to 4.
    edited.Spread(2);
    EXPECT_EQ(edited.min, -4);
    EXPECT_EQ(edited.max, 0);
    // Index 2 is the current value; 9 is above the max of 0 and is cut to it.
    edited.Set(2, 9);
    EXPECT_EQ(edited.current(), 0) << "set through the index, the value is clamped";

    // The capture has to exist before the bad index is read. Such a read gives 0 and logs an error
    // instead of throwing.
    Engine::LogCapture log;
    EXPECT_EQ(edited[3], 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "index 3 is out of range"));
}

TEST_F(SmallWidgetsTest, RenderingModesSetBlendDepthKeywordsAndQueue)
{
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
    // A negative queue stands for the mode's own default, 2450 for Cutout and 3000 for Transparent
    // below. A given queue such as 2000 is kept as it is.
    XrShaderUtil::SetupMaterialWithRenderingMode(*material, XrShaderRenderingMode::Cutout, -5);
    EXPECT_EQ(material->RenderQueue(), 2450);
    EXPECT_TRUE(material->IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_EQ(material->GetTag("RenderType"), "TransparentCutout");
    XrShaderUtil::SetupMaterialWithRenderingMode(*material, XrShaderRenderingMode::Cutout, 2000);
    EXPECT_EQ(material->RenderQueue(), 2000);

    // The same material is switched over on purpose: the new mode has to turn off the keyword that
    // Cutout left on, not just add its own.
    XrShaderUtil::SetupMaterialWithRenderingMode(*material, XrShaderRenderingMode::Transparent, -1);
    EXPECT_EQ(material->RenderQueue(), 3000);
    EXPECT_EQ(material->GetInt("_SrcBlend"), 5);
    EXPECT_EQ(material->GetInt("_DstBlend"), 10);
    EXPECT_EQ(material->GetInt("_ZWrite"), 0);
    EXPECT_FALSE(material->IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_TRUE(material->IsKeywordEnabled("_ALPHABLEND_ON"));

    // Groups name the properties that matter by the keywords that are on.
    EXPECT_FALSE(XrShaderUtil::SpecularPropertyGroup.GetEnabledSubNames(*material).has_value());
    material->EnableKeyword("_SPECULAR_ON");
    EXPECT_EQ(XrShaderUtil::SpecularPropertyGroup.GetEnabledSubNames(*material),
              (std::vector<std::string>{"_SpecColor", "_Shininess"}));
    material->EnableKeyword("_DECAL_LAYER_2");
    EXPECT_EQ(XrShaderUtil::DecalLayerPropertyGroup.GetEnabledSubNames(*material)->size(), 4u);
}

TEST_F(SmallWidgetsTest, SettingASizeKeepsThePivotInPlace)
{
    Engine::RectTransform* rect = AddRect("Box");
    rect->SetSizeDelta({100, 50});
    // An off-centre pivot makes a shift visible. The extra 200 of width and 30 of height must go
    // to the sides away from the pivot, so the anchored position stays at (10, 20).
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({10, 20});
    Vostrel::RectTransformExtensions::SetSize(*rect, {300, 80});
    EXPECT_EQ(Vostrel::RectTransformExtensions::GetSize(*rect), Vector2(300, 80));
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(10, 20));
    Vostrel::RectTransformExtensions::SetHeight(*rect, 10);
    EXPECT_EQ(Vostrel::RectTransformExtensions::GetWidth(*rect), 300);
    EXPECT_EQ(Vostrel::RectTransformExtensions::GetHeight(*rect), 10);
}

TEST_F(SmallWidgetsTest, AReleaseBeforeThePressEndsGrowsBackFromTheScaleReached)
{
    auto* effect = SceneObject::Create("Button")->AddComponent<ButtonScaleEffect>();
    // The expected scale counts 0.02 seconds for a Step, so the step length is fixed before the
    // press begins.
    Engine::Time::SetFixedDeltaTime(0.02f);
    Engine::PointerEventData pointer;
    effect->OnPointerDown(pointer);
    Step(5); // a quarter of the way down
    const float reached = effect->GetTransform().LocalScale().x;
    // Five steps are 0.1 of the 0.2 seconds, so the scale is 1 - 0.15 * 0.5 = 0.925.
    EXPECT_NEAR(reached, 1 - 0.15f * 5 * 0.02f / 0.2f, 1e-4f);
    effect->OnPointerUp(pointer);
    // The release itself must not move the scale; growth begins from this value with the next
    // frames, so there is no jump.
    EXPECT_FLOAT_EQ(effect->GetTransform().LocalScale().x, reached);
    Step(3);
    EXPECT_GT(effect->GetTransform().LocalScale().x, reached);
    Step(10);
    EXPECT_FLOAT_EQ(effect->GetTransform().LocalScale().x, 1);

    effect->OnPointerDown(pointer);
    Step(3);
    // Disabling in the middle of a press restores full scale at once, with no Step between, so a
    // button can't be left shrunken.
    effect->SetEnabled(false);
    EXPECT_FLOAT_EQ(effect->GetTransform().LocalScale().x, 1);
}

TEST_F(SmallWidgetsTest, TheDebugToggleShowsThenHidesItsTargets)
{
    SceneObject* target = SceneObject::Create("Panel");
    // The target starts hidden so that the first call has something to change. That call applies
    // _isShow as set, and the next one applies the opposite.
    target->SetActive(false);
    auto* toggle = SceneObject::Create("Toggle")->AddComponent<FrameTest>();
    toggle->_targetObj = {Engine::Ref<SceneObject>(target)};
    toggle->_ObjState = SceneObject::Create("State")->AddComponent<Engine::Text>();
    toggle->_isShow = true;
    toggle->HideOrShow();
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_EQ(toggle->_ObjState->GetText(), "true");
    toggle->HideOrShow();
    EXPECT_FALSE(target->ActiveSelf());
    EXPECT_EQ(toggle->_ObjState->GetText(), "false");
}

TEST_F(SmallWidgetsTest, TheRingEmptiesThenReversesItsWindingAndRefills)
{
    SceneObject* object = SceneObject::Create("Ring");
    // The ring stays inactive until its image is assigned, so it can't start without one.
    object->SetActive(false);
    auto* image = object->AddComponent<Engine::Image>();
    image->SetType(Engine::Image::Type::Filled);
    auto* ring = object->AddComponent<CircularProgressBar>();
    ring->progressBarFront = image;
    object->SetActive(true);
    int frames = 0;
    // The limit of 200 frames ends the loop if the ring never empties. A full ring losing 0.012 a
    // frame takes 1 / 0.012, about 83 frames.
    while (image->FillAmount() > 0 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 83, 2) << "one step of 0.012 a frame";
    // Reaching zero and turning round are separate frames: the winding is unchanged here and flips
    // on the next Step.
    EXPECT_TRUE(image->FillClockwise());
    Step();
    EXPECT_FALSE(image->FillClockwise());
    EXPECT_EQ(ring->fillDirection, -1);
    // Ten steps of 0.012 add 0.12, just over the 0.1 checked.
    Step(10);
    EXPECT_GT(image->FillAmount(), 0.1f);
}

TEST_F(SmallWidgetsTest, TheNotConnectedPanelTakesItsShapeFromTheOrientation)
{
    struct Case {
        Engine::ScreenOrientation orientation;
        Vector2 min, max;
    };
    const Case cases[] = {
        {Engine::ScreenOrientation::Portrait, {0.1f, 0.3f}, {0.9f, 0.7f}},
        {Engine::ScreenOrientation::PortraitUpsideDown, {0.1f, 0.3f}, {0.9f, 0.7f}},
        {Engine::ScreenOrientation::LandscapeLeft, {0.2f, 0.2f}, {0.8f, 0.8f}},
    };
    for (const Case& c : cases) {
        // The orientation is set before the object becomes active, because the panel's shape is
        // chosen when the component starts.
        Engine::Screen::SetOrientation(c.orientation);
        Engine::RectTransform* panel = AddRect("Panel");
        // A size other than zero shows that the offsets are cleared too, leaving the panel's size
        // to its anchors alone.
        panel->SetSizeDelta({30, 30});
        SceneObject* object = SceneObject::Create("NotConnected");
        object->SetActive(false);
        object->AddComponent<SocialNotConnectedCanvas>()->mainPanelRectTransform = panel;
        object->SetActive(true);
        Step();
        EXPECT_EQ(panel->AnchorMin(), c.min);
        EXPECT_EQ(panel->AnchorMax(), c.max);
        EXPECT_EQ(panel->OffsetMax(), Vector2(0, 0));
    }
    EXPECT_TRUE(
        Log().Contains(Engine::LogType::Log, "SocialNotConnectedCanvas::Start: screen orientation is LandscapeLeft"));
}

TEST_F(SmallWidgetsTest, TheGameButtonFiresItsEventsOnlyWhenAskedAndBoundsAnchorToTheScreen)
{
    auto* button = SceneObject::Create("Button")->AddComponent<Game::GameUINormalButton>();
    int fired = 0;
    button->targetEvent.AddListener([&fired] { ++fired; });
    // With handleEvents left at its default the click is swallowed, though a listener is attached.
    button->OnClick();
    EXPECT_EQ(fired, 0);
    button->handleEvents = true;
    button->OnClick();
    EXPECT_EQ(fired, 1);

    Engine::Screen::SetResolution(1000, 2000);
    auto* bounds = SceneObject::Create("Bounds")->AddComponent<Game::CanvasBounds>();
    bounds->panel = AddRect("Panel");
    EXPECT_EQ(Game::CanvasBounds::GetSafeArea(), Engine::Rect(0, 0, 1000, 2000));
    // Pixels become fractions of the 1000 by 2000 screen: the left is 100 / 1000 = 0.1, the right
    // (100 + 800) / 1000 = 0.9 and the top 1900 / 2000 = 0.95.
    bounds->ApplySafeArea({100, 0, 800, 1900});
    EXPECT_EQ(bounds->panel->AnchorMin(), Vector2(0.1f, 0));
    EXPECT_EQ(bounds->panel->AnchorMax(), Vector2(0.9f, 0.95f));
    EXPECT_FLOAT_EQ(bounds->GetLandscapeRatio(), 0.8f);
}

} // namespace
