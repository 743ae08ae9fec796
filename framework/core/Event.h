#pragma once

// A list of callbacks fired in the order they subscribed. Subscribe answers an id for
// Unsubscribe. Firing walks a snapshot, so a handler may subscribe or unsubscribe others (or
// itself) while it runs: new handlers first hear the next firing. Exceptions of a handler pass to
// whoever fired. Main thread only.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vostrel {

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    // An empty handler is ignored and answers 0.
    int Subscribe(Handler handler)
    {
        if (!handler)
            return 0;
        int id = m_nextId++;
        m_handlers.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
        return id;
    }
    void Unsubscribe(int id)
    {
        std::erase_if(m_handlers, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { m_handlers.clear(); }
    size_t Count() const { return m_handlers.size(); }

    void Fire(Args... args) const
    {
        if (m_handlers.empty())
            return;
        auto snapshot = m_handlers;
        for (const auto& entry : snapshot)
            (*entry.second)(args...);
    }

private:
    std::vector<std::pair<int, std::shared_ptr<Handler>>> m_handlers;
    int m_nextId = 1;
};

} // namespace Vostrel
