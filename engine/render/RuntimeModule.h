#pragma once

// Per-runtime set-up for an engine layer above the scene. A layer keeps one RuntimeModule; its
// Ensure() (called from the layer's entry points: a camera waking, an injected touch, a screen
// setting) runs `start` once for the current runtime, which adds the layer's frame hooks, and
// arranges for `stop` to run when that runtime ends, which resets the layer's state. Without a
// runtime, Ensure does nothing.

#include <functional>
#include <memory>

namespace Engine {

class Runtime;

class RuntimeModule {
public:
    RuntimeModule(std::function<void(Runtime&)> start, std::function<void()> stop);
    ~RuntimeModule();
    RuntimeModule(const RuntimeModule&) = delete;
    RuntimeModule& operator=(const RuntimeModule&) = delete;

    void Ensure();
    bool IsInstalled() const { return m_state && m_state->installed; }

private:
    struct State {
        bool installed = false;
        std::function<void()> stop;
    };
    std::function<void(Runtime&)> m_start;
    std::shared_ptr<State> m_state;
};

} // namespace Engine
