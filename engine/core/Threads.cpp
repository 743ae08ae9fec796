#include "engine/core/Threads.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

namespace Engine::Threads {

namespace {

// The processors the main thread may use but `processors` (in their order, each while another is
// left); false when that leaves them all.
bool ProcessorsBut(std::initializer_list<int> processors, cpu_set_t& left)
{
    // The main thread's processors are the process's (the thread that places may itself be kept
    // off one).
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(getpid(), sizeof allowed, &allowed) != 0)
        return false;
    left = allowed;
    for (const int processor : processors)
        if (processor >= 0 && processor < CPU_SETSIZE && CPU_ISSET(processor, &left) && CPU_COUNT(&left) > 1)
            CPU_CLR(processor, &left);
    return !CPU_EQUAL(&left, &allowed);
}

// Starts `work` on a detached thread kept off `processors` from its first instruction on: the
// placement is part of the thread's making, so it never takes a turn on its creator's processor
// (as one placed after it is made can, for a scheduler tick, before the creator gets to place
// it). False, with `work` left to the caller, when no thread can be made.
bool StartOff(std::function<void()>& work, std::initializer_list<int> processors)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    cpu_set_t left;
    if (ProcessorsBut(processors, left))
        pthread_attr_setaffinity_np(&attributes, sizeof left, &left);
    auto owned = std::make_unique<std::function<void()>>(std::move(work));
    pthread_t thread;
    const int made = pthread_create(
        &thread, &attributes,
        [](void* given) -> void* {
            const std::unique_ptr<std::function<void()>> run(static_cast<std::function<void()>*>(given));
            (*run)();
            return nullptr;
        },
        owned.get());
    pthread_attr_destroy(&attributes);
    if (made != 0) {
        work = std::move(*owned);
        return false;
    }
    owned.release(); // the thread owns it now
    return true;
}

} // namespace

void KeepOffProcessors(std::thread& thread, std::initializer_list<int> processors)
{
    cpu_set_t left;
    if (ProcessorsBut(processors, left))
        pthread_setaffinity_np(thread.native_handle(), sizeof left, &left);
}

namespace {

// The thread that makes the helpers' threads. It waits a while for more before it ends, as the
// start asks for several helpers in its first milliseconds.
class ThreadMaker {
public:
    void Hand(std::function<void()> work, int keepOff)
    {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back({std::move(work), keepOff});
            if (m_alive) {
                m_more.notify_one();
                return;
            }
            m_alive = true;
        }
        std::function<void()> loop = [this] { Loop(); };
        if (StartOff(loop, {keepOff}))
            return;
        // No thread to make threads with: the caller makes them itself.
        std::deque<Job> jobs;
        {
            std::lock_guard lock(m_mutex);
            m_alive = false;
            jobs.swap(m_jobs);
        }
        for (auto& job : jobs)
            Make(std::move(job));
    }

private:
    struct Job {
        std::function<void()> work;
        int keepOff;
    };
    static constexpr std::chrono::milliseconds Linger{200};

    static void Make(Job job)
    {
        if (!StartOff(job.work, {job.keepOff, sched_getcpu()}))
            job.work();
    }

    void Loop()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            while (!m_jobs.empty()) {
                Job job = std::move(m_jobs.front());
                m_jobs.pop_front();
                lock.unlock();
                Make(std::move(job));
                lock.lock();
            }
            if (!m_more.wait_for(lock, Linger, [this] { return !m_jobs.empty(); })) {
                m_alive = false;
                return;
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_more;
    std::deque<Job> m_jobs;
    bool m_alive = false;
};

} // namespace

void RunBeside(std::function<void()> work)
{
    // Never destroyed: a helper may hand work over while the program's statics are torn down.
    static ThreadMaker* const maker = new ThreadMaker;
    maker->Hand(std::move(work), sched_getcpu());
}

} // namespace Engine::Threads
