#pragma once

// Work that finishes over several frames (a scene load, a resource request, a download). The
// producer moves its progress and completes it; consumers poll IsDone and Progress, await it from a
// routine, or add a completion callback. Shared between both sides through std::shared_ptr.
// Main thread only.
//
// Completion happens once. Callbacks run in the order they were added, right after completion;
// a callback added once the operation is done runs at once. A callback that throws is logged and
// the others still run.

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class AsyncOperation {
public:
    using Callback = std::function<void(AsyncOperation&)>;

    AsyncOperation() = default;
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    static std::shared_ptr<AsyncOperation> Create() { return std::make_shared<AsyncOperation>(); }
    // An operation that is already done, for work that finished at once.
    static std::shared_ptr<AsyncOperation> CreateCompleted();

    bool IsDone() const { return m_done; }
    // 0 to 1; exactly 1 once done.
    float Progress() const { return m_progress; }

    // Orders operations of the same kind that wait for the producer's turn; higher goes first.
    int Priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }

    // When cleared, a producer that activates something (a loaded scene) holds back its last step
    // until the flag is set again. Set by default.
    bool AllowSceneActivation() const { return m_allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowSceneActivation = allow; }

    void OnCompleted(Callback callback);

    // Producer side. Progress is clamped to [0, 1], never goes back and is ignored once done.
    void SetProgress(float progress);
    // Marks the operation done with progress 1 and runs the callbacks; later calls do nothing.
    void Complete();

private:
    static void Run(const Callback& callback, AsyncOperation& operation);

    std::vector<Callback> m_callbacks;
    float m_progress = 0.0f;
    int m_priority = 0;
    bool m_done = false;
    bool m_allowSceneActivation = true;
};

} // namespace Engine
