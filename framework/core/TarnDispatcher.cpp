/*
 * Counts posted actions down frame by frame and runs them from a routine on the component itself.
 * Post fills m_news; Pass, called once per step of Loop, moves entries from there to m_post, where
 * each loses one from its delay per pass until it runs and is erased. Because the two lists are
 * separate, m_post does not grow while its actions run.
 */
#include "framework/core/TarnDispatcher.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/CoreLogger.h"

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<TarnDispatcher, Engine::Component> s_type("TarnDispatcher", [](auto& type) {
    type.Field("actionsPerIteration", &TarnDispatcher::actionsPerIteration);
});

std::string ObjectName(const Engine::Component& component)
{
    return component.GetSceneObject() ? component.GetSceneObject()->Name() : std::string();
}

} // namespace

void TarnDispatcher::Post(std::function<void()> action, int32_t minFrameDelay)
{
    m_news.push_back({std::move(action), minFrameDelay < 1 ? 1 : minFrameDelay});
}

void TarnDispatcher::Send(const std::function<void()>& action) { action(); }

void TarnDispatcher::StartDispatchLoop() { StartRoutine(Loop(), "TarnDispatcher.Loop"); }

void TarnDispatcher::OnDestroy() { CoreLogger::LogDebug("Tasks", "dispatcher " + ObjectName(*this) + " going down"); }

Engine::Routine TarnDispatcher::Loop()
{
    CoreLogger::LogDebug("Tasks", "dispatcher " + ObjectName(*this) + " starting up!");
    while (true) {
        Pass();
        co_yield nullptr;
    }
}

void TarnDispatcher::Pass()
{
    // A limit of 0 admits nothing, so new entries stay in m_news, while entries already in m_post
    // go on counting down.
    size_t admit = actionsPerIteration >= 0 ? static_cast<size_t>(actionsPerIteration) : m_news.size();
    while (admit-- > 0 && !m_news.empty()) {
        m_post.push_back(std::move(m_news.front()));
        m_news.pop_front();
    }
    // Actions posted from inside an action land in m_news and start counting next pass; the walk
    // goes by index because an action may post.
    for (size_t i = 0; i < m_post.size(); ++i) {
        Entry& entry = m_post[i];
        // The test sees the value before the decrement: an entry posted with delay 3 is seen as 3,
        // 2 and 1 over three passes, runs in the third and is left at 0.
        if (entry.delay-- != 1)
            continue;
        std::function<void()> action = std::move(entry.action);
        try {
            if (action)
                action();
        } catch (...) {
            CoreLogger::LogError("Tasks", "Error in Dispatcher Action: " + Engine::Debug::DescribeCurrentException() +
                                              "\n Stack Trace:");
        }
    }
    // Erasing waits until the walk is over, since removing entries during it would shift the
    // indexes of those still to be visited.
    std::erase_if(m_post, [](const Entry& entry) { return entry.delay <= 0; });
}

} // namespace Vostrel
