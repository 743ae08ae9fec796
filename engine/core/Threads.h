#pragma once

// Placement of the engine's helper threads.

#include <thread>

namespace Engine::Threads {

// Lets a thread run on any processor the process may use except the one the caller is on now,
// when there is another. The scheduler starts a new thread on its creator's processor and can
// leave it queued there for milliseconds while the creator runs, so that work handed to a helper
// to run beside the main thread would take turns with it instead. Call it on a thread just made;
// a failure leaves the thread where the system put it.
void KeepOffCallersProcessor(std::thread& thread);

} // namespace Engine::Threads
