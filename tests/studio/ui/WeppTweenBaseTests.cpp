// Configured tweens on objects, and the show-or-hide that drives them together.

#include "studio/ui/WeppTweenBase.h"
#include "studio/ui/WeppTweenShowOrHide.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <functional>
#include <type_traits>
#include <vector>

using namespace Quorvane;
using Engine::SceneObject;
using Engine::Vector3;
using testing::ElementsAre;

namespace {

// A scale tween that records where each of its runs goes.
class RecordingScale : public WeppTweenScale {
public:
    // One entry per call, written before the base class acts, so the list keeps the call order of
    // starts and runs.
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
        // Adding the component may already have started it. It is stopped, kept from starting
        // again and marked as not initialised, so that the next run sets itself up from the values
        // given here.
        tween->TweenStop();
        tween->startAutomatically = false;
        tween->m_IsInited = false;
        // At 60 steps a second a run takes 6 steps.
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
    // Ping-pong is placed at From once and then alternates, while a plain loop is placed at From
    // again before each run. A count of 0 behaves like 1, and -1 goes on without calling the end
    // action.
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
        // Drops what was recorded while MakeScale set the tween up.
        tween->runs.clear();
        int ended = 0;
        EXPECT_TRUE(tween->TweenLoop(false, c.loops, c.pingPong, [&] { ++ended; }));
        // One second, against 0.3 s for three runs. The endless loop gets through about ten.
        Step(60);
        // Only the start of the endless sequence is compared; the rest depends on the number of
        // steps.
        if (c.loops < 0 && tween->runs.size() > c.runs.size())
            tween->runs.resize(c.runs.size()); // still going
        EXPECT_EQ(tween->runs, c.runs);
        EXPECT_EQ(ended, c.endCalls);
        EXPECT_EQ(tween->IsTweening(), c.loops < 0);
        // The finite cases end on a run to To, so the scale is 1.1. For the endless loop the value
        // is compared with itself, which leaves it unchecked.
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
        // The scale is read inside the end action, which shows that the jump back to 1.0 comes
        // before the call and not after it.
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
    // False means that no tween was started. The end action still runs, within the call, so a
    // caller waiting for it is not left hanging.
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
    // Read before a step: starting places the alpha at From and does not move it yet.
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
    Step(30);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.4f) << "the colour is kept";
}

TEST_F(WeppTweenTest, DefaultsPulseOnUnscaledTimeAndDisablingStopsWhereItIs)
{
    SceneObject* object = SceneObject::Create("Pulse");
    auto* tween = object->AddComponent<WeppTweenScale>();
    // The time scale is global. At 0, scaled time stands still, so movement below can only come
    // from unscaled time; it is set back at the end for the tests that follow.
    Engine::Time::SetTimeScale(0);
    Step(18); // 0.3 s each way, on unscaled time
    EXPECT_NEAR(tween->GetTransform().LocalScale().x, 1.1f, 1e-5f);
    // Half of the 18 steps of the way back, so the scale lies strictly between both ends.
    Step(9);
    const float halfway = tween->GetTransform().LocalScale().x;
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 1.1f);

    tween->SetEnabled(false);
    Step(10);
    EXPECT_FLOAT_EQ(tween->GetTransform().LocalScale().x, halfway);
    EXPECT_FALSE(tween->IsTweening());
    // The scale is compared before a step, so a restart that jumped to 1.0 would show.
    tween->SetEnabled(true); // goes on from the current value
    EXPECT_FLOAT_EQ(tween->GetTransform().LocalScale().x, halfway);
    Step(2);
    EXPECT_NE(tween->GetTransform().LocalScale().x, halfway);
    Engine::Time::SetTimeScale(1);
}

// The colour and alpha tweens as they ran when every graphic was tweened through a getter and a
// setter, with the graphic as owner: the reference for the typed colour targets.
Engine::Graphic* GraphicOf(SceneObject& object)
{
    // An image is preferred, then a text; null if the object has neither.
    Engine::Graphic* graphic = object.GetComponent<Engine::Image>();
    return graphic ? graphic : object.GetComponent<Engine::Text>();
}

std::function<Engine::Color()> Getter(Engine::Ref<Engine::Graphic> ref)
{
    // Captures the reference by value. It turns false once the graphic is destroyed, and the
    // getter then gives a default colour instead of reading a dead object.
    return [ref] { return ref ? ref->GetColor() : Engine::Color(); };
}

std::function<void(Engine::Color)> Setter(Engine::Ref<Engine::Graphic> ref)
{
    // For the same reason a late write after the graphic is gone is dropped.
    return [ref](Engine::Color c) {
        if (ref)
            ref->SetColor(c);
    };
}

// Only the run itself is replaced. Placement at the start, loops and end actions stay those of
// WeppTweenAlpha, so a difference in the frames can only come from how the run writes the colour.
class SetterAlpha : public WeppTweenAlpha {
protected:
    std::optional<Platform::Tween::TweenHandle> TweenRun(bool toEnd, float seconds) override
    {
        Engine::Graphic* graphic = GraphicOf(*GetSceneObject());
        Engine::Ref<Engine::Graphic> ref(graphic);
        // The target is limited to 0..1; the values in between are left to the easing.
        const float to = Engine::Mathf::Clamp01(toEnd ? alphaRange.To() : alphaRange.From());
        return Platform::Tween::AlphaTo(graphic, Getter(ref), Setter(ref), to, seconds);
    }
};

// The same for the whole colour, with the range used as it is.
class SetterColor : public WeppTweenColor {
protected:
    std::optional<Platform::Tween::TweenHandle> TweenRun(bool toEnd, float seconds) override
    {
        Engine::Graphic* graphic = GraphicOf(*GetSceneObject());
        Engine::Ref<Engine::Graphic> ref(graphic);
        return Platform::Tween::ColorTo(graphic, Getter(ref), Setter(ref), toEnd ? colorRange.To() : colorRange.From(),
                                        seconds);
    }
};

// The ways of running that the comparison covers. They differ in where the graphic ends up, which
// the end colours of the cases rely on.
enum class Runs { PingPong, Loop, OnceReset, OnceClamp };

// Starts `tween` the way `run` says: three runs of a loop, or one.
bool StartRun(WeppTweenBase& tween, Runs run)
{
    switch (run) {
    case Runs::PingPong:
        return tween.TweenLoop(false, 3, true);
    case Runs::Loop:
        return tween.TweenLoop(false, 3, false);
    case Runs::OnceReset:
        return tween.TweenOnce(false, true);
    case Runs::OnceClamp:
        // The first argument reverses the run: it goes from To to From and stays there, so this
        // case ends on the From value.
        return tween.TweenOnce(true, false);
    }
    // Reached only for a value outside the enumerators.
    return false;
}

class WeppColorTweenTest : public WeppTweenTest {
protected:
    // Its alpha of 0.8 is neither end of the alpha range, and its other channels are distinct, so
    // a wrong start or a mixed-up channel shows.
    static constexpr Engine::Color StartColor{0.2f, 0.4f, 0.6f, 0.8f};

    // A graphic (a text label or an image) of StartColor with a colour tween of type T that does
    // not start by itself: a tenth of a second a run, `ease`, from 0.1 to 0.9 alpha or from red to
    // half-clear blue.
    template <class T> T* MakeColorTween(bool text, Platform::Tween::Ease ease)
    {
        SceneObject* object = SceneObject::Create("Tinted");
        // The casts give both branches one type, which the conditional operator needs.
        Engine::Graphic* graphic = text ? static_cast<Engine::Graphic*>(object->AddComponent<Engine::Text>())
                                        : static_cast<Engine::Graphic*>(object->AddComponent<Engine::Image>());
        graphic->SetColor(StartColor);
        auto* tween = object->AddComponent<T>();
        tween->TweenStop();
        tween->startAutomatically = false;
        tween->m_IsInited = false;
        tween->tweenTime = 0.1f;
        tween->tweenEaseType = ease;
        // Decided at compile time because the two kinds have different range members. The test for
        // the base class also covers SetterAlpha and SetterColor.
        if constexpr (std::is_base_of_v<WeppTweenAlpha, T>)
            tween->alphaRange = WeppFloatRange(0.1f, 0.9f);
        else
            tween->colorRange = WeppColorRange({1, 0, 0, 1}, {0, 0, 1, 0.5f});
        return tween;
    }
};

// What a frame shows of a colour tween: the graphic's colour, bit for bit, and whether it runs.
struct Shown {
    // The defaulted comparison allows no tolerance: a difference in the last digit of a channel
    // fails.
    std::array<float, 4> color;
    bool tweening;
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(const WeppTweenBase& tween)
{
    const Engine::Color c = GraphicOf(*tween.GetSceneObject())->GetColor();
    return {{c.r, c.g, c.b, c.a}, tween.IsTweening()};
}

TEST_F(WeppColorTweenTest, ColourAndAlphaOfAGraphicRunFrameByFrameAsThroughASetter)
{
    using Platform::Tween::Ease;
    struct Case {
        bool alpha;
        bool text;
        Ease ease;
        Runs run;
        Engine::Color end;
    };
    // The end colour follows from the run: three ping-pong runs and the loop end at To, a reset
    // goes back to From, and OnceClamp runs in reverse and ends at From. The Back and Elastic
    // easings pass their target on the way, so a limit applied in only one of the two versions
    // would show.
    const Case cases[] = {
        {true, false, Ease::InOutQuad, Runs::PingPong, {0.2f, 0.4f, 0.6f, 0.9f}},
        {true, true, Ease::OutBack, Runs::OnceReset, {0.2f, 0.4f, 0.6f, 0.1f}},
        {true, true, Ease::OutElastic, Runs::OnceClamp, {0.2f, 0.4f, 0.6f, 0.1f}},
        {false, false, Ease::Linear, Runs::Loop, {0, 0, 1, 0.5f}},
        {false, true, Ease::InOutBack, Runs::PingPong, {0, 0, 1, 0.5f}},
        {false, false, Ease::OutBounce, Runs::OnceClamp, {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.alpha ? "alpha" : "colour") << (c.text ? " of a text" : " of an image")
                                        << " ease " << static_cast<int>(c.ease) << " run " << static_cast<int>(c.run));
        WeppTweenBase* typed = c.alpha ? static_cast<WeppTweenBase*>(MakeColorTween<WeppTweenAlpha>(c.text, c.ease))
                                       : MakeColorTween<WeppTweenColor>(c.text, c.ease);
        WeppTweenBase* setter = c.alpha ? static_cast<WeppTweenBase*>(MakeColorTween<SetterAlpha>(c.text, c.ease))
                                        : MakeColorTween<SetterColor>(c.text, c.ease);
        // Both are started before the first step, so they advance over the same frames and can be
        // compared index by index.
        ASSERT_TRUE(StartRun(*typed, c.run));
        ASSERT_TRUE(StartRun(*setter, c.run));
        std::vector<Shown> typedFrames, setterFrames;
        // Recorded before the step, so entry 0 is the start and entry 5 comes after 5 of the 6
        // steps of a run, still tweening. Three runs take 18 steps, so entry 24 is well past the
        // end.
        for (int frame = 0; frame < 25; ++frame) {
            typedFrames.push_back(ShownBy(*typed));
            setterFrames.push_back(ShownBy(*setter));
            Step();
        }
        EXPECT_EQ(typedFrames, setterFrames);
        EXPECT_FALSE(typedFrames.back().tweening);
        EXPECT_TRUE(typedFrames[5].tweening);
        EXPECT_NE(typedFrames[3].color, typedFrames[4].color) << "the colour moves";
        const Engine::Color shown = GraphicOf(*typed->GetSceneObject())->GetColor();
        EXPECT_EQ(shown, c.end);
        Engine::Object::Destroy(typed->GetSceneObject());
        Engine::Object::Destroy(setter->GetSceneObject());
        Step();
    }
}

TEST_F(WeppColorTweenTest, ADestroyedGraphicEndsItsTweenSilently)
{
    for (bool alpha : {true, false}) {
        for (bool wholeObject : {false, true}) {
            SCOPED_TRACE(testing::Message() << (alpha ? "alpha" : "colour")
                                            << (wholeObject ? ", object destroyed" : ", graphic destroyed"));
            WeppTweenBase* tween = alpha ? static_cast<WeppTweenBase*>(MakeColorTween<WeppTweenAlpha>(false, {}))
                                         : MakeColorTween<WeppTweenColor>(false, {});
            // Tells afterwards whether the component still exists; the plain pointer cannot.
            Engine::Ref<WeppTweenBase> held(tween);
            int ended = 0;
            ASSERT_TRUE(tween->TweenLoop(false, -1, true, [&] { ++ended; }));
            // Kept apart, because the component may be gone when the tween is looked up again.
            const int64_t id = tween->m_LastTweenId;
            // Half of a 6-step run, so the graphic disappears in the middle of a movement.
            Step(3);
            ASSERT_TRUE(Platform::Tween::IsTweening(id));
            Engine::Graphic* graphic = GraphicOf(*tween->GetSceneObject());
            Engine::Object::Destroy(wholeObject ? static_cast<Engine::Object*>(tween->GetSceneObject()) : graphic);
            Step(3);
            EXPECT_FALSE(Platform::Tween::IsTweening(id));
            // Losing the graphic is not an end: the action stays uncalled even though the tween
            // has stopped.
            EXPECT_EQ(ended, 0);
            // True only when the graphic alone was destroyed; with the whole object the component
            // went too.
            if (held) {
                // Nothing left to tint: a new run ends at once.
                EXPECT_FALSE(held->TweenOnce(false, false, [&] { ++ended; }));
                EXPECT_EQ(ended, 1);
                Engine::Object::Destroy(held->GetSceneObject());
                Step();
            }
            EXPECT_FALSE(held);
        }
    }
}

class WeppShowOrHideTest : public WeppTweenTest {
protected:
    WeppTweenShowOrHide* MakeGroup(int tweens)
    {
        SceneObject* object = SceneObject::Create("Panel");
        for (int i = 0; i < tweens; ++i)
            object->AddComponent<WeppTweenScale>(); // started by itself until the group takes over
        // Added after the tweens, so they are already on the object when the group takes them
        // over.
        auto* group = object->AddComponent<WeppTweenShowOrHide>();
        return group;
    }
    float Scale(WeppTweenShowOrHide* group) { return group->GetTransform().LocalScale().x; }
};

TEST_F(WeppShowOrHideTest, ShowRunsToTheEndValuesAndHideBackHalfwayCallsOnlyTheHidesEnd)
{
    WeppTweenShowOrHide* group = MakeGroup(1);
    // A new group counts as hidden, and its tween stands at the From scale of 1.0.
    EXPECT_TRUE(group->IsHided());
    EXPECT_NEAR(Scale(group), 1.0f, 1e-5f);
    Step(30);
    EXPECT_FLOAT_EQ(Scale(group), 1.0f) << "the driven tween no longer starts by itself";

    std::vector<std::string> calls;
    group->Show([&] { calls.push_back("shown"); });
    EXPECT_EQ(group->GetStatus(), WeppTweenShowOrHide::Status::Appear);
    // A default run takes 0.3 s, or 18 steps, so 20 are enough to finish.
    Step(20);
    EXPECT_TRUE(group->IsShowed());
    EXPECT_NEAR(Scale(group), 1.1f, 1e-5f);
    // No step follows before the check, so the second action has to run within the call.
    group->Show([&] { calls.push_back("shown again"); });
    EXPECT_THAT(calls, ElementsAre("shown", "shown again")) << "already shown: at once";

    // Hide is cut off after 5 steps and the following Show after 3, both short of the 18 they
    // need. Their actions are dropped, and only the last Hide, which gets 30 steps, reports its
    // end.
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
    // With nothing to wait for, the state changes and the action runs within the call; no step is
    // made before the checks.
    group->Show([&] { ++shown; });
    EXPECT_TRUE(group->IsShowed());
    EXPECT_EQ(shown, 1);
}

} // namespace
