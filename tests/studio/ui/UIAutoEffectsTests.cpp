// Anchoring to nine points, blinking, spinning and the one-shot transform tween.

#include "studio/ui/UIAutoEffects.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "studio/ui/WeppUIAnchor.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Quorvane;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

// These components do their work frame by frame, so the tests set public fields, step, and read
// the object's transform or active state. Timings are counted in frames, at 60 to the second.
class UIAutoEffectsTest : public Testing::EngineTest {};

TEST_F(UIAutoEffectsTest, AnAnchorPinsBothAnchorsToItsPointAndFollowsLaterChanges)
{
    SceneObject* object = SceneObject::Create("Badge");
    auto* rect = object->AddComponent<Engine::RectTransform>();
    // The size is set so that the anchor's effect on it can be seen: pinning also resets it to
    // zero.
    rect->SetSizeDelta({40, 40});
    auto* anchor = object->AddComponent<WeppUIAnchor>();
    anchor->anchorPos = WeppUIAnchor::AnchorPos::BottomRight;
    Step();
    EXPECT_EQ(rect->AnchorMin(), Vector2(1, 0));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 0));
    EXPECT_EQ(rect->SizeDelta(), Vector2(0, 0));
    EXPECT_EQ(object->Name(), "Anchor_BottomRight");

    // Changing the field is enough, as the component reads it again on the next frame; no setter
    // call is needed.
    anchor->anchorPos = WeppUIAnchor::AnchorPos::TopLeft;
    Step();
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(anchor->UIAnchorPos(), WeppUIAnchor::AnchorPos::TopLeft);

    // Set from code it applies at once; the next frame goes back to the field.
    anchor->SetUIAnchorPos(WeppUIAnchor::AnchorPos::Middle);
    EXPECT_EQ(rect->AnchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(object->Name(), "Anchor_Middle");
}

TEST_F(UIAutoEffectsTest, ABlinkerFlipsFirstAfterItsDelayThenOncePerDuration)
{
    SceneObject* target = SceneObject::Create("Star");
    // The blinker sits on an object of its own, apart from the one it switches off.
    auto* blink = SceneObject::Create("Blinker")->AddComponent<UIAutoActive>();
    blink->targetAnimObj = target;
    blink->delayTime = 2;
    blink->timeDuration = 1;
    std::vector<int> flips;
    bool last = target->ActiveSelf();
    // The run of 245 frames covers flips near 121, 181 and 241 and ends well before a fourth near
    // 301.
    for (int frame = 1; frame <= 60 * 4 + 5; ++frame) {
        Step();
        if (target->ActiveSelf() != last) {
            flips.push_back(frame);
            last = target->ActiveSelf();
        }
    }
    ASSERT_EQ(flips.size(), 3u);
    // Two seconds of delay are 120 frames, and the flip comes on the one after. The margin of one
    // frame allows for rounding in the summed frame times.
    EXPECT_NEAR(flips[0], 121, 1);
    EXPECT_NEAR(flips[1] - flips[0], 60, 1);
    EXPECT_NEAR(flips[2] - flips[1], 60, 1);
}

TEST_F(UIAutoEffectsTest, ATransformTweenStartsFromItsForcedStartAndReachesTheEnd)
{
    SceneObject* object = SceneObject::Create("Logo");
    // This position must be ignored, because forceStartPos makes the tween begin at startPos.
    // Scale has no forced start here and grows from the object's own.
    object->GetTransform().SetLocalPosition({9, 9, 9});
    object->SetActive(false);
    auto* tween = object->AddComponent<UIAutoTransform>();
    tween->changePos = true;
    tween->forceStartPos = true;
    tween->startPos = {0, -100, 0};
    tween->endPos = {0, 0, 0};
    tween->posTime = 0.5f;
    tween->changeScale = true;
    tween->endScale = {2, 2, 2};
    tween->scaleTime = 0.5f;
    object->SetActive(true);
    Step();
    EXPECT_LT(object->GetTransform().LocalPosition().y, -90);
    // Forty frames are about 0.67 seconds, past the 0.5 both tweens take, so the end values must
    // be held and not overshot.
    Step(40);
    EXPECT_NEAR(object->GetTransform().LocalPosition().y, 0, 1e-4f);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 2, 1e-4f);
}

} // namespace
