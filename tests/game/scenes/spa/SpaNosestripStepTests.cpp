// The nose-strip step: where the strip lands, the work bar, the blink, the tray the strip is
// taken off into, the step reported once the tray has left, and the tool set's end.

#include "game/scenes/spa/SpaNosestripButton.h"
#include "game/scenes/spa/SpaNosestripControl.h"
#include "game/scenes/spa/SpaPlantControl.h"
#include "game/scenes/spa/SpaSignals.h"
#include "game/scenes/spa/SpaStepPieces.h"
#include "game/scenes/spa/SpaTrayView.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/model/spa/SpaData.h"
#include "studio/core/WeppLoad.h"
#include "tests/game/scenes/spa/SpaStepFixture.h"

#include <gmock/gmock.h>

#include <vector>

using namespace Game;
using Engine::Vector2;
using Engine::Vector3;

namespace {

using Testing::ExpectNear;

// The strip tool set with its hint and strips (each with a picture and a work bar), on a tall
// screen.
class SpaNosestripStepTest : public Testing::SpaStepTest {
protected:
    // The hint starts at y 140 on a tall screen. One test sets a 2:1 screen before Build and finds
    // it at 110, so the control moves the hint when it starts. No control exists yet; Build adds
    // it.
    void SetUp() override
    {
        Testing::SpaStepTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
        guide = Engine::SceneObject::Create("Guide");
        guide->GetTransform().SetParent(&set->GetTransform(), false);
        guide->GetTransform().SetLocalPosition({0, 140, 0});
    }

    // Adds the strips, then lets the tool set start.
    void Build(int strips)
    {
        // The strips come first and the control after them, all before the one Step, so the
        // control finds finished strips when it starts.
        for (int i = 0; i < strips; ++i) {
            Engine::SceneObject* object = Engine::SceneObject::Create("Strip" + std::to_string(i));
            object->GetTransform().SetParent(&set->GetTransform(), false);
            SpaNosestripButton* strip = object->AddComponent<SpaNosestripButton>();
            Engine::SceneObject* icon = Engine::SceneObject::Create("Icon");
            icon->GetTransform().SetParent(&object->GetTransform(), false);
            strip->m_Icon = &icon->GetTransform();
            Engine::SceneObject* bar = Engine::SceneObject::Create("Bar");
            bar->GetTransform().SetParent(&object->GetTransform(), false);
            // The bar starts hidden, so a visible bar in a test was switched on by the strip.
            // Tests reach it as the parent of the fill image.
            bar->SetActive(false);
            Engine::SceneObject* fill = Engine::SceneObject::Create("Fill");
            fill->GetTransform().SetParent(&bar->GetTransform(), false);
            strip->m_ProcessImage = fill->AddComponent<Engine::Image>();
            strip->m_NextSingal = signal;
            this->strips.push_back(strip);
        }
        control = set->AddComponent<SpaNosestripControl>();
        control->m_Guide = guide;
        // Reports are collected in order, which lets a test tell no report, one report and a
        // repeated one apart.
        signal->AddListener([this](SpaCategory step) { reported.push_back(step); });
        Step();
    }

    // A whole drag within one frame: press, start, move and end share one event, so start and end
    // positions are equal. The same call pastes a strip on and later takes it off; which of the
    // two happens depends on the strip's state.
    void Drag(SpaNosestripButton* strip, Vector2 to)
    {
        Engine::PointerEventData e;
        e.position = to;
        strip->OnButtonPress(true);
        strip->OnQzDragStart(e);
        strip->OnQzDragMove(e);
        strip->OnQzDragEnd(e);
    }

    // Pastes the strip on and waits until it may be taken off.
    void PasteAndWork(SpaNosestripButton* strip)
    {
        Drag(strip, {200, -300});
        // Up to 60 frames for the landing, then 110 for the work. At 0.6 a second the bar needs
        // about 1.67 s, or 100 frames, so there is some room to spare.
        Step(60 + 110);
    }

    // Shared with the strips, which report through it, so it has to be in place before Build.
    std::shared_ptr<SpaNextSignal> signal = std::make_shared<SpaNextSignal>();
    std::vector<SpaCategory> reported;
    Engine::SceneObject* guide = nullptr;
    SpaNosestripControl* control = nullptr;
    std::vector<SpaNosestripButton*> strips;
};

TEST_F(SpaNosestripStepTest, TheStripLandsHigherOnAScreenTwiceAsWideAsHigh)
{
    struct Case {
        int width, height;
        Vector3 landing;
    };
    // The limit is a width of exactly twice the height. 2000 x 1000 meets it and lands at y 375,
    // while 1999 x 1000 just misses it and lands at 405 like the tall screen.
    for (const Case& c :
         {Case{2000, 1000, {0, 375, 0}}, Case{1080, 1920, {0, 405, 0}}, Case{1999, 1000, {0, 405, 0}}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Engine::Screen::SetResolution(c.width, c.height);
        Engine::SceneObject* object = Engine::SceneObject::Create("Strip");
        object->GetTransform().SetParent(&set->GetTransform(), false);
        SpaNosestripButton* strip = object->AddComponent<SpaNosestripButton>();
        // A new strip for each screen, with no control in the set. It needs this frame to start
        // before it can be dragged.
        Step();
        Drag(strip, {100, -500});
        Step(60);
        EXPECT_EQ(strip->GetTransform().Parent(), &face->GetTransform()) << "a pasted strip leaves the tool set";
        ExpectNear(strip->GetTransform().LocalPosition(), c.landing);
        // The pasted strip hangs on the face, so it is removed by hand before the next case.
        Engine::Object::Destroy(object);
        Step();
    }
}

TEST_F(SpaNosestripStepTest, TheBarFillsWithoutDragsThenTheStripBlinks)
{
    Build(1);
    SpaNosestripButton* strip = strips[0];
    Drag(strip, {200, -300});
    EXPECT_FALSE(guide->ActiveSelf()) << "the first release stops the hint";
    // Stops at the frame in which the tray appears, so the bar's timing below is counted from the
    // landing and not from the release.
    for (int frame = 0; frame < 60 && !control->m_Tray; ++frame)
        Step();
    ASSERT_TRUE(control->m_Tray) << "the landing brings the tray";
    EXPECT_TRUE(strip->m_ProcessImage->GetTransform().Parent()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(strip->canDrag);

    // A drag while the strip works changes nothing.
    const Vector3 onNose = strip->GetTransform().LocalPosition();
    Drag(strip, {0, 0});
    ExpectNear(strip->GetTransform().LocalPosition(), onNose);

    // 0.6 a second: full after about 1.67 s.
    Step(90);
    // 90 frames are 1.5 s, and 1.5 x 0.6 gives 0.9. One frame adds 0.01, so the tolerance allows
    // about five frames either way.
    EXPECT_FALSE(strip->canDrag);
    EXPECT_NEAR(strip->GetProcessBarValue(), 0.9f, 0.05f);
    // 102 frames make 1.7 s, or 1.02 of the bar: just past full, when dragging is allowed again
    // and the bar disappears.
    Step(12);
    EXPECT_TRUE(strip->canDrag);
    EXPECT_FALSE(strip->m_ProcessImage->GetTransform().Parent()->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(strip->GetProcessBarValue(), 0.0f) << "a hidden bar reads 0";
    Engine::SceneObject& picture = strip->m_Icon->GetSceneObject();
    const bool shown = picture.ActiveSelf();
    Step(31);
    EXPECT_NE(picture.ActiveSelf(), shown) << "the picture blinks every 0.5 s";
}

TEST_F(SpaNosestripStepTest, TheStepIsReportedOnlyOnceTheStripIsInTheTrayAndTheTrayHasLeft)
{
    Build(1);
    SpaNosestripButton* strip = strips[0];
    PasteAndWork(strip);
    ASSERT_TRUE(strip->canDrag);
    // The second drag takes the strip off. By now it blinks, so its picture may be hidden at the
    // moment of the touch.
    Drag(strip, {0, 600});
    EXPECT_TRUE(strip->m_Icon->GetSceneObject().ActiveSelf()) << "a touch shows the picture";
    Step(10);
    EXPECT_TRUE(reported.empty()) << "the strip is still flying";
    // Waits at most 240 frames, 4 s, for the flight and the tray's way out. ElementsAre then asks
    // for exactly one report.
    for (int frame = 0; frame < 240 && reported.empty(); ++frame)
        Step();
    EXPECT_THAT(reported, testing::ElementsAre(SpaCategory::Nosestrip));
    // m_DragRoot is the tray slot the strip was given. The strip is its child at local zero, and
    // it outlives the tray's departure long enough to be checked here.
    EXPECT_EQ(strip->GetTransform().Parent(), strip->m_DragRoot.Get());
    ExpectNear(strip->GetTransform().LocalPosition(), {0, 0, 0});
    EXPECT_NEAR(strip->GetTransform().LocalScale().x, 0.9f, 0.01f);
}

TEST_F(SpaNosestripStepTest, WithoutATrayTemplateTheStepIsStillReported)
{
    Build(1);
    // Changed after Build and before the paste, because the tray is loaded when the strip lands.
    control->m_TrayTemplate = "spa_plant/missing_tray";
    PasteAndWork(strips[0]);
    EXPECT_FALSE(control->m_Tray);
    ASSERT_TRUE(strips[0]->canDrag) << "the strip still works off";
    Drag(strips[0], {0, 600});
    // No tray has to leave here, so the report must come from the strip's own end. A report tied
    // to the tray alone would leave the step stuck.
    Step(120);
    EXPECT_THAT(reported, testing::ElementsAre(SpaCategory::Nosestrip));
}

TEST_F(SpaNosestripStepTest, SeveralStripsMakeSeveralTraysAndTheLastIsRemembered)
{
    Build(2);
    PasteAndWork(strips[0]);
    SpaTrayView* first = control->m_Tray.Get();
    PasteAndWork(strips[1]);
    SpaTrayView* second = control->m_Tray.Get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // m_Tray holds just the newest tray, so the scene is searched to show that the first still
    // exists.
    EXPECT_EQ(Engine::FindObjectsOfType<SpaTrayView>(true).size(), 2u);
    // The second strip goes to the first slot of its own tray. It does not share the tray of the
    // strip before it.
    EXPECT_EQ(strips[1]->m_DragRoot.Get(), SpaStepPieces::TraySlot(*second, 0));
}

TEST_F(SpaNosestripStepTest, LeavingTheStepStopsTheHintAndTakesStripAndTrayAlong)
{
    // Set before Build, because the hint gets its place when the control starts.
    Engine::Screen::SetResolution(2000, 1000);
    Build(1);
    ExpectNear(guide->GetTransform().LocalPosition(), {0, 110, 0});
    const bool blink = guide->ActiveSelf();
    Step(31);
    EXPECT_NE(guide->ActiveSelf(), blink) << "the hint blinks every 0.5 s";

    Drag(strips[0], {200, -300});
    // 70 frames are enough to land but too few to fill the bar, so the step is left while the
    // strip is still working on the nose.
    Step(70);
    Engine::Ref<SpaTrayView> tray = control->m_Tray;
    Engine::Ref<SpaNosestripButton> strip(strips[0]);
    ASSERT_TRUE(tray);
    // The release has already stopped the hint. Stopping it again has to be harmless and leave it
    // hidden.
    control->StopsGuide();
    EXPECT_FALSE(guide->ActiveSelf());
    // Strip and tray are children of the face by now, so destroying the set does not remove them
    // through the hierarchy; the step has to take them along itself.
    Engine::Object::Destroy(set);
    Step();
    EXPECT_FALSE(tray);
    EXPECT_FALSE(strip);
}

TEST_F(SpaNosestripStepTest, TheShippedToolSetCarriesStripHintBarAndTray)
{
    Engine::SceneObject* shipped = Quorvane::WeppLoad::Instantiate("spa_plant/nosestrip", &plant->GetTransform(),
                                                                   Quorvane::WeppLoad::TransStayOption::Non);
    ASSERT_NE(shipped, nullptr);
    const auto* shippedControl = shipped->GetComponent<SpaNosestripControl>();
    ASSERT_NE(shippedControl, nullptr);
    EXPECT_TRUE(shippedControl->m_Guide);
    const auto pieces = shipped->GetComponentsInChildren<SpaNosestripButton>();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(pieces[0]->m_Icon);
    EXPECT_TRUE(pieces[0]->m_Shadow);
    EXPECT_TRUE(pieces[0]->m_ProcessImage);
    // The category is what the strip reports when it is done, so a wrong value in the content
    // would report another step.
    EXPECT_EQ(pieces[0]->m_category, SpaCategory::Nosestrip);
    // Loading the template that the shipped control names proves both its path and the view on the
    // tray.
    Engine::SceneObject* tray = Quorvane::WeppLoad::Instantiate(shippedControl->m_TrayTemplate, &face->GetTransform(),
                                                                Quorvane::WeppLoad::TransStayOption::Local);
    ASSERT_NE(tray, nullptr);
    EXPECT_NE(tray->GetComponent<SpaTrayView>(), nullptr);
}

} // namespace
