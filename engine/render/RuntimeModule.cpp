#include "engine/render/RuntimeModule.h"

#include "engine/core/Debug.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {
// Lives in a frame hook of the runtime it was made for; the runtime drops its hooks as it ends,
// and with them this guard, which then undoes the module's set-up.
struct Guard {
    std::weak_ptr<void> owner;
    std::function<void()> onEnd;
    Guard() = default;
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard()
    {
        if (owner.expired() || !onEnd)
            return;
        try {
            onEnd();
        } catch (...) {
            Debug::LogError("Engine module shut-down failed: " + Debug::DescribeCurrentException());
        }
    }
};
} // namespace

RuntimeModule::RuntimeModule(std::function<void(Runtime&)> start, std::function<void()> stop)
    : m_start(std::move(start)), m_state(std::make_shared<State>())
{
    m_state->stop = std::move(stop);
}

RuntimeModule::~RuntimeModule() = default;

void RuntimeModule::Ensure()
{
    if (m_state->installed || !Runtime::Exists())
        return;
    m_state->installed = true;
    Runtime& runtime = Runtime::Current();
    auto guard = std::make_shared<Guard>();
    guard->owner = m_state;
    std::weak_ptr<State> weak = m_state;
    guard->onEnd = [weak]() {
        if (auto state = weak.lock()) {
            state->installed = false;
            if (state->stop)
                state->stop();
        }
    };
    runtime.AddFrameHook(FramePhase::EndOfFrame, [guard]() {});
    try {
        if (m_start)
            m_start(runtime);
    } catch (...) {
        Debug::LogError("Engine module start-up failed: " + Debug::DescribeCurrentException());
    }
}

} // namespace Engine
