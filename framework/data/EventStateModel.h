#pragma once

// The player's timed events, one row per event in the shared-state table "event_state", with the
// list of those not yet concluded, rebuilt after every load, event save and sync of the table.

#include "framework/data/SharedStateModel.h"
#include "platform/ioc/Signal.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

struct EventStateData : Data::ISharedData {
    std::string id;
    int32_t score = 0;
    int32_t progressionIndex = 0;
    std::string playerName;
    int32_t bucket = 0;
    bool isConcluded = false;

    std::string GetTableName() const override { return "event_state"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    EventStateData Clone() const { return *this; }
    template <class V> void Fields(V& v)
    {
        v("id", id)("score", score)("progressionIndex", progressionIndex)("playerName", playerName)("bucket", bucket)(
            "isConcluded", isConcluded);
    }
};

// The id of an event the player's state concluded.
class EventConcludedSignal : public Platform::Ioc::Signal<std::string> {};
// The id of an event that ended; dispatched by the event system.
class EventEndedSignal : public Platform::Ioc::Signal<std::string> {};

class EventStateModel : public Data::SharedStateModel<EventStateData> {
public:
    static constexpr const char* Tag = "EventStateModel";

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        SharedStateModel::DeclareInjections(in);
        in(eventConcludedSignal);
    }

    void Init() override;
    bool ValidateAfterSync() override;

    void RefreshUnConcludedEvents();
    // True also when no row has the id.
    bool IsConcluded(std::string_view eventId) const;
    // The loaded row, or null; valid until the table is loaded again.
    const EventStateData* GetEvent(std::string_view eventId) const;
    const std::vector<EventStateData>& GetUnConcludedEvents() const { return unConcludedEvents; }
    int32_t GetEventScore(std::string_view eventId) const;
    int32_t GetPlayerBucket(std::string_view eventId) const;
    // Concludes an event once: saves it and dispatches EventConcludedSignal. An event already
    // concluded, or without row, is an error line and changes nothing.
    void SetConcluded(std::string_view eventId);
    // Stores the row (the table loads again), then rebuilds the unconcluded list.
    bool SaveEvent(std::string_view eventId, const EventStateData& data);

    std::shared_ptr<EventConcludedSignal> eventConcludedSignal;

private:
    std::vector<EventStateData> unConcludedEvents;
};

} // namespace Vostrel
