#include "engine/routine/Routine.h"

namespace Engine {

bool Routine::MoveNext()
{
    if (!m_handle || m_handle.done())
        return false;
    // A nested routine runs first; the parent goes on once the child has finished. A plain
    // yield, the usual end of a step, needs nothing more.
    auto& promise = m_handle.promise();
    if (!promise.nested) {
        m_handle.resume();
        if (!promise.exception && !m_handle.done() && !promise.nested)
            return true;
    }
    return Settle();
}

bool Routine::Settle()
{
    auto& promise = m_handle.promise();
    while (true) {
        if (promise.exception) {
            auto e = promise.exception;
            promise.exception = nullptr;
            Destroy();
            std::rethrow_exception(e);
        }
        if (m_handle.done())
            return false;
        if (!promise.nested)
            return true;
        // The child's exception becomes the parent's, as if the parent had thrown it. A freshly
        // yielded child starts at once, within the same step.
        bool childRunning;
        try {
            childRunning = promise.nested->MoveNext();
        } catch (...) {
            promise.nested.reset();
            Destroy();
            throw;
        }
        if (childRunning)
            return true;
        promise.nested.reset();
        m_handle.resume();
    }
}

const YieldValue& Routine::NestedCurrent() const
{
    static const YieldValue none;
    if (!m_handle)
        return none;
    const auto& promise = m_handle.promise();
    if (promise.nested && promise.nested->IsValid() && !promise.nested->IsDone())
        return promise.nested->Current();
    return promise.current;
}

void Routine::RunToEnd()
{
    while (MoveNext()) {
    }
}

} // namespace Engine
