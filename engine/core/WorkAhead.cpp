#include "engine/core/WorkAhead.h"

#include "engine/core/Threads.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace Engine {

namespace {

// The one helper thread of every lane: it works the queue and ends when it is empty.
class AheadHelper {
public:
    AheadHelper() = default;
    AheadHelper(const AheadHelper&) = delete;
    AheadHelper& operator=(const AheadHelper&) = delete;
    ~AheadHelper()
    {
        {
            std::lock_guard lock(m_mutex);
            m_queue.clear();
        }
        if (m_thread.joinable())
            m_thread.join();
    }

    void Finish()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_running; });
    }

    void Queue(std::function<void()> task)
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(task));
        if (m_running)
            return;
        if (m_thread.joinable())
            m_thread.join(); // a helper that found the queue empty and has ended or is ending
        m_running = true;
        m_thread = std::thread([this] { Run(); });
        Threads::KeepOffCallersProcessor(m_thread);
    }

private:
    void Run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_queue.empty()) {
            auto task = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
        m_running = false;
        m_idle.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_queue;
    bool m_running = false;
    std::thread m_thread;
};

AheadHelper& Helper()
{
    static AheadHelper helper;
    return helper;
}

} // namespace

void FinishWorkAhead() { Helper().Finish(); }

void detail::EnsureAheadHelper() { Helper(); }

void detail::QueueAheadTask(std::function<void()> task) { Helper().Queue(std::move(task)); }

} // namespace Engine
