#pragma once

// Owns running routines and steps them frame by frame. Start() runs the first step at once; the
// frame loop then calls StepFrame() once a frame (after the updates) and StepEndOfFrame() after
// rendering. A routine resumes when its wait is over; one started during a step is not stepped
// again in that step. Every routine belongs to an owner id (a component's instance id, or 0) so
// that an owner's routines can be stopped together. Stopping a suspended routine destroys its
// frame at once; a routine that stops itself is destroyed once its step returns.
// A routine that throws is ended, and the exception is logged; the other routines go on.

#include "engine/routine/Routine.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Engine {

class RoutineRunner {
public:
    RoutineRunner() = default;
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Starts a routine and runs its first step inside this call. An invalid routine gives a done
    // handle. `name` lets StopByName find it later.
    RoutineHandle Start(Routine routine, uint64_t owner = 0, std::string name = {});
    void Stop(const RoutineHandle& handle);
    void StopAll(uint64_t owner);
    void StopByName(uint64_t owner, const std::string& name);
    void StopEverything();

    void StepFrame();
    void StepEndOfFrame();

    size_t RunningCount() const;
    size_t RunningCount(uint64_t owner) const;

    // Text used when logging a routine's exception, e.g. the owner's type and object name.
    using OwnerDescriber = std::string (*)(uint64_t owner);
    void SetOwnerDescriber(OwnerDescriber describer) { m_describe = describer; }

private:
    enum class Phase { Frame, EndOfFrame };
    // What an entry waits for, read first when a frame looks for routines to resume: a frame
    // number alone (the next frame, or a count of frames), a frame number and a condition (times,
    // predicates, other routines, operations), or the end of the frame.
    enum class WaitKind : uint8_t { Frame, Condition, EndOfFrame };
    struct Entry {
        // Read by every step, kept together.
        WaitKind kind = WaitKind::Frame;
        bool running = false;
        bool finished = false;
        // Whether the entry is in the end-of-frame list.
        bool queuedForEndOfFrame = false;
        int64_t resumeFrame = 0;
        // The order of starting, which is the order of resuming.
        uint64_t order = 0;
        Routine routine;
        std::shared_ptr<RoutineHandle::State> state;
        uint64_t owner = 0;
        std::string name;
        // Wait recorded at the last yield, for the kinds that need more than a frame number.
        YieldValue wait;
        double resumeAt = 0;
    };

    void Advance(Entry& entry, int64_t frame);
    // Logs a routine's exception and ends it; apart from Advance, which every step runs.
    [[gnu::cold, gnu::noinline]] void EndByException(Entry& entry, std::exception_ptr exception);
    void RecordWait(Entry& entry, int64_t frame);
    bool ConditionHolds(Entry& entry) const;
    void Finish(Entry& entry, bool stopped, bool failed);
    void Compact();
    void StopMatching(const std::function<bool(const Entry&)>& matches);
    // Steps one entry if its wait is over; answers whether it has ended.
    bool StepEntry(Entry& entry, Phase phase, int64_t frame);

    // Every routine, in the order they started.
    std::deque<Entry> m_entries;
    // The same entries as a dense list, which steps walk by index while routines start.
    std::vector<Entry*> m_order;
    // The routines waiting for the end of this frame, so that the end-of-frame pass looks at
    // those only; kept in m_entries' order when the pass runs.
    std::vector<Entry*> m_endOfFrame;
    uint64_t m_nextId = 1;
    int m_stepDepth = 0;
    OwnerDescriber m_describe = nullptr;
};

} // namespace Engine
