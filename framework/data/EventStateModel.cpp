/*
 * Answers questions about single events from the rows in _sharedStateItems and keeps a second list
 * of copies of the open ones. Because they are copies, a change to the rows shows there only after
 * RefreshUnConcludedEvents. Concluding runs from GetEvent through SaveEvent to the signal.
 */
#include "framework/data/EventStateModel.h"

#include "framework/core/TextForm.h"
#include "framework/kernel/Logger.h"

namespace Vostrel {

std::string EventStateData::ToLogString() const
{
    return "[EventSharedData: Id=" + id + ", Score=" + std::to_string(score) +
           ", ProgressionIndex=" + std::to_string(progressionIndex) + ", PlayerName=" + playerName +
           ", Bucket=" + std::to_string(bucket) + ", IsConcluded=" + ToText(isConcluded);
}

void EventStateModel::Init()
{
    // The base goes first, so that the list is built from the rows it leaves behind.
    SharedStateModel::Init();
    RefreshUnConcludedEvents();
}

bool EventStateModel::ValidateAfterSync()
{
    SharedStateModel::ValidateAfterSync();
    RefreshUnConcludedEvents();
    return true;
}

void EventStateModel::RefreshUnConcludedEvents()
{
    // Without this, each refresh would add the open events a second time.
    unConcludedEvents.clear();
    for (const EventStateData& event : _sharedStateItems)
        if (!event.isConcluded)
            unConcludedEvents.push_back(event);
}

const EventStateData* EventStateModel::GetEvent(std::string_view eventId) const
{
    for (const EventStateData& event : _sharedStateItems)
        if (event.id == eventId)
            return &event;
    return nullptr;
}

bool EventStateModel::IsConcluded(std::string_view eventId) const
{
    const EventStateData* event = GetEvent(eventId);
    // An unknown id counts as concluded, while its score and bucket read as 0.
    return !event || event->isConcluded;
}

int32_t EventStateModel::GetEventScore(std::string_view eventId) const
{
    const EventStateData* event = GetEvent(eventId);
    return event ? event->score : 0;
}

int32_t EventStateModel::GetPlayerBucket(std::string_view eventId) const
{
    const EventStateData* event = GetEvent(eventId);
    return event ? event->bucket : 0;
}

void EventStateModel::SetConcluded(std::string_view eventIdText)
{
    // A copy: the caller's text may live in a row that the save below replaces.
    const std::string eventId(eventIdText);
    const EventStateData* event = GetEvent(eventId);
    if (!event) {
        EngineLogger::Default()->LogError(Tag, "Cannot find an event with the specified id : " + eventId);
        return;
    }
    if (event->isConcluded) {
        EngineLogger::Default()->LogError(Tag, "Event is already concluded : " + eventId);
        return;
    }
    // The found row is const and may be replaced by the save, so the flag is set on a copy.
    EventStateData concluded = *event;
    concluded.isConcluded = true;
    SaveEvent(eventId, concluded);
    // Dispatched after the save, so listeners meet the rebuilt list.
    if (eventConcludedSignal)
        eventConcludedSignal->Dispatch(eventId);
}

bool EventStateModel::SaveEvent(std::string_view, const EventStateData& data)
{
    const bool saved = Save(data);
    // Runs whatever the save answered, so the list matches the rows as they now stand.
    RefreshUnConcludedEvents();
    return saved;
}

} // namespace Vostrel
