// The guide hints: the arrow's placement beside the circle, the circle's blink, the finger's
// slides and the drag hint's cycles.

#include "studio/ui/QzGuide.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "studio/ui/QzTool.h"
#include "studio/ui/RectTransformExtensions.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Quorvane;
using Engine::SceneObject;
using Engine::Vector3;
using ::testing::ElementsAre;

namespace {

// Samples guide hints at chosen moments and checks whether their objects show and where they
// stand. The fixture builds a guide with hidden children, so whatever becomes visible was shown by
// the guide itself. Tests ask for absolute times, and ShownAt steps the frames still missing,
// which means times must be asked for in rising order. Showing calls start timed sequences; later
// calls made in the same test begin at the last sampled time, so their expected moments are
// counted from there.
void ExpectVector(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class QzGuideTest : public Testing::EngineTest {
protected:
    static SceneObject* Child(SceneObject* parent, const char* name)
    {
        SceneObject* child = SceneObject::Create(name);
        child->GetTransform().SetParent(&parent->GetTransform(), false);
        // Starts hidden; otherwise a hint that was never shown would look as if it had been.
        child->SetActive(false);
        return child;
    }
    // A guide with its circle, arrow and finger below it.
    template <class Guide> Guide* MakeGuide()
    {
        SceneObject* root = SceneObject::Create("Guide");
        auto* guide = root->AddComponent<Guide>();
        guide->targetCircle = Child(root, "Circle");
        guide->targetArrow = Child(root, "Arrow")->template AddComponent<TweenPosition>();
        // Compiled only for QzGuideManager, so that MakeGuide also works for guide types without a
        // finger.
        if constexpr (std::is_same_v<Guide, QzGuideManager>)
            guide->targetFinger = Child(root, "Finger");
        return guide;
    }
    // Steps to `seconds` after the start of the sampling and returns whether the object shows.
    bool ShownAt(SceneObject* object, float seconds)
    {
        // Rounds to the nearest frame, so 0.1 s is frame 6 despite float error. Only the
        // difference from the last sample is stepped. Frames stepped in any other way are not
        // counted and would shift later samples.
        const int frame = static_cast<int>(seconds * 60 + 0.5f);
        Step(frame - m_frame);
        m_frame = frame;
        return object->ActiveSelf();
    }

private:
    int m_frame = 0;
};

TEST_F(QzGuideTest, TheArrowStandsOnItsSideOfTheCircleTurnedTowardsIt)
{
    struct Case {
        GuideArrowType type;
        Vector3 from, end;
        float rotation;
    };
    // The arrow starts 140 units from the spot and ends 80 from it, so it moves 60 units towards
    // the circle. For Left that is x from 100 - 140 = -40 to 100 - 80 = 20.
    const Case cases[] = {
        {GuideArrowType::Left, {-40, 200, 0}, {20, 200, 0}, 270},
        {GuideArrowType::Right, {240, 200, 0}, {180, 200, 0}, 90},
        {GuideArrowType::Up, {100, 340, 0}, {100, 280, 0}, 180},
        {GuideArrowType::Down, {100, 60, 0}, {100, 120, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* guide = MakeGuide<QzGuideManager>();
        // A value other than the expected one, so that the check for 0.5 proves ShowTip sets the
        // time itself.
        guide->targetArrow->move_time = 3;
        guide->ShowTip(Vector3(100, 200, 0), c.type);
        ExpectVector(guide->targetArrow->from, c.from);
        ExpectVector(guide->targetArrow->end, c.end);
        // Euler angles read back between 0 and 360, so the arrow on the left shows as 270 and not
        // as -90.
        EXPECT_NEAR(guide->targetArrow->GetTransform().LocalEulerAngles().z, c.rotation, 1e-3f);
        EXPECT_FLOAT_EQ(guide->targetArrow->move_time, 0.5f);
        EXPECT_TRUE(guide->targetArrow->GetSceneObject()->ActiveSelf());
        // Ends this case's sequences, so that earlier guides are not still running while the next
        // one is checked.
        guide->Stop();
    }
}

TEST_F(QzGuideTest, TheCircleBlinksEightTimesThenTheTipHides)
{
    auto* guide = MakeGuide<QzGuideManager>();
    // The switch is set before the tip is shown, since ShowTip is where the arrow would be turned
    // on.
    guide->SetArrowEnable(false);
    guide->ShowTip(Vector3(0, 0, 0), GuideArrowType::Down);
    SceneObject* circle = guide->targetCircle.Get();
    EXPECT_FALSE(guide->targetArrow->GetSceneObject()->ActiveSelf()) << "the arrow shows only when enabled";
    std::vector<bool> shown;
    // The samples fall half a second apart, alternately on shown and hidden phases. They see four
    // showings, each followed by a hiding, which makes eight switches; by 4.4 s, where a fifth
    // showing would fall, the circle stays hidden.
    for (float t : {0.1f, 0.4f, 0.9f, 1.4f, 1.9f, 2.4f, 2.9f, 3.4f, 3.9f, 4.4f, 6.0f})
        shown.push_back(ShownAt(circle, t));
    EXPECT_THAT(shown, ElementsAre(false, true, false, true, false, true, false, true, false, false, false));
}

TEST_F(QzGuideTest, AStandAloneCircleWithNoCountBlinksUntilHiddenAndRestartsOnANewTip)
{
    auto* guide = MakeGuide<QzGuideCircle>();
    guide->SetTipPosition(Vector3(5, 5, 0), GuideArrowType::Up);
    // A count of 0 means no limit. At 20.4 s the blink is still in the phase seen at 0.4 s, long
    // after a tip of eight switches would have ended.
    guide->ShowTip(0);
    SceneObject* circle = guide->targetCircle.Get();
    EXPECT_TRUE(ShownAt(circle, 20.4f));
    EXPECT_FALSE(ShownAt(circle, 20.9f));
    guide->ShowTip(Vector3(5, 5, 0), GuideArrowType::Up);
    EXPECT_FALSE(circle->ActiveSelf()) << "the running tip is hidden first";
    // This is 0.3 s after the second ShowTip at 20.9 s, so the new sequence starts with its own
    // short delay.
    EXPECT_TRUE(ShownAt(circle, 21.2f));
    guide->HideTip();
    EXPECT_FALSE(ShownAt(circle, 30.0f));
    EXPECT_FALSE(guide->targetArrow->GetSceneObject()->ActiveSelf());
}

TEST_F(QzGuideTest, TheFingerSlidesItsPathThreeTimesAtFivePointTwoUnitsASecond)
{
    auto* guide = MakeGuide<QzGuideManager>();
    SceneObject* finger = guide->targetFinger.Get();
    // The path of 10.4 units takes 2 s at this speed. It begins about 0.1 s after the call, so 1.1
    // s is the halfway point.
    guide->ShowFinger(Vector3(0, 0, 0), Vector3(10.4f, 0, 0), false);
    EXPECT_FALSE(ShownAt(finger, 0.05f));
    EXPECT_TRUE(ShownAt(finger, 0.2f));
    ShownAt(finger, 1.1f);
    EXPECT_NEAR(finger->GetTransform().Position().x, 5.2f, 0.1f) << "halfway after one second";
    // The slide ends near 2.1 s and the next cycle begins near 2.6 s; this sample falls in the
    // rest between them.
    ShownAt(finger, 2.35f);
    EXPECT_NEAR(finger->GetTransform().Position().x, 10.4f, 1e-3f) << "resting at the end";
    ShownAt(finger, 2.7f);
    EXPECT_LT(finger->GetTransform().Position().x, 1.0f) << "the second cycle starts over";
    // Three cycles of 2.5 s after the 0.1 s delay end at 7.6 s, so the samples stand a tenth of a
    // second either side of that moment.
    EXPECT_TRUE(ShownAt(finger, 7.5f));
    EXPECT_FALSE(ShownAt(finger, 7.7f)) << "hidden after three cycles of 2.5 s";

    // Counted from 7.7 s. The 8 units take 0.8 s, a pace of 10 units a second and not the 5.2 of
    // ShowFinger, so 8.1 s is the middle of the path at x = 6.
    guide->StartOnceFingerTip(Vector3(2, 0, 0), Vector3(10, 0, 0));
    EXPECT_TRUE(ShownAt(finger, 8.1f));
    EXPECT_NEAR(finger->GetTransform().Position().x, 6, 0.2f) << "halfway through its 0.8 s slide";
    EXPECT_FALSE(ShownAt(finger, 8.8f)) << "hidden a second after it started";

    guide->ShowFinger(Vector3(0, 0, 0), Vector3(1, 0, 0), true);
    EXPECT_TRUE(ShownAt(finger, 60.0f)) << "a looping finger goes on";
    guide->Stop();
    EXPECT_FALSE(finger->ActiveSelf());
    // Stop must also clear the loop flag set by the call above, not just hide the finger.
    EXPECT_FALSE(guide->FingerLoop);
}

TEST_F(QzGuideTest, TheDragHintPressesThroughItsFramesAndEndsAfterItsCycles)
{
    SceneObject* root = SceneObject::Create("Drag");
    auto* drag = root->AddComponent<QzGuideDrag>();
    auto* hand = Child(root, "Hand")->AddComponent<Engine::Image>();
    drag->m_HandeImage = hand;
    // Two separate sprites, told apart by pointer, so the test can see which press frame is on the
    // hand.
    drag->m_SpriteList = {std::make_shared<Engine::Sprite>(), std::make_shared<Engine::Sprite>()};
    drag->FingerMaxNum = 2;
    // The component moves its own object and the hand goes along as a child. That is why positions
    // below are read from the root and the blink from the hand.
    drag->Play(Vector3(0, 0, 0), Vector3(8, 0, 0), false);
    EXPECT_TRUE(root->ActiveSelf());
    // One cycle: 0.2 s of frames, 0.3 s, the 1.3 s move and 0.3 s hidden: 2.1 s after 0.1 s.
    ShownAt(root, 0.15f);
    EXPECT_EQ(hand->GetSprite(), drag->m_SpriteList[0]);
    ShownAt(root, 0.25f);
    EXPECT_EQ(hand->GetSprite(), drag->m_SpriteList[1]);
    ShownAt(root, 1.7f);
    EXPECT_NEAR(root->GetTransform().Position().x, 8, 1e-3f);
    EXPECT_TRUE(hand->GetSceneObject()->ActiveSelf());
    // The parts of a cycle add up from 0.1 s: 0.3 after the frames, 0.6 after the pause, 1.9 after
    // the move. The hand is hidden from there to 2.2, where the next cycle begins.
    EXPECT_FALSE(ShownAt(hand->GetSceneObject(), 2.1f)) << "the hand hides between cycles";
    // Two cycles end at 0.1 + 2 × 2.1 = 4.3 s. At 4.2 s the second hiding of the hand is under
    // way, yet the root is still active; it goes off only when the whole hint is over.
    EXPECT_TRUE(ShownAt(root, 4.2f));
    EXPECT_FALSE(ShownAt(root, 4.4f));
}

TEST_F(QzGuideTest, APulseRingGrowsAndFadesOnRealTimeThenRestsAndStartsOver)
{
    Engine::Time::SetTimeScale(0);
    SceneObject* ring = SceneObject::Create("Ring");
    // Kept inactive until the end scale and delay are set, so the first pulse already uses them.
    ring->SetActive(false);
    auto* image = ring->AddComponent<Engine::Image>();
    auto* pulse = ring->AddComponent<GuideCircle>();
    pulse->EndScale = Vector3(2, 2, 2);
    pulse->m_delaytime = 0.5f;
    ring->SetActive(true);
    struct Sample {
        float at, scale, alpha;
    };
    // Growing takes 0.5 s and the rest another 0.5 s. So 0.25 s is halfway, 0.75 s lies in the
    // rest with the ring full size and clear, and 1.125 s is a quarter into the second pulse:
    // scale 1.25, alpha 0.75.
    for (const Sample& s : {Sample{0.25f, 1.5f, 0.5f}, Sample{0.75f, 2, 0}, Sample{1.125f, 1.25f, 0.75f}}) {
        SCOPED_TRACE(s.at);
        ShownAt(ring, s.at);
        EXPECT_NEAR(ring->GetTransform().LocalScale().x, s.scale, 0.05f);
        EXPECT_NEAR(image->GetColor().a, s.alpha, 0.05f);
    }
    // Deactivating in mid-pulse must restore the starting scale, or the next showing would begin
    // from a part-grown ring.
    ring->SetActive(false);
    ExpectVector(ring->GetTransform().LocalScale(), Vector3(1, 1, 1));
    Engine::Time::SetTimeScale(1);
}

TEST_F(QzGuideTest, TheGuideAreaBlocksFromTheSpotsTopEdgeToTheWindowsTop)
{
    Engine::Screen::SetResolution(1000, 2000);
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>();
    Step();
    // Asserted rather than expected, because the figures below are worked out from this window
    // size.
    ASSERT_EQ(QzTool::GetWindowSize(), Engine::Vector2(1000, 2000));
    SceneObject* area = Child(canvas, "Area");
    area->AddComponent<Engine::RectTransform>();
    auto* guideArea = area->AddComponent<QzGuideArea>();
    SceneObject* up = Child(area, "Up");
    guideArea->Collider_Up = up->AddComponent<Engine::RectTransform>();
    guideArea->SetArea(Vector3(0, 100, 0), Engine::Vector2(200, 200));
    // With the origin at the window's centre, the top edge is at 1000. The spot's top edge is 100
    // + 200 / 2 = 200, which leaves a block 800 high across the full width.
    EXPECT_EQ(Vostrel::RectTransformExtensions::GetSize(*guideArea->Collider_Up), Engine::Vector2(1000, 800));
    // The middle of that block lies at 600, which is 500 above the spot's centre at 100.
    EXPECT_FLOAT_EQ(up->GetTransform().LocalPosition().y, 500);
}

} // namespace
