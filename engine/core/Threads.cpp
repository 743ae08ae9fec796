#include "engine/core/Threads.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <utility>

namespace Engine::Threads {

void KeepOffProcessors(std::thread& thread, std::initializer_list<int> processors)
{
    // The main thread's processors are the process's (the thread that places may itself be kept
    // off one).
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(getpid(), sizeof allowed, &allowed) != 0)
        return;
    // In the order given, each while another is left.
    cpu_set_t left = allowed;
    for (const int processor : processors)
        if (processor >= 0 && processor < CPU_SETSIZE && CPU_ISSET(processor, &left) && CPU_COUNT(&left) > 1)
            CPU_CLR(processor, &left);
    if (CPU_EQUAL(&left, &allowed))
        return;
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
        try {
            std::thread maker([this] { Loop(); });
            KeepOffProcessors(maker, {keepOff});
            maker.detach();
            return;
        } catch (const std::system_error&) {
        }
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
        try {
            std::thread made(job.work);
            KeepOffProcessors(made, {job.keepOff, sched_getcpu()});
            made.detach();
        } catch (const std::system_error&) {
            job.work();
        }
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
