/*
 * Maps task states and endings to string literals, which live as long as the program and are not
 * the caller's to free.
 */
#include "framework/core/TaskInterfaces.h"

namespace Vostrel {

const char* TaskStateExtensions::Name(TaskState state)
{
    switch (state) {
    case TaskState::Ready:
        return "Ready";
    case TaskState::Started:
        return "Started";
    case TaskState::Paused:
        return "Paused";
    case TaskState::Done:
        return "Done";
    }
    // Reached when the value matches no enumerator, such as a TaskState cast from 7.
    return "Unknown";
}

const char* TaskEndingExtensions::Name(TaskEnding ending)
{
    switch (ending) {
    case TaskEnding::Cancelled:
        return "Cancelled";
    case TaskEnding::Timeout:
        return "Timeout";
    case TaskEnding::Done:
        return "Done";
    case TaskEnding::Exception:
        return "Exception";
    }
    return "Unknown";
}

} // namespace Vostrel
