#pragma once

// Typed signals: Signal<Args...> calls its listeners synchronously, in the order they were added.
// Named signals are thin classes over it (class StartSignal : public Signal<> {}), so that the
// injection binder can tell them apart by type.
//
// Dispatch rules:
//  * A listener may add or remove listeners, or dispatch the same signal again (re-entrant).
//  * A listener added during a dispatch first hears the next dispatch (a nested dispatch counts
//    as a next one). A listener removed during a dispatch is not called any more, in this
//    dispatch or in any outer one.
//  * A once-listener is removed just before it is called, so a nested dispatch never calls it
//    twice.
//  * A listener that throws is caught and logged; the others still run. Nothing leaves Dispatch.
//  * A listener tied to an owner (a scene object or component, or an object held by weak
//    pointer) is dropped, uncalled, once its owner is destroyed.

#include "engine/scene/Object.h"

#include <any>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Platform::Ioc {

// One argument of a dispatch, kept with its type, so that commands can be injected with it.
struct PayloadValue {
    std::type_index type;
    std::shared_ptr<const void> value;
};
using SignalPayload = std::vector<PayloadValue>;

namespace detail {

// The identity of a member-function listener: the object and the member pointer's bytes.
struct MethodKey {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    bool operator==(const MethodKey&) const = default;

    template <class T, class M> static MethodKey Of(const T* object, M method)
    {
        static_assert(sizeof(M) <= sizeof(bytes), "member pointer larger than expected");
        MethodKey key;
        key.object = object;
        std::memcpy(key.bytes.data(), &method, sizeof(M));
        return key;
    }
};

// What keeps a listener valid: an engine object's life token, or a weak pointer.
struct ListenerGuard {
    std::shared_ptr<Engine::detail::LifeToken> life;
    std::weak_ptr<const void> weak;
    bool watchesWeak = false;

    bool IsGone() const { return (life && life->target == nullptr) || (watchesWeak && weak.expired()); }
};

struct ListenerEntry {
    virtual ~ListenerEntry() = default;
    uint64_t id = 0;
    bool once = false;
    bool removed = false;
    // Neither removed, nor a once-listener, nor tied to an owner: a call needs no other check.
    // Set when added, cleared when removed, so a dispatch reads one flag for most listeners.
    bool livePlain = false;
    const void* object = nullptr; // for RemoveListeners(object); null for free functions
    bool hasMethod = false;
    MethodKey method;
    ListenerGuard guard;
};

template <class... Args> struct TypedListener final : ListenerEntry {
    std::function<void(Args...)> fn;
};

// The listener list of one signal. Entries are tomb-stoned while a dispatch runs and compacted
// when the outermost dispatch ends, so indices and references stay valid during a dispatch.
class ListenerList {
public:
    uint64_t Add(std::unique_ptr<ListenerEntry> entry);
    bool Remove(uint64_t id);
    bool Contains(uint64_t id) const;
    size_t RemoveIf(const std::function<bool(const ListenerEntry&)>& match);
    size_t Count() const;

    // True when the entry is to be called now; marks once-entries and dead owners as removed.
    bool PrepareCall(ListenerEntry& entry) { return entry.livePlain || PrepareGuardedCall(entry); }
    // Returns the depth outside this dispatch, for EndDispatch. Nested dispatches are balanced
    // (nothing leaves Dispatch), so the end stores that depth back instead of counting down: the
    // count is read once per dispatch, not twice.
    int BeginDispatch() { return m_depth++; }
    void EndDispatch(int outer)
    {
        m_depth = outer;
        if (outer == 0 && m_dirty)
            FinishDispatch();
    }
    bool Dispatching() const { return m_depth > 0; }
    // For a signal destroyed by one of its listeners: the list outlives the dispatch, then goes.
    // Marks the list dirty too, so that the end of the dispatch checks one flag for both.
    void KeepAliveUntilIdle(std::shared_ptr<ListenerList> self)
    {
        m_keepAlive = std::move(self);
        m_dirty = true;
    }
    size_t Size() const { return m_entries.size(); }
    ListenerEntry& At(size_t i) { return *m_entries[i]; }

    // The signal's class, for log lines written after the signal itself may be gone.
    const std::type_info* signalType = nullptr;
    void ReportListenerFailure() const;

private:
    bool PrepareGuardedCall(ListenerEntry& entry);
    void FinishDispatch();
    void MarkRemoved(ListenerEntry& entry);
    void CompactIfIdle();

    std::vector<std::unique_ptr<ListenerEntry>> m_entries;
    uint64_t m_nextId = 1;
    int m_depth = 0;
    bool m_dirty = false;
    std::shared_ptr<ListenerList> m_keepAlive;
};

} // namespace detail

// A handle on one listener of one signal. Copyable; says whether the listener is still there.
class Connection {
public:
    Connection() = default;
    bool IsConnected() const;
    void Disconnect();

private:
    friend class BaseSignal;
    Connection(std::weak_ptr<detail::ListenerList> list, uint64_t id) : m_list(std::move(list)), m_id(id) {}
    std::weak_ptr<detail::ListenerList> m_list;
    uint64_t m_id = 0;
};

// Owns a connection and removes the listener when it goes: members of this type make it
// impossible to forget the removal when the holder is destroyed.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : m_connection(std::move(connection)) {}
    ~ScopedConnection() { m_connection.Disconnect(); }
    ScopedConnection(ScopedConnection&& other) noexcept : m_connection(std::exchange(other.m_connection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept
    {
        if (this != &other) {
            m_connection.Disconnect();
            m_connection = std::exchange(other.m_connection, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;

    bool IsConnected() const { return m_connection.IsConnected(); }
    void Disconnect() { m_connection.Disconnect(); }
    // Gives the connection up without removing the listener.
    Connection Release() { return std::exchange(m_connection, {}); }

private:
    Connection m_connection;
};

// The part of every signal that does not depend on its argument types: removal, counting, and
// dispatch with arguments known only at run time.
class BaseSignal {
public:
    BaseSignal();
    virtual ~BaseSignal();
    BaseSignal(const BaseSignal&) = delete;
    BaseSignal& operator=(const BaseSignal&) = delete;

    virtual std::vector<std::type_index> ParameterTypes() const = 0;
    // Dispatches with arguments held in std::any, in parameter order. A list whose length or
    // types do not match the parameters is refused with an error line; returns whether it ran.
    virtual bool DispatchArgs(std::vector<std::any> args) = 0;
    // A listener that hears every dispatch with its arguments as a typed payload (for commands).
    virtual Connection AddPayloadListener(std::function<void(const SignalPayload&)> listener) = 0;

    void RemoveListener(const Connection& connection);
    // Removes every listener added for `object` (member functions and owner-tied listeners).
    template <class T> void RemoveListeners(const T* object)
    {
        const void* asObject = object;
        if constexpr (std::is_base_of_v<Engine::Object, T>)
            asObject = static_cast<const Engine::Object*>(object);
        RemoveListenersOf(object, asObject);
    }
    void RemoveAllListeners();
    size_t ListenerCount() const;
    bool HasListener(const Connection& connection) const;
    // The signal's class name without namespaces, for log lines.
    std::string Name() const;

protected:
    Connection Add(std::unique_ptr<detail::ListenerEntry> entry);
    static Connection MakeConnection(const std::shared_ptr<detail::ListenerList>& list, uint64_t id)
    {
        return Connection(list, id);
    }
    void RefuseArgs(size_t given) const;
    // `object` as given, and as the engine object it may be, which owner-tied entries record.
    void RemoveListenersOf(const void* object, const void* asEngineObject);

    std::shared_ptr<detail::ListenerList> m_listeners;
};

template <class... Args> class Signal : public BaseSignal {
public:
    using Listener = std::function<void(Args...)>;

    Connection AddListener(Listener fn) { return AddEntry(std::move(fn), false, {}); }
    Connection AddOnce(Listener fn) { return AddEntry(std::move(fn), true, {}); }

    // A listener that is dropped, uncalled, once `owner` is destroyed. RemoveListeners(&owner)
    // removes it too.
    Connection AddListener(const Engine::Object& owner, Listener fn) { return AddOwned(owner, std::move(fn), false); }
    Connection AddOnce(const Engine::Object& owner, Listener fn) { return AddOwned(owner, std::move(fn), true); }

    // A listener that is dropped, uncalled, once the object behind `owner` is gone.
    template <class T> Connection AddListener(const std::weak_ptr<T>& owner, Listener fn)
    {
        detail::ListenerGuard guard;
        guard.weak = std::weak_ptr<const void>(owner);
        guard.watchesWeak = true;
        Entry* entry = nullptr;
        Connection c = AddEntry(std::move(fn), false, std::move(guard), &entry);
        entry->object = owner.lock().get();
        return c;
    }

    // Member functions: removable again by (object, method), like a delegate. When T is an
    // engine object the listener is also dropped once the object is destroyed.
    template <class O, class T>
    requires std::is_convertible_v<O*, T*> Connection AddListener(O* object, void (T::*method)(Args...))
    {
        return AddMethod(static_cast<T*>(object), method, false);
    }
    template <class O, class T>
    requires std::is_convertible_v<O*, T*> Connection AddOnce(O* object, void (T::*method)(Args...))
    {
        return AddMethod(static_cast<T*>(object), method, true);
    }
    template <class O, class T>
    requires std::is_convertible_v<O*, T*>
    void RemoveListener(O* object, void (T::*method)(Args...))
    {
        const detail::MethodKey key = detail::MethodKey::Of(static_cast<T*>(object), method);
        m_listeners->RemoveIf([&](const detail::ListenerEntry& e) { return e.hasMethod && e.method == key; });
    }
    using BaseSignal::RemoveListener;

    void Dispatch(Args... args)
    {
        // A signal destroyed by a listener leaves its list alive until the dispatch ends (see
        // ~BaseSignal), so the list needs no reference of its own here.
        detail::ListenerList* list = m_listeners.get();
        const int outer = list->BeginDispatch();
        const size_t count = list->Size();
        auto call = [&](detail::ListenerEntry& entry) {
            if (!list->PrepareCall(entry))
                return;
            try {
                static_cast<Entry&>(entry).fn(args...);
            } catch (...) {
                list->ReportListenerFailure();
            }
        };
        // Most signals have one listener. Calling it outside the loop leaves the loop's index and
        // count out of the registers, so the depth to restore stays in one across the call.
        if (count == 1)
            call(list->At(0));
        else
            for (size_t i = 0; i < count; ++i)
                call(list->At(i));
        list->EndDispatch(outer);
    }

    std::vector<std::type_index> ParameterTypes() const override { return {std::type_index(typeid(Args))...}; }

    bool DispatchArgs(std::vector<std::any> args) override
    {
        return DispatchArgsImpl(args, std::index_sequence_for<Args...>{});
    }

    Connection AddPayloadListener(std::function<void(const SignalPayload&)> listener) override
    {
        return AddListener([listener = std::move(listener)](Args... args) {
            SignalPayload payload;
            payload.reserve(sizeof...(Args));
            (payload.push_back(PayloadValue{std::type_index(typeid(std::decay_t<Args>)),
                                            std::make_shared<const std::decay_t<Args>>(args)}),
             ...);
            listener(payload);
        });
    }

private:
    using Entry = detail::TypedListener<Args...>;

    static detail::ListenerGuard Owned(const Engine::Object& owner)
    {
        detail::ListenerGuard guard;
        guard.life = owner.Token();
        return guard;
    }

    Connection AddOwned(const Engine::Object& owner, Listener fn, bool once)
    {
        Entry* entry = nullptr;
        Connection c = AddEntry(std::move(fn), once, Owned(owner), &entry);
        entry->object = &owner;
        return c;
    }

    Connection AddEntry(Listener fn, bool once, detail::ListenerGuard guard, Entry** out = nullptr)
    {
        auto entry = std::make_unique<Entry>();
        entry->fn = std::move(fn);
        entry->once = once;
        entry->guard = std::move(guard);
        if (out)
            *out = entry.get();
        return Add(std::move(entry));
    }

    template <class T> Connection AddMethod(T* object, void (T::*method)(Args...), bool once)
    {
        detail::ListenerGuard guard;
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            if (object)
                guard = Owned(*object);
        }
        Entry* entry = nullptr;
        Connection c =
            AddEntry([object, method](Args... args) { (object->*method)(args...); }, once, std::move(guard), &entry);
        entry->object = object;
        entry->hasMethod = true;
        entry->method = detail::MethodKey::Of(object, method);
        return c;
    }

    template <size_t... I> bool DispatchArgsImpl(std::vector<std::any>& args, std::index_sequence<I...>)
    {
        if (args.size() != sizeof...(Args) || ((std::any_cast<std::decay_t<Args>>(&args[I]) == nullptr) || ...)) {
            RefuseArgs(args.size());
            return false;
        }
        Dispatch(*std::any_cast<std::decay_t<Args>>(&args[I])...);
        return true;
    }
};

} // namespace Platform::Ioc
