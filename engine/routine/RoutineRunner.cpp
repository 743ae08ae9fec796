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
    entry.slot = m_slots.size();
    Slot& slot = m_slots.emplace_back();
    slot.entry = &entry;
    slot.handle = routine.m_handle;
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

void RoutineRunner::Advance(Entry& entry, int64_t frame, bool resumed)
{
    bool alive = false;
    SlotOf(entry).running = true;
    try {
        alive = resumed ? entry.routine.Settle() : entry.routine.MoveNext();
    } catch (...) {
        SlotOf(entry).running = false;
        EndByException(entry, std::current_exception());
        return;
    }
    // Fetched again after the step: routines it started may have moved the list.
    Slot& slot = SlotOf(entry);
    slot.running = false;
    if (slot.finished) {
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
        slot.kind = WaitKind::Frame;
        slot.resumeFrame = frame + 1;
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
    if (!SlotOf(entry).finished)
        Finish(entry, false, true);
    entry.routine = Routine();
}

void RoutineRunner::RecordWait(Entry& entry, int64_t frame)
{
    const YieldValue& current = entry.routine.Current();
    SlotOf(entry).resumeFrame = frame + 1;
    // Waits that are only a frame number keep no copy (and let go of the previous one).
    auto frameOnly = [&](WaitKind kind) {
        SlotOf(entry).kind = kind;
        if (entry.wait.index() != 0)
            entry.wait = std::monostate{};
    };
    if (current.index() == 0 || std::holds_alternative<std::any>(current)) {
        frameOnly(WaitKind::Frame);
    } else if (auto* frames = std::get_if<WaitForFrames>(&current)) {
        SlotOf(entry).resumeFrame = frame + std::max(frames->count, 1);
        frameOnly(WaitKind::Frame);
    } else if (std::holds_alternative<WaitForEndOfFrame>(current)) {
        frameOnly(WaitKind::EndOfFrame);
        if (!entry.queuedForEndOfFrame) {
            entry.queuedForEndOfFrame = true;
            m_endOfFrame.push_back(&entry);
        }
    } else {
        SlotOf(entry).kind = WaitKind::Condition;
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
    {
        const Slot& slot = SlotOf(entry);
        if (slot.finished || slot.running)
            return slot.finished;
        if (phase == Phase::EndOfFrame) {
            if (slot.kind != WaitKind::EndOfFrame)
                return false;
        } else if (slot.kind == WaitKind::EndOfFrame || frame < slot.resumeFrame) {
            return false;
        }
    }
    if (phase == Phase::Frame && SlotOf(entry).kind == WaitKind::Condition) {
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
    Advance(entry, frame);
    return SlotOf(entry).finished;
}

bool RoutineRunner::StepSlot(size_t index, int64_t frame)
{
    Slot& slot = m_slots[index];
    if (slot.finished || slot.running)
        return slot.finished;
    if (slot.kind != WaitKind::Frame || frame < slot.resumeFrame || slot.handle.promise().nested)
        return StepEntry(*slot.entry, Phase::Frame, frame);
    // A routine waiting for a frame number, with no child running: its body is resumed here, and
    // the entry is looked at only when the body did more than yield a plain next frame.
    const auto handle = slot.handle;
    slot.running = true;
    handle.resume();
    // Fetched again: routines started by the body may have moved the list.
    Slot& after = m_slots[index];
    after.running = false;
    const auto& promise = handle.promise();
    if (after.finished || promise.exception || handle.done() || promise.nested) {
        Advance(*after.entry, frame, true);
        return m_slots[index].finished;
    }
    // A frame wait keeps no recorded wait, so a plain yield needs nothing but the frame number.
    if (promise.current.index() == 0)
        after.resumeFrame = frame + 1;
    else
        RecordWait(*after.entry, frame);
    return false;
}

void RoutineRunner::StepFrame()
{
    ++m_stepDepth;
    // The frame count cannot change inside a step.
    const int64_t frame = Time::FrameCount();
    const size_t count = m_slots.size();
    // Whether an ended routine was seen, so the list is compacted only when there is something to
    // take out (entries added during the step are looked at by the compaction as well). Routines
    // started during the step are not stepped again in it.
    bool ended = false;
    for (size_t i = 0; i < count; ++i) {
        // The frames ahead are fetched while this one runs.
        if (i + 4 < count)
            __builtin_prefetch(m_slots[i + 4].handle.address());
        ended = StepSlot(i, frame) || ended;
    }
    --m_stepDepth;
    if (m_stepDepth == 0 && (ended || m_slots.size() != count))
        Compact();
}

void RoutineRunner::StepEndOfFrame()
{
    if (m_endOfFrame.empty())
        return;
    ++m_stepDepth;
    const int64_t frame = Time::FrameCount();
    const size_t count = m_slots.size();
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
        if (const Slot& slot = SlotOf(*entry);
            !slot.finished && slot.kind == WaitKind::EndOfFrame && !entry->queuedForEndOfFrame) {
            entry->queuedForEndOfFrame = true;
            m_endOfFrame.push_back(entry);
        }
    --m_stepDepth;
    if (m_stepDepth == 0 && (ended || m_slots.size() != count))
        Compact();
}

void RoutineRunner::Finish(Entry& entry, bool stopped, bool failed)
{
    Slot& slot = SlotOf(entry);
    slot.finished = true;
    // Its frame is destroyed with the routine (or when a running step returns); never resumed.
    slot.handle = {};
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
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].finished || !matches(*m_slots[i].entry))
            continue;
        Entry& entry = *m_slots[i].entry;
        Finish(entry, true, false);
        if (!SlotOf(entry).running)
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
    // by the slots and the end-of-frame list, which are made again in the entries' order.
    if (std::none_of(m_slots.begin(), m_slots.end(), [](const Slot& s) { return s.finished; }))
        return;
    std::erase_if(m_entries, [this](const Entry& e) { return m_slots[e.slot].finished; });
    std::vector<Slot> slots;
    slots.reserve(m_entries.size());
    m_endOfFrame.clear();
    for (Entry& entry : m_entries) {
        Slot& slot = slots.emplace_back(m_slots[entry.slot]);
        slot.entry = &entry;
        entry.slot = slots.size() - 1;
        if (entry.queuedForEndOfFrame)
            m_endOfFrame.push_back(&entry);
    }
    m_slots.swap(slots);
}

size_t RoutineRunner::RunningCount() const
{
    return static_cast<size_t>(
        std::count_if(m_slots.begin(), m_slots.end(), [](const Slot& s) { return !s.finished; }));
}

size_t RoutineRunner::RunningCount(uint64_t owner) const
{
    return static_cast<size_t>(std::count_if(m_slots.begin(), m_slots.end(),
                                             [&](const Slot& s) { return !s.finished && s.entry->owner == owner; }));
}

} // namespace Engine
