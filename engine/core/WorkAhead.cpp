#include "engine/core/WorkAhead.h"

#include "engine/core/Threads.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

namespace detail {

// A lane's helper thread: it works the queue, the task queued last first, and ends when it is
// empty.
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
            // The latest first: a caller that takes the files in the order it asked for them does
            // the first ones itself until it meets the helper, instead of waiting on each in turn.
            auto task = std::move(m_queue.back());
            m_queue.pop_back();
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

namespace {

// The helpers made, for FinishWorkAhead.
struct Registry {
    std::mutex mutex;
    std::vector<std::weak_ptr<AheadHelper>> helpers;
};

Registry& Helpers()
{
    static Registry registry;
    return registry;
}

} // namespace

AheadHelperHandle MakeAheadHelper()
{
    auto helper = std::make_shared<AheadHelper>();
    Registry& registry = Helpers();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.helpers, [](const auto& made) { return made.expired(); });
    registry.helpers.push_back(helper);
    return helper;
}

void QueueAheadTask(AheadHelper& helper, std::function<void()> task) { helper.Queue(std::move(task)); }

} // namespace detail

void FinishWorkAhead()
{
    std::vector<std::shared_ptr<detail::AheadHelper>> alive;
    {
        std::lock_guard lock(detail::Helpers().mutex);
        for (const auto& made : detail::Helpers().helpers)
            if (auto helper = made.lock())
                alive.push_back(std::move(helper));
    }
    for (const auto& helper : alive)
        helper->Finish();
}

} // namespace Engine
