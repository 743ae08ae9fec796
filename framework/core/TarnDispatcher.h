#pragma once

// A scene component that runs posted actions a number of frames later. Its dispatch loop, started
// when the component wakes, makes one pass a frame: it lets the posted entries (all, or at most
// actionsPerIteration of them when that is 0 or more) start counting, counts every entry down,
// and runs those that reach 0 in posting order. An action that throws is logged under "Tasks"
// and the pass goes on. A class deriving from it that has its own Awake runs no loop unless it
// calls StartDispatchLoop(). Main thread only.

#include "engine/scene/Component.h"
#include "framework/core/TaskInterfaces.h"

#include <deque>
#include <functional>
#include <vector>

namespace Vostrel {

class TarnDispatcher : public Engine::Component, public IDispatcher {
public:
    // A delay below 1 counts as 1: the action runs in the next pass.
    void Post(std::function<void()> action, int32_t minFrameDelay) final;
    void Send(const std::function<void()>& action) final;

    void Awake() override { StartDispatchLoop(); }
    void OnDestroy() override;

    // Set in the scene; -1 means no limit.
    int32_t actionsPerIteration = -1;

protected:
    // The dispatcher's own creation step: starts the dispatch loop on this component.
    void StartDispatchLoop();

private:
    struct Entry {
        std::function<void()> action;
        int32_t delay = 0;
    };
    Engine::Routine Loop();
    void Pass();

    std::vector<Entry> m_post;
    std::deque<Entry> m_news;
};

} // namespace Vostrel
