/*
 * Checks the coroutine scheduler: on which frame, and in which order within it, each kind of wait
 * resumes, and when a routine's locals are released. Host holds the routines under test, which
 * write to its log or to resumedAt, and RoutineTest gives each test a fresh Host. StartRoutine
 * runs a routine at once up to its first yield, and Step() then carries it on frame by frame.
 * Expected frames are counted from Time::FrameCount() read at the start of a test, with 60 frames
 * to the second.
 */
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// Counts the coroutine frames that are still alive: the destructor runs when the routine's locals
// are destroyed, whether it ended or was stopped while suspended.
struct Guard {
    int* alive;
    explicit Guard(int* a) : alive(a) { ++*alive; }
    ~Guard() { --*alive; }
};

class Host : public Component {
public:
    std::vector<std::string> log;
    // -1 means the wait has not resumed yet.
    int64_t resumedAt = -1;

    Routine WaitGameSeconds(float seconds)
    {
        co_yield WaitForSeconds{seconds};
        resumedAt = Time::FrameCount();
    }
    Routine WaitRealSeconds(float seconds)
    {
        co_yield WaitForSecondsRealtime{seconds};
        resumedAt = Time::FrameCount();
    }
    // Does not end by itself, so the count falls only when the scheduler drops the suspended
    // routine.
    Routine Guarded(int* alive)
    {
        Guard guard(alive);
        while (true)
            co_yield nullptr;
    }
    // The name is taken by value, so the coroutine frame owns a copy that outlives the caller's
    // temporary across the yields.
    Routine Named(std::string name, int steps)
    {
        for (int i = 0; i < steps; ++i) {
            log.push_back(name + std::to_string(i));
            co_yield nullptr;
        }
        log.push_back(name + "-done");
    }
    Routine Child(std::string name)
    {
        log.push_back(name + ":child-start");
        co_yield WaitForFrames{2};
        log.push_back(name + ":child-end");
    }
    Routine Parent()
    {
        log.push_back("parent-start");
        co_yield Child("c");
        log.push_back("parent-end");
    }
    Routine Throws()
    {
        log.push_back("before");
        // Puts the throw in the first resumption, so it happens within Step() and not within
        // StartRoutine().
        co_yield nullptr;
        throw std::runtime_error("routine failed");
    }
    Routine EndOfFrame()
    {
        co_yield WaitForEndOfFrame{};
        log.push_back("end-of-frame " + std::to_string(Time::FrameCount()));
    }
    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::FrameCount())); }
    // One wait of each kind after another, each resumption logged with its frame.
    Routine EveryWait(bool* gate)
    {
        Mark("start");
        co_yield nullptr;
        Mark("next");
        co_yield WaitForFrames{3};
        Mark("frames");
        co_yield WaitForEndOfFrame{};
        Mark("eof");
        // A value that is no kind of wait holds the routine for one frame, as nullptr does: "eof"
        // on frame 4 is followed by "any" on frame 5.
        co_yield std::any(5);
        Mark("any");
        co_yield WaitForSeconds{2.0f / 60.0f};
        Mark("seconds");
        co_yield WaitUntil{[gate] { return *gate; }};
        Mark("until");
        co_yield WaitForEndOfFrame{};
        Mark("eof");
        co_yield WaitForEndOfFrame{};
        Mark("eof again");
        co_yield nullptr;
        Mark("next");
    }
    // The handle comes as a pointer because the routine it names may be started later. It is read
    // only after the end-of-frame wait, and by then the test has filled it in.
    Routine AtEndOfFrame(std::string name, bool firstANextFrame, RoutineHandle* stop)
    {
        if (firstANextFrame)
            co_yield nullptr;
        co_yield WaitForEndOfFrame{};
        log.push_back(name);
        if (stop)
            StopRoutine(*stop);
    }
    Routine WaitOn(RoutineHandle other)
    {
        co_yield other;
        log.push_back("other done at " + std::to_string(Time::FrameCount()));
    }
};

class RoutineTest : public Testing::EngineTest {
protected:
    Host* m_host = nullptr;
    void SetUp() override
    {
        EngineTest::SetUp();
        m_host = SceneObject::Create("Host")->AddComponent<Host>();
        // Host's first frame passes here, so the tests count from the current frame and not from
        // zero.
        Step();
    }
};

TEST_F(RoutineTest, GameTimeWaitResumesOnTheExactFrameAt60Fps)
{
    int64_t startFrame = Time::FrameCount();
    m_host->StartRoutine(m_host->WaitGameSeconds(1.0f));
    Step(59);
    EXPECT_EQ(m_host->resumedAt, -1);
    Step();
    EXPECT_EQ(m_host->resumedAt, startFrame + 60);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameWaitsButNotRealTimeWaits)
{
    auto* other = SceneObject::Create("Other")->AddComponent<Host>();
    Time::SetTimeScale(0.0f);
    int64_t startFrame = Time::FrameCount();
    m_host->StartRoutine(m_host->WaitGameSeconds(0.5f));
    other->StartRoutine(other->WaitRealSeconds(0.5f));
    Step(120);
    EXPECT_EQ(m_host->resumedAt, -1);
    EXPECT_EQ(other->resumedAt, startFrame + 30);
    Time::SetTimeScale(1.0f);
    Step(30);
    // The 120 frames at scale zero add no game time. The half second needs 30 more after the scale
    // is restored, so 120 + 30 = 150.
    EXPECT_EQ(m_host->resumedAt, startFrame + 150);
}

TEST_F(RoutineTest, StoppingASuspendedRoutineReleasesItsLocals)
{
    int alive = 0;
    RoutineHandle h = m_host->StartRoutine(m_host->Guarded(&alive));
    m_host->StartRoutine(m_host->Guarded(&alive), "named");
    SceneObject* other = SceneObject::Create("Other");
    // The body belongs to m_host but the routine is started on the other Host. The one that starts
    // it owns it, which is why deactivating the other object ends it.
    other->AddComponent<Host>()->StartRoutine(m_host->Guarded(&alive));
    EXPECT_EQ(alive, 3);
    Step();
    m_host->StopRoutine(h);
    EXPECT_TRUE(h.IsDone());
    EXPECT_TRUE(h.WasStopped());
    // No Step lies between the stop and this check: the locals are released within StopRoutine
    // itself.
    EXPECT_EQ(alive, 2);
    m_host->StopRoutine(std::string("named"));
    EXPECT_EQ(alive, 1);
    // Deactivating the owner's object stops its routines too.
    other->SetActive(false);
    EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines)
{
    int alive = 0;
    m_host->StartRoutine(m_host->Guarded(&alive));
    Object::Destroy(m_host->GetSceneObject());
    // Destroy is deferred to the end of the frame, so the routine's locals are checked only after
    // a step.
    Step();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(Runtime().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, TwoRoutinesInterleaveFrameByFrame)
{
    m_host->StartRoutine(m_host->Named("a", 2));
    m_host->StartRoutine(m_host->Named("b", 1));
    Step(3);
    // Starting logs a0 and b0, the first step a1 and b-done, the second a-done, and the third
    // finds nothing left to run.
    EXPECT_THAT(m_host->log, ElementsAre("a0", "b0", "a1", "b-done", "a-done"));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn)
{
    m_host->StartRoutine(m_host->Parent());
    EXPECT_THAT(m_host->log, ElementsAre("parent-start", "c:child-start"));
    Step();
    EXPECT_EQ(m_host->log.size(), 2u);
    Step();
    // The child's two-frame wait ends on the second step, and the parent goes on in that same
    // frame without losing another one.
    EXPECT_THAT(m_host->log, ElementsAre("parent-start", "c:child-start", "c:child-end", "parent-end"));
    // By hand, the same routine runs straight through its waits.
    m_host->log.clear();
    Routine byHand = m_host->Parent();
    byHand.RunToEnd();
    EXPECT_THAT(m_host->log, ElementsAre("parent-start", "c:child-start", "c:child-end", "parent-end"));
}

TEST_F(RoutineTest, AThrowingRoutineEndsAndIsLogged)
{
    RoutineHandle h = m_host->StartRoutine(m_host->Throws());
    Step();
    EXPECT_TRUE(h.IsDone());
    EXPECT_TRUE(h.Failed());
    EXPECT_TRUE(Log().Contains(LogType::Exception, "routine failed"));
    EXPECT_TRUE(Log().Contains(LogType::Exception, "Host on 'Host'"));
}

TEST_F(RoutineTest, EndOfFrameAndWaitingOnAnotherRoutine)
{
    int64_t frame = Time::FrameCount();
    RoutineHandle child = m_host->StartRoutine(m_host->WaitGameSeconds(2.0f / 60.0f));
    m_host->StartRoutine(m_host->WaitOn(child));
    m_host->StartRoutine(m_host->EndOfFrame());
    Step(3);
    // Two sixtieths of a second end on frame + 2, and the routine waiting on that one resumes in
    // the same frame.
    EXPECT_THAT(m_host->log,
                ElementsAre("end-of-frame " + std::to_string(frame + 1), "other done at " + std::to_string(frame + 2)));
}

// Frame waits, conditions and end-of-frame waits are told apart when the routine yields; each
// resumes the routine on the frame (and in the pass) it names.
TEST_F(RoutineTest, EachKindOfWaitResumesOnItsFrame)
{
    const int64_t f = Time::FrameCount();
    bool gate = false;
    m_host->StartRoutine(m_host->EveryWait(&gate));
    Step(8);
    EXPECT_EQ(m_host->log.back(), "seconds@" + std::to_string(f + 7));
    Step(3);
    // Eleven frames have passed with the gate shut, so the condition first holds on frame 12. The
    // end-of-frame wait begun during that frame's pass then has to wait for the pass of frame 13.
    gate = true;
    Step(4);
    auto at = [f](const char* what, int frame) { return std::string(what) + "@" + std::to_string(f + frame); };
    EXPECT_THAT(m_host->log,
                ElementsAre(at("start", 0), at("next", 1), at("frames", 4), at("eof", 4), at("any", 5),
                            at("seconds", 7), at("until", 12), at("eof", 12), at("eof again", 13), at("next", 14)));
}

// End-of-frame waiters resume in the order their routines started, whenever each began to wait,
// and one stopped by an earlier one in the same pass does not resume.
TEST_F(RoutineTest, EndOfFrameWaitersResumeInStartOrder)
{
    RoutineHandle third;
    // Yields a frame first, so it joins the end-of-frame waiters after "second" and "third" have
    // begun to wait, yet it resumes before them and stops "third".
    m_host->StartRoutine(m_host->AtEndOfFrame("first", true, &third));
    m_host->StartRoutine(m_host->AtEndOfFrame("second", false, nullptr));
    third = m_host->StartRoutine(m_host->AtEndOfFrame("third", false, nullptr));
    RoutineHandle stopped = m_host->StartRoutine(m_host->AtEndOfFrame("stopped before", false, nullptr));
    m_host->StopRoutine(stopped);
    Step();
    EXPECT_THAT(m_host->log, ElementsAre("first", "second"));
    EXPECT_TRUE(third.WasStopped());
    Step();
    EXPECT_THAT(m_host->log, ElementsAre("first", "second"));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused)
{
    m_host->GetSceneObject()->SetActive(false);
    RoutineHandle h = m_host->StartRoutine(m_host->Named("x", 1));
    EXPECT_TRUE(h.IsDone());
    // The routine object was already made to be passed in, so an empty log also shows that calling
    // the coroutine runs none of its body.
    EXPECT_TRUE(m_host->log.empty());
    EXPECT_TRUE(Log().Contains(LogType::Error, "inactive"));
}

} // namespace

namespace {
// Member routines with parameters of several kinds must compile and run.
class Params : public Engine::Component {
public:
    int sum = 0;
    Engine::Routine Add(int a, const std::string& b, std::vector<int> c)
    {
        // Reads b before the first yield, while the temporary string from the call still exists.
        // After the yield the reference would point to a destroyed string. For (1, "xy", {1, 2,
        // 3}) the sum is 1 + 2 + 3 = 6.
        sum += a + static_cast<int>(b.size()) + static_cast<int>(c.size());
        co_yield nullptr;
    }
};
TEST_F(RoutineTest, MemberRoutinesTakeParametersOfAnyKind)
{
    auto* p = SceneObject::Create("P")->AddComponent<Params>();
    p->StartRoutine(p->Add(1, "xy", {1, 2, 3}));
    EXPECT_EQ(p->sum, 6);
}
} // namespace
