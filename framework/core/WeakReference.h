#pragma once

// A typed weak reference, and an event whose callbacks are held weakly: firing the event never
// keeps a subscriber's callback alive, and callbacks whose owners let go of them drop out. Main
// thread only; the callback list may change while it is being fired.

#include "framework/core/CoreLogger.h"

#include "engine/scene/TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Vostrel {

template <class T> class WeakReference {
public:
    WeakReference() = default;
    explicit WeakReference(const std::shared_ptr<T>& target, bool trackResurrection = false)
        : m_target(target), m_trackResurrection(trackResurrection)
    {
    }

    // The target, or null once it is gone.
    std::shared_ptr<T> Target() const { return m_target.lock(); }
    void SetTarget(const std::shared_ptr<T>& target) { m_target = target; }
    bool IsAlive() const { return !m_target.expired(); }
    bool TrackResurrection() const { return m_trackResurrection; }
    // Whether this refers to exactly that object.
    bool Refers(const std::shared_ptr<T>& target) const
    {
        return !m_target.owner_before(target) && !target.owner_before(m_target) && IsAlive();
    }

private:
    std::weak_ptr<T> m_target;
    bool m_trackResurrection = false;
};

namespace detail {
template <class T> struct IsCallback : std::false_type {
};
template <class R, class... A> struct IsCallback<std::function<R(A...)>> : std::true_type {
};
} // namespace detail

// Callbacks of type T (a std::function) held by weak reference: the subscriber owns the callback
// object and the event calls it while it lives.
template <class T> class WeakDelegateEvent {
    static_assert(detail::IsCallback<T>::value, "WeakDelegateEvent: T is not a delegate type");

public:
    void Add(const std::shared_ptr<T>& callback)
    {
        if (callback)
            _callbacks.emplace_back(callback);
    }
    // Removes every entry of that callback.
    void Remove(const std::shared_ptr<T>& callback)
    {
        std::erase_if(_callbacks, [&](const WeakReference<T>& entry) { return entry.Refers(callback); });
    }
    // Drops the callbacks that are gone, then calls the others in the order they were added,
    // each with an Info line "calling delegate <type>". Callbacks added meanwhile wait for the next.
    template <class... A> void Invoke(A&&... args)
    {
        std::erase_if(_callbacks, [](const WeakReference<T>& entry) { return !entry.IsAlive(); });
        const std::vector<WeakReference<T>> snapshot = _callbacks;
        for (const WeakReference<T>& entry : snapshot) {
            std::shared_ptr<T> callback = entry.Target();
            if (!callback || !*callback)
                continue;
            CoreLogger::LogInfo("calling delegate " + Engine::TypeRegistry::Instance().NameOf(callback->target_type()));
            (*callback)(args...);
        }
    }
    size_t Count() const { return _callbacks.size(); }

private:
    std::vector<WeakReference<T>> _callbacks;
};

} // namespace Vostrel
