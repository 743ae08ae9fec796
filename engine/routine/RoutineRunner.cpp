#include "engine/routine/RoutineRunner.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {
// Game and real times are compared with a little slack so that a wait of N frame-lengths
// resumes on exactly the N-th frame whatever the rounding of the deltas.
constexpr double TimeSlack = 1e-6;
} // namespace

RoutineRunner::~RoutineRunner() { StopEverything(); }

RoutineHandle RoutineRunner::Start(Routine routine, uint64_t owner, std::string name)
{
    auto state = std::make_shared<RoutineHandle::State>();
    state->id = m_nextId++;
    if (!routine.IsValid()) {
        state->done = true;
        return RoutineHandle(state);
    }
    // A deque keeps the entries where they are while routines start during a step.
    Entry& entry = m_entries.emplace_back();
    m_order.push_back(&entry);
    entry.routine = std::move(routine);
    entry.state = state;
    entry.owner = owner;
    entry.name = std::move(name);
    entry.order = state->id;
    ++m_stepDepth;
    Advance(entry, Time::FrameCount());
    --m_stepDepth;
    if (m_stepDepth == 0)
        Compact();
    return RoutineHandle(state);
}

void RoutineRunner::Advance(Entry& entry, int64_t frame)
{
    bool alive = false;
    entry.running = true;
    try {
        alive = entry.routine.MoveNext();
    } catch (...) {
        entry.running = false;
        EndByException(entry, std::current_exception());
        return;
    }
    entry.running = false;
    if (entry.finished) {
        // Stopped from inside its own step: its frame can go now that the step has returned.
        entry.routine = Routine();
        return;
    }
    if (!alive) {
        Finish(entry, false, false);
        entry.routine = Routine();
        return;
    }
    // Most routines wait for the next frame again: nothing to look at but the frame number.
    if (entry.routine.Current().index() == 0 && entry.wait.index() == 0) {
        entry.kind = WaitKind::Frame;
        entry.resumeFrame = frame + 1;
        return;
    }
    RecordWait(entry, frame);
}

void RoutineRunner::EndByException(Entry& entry, std::exception_ptr exception)
{
    std::string context = "Routine";
    if (!entry.name.empty())
        context += " '" + entry.name + "'";
    if (m_describe && entry.owner)
        context += " of " + m_describe(entry.owner);
    context += " ended by an exception";
    Debug::LogException(exception, context);
    if (!entry.finished)
        Finish(entry, false, true);
    entry.routine = Routine();
}

void RoutineRunner::RecordWait(Entry& entry, int64_t frame)
{
    const YieldValue& current = entry.routine.Current();
    entry.resumeFrame = frame + 1;
    // Waits that are only a frame number keep no copy (and let go of the previous one).
    auto frameOnly = [&](WaitKind kind) {
        entry.kind = kind;
        if (entry.wait.index() != 0)
            entry.wait = std::monostate{};
    };
    if (current.index() == 0 || std::holds_alternative<std::any>(current)) {
        frameOnly(WaitKind::Frame);
    } else if (auto* frames = std::get_if<WaitForFrames>(&current)) {
        entry.resumeFrame = frame + std::max(frames->count, 1);
        frameOnly(WaitKind::Frame);
    } else if (std::holds_alternative<WaitForEndOfFrame>(current)) {
        frameOnly(WaitKind::EndOfFrame);
        if (!entry.queuedForEndOfFrame) {
            entry.queuedForEndOfFrame = true;
            m_endOfFrame.push_back(&entry);
        }
    } else {
        entry.kind = WaitKind::Condition;
        entry.wait = current;
        if (auto* seconds = std::get_if<WaitForSeconds>(&entry.wait))
            entry.resumeAt = Time::GameTimeAsDouble() + seconds->seconds;
        else if (auto* real = std::get_if<WaitForSecondsRealtime>(&entry.wait))
            entry.resumeAt = Time::RealtimeSinceStartupAsDouble() + real->seconds;
    }
}

bool RoutineRunner::ConditionHolds(Entry& entry) const
{
    return std::visit(
        [&](auto& wait) -> bool {
            using W = std::decay_t<decltype(wait)>;
            if constexpr (std::is_same_v<W, WaitForSeconds>)
                return Time::GameTimeAsDouble() >= entry.resumeAt - TimeSlack;
            else if constexpr (std::is_same_v<W, WaitForSecondsRealtime>)
                return Time::RealtimeSinceStartupAsDouble() >= entry.resumeAt - TimeSlack;
            else if constexpr (std::is_same_v<W, WaitUntil>)
                return !wait.predicate || wait.predicate();
            else if constexpr (std::is_same_v<W, WaitWhile>)
                return !wait.predicate || !wait.predicate();
            else if constexpr (std::is_same_v<W, std::shared_ptr<CustomYieldInstruction>>)
                return !wait || !wait->KeepWaiting();
            else if constexpr (std::is_same_v<W, RoutineHandle>)
                return wait.IsDone();
            else if constexpr (std::is_same_v<W, std::shared_ptr<AsyncOperation>>)
                return !wait || wait->IsDone();
            else
                return true;
        },
        entry.wait);
}

bool RoutineRunner::StepEntry(Entry& entry, Phase phase, int64_t frame)
{
    if (entry.finished || entry.running)
        return entry.finished;
    if (phase == Phase::EndOfFrame) {
        if (entry.kind != WaitKind::EndOfFrame)
            return false;
    } else {
        if (entry.kind == WaitKind::EndOfFrame || frame < entry.resumeFrame)
            return false;
        if (entry.kind == WaitKind::Condition) {
            try {
                if (!ConditionHolds(entry))
                    return false;
            } catch (...) {
                Debug::LogException(std::current_exception(), "Routine wait condition threw; the routine is ended");
                Finish(entry, false, true);
                entry.routine = Routine();
                return true;
            }
        }
    }
    Advance(entry, frame);
    return entry.finished;
}

void RoutineRunner::StepFrame()
{
    ++m_stepDepth;
    // The frame count cannot change inside a step.
    const int64_t frame = Time::FrameCount();
    const size_t count = m_order.size();
    // Whether an ended routine was seen, so the list is compacted only when there is something to
    // take out (entries added during the step are looked at by the compaction as well). Routines
    // started during the step are not stepped again in it.
    bool ended = false;
    for (size_t i = 0; i < count; ++i) {
        // Entries ahead are fetched while this one runs.
        if (i + 4 < count)
            __builtin_prefetch(m_order[i + 4]);
        ended = StepEntry(*m_order[i], Phase::Frame, frame) || ended;
    }
    --m_stepDepth;
    if (m_stepDepth == 0 && (ended || m_order.size() != count))
        Compact();
}

void RoutineRunner::StepEndOfFrame()
{
    if (m_endOfFrame.empty())
        return;
    ++m_stepDepth;
    const int64_t frame = Time::FrameCount();
    const size_t count = m_order.size();
    // Those waiting now; a routine that waits for the end of the frame again from this pass is
    // queued for the next one. They resume in the order they started, as in the frame pass.
    std::vector<Entry*> due;
    due.swap(m_endOfFrame);
    for (Entry* entry : due)
        entry->queuedForEndOfFrame = false;
    auto byOrder = [](const Entry* a, const Entry* b) { return a->order < b->order; };
    if (!std::is_sorted(due.begin(), due.end(), byOrder))
        std::sort(due.begin(), due.end(), byOrder);
    bool ended = false;
    for (Entry* entry : due)
        ended = StepEntry(*entry, Phase::EndOfFrame, frame) || ended;
    // One that could not resume now (it is inside its own step) still waits.
    for (Entry* entry : due)
        if (!entry->finished && entry->kind == WaitKind::EndOfFrame && !entry->queuedForEndOfFrame) {
            entry->queuedForEndOfFrame = true;
            m_endOfFrame.push_back(entry);
        }
    --m_stepDepth;
    if (m_stepDepth == 0 && (ended || m_order.size() != count))
        Compact();
}

void RoutineRunner::Finish(Entry& entry, bool stopped, bool failed)
{
    entry.finished = true;
    entry.state->done = true;
    entry.state->stopped = stopped;
    entry.state->failed = failed;
    entry.wait = std::monostate{};
}

void RoutineRunner::StopMatching(const std::function<bool(const Entry&)>& matches)
{
    // Destroying a frame runs the body's destructors, which may stop or start other routines:
    // walk by index and keep compaction for the end.
    ++m_stepDepth;
    for (size_t i = 0; i < m_order.size(); ++i) {
        Entry& entry = *m_order[i];
        if (entry.finished || !matches(entry))
            continue;
        Finish(entry, true, false);
        if (!entry.running)
            entry.routine = Routine();
    }
    --m_stepDepth;
    if (m_stepDepth == 0)
        Compact();
}

void RoutineRunner::Stop(const RoutineHandle& handle)
{
    if (handle.m_state)
        StopMatching([&](const Entry& e) { return e.state == handle.m_state; });
}

void RoutineRunner::StopAll(uint64_t owner)
{
    StopMatching([&](const Entry& e) { return e.owner == owner; });
}

void RoutineRunner::StopByName(uint64_t owner, const std::string& name)
{
    StopMatching([&](const Entry& e) { return e.owner == owner && e.name == name; });
}

void RoutineRunner::StopEverything()
{
    StopMatching([](const Entry&) { return true; });
}

void RoutineRunner::Compact()
{
    // Only ever called outside every step, so no entry is running and none is referred to but
    // by the end-of-frame list, which is made again in the entries' order.
    if (std::erase_if(m_entries, [](const Entry& e) { return e.finished; }) == 0)
        return;
    m_order.clear();
    m_endOfFrame.clear();
    for (Entry& entry : m_entries) {
        m_order.push_back(&entry);
        if (entry.queuedForEndOfFrame)
            m_endOfFrame.push_back(&entry);
    }
}

size_t RoutineRunner::RunningCount() const
{
    return static_cast<size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.finished; }));
}

size_t RoutineRunner::RunningCount(uint64_t owner) const
{
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                             [&](const Entry& e) { return !e.finished && e.owner == owner; }));
}

} // namespace Engine
