// A scene switch of the running game runs behind the loading screen of its default template.

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppPublishing.h"
#include "studio/core/WeppSceneSwitch.h"
#include "studio/core/WeppStartModule.h"
#include "studio/ui/GameSceneTransiotion.h"
#include "tests/app/compose/RoadTest.h"

#include <gmock/gmock.h>

using namespace Quorvane;

namespace {

// Reports an interstitial shown at once and done only once released.
class HeldAds : public WeppAdsControl {
public:
    // Checked again on each resume of the routine. It is never reset here, so once it is true a
    // later interstitial would finish without waiting.
    bool release = false;
    // Stays -1 until an interstitial is shown, then holds that frame's number; the test uses a
    // negative value to mean "not shown yet".
    int64_t shownFrame = -1;
    Engine::Routine ShowInterstitial(Callback onShown, Callback onDone) override
    {
        shownFrame = Engine::Time::FrameCount();
        if (onShown)
            onShown();
        while (!release)
            co_yield nullptr;
        if (onDone)
            onDone();
    }
};

class SceneTransitionViewTest : public Testing::RoadTest {
protected:
    void StartStudio()
    {
        ASSERT_TRUE(RunStartUp());
        // Waits at most 30 frames for the controller, its start module and a current scene module.
        // The order of the conditions matters: each pointer is tested before the next call goes
        // through it.
        for (int i = 0; i < 30 && !(WeppMainController::Instance() && WeppMainController::Instance()->StartModule() &&
                                    WeppMainController::Instance()->StartModule()->CurrSceneModule());
             ++i)
            Step();
        Step(2);
        ASSERT_NE(WeppMainController::Instance(), nullptr);
    }
    // Starts a switch to the scene and answers its loading screen a frame later (null without one).
    GameSceneTransiotion* Enter(Game::WeppSceneID id)
    {
        WeppMainController::EnterScene(id);
        WeppSceneSwitchControl* control = WeppMainController::SceneSwitchControl();
        if (!control)
            return nullptr;
        // The loading screen is looked up only after this frame. Callers count it too: with
        // Step(58) in the first test, 59 frames have passed since the tap.
        Step();
        return control->GetSceneObject()->GetComponentInChildren<GameSceneTransiotion>();
    }
};

TEST_F(SceneTransitionViewTest, TheSwitchToTheMapRunsBehindTheLoadingScreen)
{
    StartStudio();
    GameSceneTransiotion* view = Enter(Game::WeppSceneID::Map);
    ASSERT_NE(view, nullptr) << "the template carries the loading screen";
    WeppSceneSwitchControl* control = WeppMainController::SceneSwitchControl();
    ASSERT_TRUE(view->m_FillImage && view->loadingSpot && view->loadingAni);
    EXPECT_EQ(control->GetTransform().GetChild(0), &view->GetTransform());

    Step(58); // a second after the tap the screen is covered, the bar still empty
    EXPECT_FLOAT_EQ(view->m_FillImage->FillAmount(), 0);
    EXPECT_FALSE(WeppMainController::Instance()->TouchEnable());
    // One frame in Enter, 58 and these 32 make 91, about a second and a half at 60 frames a
    // second.
    Step(32);
    EXPECT_NEAR(view->m_FillImage->FillAmount(), 0.3f, 1e-4f);

    // The screen shows the loading panel, with the bar filled on its left.
    auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(shot, nullptr);
    // Takes fractions of the screen, so the sample points follow its size: on a 1080 by 1920
    // screen, (0.5, 0.6) reads pixel (540, 1152).
    auto at = [&](float x, float y) {
        return shot->GetPixel(static_cast<int>(x * static_cast<float>(Engine::Screen::Width())),
                              static_cast<int>(y * static_cast<float>(Engine::Screen::Height())));
    };
    const Engine::Color panel = at(0.5f, 0.6f);
    // This point and the next lie at the same height on either side of the bar's end at 0.3: 0.2
    // falls in the filled part, 0.7 in the empty one.
    const Engine::Color filled = at(0.2f, 0.2f);
    const Engine::Color empty = at(0.7f, 0.2f);
    EXPECT_NEAR(panel.r, 0.96f, 0.02f);
    EXPECT_NEAR(panel.g, 0.62f, 0.02f);
    EXPECT_NEAR(filled.g, 0.86f, 0.02f);
    EXPECT_NEAR(empty.g, 0.12f, 0.02f);

    bool clipPlayed = false;
    float lastFill = 0;
    for (int i = 0; i < 400 && WeppMainController::SceneSwitchControl(); ++i) {
        Step();
        // Asked again after the step, because the switch may have ended in it; the view is read
        // only while its control is still there. lastFill therefore keeps the last value seen
        // before the end.
        if (WeppMainController::SceneSwitchControl()) {
            clipPlayed = clipPlayed || view->loadingAni->IsPlaying("loadingAni");
            lastFill = view->m_FillImage->FillAmount();
        }
    }
    // Tells a finished switch from a loop that merely ran out of its 400 frames.
    EXPECT_EQ(WeppMainController::SceneSwitchControl(), nullptr);
    EXPECT_TRUE(clipPlayed);
    EXPECT_NEAR(lastFill, 1.0f, 1e-4f);
    Step();
    EXPECT_TRUE(WeppMainController::Instance()->TouchEnable());
    EXPECT_EQ(Runtime().ActiveScene()->Name(), "Map");
}

TEST_F(SceneTransitionViewTest, AShownInterstitialHoldsTheUncoveringHalfASecondAndTheEndUntilItIsDone)
{
    StartStudio();
    WeppMainController* controller = WeppMainController::Instance();
    auto* ads = controller->GetSceneObject()->AddComponent<HeldAds>();
    // Put in place before the first switch, so that the switch away from the cover page would also
    // be recorded if it showed an interstitial.
    controller->adsControl = ads;
    WeppMainController::EnterScene(Game::WeppSceneID::Map);
    for (int i = 0; i < 600 && WeppMainController::SceneSwitchControl(); ++i)
        Step();
    ASSERT_EQ(WeppMainController::SceneSwitchControl(), nullptr);
    ASSERT_EQ(ads->shownFrame, -1) << "leaving the cover page shows none";
    Step();

    GameSceneTransiotion* view = Enter(Game::WeppSceneID::CoverPage);
    ASSERT_NE(view, nullptr);
    WeppSceneSwitchControl* control = WeppMainController::SceneSwitchControl();
    for (int i = 0; i < 600 && ads->shownFrame < 0; ++i)
        Step();
    ASSERT_GE(ads->shownFrame, 0);
    EXPECT_FLOAT_EQ(view->m_FillImage->FillAmount(), GameSceneTransiotion::CoverFill);
    int frames = 0;
    // Counts the frames until the bar passes CoverFill. The cap of 120 turns a bar that never
    // moves into a failure of the upper bound below instead of an endless loop.
    for (; frames < 120 && view->m_FillImage->FillAmount() <= GameSceneTransiotion::CoverFill; ++frames)
        Step();
    // Half a second at 60 frames a second, give or take the frame the bar first moves in.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 32);

    // Three seconds are enough for the bar to fill, so from here on the unfinished interstitial is
    // what holds the switch open.
    Step(60 * 3);
    EXPECT_FLOAT_EQ(view->m_FillImage->FillAmount(), 1);
    EXPECT_EQ(WeppMainController::SceneSwitchControl(), control) << "the switch ends only once the ad is done";
    EXPECT_FALSE(controller->TouchEnable());
    ads->release = true;
    Step(3);
    EXPECT_EQ(WeppMainController::SceneSwitchControl(), nullptr);
    EXPECT_TRUE(controller->TouchEnable());
}

} // namespace
