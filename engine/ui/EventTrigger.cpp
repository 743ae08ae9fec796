/*
 * Describes the component's stored fields and holds the routine that its handler overrides end in:
 * a walk over the entries that invokes the ones whose kind matches. Entries run in list order, and
 * several may share a kind.
 */
#include "engine/ui/EventTrigger.h"

namespace Engine {

namespace {
const TypeRegistrar<EventTrigger, Component> s_type("EventTrigger", &EventTrigger::RegisterFields);
}

void EventTrigger::Entry::DescribeFields(TypeBuilder<Entry>& t)
{
    t.Field("eventID", &Entry::eventID).Field("callback", &Entry::callback);
}

void EventTrigger::RegisterFields(TypeBuilder<EventTrigger>& t) { t.Field("triggers", &EventTrigger::m_triggers); }

EventTrigger::Entry& EventTrigger::Add(EventTriggerType type, std::function<void(BaseEventData&)> listener)
{
    // An empty listener still leaves an entry, so the caller can fill its callback through the
    // returned reference. A later append can move the entries, so that reference is for use at
    // once.
    m_triggers.emplace_back();
    m_triggers.back().eventID = type;
    if (listener)
        m_triggers.back().callback.AddListener(std::move(listener));
    return m_triggers.back();
}

void EventTrigger::Send(EventTriggerType type, BaseEventData& data)
{
    // Entries may be added while one runs; walk by index over the count at the start.
    size_t count = m_triggers.size();
    // The second bound ends the walk early if a listener removes entries: with 3 at the start and
    // 1 left after the first call, i = 1 stops it.
    for (size_t i = 0; i < count && i < m_triggers.size(); ++i)
        if (m_triggers[i].eventID == type)
            m_triggers[i].callback.Invoke(data);
}

} // namespace Engine
