// Fitting panels to the screen's safe area, and children stretched back over the whole screen.

#include "studio/ui/SafeAreaFitter.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane;
using Engine::Rect;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

// Anchors are checked here as fractions of a 1080 by 2340 screen. SetUp makes the safe area stop
// at 2214, which leaves 126 pixels outside it at the top, and a test that wants another area
// replaces it before stepping. AddPanel hangs a rectangle under the canvas or another panel,
// AddFitter puts the component on it, and the anchors are read after Step has run the frames.
class SafeAreaFitterTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        // Only the most derived SetUp is called by the test framework, so the base one has to be
        // run by hand, before the screen values are set.
        EngineTest::SetUp();
        Engine::Screen::SetResolution(1080, 2340);
        Engine::Screen::SetSafeArea({0, 0, 1080, 2214});
        m_canvas = SceneObject::Create("Canvas");
        m_canvas->AddComponent<Engine::Canvas>();
    }

    RectTransform* AddPanel(SceneObject* parent, const char* name, Vector2 anchorMin = {0, 0},
                            Vector2 anchorMax = {1, 1})
    {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetParent(&parent->GetTransform(), false);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        return rect;
    }

    // The mode and the edges are written after the component has been added, so they have to be in
    // place before the first Step, when a fit reads them.
    SafeAreaFitter* AddFitter(RectTransform* panel, SafeAreaFitter::RefreshMode mode, int32_t fitMode)
    {
        auto* fitter = panel->GetSceneObject()->AddComponent<SafeAreaFitter>();
        fitter->_refreshMode = mode;
        fitter->_fitMode = fitMode;
        return fitter;
    }

    SceneObject* m_canvas = nullptr;
};

// The expected anchors are float quotients, so they are compared with a tolerance: 1e-4 of 2340
// pixels is about a quarter of a pixel. EXPECT rather than ASSERT lets one run report several
// wrong edges.
void ExpectAnchors(const RectTransform& rect, Vector2 min, Vector2 max)
{
    EXPECT_NEAR(rect.AnchorMin().x, min.x, 1e-4f);
    EXPECT_NEAR(rect.AnchorMin().y, min.y, 1e-4f);
    EXPECT_NEAR(rect.AnchorMax().x, max.x, 1e-4f);
    EXPECT_NEAR(rect.AnchorMax().y, max.y, 1e-4f);
}

TEST_F(SafeAreaFitterTest, ANotchedScreenPullsThePanelInAndTheAntiFittedChildBackOut)
{
    RectTransform* panel = AddPanel(m_canvas, "Panel");
    AddFitter(panel, SafeAreaFitter::RefreshMode::OnStart, SafeAreaFitter::FIT_MODE_ALL);
    RectTransform* background = AddPanel(panel->GetSceneObject(), "Background");
    background->GetSceneObject()->AddComponent<SafeAreaChildAntiFitter>();
    Step(2);

    ExpectAnchors(*panel, {0, 0}, {1, 2214.0f / 2340.0f});
    EXPECT_NEAR(panel->AnchorMax().y, 0.946f, 1e-3f);
    // The child's anchors are fractions of its fitted parent, not of the screen. The parent is
    // 2214 high, so reaching 2340 takes 2340 / 2214 = 1.0569, an anchor above 1.
    ExpectAnchors(*background, {0, 0}, {1, 1.0569f});
    EXPECT_TRUE(SafeAreaBinding::IsSafeAreaInserts());
}

TEST_F(SafeAreaFitterTest, OnlyTheChosenEdgesMoveAndTheDesignAnchorsHoldElsewhere)
{
    // This area is inset on four sides: it starts at x 30 and y 60, and ends at 30 + 1020 = 1050
    // and 60 + 2154 = 2214.
    Engine::Screen::SetSafeArea({30, 60, 1020, 2154});
    struct Case {
        const char* name;
        int32_t fitMode;
        Vector2 min, max;
    };
    // A chosen edge takes the safe area's value in place of the design anchor: "bottom" turns 0.1
    // into 60 / 2340, about 0.026, and keeps 0.9 at the top. The design values 0.1 and 0.9 differ
    // from the fitted ones, so an edge moved by mistake shows.
    const Case cases[] = {
        {"sides", SafeAreaFitter::Left | SafeAreaFitter::Right, {30.0f / 1080, 0.1f}, {1050.0f / 1080, 0.9f}},
        {"top", SafeAreaFitter::Top, {0, 0.1f}, {1, 2214.0f / 2340}},
        {"bottom", SafeAreaFitter::Bottom, {0, 60.0f / 2340}, {1, 0.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* panel = AddPanel(m_canvas, c.name, {0, 0.1f}, {1, 0.9f});
        AddFitter(panel, SafeAreaFitter::RefreshMode::OnStart, c.fitMode);
        Step();
        ExpectAnchors(*panel, c.min, c.max);
    }
}

TEST_F(SafeAreaFitterTest, AFrameModeFitsOnceOrWheneverTheSafeAreaChanges)
{
    RectTransform* once = AddPanel(m_canvas, "Once");
    SafeAreaFitter* onceFitter = AddFitter(once, SafeAreaFitter::RefreshMode::OnUpdateOnce, SafeAreaFitter::Top);
    RectTransform* always = AddPanel(m_canvas, "Always");
    AddFitter(always, SafeAreaFitter::RefreshMode::OnUpdateContinuously, SafeAreaFitter::Top);
    EXPECT_FALSE(onceFitter->AlreadyRefreshed()) << "an update mode does not fit when the fitter wakes";
    Step();
    EXPECT_TRUE(onceFitter->AlreadyRefreshed());
    ExpectAnchors(*once, {0, 0}, {1, 2214.0f / 2340});

    // An unchanged safe area does not refit: an anchor moved by hand stays.
    always->SetAnchorMax({1, 0.5f});
    Step();
    ExpectAnchors(*always, {0, 0}, {1, 0.5f});

    // Both fitters see the same change. The continuous one moves to 2000 / 2340, about 0.855,
    // while the one that has already refreshed keeps its first result.
    Engine::Screen::SetSafeArea({0, 0, 1080, 2000});
    Step();
    ExpectAnchors(*once, {0, 0}, {1, 2214.0f / 2340});
    ExpectAnchors(*always, {0, 0}, {1, 2000.0f / 2340});
}

TEST_F(SafeAreaFitterTest, TheWholeScreenIsNoInsetAndAChildWithoutAFitterIsLeftAlone)
{
    Engine::Screen::SetSafeArea({0, 0, 1080, 2340});
    EXPECT_FALSE(SafeAreaBinding::IsSafeAreaInserts());
    // The parent is the bare canvas, with no fitter to undo. Anchors of 0.2 and 0.8 would visibly
    // change if the child were stretched over the screen anyway.
    RectTransform* loose = AddPanel(m_canvas, "Loose", {0.2f, 0.2f}, {0.8f, 0.8f});
    loose->GetSceneObject()->AddComponent<SafeAreaChildAntiFitter>();
    Step(2);
    ExpectAnchors(*loose, {0.2f, 0.2f}, {0.8f, 0.8f});
}

TEST_F(SafeAreaFitterTest, APanelMadeFromSceneDataFitsWhenItFirstRuns)
{
    // A full-screen panel under the interface canvas, with the screen's title inside it.
    const nlohmann::json panel = nlohmann::json::parse(R"({
        "name": "SafeArea",
        "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "SafeAreaFitter", "fields": {"_refreshMode": 512, "_fitMode": 15}}
        ],
        "children": [
            {"name": "Title", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                     "anchoredPosition": [0, -200], "sizeDelta": [900, 160]}},
                {"type": "Text", "fields": {"text": "title"}}
            ]}
        ]
    })");
    // The component gets its fields from the JSON instead of from AddFitter, and the result has to
    // match the panel built by hand in the first test.
    SceneObject* built = Engine::SceneFile::BuildObject(panel, &m_canvas->GetTransform(), "test");
    ASSERT_NE(built, nullptr);
    Step();
    auto* fitter = built->GetComponent<SafeAreaFitter>();
    ASSERT_NE(fitter, nullptr);
    EXPECT_TRUE(fitter->AlreadyRefreshed());
    ExpectAnchors(*built->GetComponent<RectTransform>(), {0, 0}, {1, 2214.0f / 2340.0f});
}

} // namespace
