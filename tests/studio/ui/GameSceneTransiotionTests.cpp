// The loading screen of scene switches, sprite animations, the group fade and the pulsing button.

#include "studio/ui/GameSceneTransiotion.h"
#include "studio/ui/GameUITween.h"
#include "studio/ui/SpriteAnimation.h"
#include "studio/ui/WeppUITweenScaleButton.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Quorvane;
using Engine::SceneObject;
using testing::ElementsAre;

namespace {

// Runs timed interface effects frame by frame and compares what is on screen with the expected
// timing. The fixtures build the scene objects, start an effect through its component, and advance
// the engine at 60 frames a second. Covered are the loading screen's bar, dots and closing clip,
// sprite animations, a fade over a whole group, and a button that pulses in scale. Frame counts
// carry a tolerance of one, or one spare step, because an effect may end a frame to either side of
// its exact time.
class TransitionViewTest : public Testing::EngineTest {
protected:
    // A transition with its bar, dots and closing clip, run by a routine of its own.
    GameSceneTransiotion* MakeTransition()
    {
        SceneObject* object = SceneObject::Create("Transition");
        auto* view = object->AddComponent<GameSceneTransiotion>();
        view->m_FillImage = SceneObject::Create("Fill")->AddComponent<Engine::Image>();
        view->loadingSpot = SceneObject::Create("Dots")->AddComponent<Engine::Text>();
        auto* animation = object->AddComponent<Engine::Animation>();
        // The clip lasts one second and plays once; uncovering waits for it, so its length is part
        // of the total checked below.
        animation->AddClip(Engine::AnimationClip::Create("loadingAni", 1, Engine::WrapMode::Once), "loadingAni");
        view->loadingAni = animation;
        return view;
    }
    float Fill(GameSceneTransiotion* view) { return view->m_FillImage->FillAmount(); }
    // Steps until the flag is set; the frames that took.
    int StepUntil(const bool& done, int limit = 600)
    {
        int frames = 0;
        // The limit ends the loop when the callback never comes; the frame count then fails the
        // caller's check instead of hanging the test.
        while (!done && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(TransitionViewTest, CoveringTakesASecondAndAHalfAndLeavesTheBarAtThreeTenths)
{
    GameSceneTransiotion* view = MakeTransition();
    // A bar left over from an earlier load must drop to 0 as soon as covering starts.
    view->m_FillImage->SetFillAmount(0.8f);
    Engine::Time::SetTimeScale(0); // the loading screen runs on unscaled time
    bool covered = false;
    view->TransitionIn([&] { covered = true; });
    EXPECT_FLOAT_EQ(Fill(view), 0);
    Step(59);
    EXPECT_FLOAT_EQ(Fill(view), 0) << "nothing moves in the first second";
    // One second of waiting and half a second of filling make 60 + 30 = 90 frames.
    const int frames = 59 + StepUntil(covered);
    EXPECT_NEAR(frames, 90, 1);
    Step();
    EXPECT_NEAR(Fill(view), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(view->m_LoadingFontValue, 0.3f);
    Engine::Time::SetTimeScale(1);
}

TEST_F(TransitionViewTest, UncoveringFillsTheBarInASecondThenPlaysTheClipForAnother)
{
    GameSceneTransiotion* view = MakeTransition();
    bool covered = false;
    view->TransitionIn([&] { covered = true; });
    StepUntil(covered);
    // Covering reports back before the bar has settled at 0.3, so one more frame is needed for a
    // known start.
    Step();

    bool uncovered = false;
    view->TransitionOut([&] { uncovered = true; });
    Step(30);
    EXPECT_GT(Fill(view), 0.3f);
    EXPECT_LT(Fill(view), 1.0f);
    EXPECT_FALSE(view->loadingAni->IsPlaying("loadingAni"));
    // 30 + 31 = 61 frames, one past the second the bar takes, so it is full and the clip has just
    // begun.
    Step(31);
    EXPECT_NEAR(Fill(view), 1.0f, 1e-5f);
    EXPECT_TRUE(view->loadingAni->IsPlaying("loadingAni"));
    EXPECT_FALSE(uncovered);
    // 60 frames of filling and 60 of the clip make 120.
    const int frames = 61 + StepUntil(uncovered);
    EXPECT_NEAR(frames, 120, 1);
}

TEST_F(TransitionViewTest, TheDotsCountUpInStepsAndStartOver)
{
    const float s = 0.2f;
    struct Case {
        float time;
        const char* dots;
    };
    // With a step of 0.2 the dots change between the multiples: one from 0.2 up to 0.4, two
    // between 0.4 and 0.6, three between 0.6 and 0.8. Exactly at 0.4, 0.6 and 0.8, and beyond,
    // null means that the text is left alone.
    const Case cases[] = {{0.1f, ""},      {0.2f, "."},   {0.3f, "."},     {0.4f, nullptr}, {0.5f, ".."},
                          {0.6f, nullptr}, {0.7f, "..."}, {0.8f, nullptr}, {1.5f, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const char* dots = GameSceneTransiotion::DotsAt(c.time, s);
        if (c.dots)
            EXPECT_STREQ(dots, c.dots);
        else
            EXPECT_EQ(dots, nullptr) << "the text stays as it was";
    }

    GameSceneTransiotion* view = MakeTransition();
    std::vector<std::string> seen;
    for (int i = 0; i < 80; ++i) {
        Step();
        const std::string& text = view->loadingSpot->GetText();
        // Just the changes are kept, so the list shows the order of the texts and not how long
        // each one stayed.
        if (seen.empty() || seen.back() != text)
            seen.push_back(text);
    }
    EXPECT_THAT(seen, ElementsAre("", ".", "..", "...", "", ".", "..", "...", ""));
}

class SpriteAnimationTest : public Testing::EngineTest {
protected:
    template <class T> T* MakeAnimation(int sprites, SceneObject* parent = nullptr)
    {
        SceneObject* object = SceneObject::Create("Hint");
        if (parent)
            object->GetTransform().SetParent(&parent->GetTransform(), false);
        // Kept inactive while it is being built, because activation can start playing and needs
        // the image and sprites in place.
        object->SetActive(false);
        object->AddComponent<Engine::Image>();
        auto* animation = object->AddComponent<T>();
        for (int i = 0; i < sprites; ++i)
            animation->m_Sprites.push_back(std::make_shared<Engine::Sprite>());
        return animation;
    }
    // The index of every sprite change over `frames` frames.
    template <class T> std::vector<int> FramesShown(T* animation, int frames)
    {
        std::vector<int> shown;
        auto* image = animation->GetSceneObject()->template GetComponent<Engine::Image>();
        std::shared_ptr<Engine::Sprite> last;
        for (int i = 0; i < frames; ++i) {
            // Read before the step, so the sprite shown at activation counts as the first entry.
            // An image that has no sprite yet adds nothing, as the last one seen also starts
            // empty.
            if (image->GetSprite() != last) {
                last = image->GetSprite();
                auto at = std::find(animation->m_Sprites.begin(), animation->m_Sprites.end(), last);
                shown.push_back(static_cast<int>(at - animation->m_Sprites.begin()));
            }
            Step();
        }
        return shown;
    }
};

TEST_F(SpriteAnimationTest, WithoutLoopTheSpritesRunThreePassesThenTheEndAction)
{
    struct Case {
        int startFrame;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {0, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}},
        {2, {2, 3, 0, 1, 2, 3, 0, 1, 2, 3}}, // only the first pass starts late
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startFrame);
        auto* animation = MakeAnimation<SpriteAnimation>(4);
        animation->loop = false;
        animation->StartFarme = c.startFrame;
        int ended = 0;
        animation->m_endAction = [&] { ++ended; };
        animation->GetSceneObject()->SetActive(true);
        // A sprite stays six frames, so three passes of four take 72. The 84 frames run two
        // sprites longer, enough to show a fourth pass or a second end action.
        EXPECT_EQ(FramesShown(animation, 6 * 14), c.frames);
        EXPECT_EQ(ended, 1);
        Engine::Object::Destroy(animation->GetSceneObject());
        Step();
    }
}

TEST_F(SpriteAnimationTest, TheClickAnimationHoldsItsSeventhFrameAndDisablingShowsTheFirst)
{
    auto* click = MakeAnimation<SpriteClickAnimation>(8);
    click->GetSceneObject()->SetActive(true);
    auto* image = click->GetSceneObject()->GetComponent<Engine::Image>();
    std::vector<std::pair<int, int>> runs; // (sprite, frames shown), in order
    // One round is seven sprites of 6 frames and one of 60, 102 frames in all; 110 therefore reach
    // into the second round, where the ninth run is sprite 0 again.
    for (int i = 0; i < 110; ++i) {
        const auto at = std::find(click->m_Sprites.begin(), click->m_Sprites.end(), image->GetSprite());
        const int index = static_cast<int>(at - click->m_Sprites.begin());
        if (runs.empty() || runs.back().first != index)
            runs.emplace_back(index, 0);
        ++runs.back().second;
        Step();
    }
    ASSERT_GE(runs.size(), 9u);
    EXPECT_EQ(runs[6].first, 6);
    EXPECT_NEAR(runs[6].second, 60, 1) << "the seventh frame stays a second";
    EXPECT_NEAR(runs[5].second, 6, 1);
    EXPECT_EQ(runs[8].first, 0) << "looping";

    // The second round left the first sprite at about frame 108, so finding it again below is the
    // work of disabling.
    Step(3);
    click->GetSceneObject()->SetActive(false);
    EXPECT_EQ(image->GetSprite(), click->m_Sprites[0]);
}

TEST_F(SpriteAnimationTest, PlayUnderAnInactiveParentDoesNothing)
{
    SceneObject* parent = SceneObject::Create("Panel");
    auto* animation = MakeAnimation<SpriteAnimation>(3, parent);
    animation->autoPlayOnActive = false;
    animation->GetSceneObject()->SetActive(true);
    parent->SetActive(false);
    // The call is dropped, not kept for later: once the parent is active again the animation still
    // stands on its first sprite.
    animation->Play();
    parent->SetActive(true);
    EXPECT_EQ(FramesShown(animation, 30), std::vector<int>{0}) << "only the first sprite, from the stop";
    animation->Play();
    // Three sprites of six frames fill 18 of the 20, so the fourth entry is the loop's return to
    // 0.
    EXPECT_THAT(FramesShown(animation, 20), testing::ElementsAre(0, 1, 2, 0));
}

TEST_F(SpriteAnimationTest, TheHandRingsItsCircleAfterTheThirdFrame)
{
    auto* hand = MakeAnimation<HandSpriteAnimation>(5);
    SceneObject* ring = SceneObject::Create("circle");
    auto* ringImage = ring->AddComponent<Engine::Image>();
    // Starts invisible, so an alpha near 1 later on can come just from the ring's own start.
    ringImage->SetColor({1, 1, 1, 0});
    hand->cilcle = ring;
    hand->GetSceneObject()->SetActive(true);
    // Three sprites of six frames, and one frame more for the ring to start. It may already have
    // moved a little, hence the wide tolerance.
    Step(6 * 3 + 1);
    EXPECT_NEAR(ring->GetTransform().LocalScale().x, 1, 0.1f);
    EXPECT_NEAR(ringImage->GetColor().a, 1, 0.1f);
    // Within half a second the ring grows to twice its size and fades out.
    Step(31);
    EXPECT_NEAR(ring->GetTransform().LocalScale().x, 2, 1e-4f);
    EXPECT_NEAR(ringImage->GetColor().a, 0, 1e-4f);
}

class GroupFadeTest : public Testing::EngineTest {};

TEST_F(GroupFadeTest, AFadeRunsFromTheOppositeEndAndSparesMasksAndDecorations)
{
    SceneObject* group = SceneObject::Create("Popup");
    auto* fade = group->AddComponent<GameUITween>();
    auto child = [group](const char* name) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetParent(&group->GetTransform(), false);
        return o->AddComponent<Engine::Image>();
    };
    Engine::Image* panel = child("Panel");
    Engine::Image* mask = child("Mask");
    Engine::Image* badge = child("GP_badge");
    Engine::Image* circle = child("Glow circle");
    // Inactive from here on, to show that the fade also reaches images that are not being drawn.
    panel->GetSceneObject()->SetActive(false);
    SceneObject* label = SceneObject::Create("Label");
    label->GetTransform().SetParent(&group->GetTransform(), false);
    auto* text = label->AddComponent<Engine::Text>();

    // The first argument chooses showing or hiding, the second whether it takes time; here
    // everything is hidden at once.
    fade->PlayTween(false, false);
    EXPECT_FLOAT_EQ(panel->GetColor().a, 0) << "inactive images fade too";
    EXPECT_FLOAT_EQ(text->GetColor().a, 0);
    EXPECT_FLOAT_EQ(mask->GetColor().a, 1);
    EXPECT_FLOAT_EQ(badge->GetColor().a, 1);
    EXPECT_FLOAT_EQ(circle->GetColor().a, 1);
    // The circle keeps its alpha but is switched off when hiding, and on again when showing.
    EXPECT_FALSE(circle->Enabled());

    fade->PlayTween(false, true); // already hidden: still runs from 1
    // Two of about 30 frames leave the alpha near 1, which also proves that it did not stay at the
    // 0 it had before.
    Step(2);
    EXPECT_GT(panel->GetColor().a, 0.9f);
    Step(30);
    EXPECT_FLOAT_EQ(panel->GetColor().a, 0);

    fade->PlayTween(true, true);
    Step(15);
    // Called halfway through the first fade. Carrying on from there would leave the alpha far
    // above the 0.1 allowed after one frame.
    fade->PlayTween(true, true); // restarts from 0
    Step(1);
    EXPECT_LT(panel->GetColor().a, 0.1f);
    Step(31);
    EXPECT_FLOAT_EQ(panel->GetColor().a, 1);
    EXPECT_TRUE(circle->Enabled());
}

TEST_F(GroupFadeTest, TheScaleButtonPulsesWithoutEndAndAReleaseStartsFromTheLargeEnd)
{
    SceneObject* object = SceneObject::Create("Next");
    object->AddComponent<Engine::Image>();
    auto* button = object->AddComponent<WeppUITweenScaleButton>();
    button->pingpongTime = 0.5f;
    Step(2);
    // Both start outside the range from 1 to 1.1, so the first frame measured replaces them.
    float largest = 0;
    float smallest = 2;
    // Half a second each way makes a round trip of 60 frames; 240 hold four, so both ends are
    // reached and a pulse that stops early is likely to show.
    for (int i = 0; i < 240; ++i) {
        Step();
        largest = std::max(largest, object->GetTransform().LocalScale().x);
        smallest = std::min(smallest, object->GetTransform().LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.1f, 1e-3f);
    EXPECT_NEAR(smallest, 1.0f, 1e-3f);

    button->OnButtonPress(true);
    // No frame passes between press and release, so the scale checked next is set by the release
    // itself and not by the running pulse.
    button->OnButtonPress(false);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.1f, 1e-5f);
    // One way takes 30 frames, down to 1.0, and the next 30 bring it back up to 1.1.
    Step(31);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    Step(30);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.1f, 1e-3f) << "and back again";
}

} // namespace
