#pragma once

// Timed events of "event_config": names, window, levels, items, prizes by rank and by progress.
// Lists the model hands out are the loaded row's own; an id without row is reported and
// answered with an empty value (EventExists tells beforehand).

#include "framework/data/ConfigModel.h"
#include "framework/data/DateTimeCodec.h"
#include "framework/data/SharedRecords.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

struct EventConfigData : Data::IConfigData {
    std::string id;
    std::string name;
    std::string description;
    std::string objectiveId;
    DateTime startTime;
    DateTime endTime;
    std::vector<std::string> levels;
    std::vector<std::string> affinityItems;
    std::vector<EventPrizeData> rankPrizes;        // each prize's value is the rank
    std::vector<EventPrizeData> progressionPrizes; // each prize's value is the progress threshold
    std::vector<AssetData> assets;
    std::vector<GenericPropertyData> properties;
    std::vector<GameElementData> restrictions;

    std::string GetTableName() const override { return "event_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    bool IsBlob() const override { return false; }
    EventConfigData Clone() const { return *this; }

    template <class V> void Fields(V& v)
    {
        v("id", id)("name", name)("description", description)("objectiveId", objectiveId)("startTime", startTime)(
            "endTime", endTime)("levels", levels)("affinityItems", affinityItems)("rankPrizes", rankPrizes)(
            "progressionPrizes", progressionPrizes)("assets", assets)("properties", properties)("restrictions",
                                                                                                restrictions);
    }
};

class EventConfigModel : public Data::ConfigModel<EventConfigData> {
public:
    // The row's own prizes, first sorted in place: progression prizes by value, highest first;
    // rank prizes by value, lowest first. Prizes of equal value come in no fixed order.
    std::vector<EventPrizeData>& GetProgressionPrizes(std::string_view eventId);
    std::vector<EventPrizeData>& GetRankPrizes(std::string_view eventId);
    std::string GetName(std::string_view id) const;
    std::string GetDescription(std::string_view id) const;
    std::vector<std::string>& GetLevels(std::string_view id);
    std::vector<std::string>& GetAffinityItems(std::string_view id);
    std::vector<AssetData>& GetAssets(std::string_view id);
    std::vector<GenericPropertyData>& GetProperties(std::string_view id);
    std::vector<GameElementData>& GetRestrictions(std::string_view id);
    bool EventExists(std::string_view id) const;
    DateTime GetEventEndDate(std::string_view id) const;

private:
    EventConfigData* Row(std::string_view id, const char* reader);
    const EventConfigData* Row(std::string_view id, const char* reader) const;

    // What an unknown id gets; emptied before each such answer.
    EventConfigData m_none;
};

} // namespace Vostrel
