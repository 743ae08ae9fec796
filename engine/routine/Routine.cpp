#include "engine/routine/Routine.h"

namespace Engine {

bool Routine::MoveNext()
{
    if (!m_handle || m_handle.done())
        return false;
    auto& promise = m_handle.promise();
    // A nested routine runs first; the parent goes on once the child has finished. The child's
    // exception becomes the parent's, as if the parent had thrown it.
    while (true) {
        if (promise.nested) {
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
        }
        m_handle.resume();
        if (promise.exception) {
            auto e = promise.exception;
            promise.exception = nullptr;
            Destroy();
            std::rethrow_exception(e);
        }
        if (m_handle.done())
            return false;
        // A freshly yielded child starts at once, within the same step.
        if (!promise.nested)
            return true;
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
