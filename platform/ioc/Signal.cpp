/*
 * Keeps a signal's listeners in a shared list that stays valid while a dispatch is running through
 * it. BaseSignal holds the ListenerList, and a Connection refers to it weakly together with an id,
 * so a Connection can outlive its signal. Removal first marks an entry; CompactIfIdle erases it
 * once no dispatch is in progress. Listeners whose guard is gone count as absent.
 */
#include "platform/ioc/Signal.h"

#include "engine/core/Debug.h"
#include "platform/ioc/TypeName.h"

#include <algorithm>

namespace Platform::Ioc {

namespace detail {

uint64_t ListenerList::Add(std::unique_ptr<ListenerEntry> entry)
{
    entry->id = m_nextId++;
    // True only for a listener that is neither one-shot nor tied to a lifetime; MarkRemoved clears
    // it.
    entry->livePlain = !entry->once && !entry->guard.life && !entry->guard.watchesWeak;
    // Read before the move below, which leaves entry null.
    const uint64_t id = entry->id;
    m_entries.push_back(std::move(entry));
    return id;
}

bool ListenerList::Remove(uint64_t id)
{
    for (auto& entry : m_entries) {
        if (entry->id == id && !entry->removed) {
            MarkRemoved(*entry);
            CompactIfIdle();
            return true;
        }
    }
    return false;
}

bool ListenerList::Contains(uint64_t id) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [id](const std::unique_ptr<ListenerEntry>& e) {
        return e->id == id && !e->removed && !e->guard.IsGone();
    });
}

size_t ListenerList::RemoveIf(const std::function<bool(const ListenerEntry&)>& match)
{
    size_t removed = 0;
    for (auto& entry : m_entries) {
        if (!entry->removed && match(*entry)) {
            // Marking leaves the vector's size alone, so this loop's iterators stay valid; erasing
            // waits until after the loop.
            MarkRemoved(*entry);
            ++removed;
        }
    }
    CompactIfIdle();
    return removed;
}

size_t ListenerList::Count() const
{
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                             [](const auto& e) { return !e->removed && !e->guard.IsGone(); }));
}

bool ListenerList::PrepareGuardedCall(ListenerEntry& entry)
{
    if (entry.removed)
        return false;
    if (entry.guard.IsGone()) {
        MarkRemoved(entry);
        return false;
    }
    // Marked before the call, not after: if the listener dispatches the same signal again, the
    // nested pass finds it removed and skips it.
    if (entry.once)
        MarkRemoved(entry);
    return true;
}

void ListenerList::FinishDispatch()
{
    // Taken out first: releasing it may end this list, so nothing is touched after.
    std::shared_ptr<ListenerList> self = std::move(m_keepAlive);
    CompactIfIdle();
}

void ListenerList::MarkRemoved(ListenerEntry& entry)
{
    entry.removed = true;
    entry.livePlain = false;
    m_dirty = true;
}

void ListenerList::CompactIfIdle()
{
    // Erasing during a dispatch would shift the entries and destroy a listener that may be
    // executing. The dirty flag stays set, so a later call does the work.
    if (m_depth > 0 || !m_dirty)
        return;
    m_dirty = false;
    std::erase_if(m_entries, [](const std::unique_ptr<ListenerEntry>& e) { return e->removed; });
}

void ListenerList::ReportListenerFailure() const
{
    const std::string name = signalType ? SimpleTypeName(*signalType) : std::string("Signal");
    Engine::Debug::LogError(name + ": a listener failed during dispatch: " + Engine::Debug::DescribeCurrentException());
}

} // namespace detail

bool Connection::IsConnected() const
{
    auto list = m_list.lock();
    return list && list->Contains(m_id);
}

void Connection::Disconnect()
{
    // Clearing both fields afterwards makes a second Disconnect do nothing.
    if (auto list = m_list.lock())
        list->Remove(m_id);
    m_list.reset();
    m_id = 0;
}

BaseSignal::BaseSignal() : m_listeners(std::make_shared<detail::ListenerList>()) {}

BaseSignal::~BaseSignal()
{
    // A listener may destroy the signal during its own dispatch. The list then holds a reference
    // to itself until FinishDispatch releases it.
    if (m_listeners && m_listeners->Dispatching())
        m_listeners->KeepAliveUntilIdle(m_listeners);
}

Connection BaseSignal::Add(std::unique_ptr<detail::ListenerEntry> entry)
{
    // Taken here because typeid(*this) in the constructor would name BaseSignal, not the derived
    // signal.
    if (!m_listeners->signalType)
        m_listeners->signalType = &typeid(*this);
    const uint64_t id = m_listeners->Add(std::move(entry));
    return MakeConnection(m_listeners, id);
}

void BaseSignal::RemoveListener(const Connection& connection)
{
    // An id has meaning only within its own list, so a connection made by another signal is
    // ignored.
    if (connection.m_list.lock() == m_listeners)
        m_listeners->Remove(connection.m_id);
}

void BaseSignal::RemoveListenersOf(const void* object, const void* asEngineObject)
{
    if (!object)
        return;
    m_listeners->RemoveIf([=](const detail::ListenerEntry& e) {
        return e.object == object || e.object == asEngineObject ||
               (e.guard.life && e.guard.life->target == asEngineObject);
    });
}

void BaseSignal::RemoveAllListeners()
{
    m_listeners->RemoveIf([](const detail::ListenerEntry&) { return true; });
}

size_t BaseSignal::ListenerCount() const { return m_listeners->Count(); }

bool BaseSignal::HasListener(const Connection& connection) const
{
    return connection.m_list.lock() == m_listeners && m_listeners->Contains(connection.m_id);
}

std::string BaseSignal::Name() const { return SimpleTypeName(typeid(*this)); }

void BaseSignal::RefuseArgs(size_t given) const
{
    Engine::Debug::LogError(Name() + ": dispatch refused, " + std::to_string(given) +
                            " arguments do not match the signal's " + std::to_string(ParameterTypes().size()) +
                            " parameters");
}

} // namespace Platform::Ioc
