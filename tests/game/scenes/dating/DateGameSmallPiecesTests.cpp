// The small pieces of the dating scenes: the pose cycle of an onlooker's state, the think bubble's
// dots and the tap-and-hold hint's breathing.

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/dating/AnimatorAutoSwitchRolePose.h"
#include "game/scenes/dating/DateGameTapAndHold.h"
#include "game/scenes/dating/DateGameThinkBubbleTextControl.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Game;

namespace {

// Checks three small behaviours, each on objects built inside its own test. The pose switcher is
// called directly, as if its animator state had been entered, while the bubble dots and the hint
// run over stepped frames and are sampled at chosen moments.
class DateGameSmallPiecesTest : public Testing::EngineTest {};

TEST_F(DateGameSmallPiecesTest, EachEntryMovesToTheNextPoseAndNamesTheFirstTwo)
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorControllerParameter blend;
    // The switcher's choice is read back through this parameter, so the controller has to declare
    // it.
    blend.name = "Blend";
    controller->Parameters().push_back(blend);
    Engine::AnimatorState idle;
    idle.name = "idle";
    Engine::AnimatorControllerLayer layer;
    layer.states.push_back(idle);
    controller->Layers().push_back(layer);
    auto* animator = Engine::SceneObject::Create("Onlooker")->AddComponent<Engine::Animator>();
    animator->SetRuntimeController(controller);

    // The index advances before it is used, so three poses give 1, 2, 0, 1. Index 0 calls the
    // first callback, index 1 the second, and index 2 calls neither, noted as a dash. A count of 0
    // stays on pose 0.
    const struct {
        int poseCount;
        std::vector<float> blends;
        std::string heard;
    } cases[] = {
        {1, {0, 0, 0}, "111"},
        {2, {1, 0, 1, 0}, "2121"},
        {3, {1, 2, 0, 1}, "2-12"},
        {0, {0, 0}, "11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.poseCount);
        // A new switcher for each case starts the cycle afresh. The animator is shared, so the
        // last case begins with Blend left at 1 and has to write the 0 it expects.
        AnimatorAutoSwitchRolePose pose;
        pose.PoseCount = c.poseCount;
        std::string heard;
        pose.OnPlayPose01 = [&heard] { heard += '1'; };
        pose.OnPlayPose02 = [&heard] { heard += '2'; };
        std::vector<float> blends;
        for (size_t entry = 0; entry < c.blends.size(); ++entry) {
            const size_t before = heard.size();
            pose.OnStateEnter(*animator, {}, 0);
            if (heard.size() == before)
                heard += '-';
            blends.push_back(animator->GetFloat("Blend"));
        }
        EXPECT_EQ(blends, c.blends);
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(DateGameSmallPiecesTest, TheThinkingDotsGrowAndStartOver)
{
    auto* text = Engine::SceneObject::Create("Bubble")->AddComponent<Engine::Text>();
    auto* dots = text->GetSceneObject()->AddComponent<DateGameThinkBubbleTextControl>();
    dots->m_thinkBubblePopupText = text;
    // A text that is not part of the cycle shows that the first empty string was really written.
    text->SetText("?");
    dots->StartRoutine(DateGameThinkBubbleTextControl::Anim(dots));
    std::vector<std::string> seen;
    for (int step = 0; step < 6; ++step) {
        // Samples one frame into each 12-frame step, away from the moment the text changes; the
        // fifth sample is back at the empty text.
        Step(1);
        seen.push_back(text->GetText());
        Step(11); // 0.2 s a step
    }
    EXPECT_THAT(seen, ::testing::ElementsAre("", ".", "..", "...", "", "."));
}

TEST_F(DateGameSmallPiecesTest, TheTapAndHoldHintBreathesBetweenFullAndSevenTenths)
{
    auto* image = Engine::SceneObject::Create("Hint")->AddComponent<Engine::Image>();
    image->GetSceneObject()->AddComponent<DateGameTapAndHold>();
    // Half a breath takes 30 frames, so the samples fall near the low, the high and the next low
    // point.
    Step(31);
    EXPECT_NEAR(image->GetColor().a, 0.7f, 0.02f);
    Step(30);
    EXPECT_NEAR(image->GetColor().a, 1.0f, 0.02f);
    Step(30);
    EXPECT_NEAR(image->GetColor().a, 0.7f, 0.02f);
}

} // namespace
