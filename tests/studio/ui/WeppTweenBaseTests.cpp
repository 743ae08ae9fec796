// Configured tweens on objects, and the show-or-hide that drives them together.

#include "studio/ui/WeppTweenBase.h"
#include "studio/ui/WeppTweenShowOrHide.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Quorvane;
using Engine::SceneObject;
using Engine::Vector3;
using testing::ElementsAre;

namespace {

// A scale tween that records where each of its runs goes.
class RecordingScale : public WeppTweenScale {
public:
    std::vector<std::string> runs;

protected:
    void TweenInit(bool reversed) override
    {
        runs.push_back(reversed ? "at To" : "at From");
        WeppTweenScale::TweenInit(reversed);
    }
    std::optional<Platform::Tween::TweenHandle> TweenRun(bool toEnd, float seconds) override
    {
        runs.push_back(toEnd ? "to To" : "to From");
        return WeppTweenScale::TweenRun(toEnd, seconds);
    }
};

class WeppTweenTest : public Testing::EngineTest {
protected:
    // A scale tween that does not start by itself, a tenth of a second a run, linear.
    template <class T = WeppTweenScale> T* MakeScale()
    {
        auto* tween = SceneObject::Create("Tweened")->AddComponent<T>();
        tween->TweenStop();
        tween->startAutomatically = false;
        tween->m_IsInited = false;
        tween->tweenTime = 0.1f;
        tween->tweenEaseType = Platform::Tween::Ease::Linear;
        return tween;
    }
};

TEST_F(WeppTweenTest, ALoopOfThreeRunsEndsOnceAndAnEndlessOneNeverEnds)
{
    struct Case {
        bool pingPong;
        int loops;
        std::vector<std::string> runs;
        int endCalls;
    };
    const Case cases[] = {
        {true, 3, {"at From", "to To", "to From", "to To"}, 1},
        {false, 3, {"at From", "to To", "at From", "to To", "at From", "to To"}, 1},
        {true, 0, {"at From", "to To"}, 1},
        {true, 1, {"at From", "to To"}, 1},
        {true, -1, {"at From", "to To", "to From", "to To", "to From", "to To", "to From"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pingPong " << c.pingPong << " loops " << c.loops);
        auto* tween = MakeScale<RecordingScale>();
        tween->runs.clear();
        int ended = 0;
        EXPECT_TRUE(tween->TweenLoop(false, c.loops, c.pingPong, [&] { ++ended; }));
        Step(60);
        if (c.loops < 0 && tween->runs.size() > c.runs.size())
            tween->runs.resize(c.runs.size()); // still going
        EXPECT_EQ(tween->runs, c.runs);
        EXPECT_EQ(ended, c.endCalls);
        EXPECT_EQ(tween->IsTweening(), c.loops < 0);
        EXPECT_NEAR(tween->GetTransform().LocalScale().x, c.loops < 0 ? tween->GetTransform().LocalScale().x : 1.1f,
                    1e-5f);
        Engine::Object::Destroy(tween->GetSceneObject());
        Step();
    }
}

TEST_F(WeppTweenTest, OnceWithResetJumpsBackBeforeItsEndActionAndWithoutStaysAtTheEnd)
{
    for (bool reset : {true, false}) {
        SCOPED_TRACE(reset);
        WeppTweenScale* tween = MakeScale();
        tween->Init(false);
        float atEnd = 0;
        tween->TweenOnce(false, reset, [&] { atEnd = tween->GetTransform().LocalScale().x; });
        Step(20);
        EXPECT_NEAR(atEnd, reset ? 1.0f : 1.1f, 1e-5f);
        EXPECT_NEAR(tween->GetTransform().LocalScale().x, reset ? 1.0f : 1.1f, 1e-5f);
    }
}

TEST_F(WeppTweenTest, AnAlphaTweenWithNothingToFadeEndsAtOnceAndOneWithAnImageFadesIt)
{
    auto* bare = SceneObject::Create("Bare")->AddComponent<WeppTweenAlpha>();
    bare->startAutomatically = false;
    int ended = 0;
    EXPECT_FALSE(bare->TweenOnce(false, false, [&] { ++ended; }));
    EXPECT_EQ(ended, 1);

    SceneObject* object = SceneObject::Create("Icon");
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* fade = object->AddComponent<WeppTweenAlpha>();
    fade->startAutomatically = false;
    fade->alphaRange = WeppFloatRange(1, 0);
    fade->Init(false);
    EXPECT_TRUE(fade->TweenOnce(false, false));
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
    Step(30);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.4f) << "the colour is kept";
}

TEST_F(WeppTweenTest, DefaultsPulseOnUnscaledTimeAndDisablingStopsWhereItIs)
{
    SceneObject* object = SceneObject::Create("Pulse");
    auto* tween = object->AddComponent<WeppTweenScale>();
    Engine::Time::SetTimeScale(0);
    Step(18); // 0.3 s each way, on unscaled time
    EXPECT_NEAR(tween->GetTransform().LocalScale().x, 1.1f, 1e-5f);
    Step(9);
    const float halfway = tween->GetTransform().LocalScale().x;
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 1.1f);

    tween->SetEnabled(false);
    Step(10);
    EXPECT_FLOAT_EQ(tween->GetTransform().LocalScale().x, halfway);
    EXPECT_FALSE(tween->IsTweening());
    tween->SetEnabled(true); // goes on from the current value
    EXPECT_FLOAT_EQ(tween->GetTransform().LocalScale().x, halfway);
    Step(2);
    EXPECT_NE(tween->GetTransform().LocalScale().x, halfway);
    Engine::Time::SetTimeScale(1);
}

class WeppShowOrHideTest : public WeppTweenTest {
protected:
    WeppTweenShowOrHide* MakeGroup(int tweens)
    {
        SceneObject* object = SceneObject::Create("Panel");
        for (int i = 0; i < tweens; ++i)
            object->AddComponent<WeppTweenScale>(); // started by itself until the group takes over
        auto* group = object->AddComponent<WeppTweenShowOrHide>();
        return group;
    }
    float Scale(WeppTweenShowOrHide* group) { return group->GetTransform().LocalScale().x; }
};

TEST_F(WeppShowOrHideTest, ShowRunsToTheEndValuesAndHideBackHalfwayCallsOnlyTheHidesEnd)
{
    WeppTweenShowOrHide* group = MakeGroup(1);
    EXPECT_TRUE(group->IsHided());
    EXPECT_NEAR(Scale(group), 1.0f, 1e-5f);
    Step(30);
    EXPECT_FLOAT_EQ(Scale(group), 1.0f) << "the driven tween no longer starts by itself";

    std::vector<std::string> calls;
    group->Show([&] { calls.push_back("shown"); });
    EXPECT_EQ(group->GetStatus(), WeppTweenShowOrHide::Status::Appear);
    Step(20);
    EXPECT_TRUE(group->IsShowed());
    EXPECT_NEAR(Scale(group), 1.1f, 1e-5f);
    group->Show([&] { calls.push_back("shown again"); });
    EXPECT_THAT(calls, ElementsAre("shown", "shown again")) << "already shown: at once";

    group->Hide([&] { calls.push_back("hidden"); });
    Step(5);
    group->Show([&] { calls.push_back("second show"); });
    Step(3);
    group->Hide([&] { calls.push_back("second hide"); });
    Step(30);
    EXPECT_TRUE(group->IsHided());
    EXPECT_NEAR(Scale(group), 1.0f, 1e-5f);
    EXPECT_THAT(calls, ElementsAre("shown", "shown again", "second hide"));
}

TEST_F(WeppShowOrHideTest, WithoutAnEnabledTweenShowEndsAtOnce)
{
    WeppTweenShowOrHide* group = MakeGroup(0);
    int shown = 0;
    group->Show([&] { ++shown; });
    EXPECT_TRUE(group->IsShowed());
    EXPECT_EQ(shown, 1);
}

} // namespace
