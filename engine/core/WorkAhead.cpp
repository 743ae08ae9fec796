#include "engine/core/WorkAhead.h"

#include "engine/core/Threads.h"

#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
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
    // What is queued and not begun is dropped, and the task under way is waited for.
    ~AheadHelper()
    {
        std::unique_lock lock(m_mutex);
        m_queue.clear();
        m_idle.wait(lock, [this] { return !m_running; });
    }

    void Finish()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_running; });
    }

    void Queue(std::function<void()> task)
    {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(task));
            if (m_running)
                return;
            m_running = true;
        }
        Threads::RunBeside([this] { Run(); });
    }

private:
    // Once it has said it is idle, the helper's thread touches nothing of it: it may be gone.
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

namespace {

struct Span {
    uintptr_t begin;
    uintptr_t end;
};

// The loaded segments that are read and never written: code, constants, symbol tables.
int CollectReadOnlySegments(dl_phdr_info* info, size_t, void* out)
{
    auto& spans = *static_cast<std::vector<Span>*>(out);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) || !(segment.p_flags & PF_R))
            continue;
        const uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        spans.push_back({begin, begin + segment.p_memsz});
    }
    return 0;
}

// Reads bytes the program never reads as data, between constants an address checker keeps
// unreadable, so it is not checked.
__attribute__((no_sanitize_address)) void TouchReadOnlySegments()
{
    std::vector<Span> spans;
    dl_iterate_phdr(CollectReadOnlySegments, &spans);
    const long pageSize = sysconf(_SC_PAGESIZE);
    const uintptr_t page = pageSize > 0 ? static_cast<uintptr_t>(pageSize) : 4096;
    for (const Span& span : spans)
        for (uintptr_t at = span.begin & ~(page - 1); at < span.end; at += page)
            (void)*reinterpret_cast<const volatile char*>(std::max(at, span.begin));
}

} // namespace

void MapProgramAhead()
{
    static const detail::AheadHelperHandle helper = detail::MakeAheadHelper();
    detail::QueueAheadTask(*helper, TouchReadOnlySegments);
}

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
