#pragma once

// Placement of the engine's helper threads, and the making of them.

#include <functional>
#include <initializer_list>
#include <thread>

namespace Engine::Threads {

// Lets a thread run on any processor the main thread may use except `processors` (as
// sched_getcpu names them; in their order, each while another is left). The scheduler starts a
// new thread on its creator's processor and can leave it queued there for milliseconds while the
// creator runs, so that work handed to a helper to run beside the main thread would take turns
// with it instead. Call it on a thread just made; a failure leaves the thread where the system
// put it.
void KeepOffProcessors(std::thread& thread, std::initializer_list<int> processors);

// Runs `work` on a new thread, kept off the processor the caller is on now from its first
// instruction (the placement is part of the thread's making, so it never takes a turn there).
// The thread is made by a thread of the engine's own (and kept off that one's processor too), so
// the caller only hands the work over instead of waiting the tens of microseconds that making a
// thread takes on a virtual machine. The new thread is detached: `work` tells whoever waits for
// it that it is done. When no thread can be made, the work runs on the thread that was to make
// one.
void RunBeside(std::function<void()> work);

} // namespace Engine::Threads
