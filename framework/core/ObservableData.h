#pragma once

// Data-tree arrays and objects with subscribers: strong subscriptions that the observable holds,
// and weak ones that live as long as the subscriber's retainer keeps the handler. The observables
// read, change and write exactly as their bases; no change operation delivers anything. Changes
// reach subscribers only through InvokeHandlers, called by whoever wants to announce one.
// Delivery walks copies of the subscriber lists, so handlers may subscribe or unsubscribe while
// it runs (the change applies to the next delivery). A handler that throws stops the delivery and
// the exception goes to the caller of InvokeHandlers.

#include "framework/core/DataArray.h"
#include "framework/core/DataObject.h"
#include "framework/core/Retainer.h"
#include "framework/core/WeakReference.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vostrel::Collections {

enum class CollectionAction : int32_t { Add = 0, Move = 1, Remove = 2, Replace = 3, Reset = 4 };

namespace detail {
// The identity of a bound member function: the object and the member pointer's bytes.
struct BoundMethod {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    bool operator==(const BoundMethod&) const = default;

    template <class O, class M> static BoundMethod Of(const O* object, M method)
    {
        static_assert(sizeof(M) <= sizeof(bytes), "member pointer larger than expected");
        BoundMethod key;
        key.object = object;
        std::memcpy(key.bytes.data(), &method, sizeof(M));
        return key;
    }
};
} // namespace detail

// A change callback: (sender, action, old items, new items). Made from a member function bound to
// an object, it equals every handler of that object and member; made from a free callable, it
// equals only its own copies. Copies share the callable.
template <class T> class CollectionChangedEventHandler {
public:
    using Items = std::vector<T>;
    using Function =
        std::function<void(const void* sender, CollectionAction action, const Items& oldItems, const Items& newItems)>;

    explicit CollectionChangedEventHandler(Function function)
        : m_function(std::make_shared<Function>(std::move(function)))
    {
    }
    template <class O>
    CollectionChangedEventHandler(O* target,
                                  void (O::*method)(const void*, CollectionAction, const Items&, const Items&))
        : m_function(std::make_shared<Function>([target, method](const void* s, CollectionAction a, const Items& o,
                                                                 const Items& n) { (target->*method)(s, a, o, n); })),
          m_target(target), m_method(detail::BoundMethod::Of(target, method)), m_hasMethod(true)
    {
    }

    // The object a member handler is bound to; null for a free callable.
    const void* Target() const { return m_target; }
    void operator()(const void* sender, CollectionAction action, const Items& oldItems, const Items& newItems) const
    {
        (*m_function)(sender, action, oldItems, newItems);
    }
    const std::shared_ptr<Function>& Callable() const { return m_function; }

    friend bool operator==(const CollectionChangedEventHandler& a, const CollectionChangedEventHandler& b)
    {
        if (a.m_hasMethod || b.m_hasMethod)
            return a.m_hasMethod && b.m_hasMethod && a.m_method == b.m_method;
        return a.m_function == b.m_function;
    }

private:
    std::shared_ptr<Function> m_function;
    const void* m_target = nullptr;
    detail::BoundMethod m_method;
    bool m_hasMethod = false;
};

template <class H> class IPublisher {
public:
    virtual ~IPublisher() = default;
    // A strong subscription, once per equal handler.
    virtual void Subscribe(const H& handler) = 0;
    // A weak subscription (repeats allowed); the retainer is asked to keep the handler.
    virtual void Subscribe(IRetainer<H>& target, const H& handler) = 0;
    // Removes the first equal strong handler.
    virtual void UnSubscribe(const H& handler) = 0;
    // Removes every strong handler bound to that object (null: the free callables).
    virtual void UnSubscribe(const void* target) = 0;
};

template <class T> class INotifyCollectionChanged : public IPublisher<CollectionChangedEventHandler<T>> {
};

// The subscriber lists and delivery shared by both observables.
template <class T> class ChangeSubscribers {
public:
    using Handler = CollectionChangedEventHandler<T>;

    void Subscribe(const Handler& handler)
    {
        for (const Handler& h : _handlers)
            if (h == handler)
                return;
        _handlers.push_back(handler);
    }
    void Subscribe(IRetainer<Handler>& target, const Handler& handler)
    {
        _autoReleaseHandlers.emplace_back(handler.Callable());
        target.Retain(handler);
    }
    void UnSubscribe(const Handler& handler)
    {
        for (auto it = _handlers.begin(); it != _handlers.end(); ++it)
            if (*it == handler) {
                _handlers.erase(it);
                return;
            }
    }
    void UnSubscribe(const void* target)
    {
        for (size_t i = _handlers.size(); i-- > 0;)
            if (_handlers[i].Target() == target)
                _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void Invoke(const void* sender, CollectionAction action, const std::vector<T>& newItems,
                const std::vector<T>& oldItems)
    {
        const std::vector<Handler> strong = _handlers;
        for (const Handler& handler : strong)
            handler(sender, action, oldItems, newItems);
        for (size_t i = _autoReleaseHandlers.size(); i-- > 0;)
            if (!_autoReleaseHandlers[i].IsAlive())
                _autoReleaseHandlers.erase(_autoReleaseHandlers.begin() + static_cast<std::ptrdiff_t>(i));
        std::vector<std::shared_ptr<typename Handler::Function>> weak;
        for (const auto& entry : _autoReleaseHandlers)
            if (auto function = entry.Target())
                weak.push_back(std::move(function));
        for (const auto& function : weak)
            (*function)(sender, action, oldItems, newItems);
    }
    size_t StrongCount() const { return _handlers.size(); }
    size_t WeakCount() const { return _autoReleaseHandlers.size(); }

private:
    std::vector<Handler> _handlers;
    std::vector<WeakReference<typename Handler::Function>> _autoReleaseHandlers;
};

} // namespace Vostrel::Collections

namespace Vostrel::Data {

class ObservableDataArray : public DataArray, public Collections::INotifyCollectionChanged<DataElementPtr> {
public:
    using Handler = Collections::CollectionChangedEventHandler<DataElementPtr>;

    ObservableDataArray() = default;

    void Subscribe(const Handler& handler) override { m_subscribers.Subscribe(handler); }
    void Subscribe(IRetainer<Handler>& target, const Handler& handler) override
    {
        m_subscribers.Subscribe(target, handler);
    }
    void UnSubscribe(const Handler& handler) override { m_subscribers.UnSubscribe(handler); }
    void UnSubscribe(const void* target) override { m_subscribers.UnSubscribe(target); }
    // Delivers one change to the strong subscribers, then to the live weak ones.
    void InvokeHandlers(Collections::CollectionAction action, const std::vector<DataElementPtr>& newItems,
                        const std::vector<DataElementPtr>& oldItems)
    {
        m_subscribers.Invoke(this, action, newItems, oldItems);
    }
    const Collections::ChangeSubscribers<DataElementPtr>& Subscribers() const { return m_subscribers; }

private:
    Collections::ChangeSubscribers<DataElementPtr> m_subscribers;
};

class ObservableDataObject : public DataObject, public Collections::INotifyCollectionChanged<DataPair> {
public:
    using Handler = Collections::CollectionChangedEventHandler<DataPair>;

    ObservableDataObject() = default;

    void Subscribe(const Handler& handler) override { m_subscribers.Subscribe(handler); }
    void Subscribe(IRetainer<Handler>& target, const Handler& handler) override
    {
        m_subscribers.Subscribe(target, handler);
    }
    void UnSubscribe(const Handler& handler) override { m_subscribers.UnSubscribe(handler); }
    void UnSubscribe(const void* target) override { m_subscribers.UnSubscribe(target); }
    void InvokeHandlers(Collections::CollectionAction action, const std::vector<DataPair>& newItems,
                        const std::vector<DataPair>& oldItems)
    {
        m_subscribers.Invoke(this, action, newItems, oldItems);
    }
    const Collections::ChangeSubscribers<DataPair>& Subscribers() const { return m_subscribers; }

private:
    Collections::ChangeSubscribers<DataPair> m_subscribers;
};

} // namespace Vostrel::Data
