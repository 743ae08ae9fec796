/*
 * Holds the parts of the promise templates that do not depend on the value type: logging, and
 * turning a caught exception into a rejection reason.
 */
#include "platform/promise/Promise.h"

#include "engine/core/Debug.h"

namespace Platform::detail {

void LogSecondSettle(const char* attempt, PromiseState state)
{
    const char* was = state == PromiseState::Resolved ? "resolved" : "rejected";
    Engine::Debug::LogWarning(std::string("Promise: ") + attempt + " ignored, the promise was already " + was);
}

void LogCallbackFailure()
{
    Engine::Debug::LogError("Promise: a callback failed: " + Engine::Debug::DescribeCurrentException());
}

PromiseError CurrentExceptionAsError()
{
    try {
        // Rethrows to recover the type, so this must run inside a catch handler; with no current
        // exception, it would terminate the program.
        throw;
    } catch (const PromiseError& e) {
        return e;
    } catch (const std::exception& e) {
        return PromiseError(e.what());
    } catch (...) {
        return PromiseError("unknown exception");
    }
}

} // namespace Platform::detail
