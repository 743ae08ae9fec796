#pragma once

// Work on files done ahead of need, on a helper thread beside the main thread. A lane names the
// files it will want and what to work out of each. When the main thread reaches a file, it takes
// what the helper made of it: at once when that is done, after waiting when the helper is on it,
// and nothing when the helper has not begun it (it is then never begun, and the caller does the
// work itself). The helper begins with the file asked for last: a caller that takes its files in
// the order it asked for them works the first ones itself until it meets the helper, instead of
// waiting on each in turn. The work must be safe to run off the main thread and must not log.
// Each lane has helpers of its own (one unless it asks for more), so that lanes wanted at
// different times do not queue behind each other; a helper runs on another processor than the one
// that asked, where there is one, and ends when it is out of work (the next ask starts another).
// A lane of several helpers deals its files out to them in turn, so each begins with the last
// of its share.

#include "engine/core/Files.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine {

// Waits until the helpers have worked every file asked for so far, on every lane.
void FinishWorkAhead();

// Maps the code and read-only data of the program and of the libraries it has loaded into the
// process's page tables, on a helper. Each first run through a part of the program not mapped yet
// is a page fault, a few microseconds each on a virtual machine, and a start takes some hundreds
// of them; with the helper ahead, the main thread finds most of them mapped. The helper only reads
// those pages, and FinishWorkAhead waits for it too.
void MapProgramAhead();

namespace detail {
class AheadHelper;
// Owned by its lane alone; shared only so that the helper can stay a type of the source file.
using AheadHelperHandle = std::shared_ptr<AheadHelper>;
AheadHelperHandle MakeAheadHelper();
// Queues `task` on the helper, which runs the task queued last first.
void QueueAheadTask(AheadHelper& helper, std::function<void()> task);
} // namespace detail

template <class Result> class WorkAhead {
public:
    // Nothing from `work` means there is nothing to take: the caller does the work itself.
    using Work = std::function<std::optional<Result>(const std::string& file)>;

    explicit WorkAhead(Work work, int helpers = 1) : m_core(std::make_shared<Core>(std::move(work)))
    {
        for (int i = 0; i < std::max(helpers, 1); ++i)
            m_helpers.push_back(detail::MakeAheadHelper());
    }
    // What is queued and not begun is dropped, and the work under way is waited for.
    ~WorkAhead() { Forget(); }
    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    // Files asked for before (and not forgotten since) are not worked twice.
    void Add(const std::vector<std::filesystem::path>& files)
    {
        for (const auto& file : files) {
            std::string key = file.string();
            size_t helper = 0;
            {
                std::lock_guard lock(m_core->mutex);
                if (!m_core->asked.insert(key).second)
                    continue;
                m_core->state[key] = State::Queued;
                helper = m_core->dealt++ % m_helpers.size();
            }
            detail::QueueAheadTask(*m_helpers[helper], [core = m_core, key = std::move(key)] { Run(*core, key); });
        }
    }

    // What the helper made of `file`, waited for while it is on it.
    std::optional<Result> Take(const std::filesystem::path& file)
    {
        Core& core = *m_core;
        const std::string key = file.string();
        std::unique_lock lock(core.mutex);
        auto it = core.state.find(key);
        if (it == core.state.end())
            return std::nullopt;
        if (it->second == State::Queued) {
            core.state.erase(it);
            return std::nullopt;
        }
        core.changed.wait(lock, [&] {
            auto now = core.state.find(key);
            return now == core.state.end() || now->second != State::Busy;
        });
        core.state.erase(key);
        auto node = core.done.extract(key);
        if (node.empty())
            return std::nullopt;
        return std::move(node.mapped());
    }

    // The same, when the file on the disk is still the one the helper worked on: for a Result
    // that keeps the stamp the file had then as `stamp`.
    std::optional<Result> TakeUnchanged(const std::filesystem::path& file)
    {
        auto result = Take(file);
        if (!result || Files::StampOf(file) != result->stamp)
            return std::nullopt;
        return result;
    }

    // Waits until every file asked for is worked (or taken).
    void Finish()
    {
        Core& core = *m_core;
        std::unique_lock lock(core.mutex);
        core.changed.wait(lock, [&] {
            return std::all_of(core.state.begin(), core.state.end(),
                               [](const auto& entry) { return entry.second == State::Done; });
        });
    }

    // Drops what is not begun or not taken, and forgets what was asked for.
    void Forget()
    {
        Core& core = *m_core;
        std::unique_lock lock(core.mutex);
        std::erase_if(core.state, [](const auto& entry) { return entry.second == State::Queued; });
        core.changed.wait(lock, [&] {
            return std::none_of(core.state.begin(), core.state.end(),
                                [](const auto& entry) { return entry.second == State::Busy; });
        });
        core.state.clear();
        core.done.clear();
        core.asked.clear();
    }

private:
    enum class State { Queued, Busy, Done };

    // Shared with the queued tasks, which may outlive the lane.
    struct Core {
        explicit Core(Work w) : work(std::move(w)) {}
        const Work work;
        std::mutex mutex;
        std::condition_variable changed;
        std::map<std::string, State> state;
        std::map<std::string, Result> done;
        std::set<std::string> asked;
        size_t dealt = 0; // files dealt to the helpers, which says whose turn is next
    };

    static void Run(Core& core, const std::string& key)
    {
        {
            std::lock_guard lock(core.mutex);
            auto it = core.state.find(key);
            if (it == core.state.end() || it->second != State::Queued)
                return; // taken or forgotten before the helper reached it
            it->second = State::Busy;
        }
        std::optional<Result> result;
        try {
            result = core.work(key);
        } catch (...) {
            result.reset(); // the caller does the work itself and reports what goes wrong
        }
        {
            std::lock_guard lock(core.mutex);
            if (result) {
                core.state[key] = State::Done;
                core.done.insert_or_assign(key, std::move(*result));
            } else {
                core.state.erase(key);
            }
        }
        core.changed.notify_all();
    }

    std::shared_ptr<Core> m_core;
    std::vector<detail::AheadHelperHandle> m_helpers;
};

} // namespace Engine
