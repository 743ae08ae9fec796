/*
 * Steps the tween runner frame by frame and compares values, callbacks and handles with numbers
 * worked out from a step of one sixtieth of a second. The first tests pin the timing and life of
 * single tweens: delay, loops, pause, cancel and targets destroyed part way. Later ones run
 * property tweens beside equal ones made from a plain value tween and a setter, and want both to
 * agree on each frame, alone and in large batches. The runner is shared by all objects, so some
 * tests empty it between their cases. Paths and ease curves close the file.
 */
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "platform/tween/TweenMath.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>

using namespace Engine;
namespace Tw = Platform::Tween;

namespace {

class TweenTest : public Testing::EngineTest {
protected:
    SceneObject* m_object = nullptr;
    void SetUp() override
    {
        // The base class goes first, so the object is created in an engine that is already set up.
        EngineTest::SetUp();
        m_object = SceneObject::Create("Target");
    }
};

// Holds a plain colour and is no Graphic, so a tween can reach it only through a getter and a
// setter. It also serves as an owner that is a component and not an object.
class Widget : public Component {
public:
    Color color = Color::White();
};

TEST_F(TweenTest, OneSecondMoveReachesItsExactEndOnTheSixtiethFrameAndCompletesOnce)
{
    // 3.3 and -1.7 have no exact binary form, so the exact comparisons below demand that the last
    // step lands on the target to the bit, not merely close to it.
    const Vector3 end(3.3f, -1.7f, 0.25f);
    int completions = 0;
    Vector3 atCompletion;
    Tw::Move(m_object, end, 1.0f).SetEase(Tw::Ease::InOutSine).OnComplete([&] {
        ++completions;
        atCompletion = m_object->GetTransform().Position();
    });

    // At 59 of 60 frames InOutSine stands at about 0.9993, which leaves x roughly 0.002 short of
    // 3.3: enough to tell the last frame but one from the end.
    Step(59);
    Vector3 before = m_object->GetTransform().Position();
    EXPECT_NE(before.x, end.x);
    EXPECT_EQ(completions, 0);
    Step();
    Vector3 p = m_object->GetTransform().Position();
    EXPECT_EQ(p.x, end.x);
    EXPECT_EQ(p.y, end.y);
    EXPECT_EQ(p.z, end.z);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(atCompletion.x, end.x) << "completion runs after the final value is applied";
    Step(10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tw::IsTweening(m_object));
}

TEST_F(TweenTest, ATweenStartedInsideAFrameTakesItsFirstStepInTheNextFrame)
{
    // Starts its tween from its own Update in frame 1. Half a second is 30 steps, so with the
    // first step in frame 2 the tween completes in frame 31; a first step in frame 1 would
    // complete it in frame 30.
    class Starter : public Component {
    public:
        // Stays at -1 if the tween never completes.
        int completedFrame = -1;
        void Update() override
        {
            if (Time::FrameCount() == 1)
                Tw::MoveLocalX(GetSceneObject(), 1.0f, 0.5f).SetEase(Tw::Ease::Linear).OnComplete([this] {
                    completedFrame = static_cast<int>(Time::FrameCount());
                });
        }
    };
    auto* starter = m_object->AddComponent<Starter>();
    Step(31);
    EXPECT_EQ(starter->completedFrame, 31);
    EXPECT_EQ(m_object->GetTransform().LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesATweenUnlessItIgnoresTheTimeScale)
{
    float scaled = 0, unscaled = 0;
    // No owner is given, so these tweens depend on no object's life.
    Tw::Value(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Tw::Ease::Linear);
    Tw::Value(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).SetEase(Tw::Ease::Linear).SetIgnoreTimeScale();
    Step(6);
    // Six frames have brought both to 6/60 = 0.1. The next 24 count for the second tween only,
    // which reaches 30/60 = 0.5. Once time runs again, six more bring the first to 12/60 = 0.2.
    Time::SetTimeScale(0.0f);
    Step(24);
    EXPECT_NEAR(scaled, 0.1f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
    Time::SetTimeScale(1.0f);
    Step(6);
    EXPECT_NEAR(scaled, 0.2f, 1e-5f);
}

TEST_F(TweenTest, ZeroOrNegativeDurationJumpsToTheEndAndCompletesOnTheFirstStep)
{
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        // The round before left the scale at two, where a tween that did nothing would still pass;
        // starting from one rules that out.
        m_object->GetTransform().SetLocalScale(Vector3::One());
        int completions = 0;
        Tw::Scale(m_object, Vector3(2, 2, 2), duration).OnComplete([&] { ++completions; });
        Step();
        EXPECT_EQ(m_object->GetTransform().LocalScale(), Vector3(2, 2, 2));
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(Tw::IsTweening(m_object));
    }
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenSilently)
{
    int completions = 0;
    auto handle = Tw::Move(m_object, Vector3(10, 0, 0), 1.0f).OnComplete([&] { ++completions; });
    Step(10);
    // Ten of sixty frames are done. The hundred that follow reach well past the planned end, so a
    // completion that was merely late would show up too.
    Object::Destroy(m_object);
    Step(100);
    EXPECT_EQ(completions, 0);
    // The handle may still be asked after its tween is gone and then answers false.
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(Tw::RunningCount(), 0u);
    EXPECT_EQ(Log().Count(LogType::Error), 0u);
}

TEST_F(TweenTest, LoopsRepeatOrPingPongAndCompleteAfterTheLastCycle)
{
    struct Case {
        const char* name;
        void (*loop)(Tw::TweenHandle&);
        int framesToComplete;                       // -1: never
        // Must be in ascending frame order and no later than frame 620: the loop below looks at
        // one sample at a time and moves on only when its frame comes up.
        std::vector<std::pair<int, float>> samples; // frame, value
    };
    // One pass takes 60 frames. The restart count is the number of passes, so two end at frame
    // 120, and frame 90 is half way through the second. A ping-pong count is the number of round
    // trips: up by frame 60, back to 0 by 120. Without a count, or with -1, the loop never ends;
    // frame 615 is 15 frames into the eleventh pass, hence 0.25.
    const std::vector<Case> cases = {
        {"once", [](Tw::TweenHandle& h) { h.SetLoopOnce(); }, 60, {{30, 0.5f}, {60, 1.0f}}},
        {"restart twice", [](Tw::TweenHandle& h) { h.SetLoopRestart(2); }, 120, {{30, 0.5f}, {90, 0.5f}, {120, 1.0f}}},
        {"ping-pong once",
         [](Tw::TweenHandle& h) { h.SetLoopPingPong(1); },
         120,
         {{60, 1.0f}, {90, 0.5f}, {120, 0.0f}}},
        {"ping-pong endless",
         [](Tw::TweenHandle& h) { h.SetLoopPingPong(); },
         -1,
         {{60, 1.0f}, {120, 0.0f}, {150, 0.5f}, {180, 1.0f}, {600, 0.0f}}},
        {"restart endless",
         [](Tw::TweenHandle& h) { h.SetLoopRestart(-1); },
         -1,
         {{30, 0.5f}, {90, 0.5f}, {615, 0.25f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An endless tween of the case before would go on writing through references to that
        // round's variables, so it has to go before the next step.
        Tw::CancelEverything();
        float value = -1;
        int completedAt = -1;
        // Declared outside the loop because the completion callback reads it while Step is
        // running.
        int frame = 0;
        auto handle = Tw::Value(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Tw::Ease::Linear);
        c.loop(handle);
        handle.OnComplete([&] { completedAt = frame; });
        size_t next = 0;
        for (frame = 1; frame <= 620; ++frame) {
            Step();
            if (next < c.samples.size() && c.samples[next].first == frame) {
                EXPECT_NEAR(value, c.samples[next].second, 1e-4f) << "frame " << frame;
                ++next;
            }
        }
        EXPECT_EQ(completedAt, c.framesToComplete);
    }
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenTheTweenStarts)
{
    // Delay and move take 30 frames each. At frame 45 the move is half way from the 4 set during
    // the delay to 10, which is 7; a start value read when the tween was made would give 5.
    Tw::MoveLocalY(m_object, 10.0f, 0.5f).SetDelay(0.5f).SetEase(Tw::Ease::Linear);
    Step(15);
    EXPECT_EQ(m_object->GetTransform().LocalPosition().y, 0.0f);
    m_object->GetTransform().SetLocalPosition(Vector3(0, 4, 0)); // moved by someone else during the delay
    Step(30);
    EXPECT_NEAR(m_object->GetTransform().LocalPosition().y, 7.0f, 1e-3f);
    Step(15);
    EXPECT_EQ(m_object->GetTransform().LocalPosition().y, 10.0f);
}

TEST_F(TweenTest, CancelStopsWithOrWithoutCompletion)
{
    SceneObject* other = SceneObject::Create("Other");
    int completions = 0;
    auto a = Tw::MoveLocalX(m_object, 1.0f, 1.0f).OnComplete([&] { ++completions; });
    auto b = Tw::MoveLocalX(other, 1.0f, 1.0f).OnComplete([&] { ++completions; });
    Step(30);
    float stoppedAt = m_object->GetTransform().LocalPosition().x;
    // A plain cancel leaves the object where it stands and calls nothing back.
    EXPECT_TRUE(Tw::Cancel(a.Id()));
    EXPECT_FALSE(Tw::Cancel(a.Id())) << "a tween is cancelled once";
    // With true as second argument the end value is applied and the completion called within
    // Cancel itself, as the checks below run before another step.
    EXPECT_TRUE(Tw::Cancel(b.Id(), true));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(other->GetTransform().LocalPosition().x, 1.0f) << "cancel with completion applies the end";
    // Both tweens would have ended within these frames, so an unchanged position and count show
    // that neither goes on.
    Step(60);
    EXPECT_EQ(m_object->GetTransform().LocalPosition().x, stoppedAt);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CancelAllOfAnObjectIncludesTweensOwnedByItsComponents)
{
    auto* widget = m_object->AddComponent<Widget>();
    SceneObject* other = SceneObject::Create("Other");
    // The scale tween belongs to the object, the alpha tween to its widget. Cancelling by object
    // has to find both, hence the count of 2, and must leave the tween of the other object
    // running.
    Tw::Scale(m_object, Vector3(2, 2, 2), 1.0f);
    Tw::AlphaTo(
        widget, [widget] { return widget->color; }, [widget](Color c) { widget->color = c; }, 0.0f, 1.0f);
    auto kept = Tw::Scale(other, Vector3(2, 2, 2), 1.0f);
    Step(10);
    EXPECT_TRUE(Tw::IsTweening(m_object));
    EXPECT_EQ(Tw::CancelAll(m_object), 2);
    EXPECT_FALSE(Tw::IsTweening(m_object));
    EXPECT_FALSE(Tw::IsTweening(widget));
    EXPECT_TRUE(Tw::IsTweening(kept.Id()));
}

TEST_F(TweenTest, PauseHoldsTheValueAndResumeGoesOnFromIt)
{
    float value = 0;
    auto h = Tw::Value(m_object, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Tw::Ease::Linear);
    Step(30);
    // Returns how many tweens were paused.
    EXPECT_EQ(Tw::PauseAll(m_object), 1);
    // Long enough to finish the tween if the pause did not hold; paused frames do not count
    // towards its time.
    Step(60);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_TRUE(Tw::IsTweening(h.Id())) << "a paused tween is still running";
    EXPECT_TRUE(Tw::Resume(h.Id()));
    // 30 frames before the pause and 30 after it make the full second, so the end is reached
    // exactly.
    Step(30);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, CompletionMayStartTheNextTweenOnTheSameObject)
{
    std::vector<int> completedFrames;
    // The first tween ends in frame 30 and starts the second from its callback. That one takes its
    // first step in frame 31 and so ends in frame 60.
    Tw::MoveLocalX(m_object, 1.0f, 0.5f).OnComplete([&] {
        completedFrames.push_back(static_cast<int>(Time::FrameCount()));
        Tw::CancelAll(m_object); // the finished tween is not counted again
        Tw::MoveLocalX(m_object, 0.0f, 0.5f).OnComplete([&] {
            completedFrames.push_back(static_cast<int>(Time::FrameCount()));
        });
    });
    Step(61);
    EXPECT_THAT(completedFrames, ::testing::ElementsAre(30, 60));
    EXPECT_EQ(m_object->GetTransform().LocalPosition().x, 0.0f);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay)
{
    int calls = 0;
    // 0.25 s is 15 frames: nothing after 14, the call on the next one.
    Tw::DelayedCall(0.25f, [&] { ++calls; });
    Step(14);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    Step(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, RotationsTurnTheShortWayOrByARelativeAngle)
{
    // From 350 to 10 degrees the short way is 20 degrees through 360, so half way is 0. The long
    // way round would stand at 180.
    m_object->GetTransform().SetLocalEulerAngles(Vector3(0, 350, 0));
    Tw::RotateLocal(m_object, Vector3(0, 10, 0), 1.0f).SetEase(Tw::Ease::Linear);
    Step(30);
    EXPECT_NEAR(m_object->GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
    Step(30);
    EXPECT_NEAR(m_object->GetTransform().LocalEulerAngles().y, 10.0f, 1e-3f);

    SceneObject* star = SceneObject::Create("Star");
    Tw::RotateAround(star, Vector3::Forward(), -144.0f, 0.5f);
    Step(30);
    // Compared as the angle between two rotations, since -144 and 216 degrees are the same turn
    // and reading back angles could give either.
    EXPECT_NEAR(Quaternion::Angle(star->GetTransform().LocalRotation(), Quaternion::Euler(0, 0, -144)), 0.0f, 0.05f);
}

TEST_F(TweenTest, AlphaTweenChangesOnlyTheAlphaChannel)
{
    auto* widget = m_object->AddComponent<Widget>();
    widget->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
    // The getter and setter pass the whole colour, so it is up to the tween to hand red, green and
    // blue back unchanged.
    Tw::AlphaTo(
        widget, [widget] { return widget->color; }, [widget](Color c) { widget->color = c; }, 0.0f, 0.5f)
        .SetEase(Tw::Ease::Linear);
    Step(15);
    EXPECT_NEAR(widget->color.a, 0.5f, 1e-4f);
    Step(15);
    EXPECT_EQ(widget->color, Color(0.2f, 0.4f, 0.6f, 0.0f));
}

// Every float a property tween may write, for comparisons bit for bit (the types' own == allow slack).
std::vector<float> Bits(SceneObject* object, const Graphic* graphic)
{
    const Transform& t = object->GetTransform();
    // Local values do for the world-space tweens as well: the parent stands still, so a difference
    // in world position or rotation shows up here.
    const Vector3 p = t.LocalPosition(), s = t.LocalScale();
    const Quaternion q = t.LocalRotation();
    const Color c = graphic->GetColor();
    return {p.x, p.y, p.z, s.x, s.y, s.z, q.x, q.y, q.z, q.w, c.r, c.g, c.b, c.a};
}

// A property tween beside the same tween made the general way: a 0-to-1 value tween whose setter
// reads the start value when the tween starts and writes the property with the same arithmetic.
// Each starts a 0.5 s tween of its object or graphic.
struct PropertyCase {
    using Start = std::function<Tw::TweenHandle(SceneObject*, Graphic*)>;
    const char* name;
    // Both starters have the same signature, so a test can pick one or the other and treat the
    // results alike.
    Start typed;
    Start reference;
};

// The order of the entries matters: one test picks them by index, where 2 is MoveLocal, and places
// its changes by position in a list built from these indices. An entry added in front of others
// shifts both.
std::vector<PropertyCase> PropertyCases()
{
    // The general form: `make` takes the start value, the function it returns applies the eased
    // share to it.
    auto general = [](std::function<std::function<void(float)>(SceneObject*, Graphic*)> make) {
        return [make](SceneObject* object, Graphic* graphic) {
            // Shared by the setter and the start callback. It is empty until OnStart fills it, and
            // calling an empty function throws, so the start has to come before the first value.
            // Making it there and not earlier means the start value is read after any delay.
            auto apply = std::make_shared<std::function<void(float)>>();
            return Tw::Value(object, 0.0f, 1.0f, 0.5f, [apply](float e) { (*apply)(e); })
                .OnStart([apply, make, object, graphic] { *apply = make(object, graphic); });
        };
    };
    // An axis of -1 tweens the whole vector, 0 to 2 just that component; the target is passed
    // whole either way and its other components go unused.
    auto vector = [&](Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), Vector3 to, int axis) {
        return general([get, set, to, axis](SceneObject* object, Graphic*) {
            Transform* t = &object->GetTransform();
            Vector3 from = (t->*get)();
            return std::function<void(float)>([t, set, from, to, axis](float e) {
                // Begins as a copy of the start value, so a one-axis tween writes the other two
                // axes back as they were at its start.
                Vector3 v = from;
                for (int i = 0; i < 3; ++i)
                    if (axis < 0 || axis == i)
                        v[i] = Tw::Mix(from[i], to[i], e);
                (t->*set)(v);
            });
        });
    };
    auto rotation = [&](bool local, Vector3 to, int axis) {
        return general([local, to, axis](SceneObject* object, Graphic*) {
            Transform* t = &object->GetTransform();
            Vector3 from = local ? t->LocalEulerAngles() : t->EulerAngles();
            // Axes that are not tweened get their start angle as end. For RotateLocalX, starting
            // at about (5, 350, 0), the end is about (30, 350, 0), so only x turns.
            Vector3 end = to;
            for (int i = 0; i < 3; ++i)
                if (axis >= 0 && axis != i)
                    end[i] = from[i];
            return std::function<void(float)>([t, local, from, end](float e) {
                Quaternion q = Tw::EulerBetween(from, end, e);
                local ? t->SetLocalRotation(q) : t->SetRotation(q);
            });
        });
    };
    // Shared by the typed and the general forms: MoveY takes -2 from it, MoveLocalZ takes 7 and
    // ScaleX takes 4.
    const Vector3 to(4, -2, 7);
    const Vector3 angles(30, 200, -45);
    const Color tint(0.1f, 0.9f, 0.3f, 0.25f);
    return {
        {"Move", [=](SceneObject* o, Graphic*) { return Tw::Move(o, to, 0.5f); },
         vector(&Transform::Position, &Transform::SetPosition, to, -1)},
        {"MoveY", [=](SceneObject* o, Graphic*) { return Tw::MoveY(o, to.y, 0.5f); },
         vector(&Transform::Position, &Transform::SetPosition, to, 1)},
        {"MoveLocal", [=](SceneObject* o, Graphic*) { return Tw::MoveLocal(o, to, 0.5f); },
         vector(&Transform::LocalPosition, &Transform::SetLocalPosition, to, -1)},
        {"MoveLocalZ", [=](SceneObject* o, Graphic*) { return Tw::MoveLocalZ(o, to.z, 0.5f); },
         vector(&Transform::LocalPosition, &Transform::SetLocalPosition, to, 2)},
        {"Scale", [=](SceneObject* o, Graphic*) { return Tw::Scale(o, to, 0.5f); },
         vector(&Transform::LocalScale, &Transform::SetLocalScale, to, -1)},
        {"ScaleX", [=](SceneObject* o, Graphic*) { return Tw::ScaleX(o, to.x, 0.5f); },
         vector(&Transform::LocalScale, &Transform::SetLocalScale, to, 0)},
        {"Rotate", [=](SceneObject* o, Graphic*) { return Tw::Rotate(o, angles, 0.5f); }, rotation(false, angles, -1)},
        {"RotateLocal", [=](SceneObject* o, Graphic*) { return Tw::RotateLocal(o, angles, 0.5f); },
         rotation(true, angles, -1)},
        {"RotateLocalX", [=](SceneObject* o, Graphic*) { return Tw::RotateLocalX(o, angles.x, 0.5f); },
         rotation(true, angles, 0)},
        {"ColorTo", [=](SceneObject*, Graphic* g) { return Tw::ColorTo(g, tint, 0.5f); },
         general([tint](SceneObject*, Graphic* g) {
             Color from = g->GetColor();
             return std::function<void(float)>([g, from, tint](float e) { g->SetColor(Tw::Mix(from, tint, e)); });
         })},
        {"AlphaTo", [=](SceneObject*, Graphic* g) { return Tw::AlphaTo(g, 0.25f, 0.5f); },
         general([](SceneObject*, Graphic* g) {
             float from = g->GetColor().a;
             return std::function<void(float)>([g, from](float e) {
                 // The colour is read anew on each call and only its alpha comes from the start
                 // value. This differs from the vector form, which keeps its other components from
                 // the start.
                 Color c = g->GetColor();
                 c.a = Tw::Mix(from, 0.25f, e);
                 g->SetColor(c);
             });
         })},
    };
}

// A turned and scaled parent (for the world-space properties), and objects under it, each with
// an image, none of them at rest values.
struct Tweened {
    SceneObject* object;
    Graphic* graphic;
};
SceneObject* MakeParent()
{
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalPosition(Vector3(1, 2, 3));
    parent->GetTransform().SetLocalEulerAngles(Vector3(10, 20, 30));
    // The uneven scale makes world and local values differ by more than a shift, so mixing up the
    // two spaces cannot go unnoticed.
    parent->GetTransform().SetLocalScale(Vector3(2, 0.5f, 1));
    return parent;
}
Tweened MakeTweened(SceneObject* parent)
{
    SceneObject* object = SceneObject::Create("Tweened");
    // The parent is set first; the local values written after it then hold whatever attaching did
    // to them.
    object->GetTransform().SetParent(&parent->GetTransform());
    object->GetTransform().SetLocalPosition(Vector3(-1, 0.5f, 2));
    object->GetTransform().SetLocalEulerAngles(Vector3(5, 350, 0));
    object->GetTransform().SetLocalScale(Vector3(1, 3, 0.5f));
    Graphic* graphic = object->AddComponent<Image>();
    graphic->SetColor(Color(0.8f, 0.6f, 0.4f, 0.9f));
    return {object, graphic};
}

// Transform and graphic tweens write their property themselves. Each is pinned to its general
// form (see PropertyCase); the two must agree bit for bit on every frame, through a delay, an
// overshooting ease and a round trip, under a turned and scaled parent.
TEST_F(TweenTest, PropertyTweensMatchTheSameTweenThroughASetter)
{
    SceneObject* parent = MakeParent();
    for (const PropertyCase& c : PropertyCases()) {
        SCOPED_TRACE(c.name);
        // Two objects with the same start values under the same parent, so a difference can come
        // only from the tweens.
        const Tweened typed = MakeTweened(parent);
        const Tweened reference = MakeTweened(parent);
        c.typed(typed.object, typed.graphic).SetEase(Tw::Ease::OutBack).SetDelay(0.1f).SetLoopPingPong(1);
        c.reference(reference.object, reference.graphic).SetEase(Tw::Ease::OutBack).SetDelay(0.1f).SetLoopPingPong(1);
        // The delay is 6 frames and the way out and back 30 each, 66 in all; 75 leaves some frames
        // to see that nothing moves after the end.
        for (int frame = 1; frame <= 75; ++frame) {
            Step();
            ASSERT_EQ(Bits(typed.object, typed.graphic), Bits(reference.object, reference.graphic))
                << "frame " << frame;
        }
        EXPECT_FALSE(Tw::IsTweening(typed.object)) << "the round trip is over";
    }
}

// Many property tweens running at once, the same properties side by side, take their usual
// frames together, in blocks. Changes made to some of them part way, through their handles or the
// runner, must land as they do on the general forms (made after them, in the same order), frame
// by frame: among runs of every property two long, and within one long run of one property, at
// and around the ends of its blocks.
TEST_F(TweenTest, ManyPropertyTweensMatchTheirSetterFormsThroughChangesPartWay)
{
    enum class Change { Pause, Resume, PauseAll, ResumeAll, Ease, Delay, Cancel, Complete, Destroy, IgnoreTimeScale };
    struct Event {
        int frame;
        // Position in the scenario's list, not an index into the property cases.
        size_t tween;
        Change change;
    };
    struct Scenario {
        const char* name;
        // Each tween's entry in PropertyCases().
        std::vector<size_t> cases;
        // The whole list is searched on each frame, so events need not be sorted by frame. Those
        // of one frame are applied in list order, before that frame's step.
        std::vector<Event> events;
    };
    const std::vector<PropertyCase> cases = PropertyCases();
    // Round brackets matter here: this is seventy times the index 2, so seventy MoveLocal tweens,
    // and not a list of the two numbers 70 and 2.
    std::vector<size_t> everyCaseTwice, oneLongRun(70, 2);
    for (size_t c = 0; c < cases.size(); ++c)
        everyCaseTwice.insert(everyCaseTwice.end(), {c, c});
    // In the first list a position is twice the case's index, or one more: 16 is the first
    // RotateLocalX and 21 the second AlphaTo. The long run is changed at its ends, 0 and 69, and
    // at 31 to 33, 63 and 64.
    const std::vector<Scenario> scenarios = {
        {"every property",
         everyCaseTwice,
         {
             {5, 0, Change::Pause},
             {12, 0, Change::Resume},
             {8, 3, Change::Ease},
             {10, 5, Change::Delay},
             {14, 7, Change::Cancel},
             {15, 9, Change::Complete},
             {16, 11, Change::Destroy},
             {6, 13, Change::IgnoreTimeScale},
             {20, 2, Change::PauseAll},
             {24, 2, Change::ResumeAll},
             {33, 16, Change::Ease},
             {40, 21, Change::Delay},
         }},
        {"one long run",
         oneLongRun,
         {
             {3, 31, Change::Pause},
             {9, 31, Change::Resume},
             {4, 32, Change::Destroy},
             {6, 33, Change::Ease},
             {7, 63, Change::Delay},
             {11, 64, Change::Complete},
             {13, 69, Change::Cancel},
             {5, 0, Change::IgnoreTimeScale},
         }},
    };
    const Tw::Ease eases[] = {Tw::Ease::Linear,    Tw::Ease::Default,   Tw::Ease::OutBack,
                              Tw::Ease::InOutSine, Tw::Ease::OutBounce, Tw::Ease::Spring};
    SceneObject* parent = MakeParent();
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        Tw::CancelEverything();
        // [0] the property tweens, made first; [1] their general forms.
        std::vector<Tweened> objects[2];
        std::vector<Tw::TweenHandle> tweens[2];
        for (int side = 0; side < 2; ++side)
            for (size_t i = 0; i < scenario.cases.size(); ++i) {
                const Tweened made = MakeTweened(parent);
                const PropertyCase& c = cases[scenario.cases[i]];
                Tw::TweenHandle tween = (side == 0 ? c.typed : c.reference)(made.object, made.graphic);
                // Ease, loop and delay follow from the position with different periods, so
                // neighbours of the same property still differ. Number 13, for example, gets the
                // Default ease, two passes and a delay of 3 frames. Both sides use the same rule,
                // so partners are set up alike.
                tween.SetEase(eases[i % 6]);
                if (i % 3 == 0)
                    tween.SetLoopPingPong();
                else if (i % 3 == 1)
                    tween.SetLoopRestart(2);
                if (i % 4 == 1)
                    tween.SetDelay(0.05f);
                objects[side].push_back(made);
                tweens[side].push_back(tween);
            }
        // One flag per position serves both sides, since an event destroys the object on each of
        // them.
        std::vector<bool> destroyed(objects[0].size());
        for (int frame = 1; frame <= 90; ++frame) {
            for (const Event& e : scenario.events) {
                if (e.frame != frame)
                    continue;
                for (int side = 0; side < 2; ++side) {
                    Tw::TweenHandle& tween = tweens[side][e.tween];
                    SceneObject* object = objects[side][e.tween].object;
                    switch (e.change) {
                    case Change::Pause:
                        tween.Pause();
                        break;
                    case Change::Resume:
                        tween.Resume();
                        break;
                    // Goes through the object and not the handle; each object here has a single
                    // tween, so its partner on the other side is hit in the same way.
                    case Change::PauseAll:
                        Tw::PauseAll(object);
                        break;
                    case Change::ResumeAll:
                        Tw::ResumeAll(object);
                        break;
                    // What a new ease or delay does to a tween already under way is not spelled
                    // out here; the test only demands that both sides do the same.
                    case Change::Ease:
                        tween.SetEase(Tw::Ease::InOutQuad);
                        break;
                    case Change::Delay:
                        tween.SetDelay(0.1f);
                        break;
                    case Change::Cancel:
                        Tw::Cancel(tween.Id());
                        break;
                    case Change::Complete:
                        Tw::Cancel(tween.Id(), true);
                        break;
                    case Change::Destroy:
                        // Takes effect at once, so the tween already finds its target gone in this
                        // frame's step.
                        Object::DestroyImmediate(object);
                        destroyed[e.tween] = true;
                        break;
                    case Change::IgnoreTimeScale:
                        tween.SetIgnoreTimeScale();
                        break;
                    }
                }
            }
            // Frames 30 to 49 count half, so by frame 90 a tween on scaled time has had 80 frames'
            // worth. The tweens set to ignore the scale move at full speed and drift away from the
            // rest of their run.
            if (frame == 30)
                Time::SetTimeScale(0.5f);
            if (frame == 50)
                Time::SetTimeScale(1.0f);
            Step();
            for (size_t i = 0; i < objects[0].size(); ++i) {
                SCOPED_TRACE(cases[scenario.cases[i]].name);
                // Life is compared before the values: two tweens may hold equal values in a frame
                // although only one of them has ended.
                ASSERT_EQ(tweens[0][i].IsAlive(), tweens[1][i].IsAlive()) << "tween " << i << ", frame " << frame;
                // A destroyed object can no longer be read; for these positions only the handles
                // are compared.
                if (!destroyed[i]) {
                    ASSERT_EQ(Bits(objects[0][i].object, objects[0][i].graphic),
                              Bits(objects[1][i].object, objects[1][i].graphic))
                        << "tween " << i << ", frame " << frame;
                }
            }
        }
    }
    EXPECT_EQ(Log().Count(LogType::Error), 0u);
}

TEST_F(TweenTest, ADestroyedGraphicEndsItsColourTweenSilently)
{
    auto* image = m_object->AddComponent<Image>();
    bool completed = false;
    Tw::AlphaTo(image, 0.0f, 1.0f).OnComplete([&completed] { completed = true; });
    Step(10);
    // Only the image goes and its object stays, so the tween must be tied to the graphic itself in
    // order to end here.
    Object::DestroyImmediate(image);
    Step(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tw::RunningCount(), 0u);
}

// A callback in the middle of a frame's tweens cancels, destroys or starts others: those left
// move on as before, a cancelled or orphaned one stops where it is, new ones move from the next
// frame. The tweens are a, then the actor (whose update acts on its second frame), then c.
TEST_F(TweenTest, CallbacksChangingTheTweensDuringAFrame)
{
    enum class Act { Nothing, CancelEarlier, CancelLater, CancelItself, DestroyLater, StartMany };
    struct Case {
        Act act;
        // How many of the three frames a, c and the actor take part in.
        int stepsOfA, stepsOfC, actorUpdates;
    };
    // The actor acts in frame 2, after a has moved and before c has. Cancelling a therefore leaves
    // it with 2 steps, while cancelling or destroying c leaves it with the 1 from frame 1. When
    // the actor cancels itself, its second update is its last.
    const std::vector<Case> cases = {
        {Act::Nothing, 3, 3, 3},      {Act::CancelEarlier, 2, 3, 3}, {Act::CancelLater, 3, 1, 3},
        {Act::CancelItself, 3, 3, 2}, {Act::DestroyLater, 3, 1, 3},  {Act::StartMany, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.act));
        // Tweens of the case before are still running, and the old actor's callback refers to
        // variables of that round.
        Tw::CancelEverything();
        SceneObject* a = SceneObject::Create("A");
        SceneObject* last = SceneObject::Create("C");
        std::vector<SceneObject*> started;
        int updates = 0;
        // Declared ahead of its tween, so that the callback can capture the handle by reference
        // and later cancel the very tween it runs in.
        Tw::TweenHandle actor;
        auto first = Tw::MoveLocalX(a, 1.0f, 1.0f).SetEase(Tw::Ease::Linear);
        actor = Tw::Value(nullptr, 0.0f, 1.0f, 1.0f, [](float) {}).OnUpdate([&](float) {
            if (++updates != 2)
                return;
            if (c.act == Act::CancelEarlier)
                Tw::Cancel(first.Id());
            if (c.act == Act::CancelLater)
                Tw::CancelAll(last);
            if (c.act == Act::CancelItself)
                Tw::Cancel(actor.Id());
            if (c.act == Act::DestroyLater)
                Object::DestroyImmediate(last);
            if (c.act == Act::StartMany)
                for (int i = 0; i < 50; ++i) {
                    started.push_back(SceneObject::Create("New"));
                    Tw::MoveLocalX(started.back(), 1.0f, 1.0f).SetEase(Tw::Ease::Linear);
                }
        });
        int completions = 0;
        auto third = Tw::MoveLocalX(last, 1.0f, 1.0f).SetEase(Tw::Ease::Linear).OnComplete([&] { ++completions; });
        Step(3);
        // A linear move over one unit in 60 frames covers 1/60 per step, so the position tells how
        // many steps were taken.
        EXPECT_NEAR(a->GetTransform().LocalPosition().x, c.stepsOfA / 60.0f, 1e-5f);
        if (c.act != Act::DestroyLater) {
            EXPECT_NEAR(last->GetTransform().LocalPosition().x, c.stepsOfC / 60.0f, 1e-5f);
        }
        EXPECT_EQ(third.IsAlive(), c.stepsOfC == 3);
        EXPECT_EQ(updates, c.actorUpdates);
        for (SceneObject* o : started)
            EXPECT_NEAR(o->GetTransform().LocalPosition().x, 1.0f / 60.0f, 1e-5f);
        // Each of the three tweens counts if it took part in all three frames. StartMany gives 3 +
        // 50 = 53, CancelLater gives 2.
        EXPECT_EQ(Tw::RunningCount(),
                  size_t(c.stepsOfA == 3) + size_t(c.actorUpdates == 3) + size_t(c.stepsOfC == 3) + started.size());
        // The tween of c is either still under way, cancelled or orphaned, and none of these calls
        // its completion.
        EXPECT_EQ(completions, 0);
    }
    EXPECT_EQ(Log().Count(LogType::Error), 0u);
}

// A handle finds only its own tween, also once the tween has ended and a new one took its place.
TEST_F(TweenTest, AHandleOfAnEndedTweenTouchesNoOther)
{
    auto old = Tw::MoveLocalX(m_object, 1.0f, 1.0f);
    Step();
    Tw::Cancel(old.Id());
    // Gives the runner a frame to clear the cancelled tween away, so that the next one made could
    // take over its place.
    Step();
    SceneObject* other = SceneObject::Create("Other");
    auto fresh = Tw::MoveLocalX(other, 1.0f, 1.0f).SetEase(Tw::Ease::Linear);
    // Calls on the old handle must do nothing, yet still chain. Had one of them reached the new
    // tween, it would stand still, wait 5 seconds or turn back, and miss both checks below.
    old.Pause().SetDelay(5.0f).SetLoopPingPong();
    EXPECT_FALSE(old.IsAlive());
    EXPECT_TRUE(fresh.IsAlive());
    Step(30);
    EXPECT_NEAR(other->GetTransform().LocalPosition().x, 0.5f, 1e-5f);
    Step(30);
    EXPECT_FALSE(fresh.IsAlive()) << "it completed once, as made";
    // The ids differ even though the first tween was gone before the second was made.
    EXPECT_NE(old.Id(), fresh.Id());
}

TEST_F(TweenTest, PathMovesFollowTheirCurves)
{
    // Four control points form one cubic curve. Half way the weights are 1, 3, 3 and 1 over 8, so
    // x is (3 + 1) / 8 = 0.5 and y is (3 + 3) / 8 = 0.75.
    std::vector<Vector3> bezier = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    Tw::MoveBezier(m_object, bezier, 1.0f).SetEase(Tw::Ease::Linear);
    Step(30);
    EXPECT_NEAR(m_object->GetTransform().LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(m_object->GetTransform().LocalPosition().y, 0.75f, 1e-4f);
    Step(30);
    EXPECT_EQ(m_object->GetTransform().LocalPosition(), Vector3(1, 0, 0));

    // Four points make three equal spans of progress, so 1/3 and 2/3 fall on the second and third
    // point.
    Tw::CatmullRomPath spline({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}});
    EXPECT_EQ(spline.Evaluate(1.0f / 3.0f), Vector3(1, 2, 0)) << "the curve passes through its points";
    EXPECT_EQ(spline.Evaluate(2.0f / 3.0f), Vector3(3, 2, 0));
    EXPECT_EQ(spline.Evaluate(1.0f), Vector3(4, 0, 0));
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne)
{
    // Walks the curves by number and stops before Spring, which is thus not held to these exact
    // ends. A new curve is covered as long as it is placed between Default and Spring.
    for (int e = static_cast<int>(Tw::Ease::Default); e < static_cast<int>(Tw::Ease::Spring); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(Tw::Evaluate(static_cast<Tw::Ease>(e), 0.0f), 0.0f);
        EXPECT_EQ(Tw::Evaluate(static_cast<Tw::Ease>(e), 1.0f), 1.0f);
        EXPECT_EQ(Tw::Evaluate(static_cast<Tw::Ease>(e), 2.0f), 1.0f) << "progress is clamped";
    }
    EXPECT_GT(Tw::Evaluate(Tw::Ease::OutBack, 0.8f), 1.0f) << "out-back overshoots";
    EXPECT_LT(Tw::Evaluate(Tw::Ease::InBack, 0.2f), 0.0f) << "in-back pulls back first";
    EXPECT_NEAR(Tw::Evaluate(Tw::Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
    // Default is no curve of its own but gives the same value as OutQuad.
    EXPECT_EQ(Tw::Evaluate(Tw::Ease::Default, 0.5f), Tw::Evaluate(Tw::Ease::OutQuad, 0.5f));
    EXPECT_EQ(Tw::EaseFromName("OutElastic"), Tw::Ease::OutElastic);
}

} // namespace
