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
    auto entry = std::make_unique<Entry>();
    entry->routine = std::move(routine);
    entry->state = state;
    entry->owner = owner;
    entry->name = std::move(name);
    Entry* raw = entry.get();
    m_entries.push_back(std::move(entry));
    ++m_stepDepth;
    Advance(*raw);
    --m_stepDepth;
    if (m_stepDepth == 0)
        Compact();
    return RoutineHandle(state);
}

void RoutineRunner::Advance(Entry& entry)
{
    bool alive = false;
    entry.running = true;
    try {
        alive = entry.routine.MoveNext();
    } catch (...) {
        entry.running = false;
        std::string context = "Routine";
        if (!entry.name.empty())
            context += " '" + entry.name + "'";
        if (m_describe && entry.owner)
            context += " of " + m_describe(entry.owner);
        context += " ended by an exception";
        Debug::LogException(std::current_exception(), context);
        if (!entry.finished)
            Finish(entry, false, true);
        entry.routine = Routine();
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
    RecordWait(entry);
}

void RoutineRunner::RecordWait(Entry& entry)
{
    // Most routines wait for the next frame again; then there is nothing to copy.
    const YieldValue& current = entry.routine.Current();
    if (current.index() != 0 || entry.wait.index() != 0)
        entry.wait = current;
    entry.resumeFrame = Time::FrameCount() + 1;
    if (auto* frames = std::get_if<WaitForFrames>(&entry.wait))
        entry.resumeFrame = Time::FrameCount() + std::max(frames->count, 1);
    else if (auto* seconds = std::get_if<WaitForSeconds>(&entry.wait))
        entry.resumeAt = Time::GameTimeAsDouble() + seconds->seconds;
    else if (auto* real = std::get_if<WaitForSecondsRealtime>(&entry.wait))
        entry.resumeAt = Time::RealtimeSinceStartupAsDouble() + real->seconds;
}

bool RoutineRunner::IsReady(Entry& entry, Phase phase) const
{
    bool endOfFrame = std::holds_alternative<WaitForEndOfFrame>(entry.wait);
    if (phase == Phase::EndOfFrame)
        return endOfFrame;
    if (endOfFrame || Time::FrameCount() < entry.resumeFrame)
        return false;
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

void RoutineRunner::StepPhase(Phase phase)
{
    ++m_stepDepth;
    size_t count = m_entries.size();
    // Whether an ended routine was seen, so the list is compacted only when there is something to
    // take out (entries added during the step are looked at by the compaction as well).
    bool ended = false;
    for (size_t i = 0; i < count && i < m_entries.size(); ++i) {
        Entry& entry = *m_entries[i];
        if (entry.finished || entry.running) {
            ended = ended || entry.finished;
            continue;
        }
        bool ready = false;
        try {
            ready = IsReady(entry, phase);
        } catch (...) {
            Debug::LogException(std::current_exception(), "Routine wait condition threw; the routine is ended");
            Finish(entry, false, true);
            entry.routine = Routine();
            ended = true;
            continue;
        }
        if (ready) {
            Advance(entry);
            ended = ended || entry.finished;
        }
    }
    --m_stepDepth;
    if (m_stepDepth == 0 && (ended || m_entries.size() != count))
        Compact();
}

void RoutineRunner::StepFrame() { StepPhase(Phase::Frame); }
void RoutineRunner::StepEndOfFrame() { StepPhase(Phase::EndOfFrame); }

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
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = *m_entries[i];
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
    std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) { return e->finished && !e->running; });
}

size_t RoutineRunner::RunningCount() const
{
    return static_cast<size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return !e->finished; }));
}

size_t RoutineRunner::RunningCount(uint64_t owner) const
{
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                             [&](const auto& e) { return !e->finished && e->owner == owner; }));
}

} // namespace Engine
