/*
 * Finds event rows by a linear scan over _configs and hands out their fields. The text and date
 * readers use the const Row and turn its null into an empty value, while the list getters use the
 * non-const Row, which gives a spare empty row instead of null. Both report an unknown id under
 * the reader's name; EventExists scans by itself and logs nothing.
 */
#include "framework/data/EventConfigModel.h"

#include "engine/core/Debug.h"
#include "framework/core/CollectionExtensions.h"

#include <algorithm>

namespace Vostrel {

std::string EventConfigData::ToLogString() const
{
    return "EventConfigData: Id: " + id + ", Name: " + name + ", Description: " + description +
           ", ObjectiveId: " + objectiveId + ", StartTime: " + startTime.ToString() +
           ", EndTime: " + endTime.ToString() + ", \n\t\t\tLevels: " + ICollectionExtensions::ArrayString(levels) +
           ", AffinityItems: " + ICollectionExtensions::ArrayString(affinityItems) +
           ", Rank Prizes: " + ICollectionExtensions::ArrayString(rankPrizes) +
           ", Progression Prizes: " + ICollectionExtensions::ArrayString(progressionPrizes) +
           ", Assets: " + ICollectionExtensions::ArrayString(assets) +
           ", Properties:" + ICollectionExtensions::ArrayString(properties);
}

// The first row with the id wins, so a later duplicate is not reached. The pointer leads into
// _configs and holds only while those rows stay in place.
const EventConfigData* EventConfigModel::Row(std::string_view id, const char* reader) const
{
    for (const EventConfigData& row : _configs)
        if (row.id == id)
            return &row;
    Engine::Debug::LogError(std::string("EventConfigModel.") + reader + " - no event with id " + std::string(id) +
                            "; answering an empty value");
    return nullptr;
}

EventConfigData* EventConfigModel::Row(std::string_view id, const char* reader)
{
    // The static_cast picks the const overload; without it this method would call itself without
    // end. Removing const from the result is allowed because the row belongs to this non-const
    // object.
    if (auto* row = const_cast<EventConfigData*>(static_cast<const EventConfigModel*>(this)->Row(id, reader)))
        return row;
    // A caller may have filled the list it got for an earlier unknown id. Those earlier references
    // lead to this same object, so they are emptied too.
    m_none = EventConfigData();
    return &m_none;
}

std::vector<EventPrizeData>& EventConfigModel::GetProgressionPrizes(std::string_view eventId)
{
    std::vector<EventPrizeData>& prizes = Row(eventId, "GetProgressionPrizes")->progressionPrizes;
    // Values 10, 50, 30 become 50, 30, 10. The row itself is reordered, so element references
    // taken earlier may now show another prize.
    std::sort(prizes.begin(), prizes.end(),
              [](const EventPrizeData& a, const EventPrizeData& b) { return a.value > b.value; });
    return prizes;
}

std::vector<EventPrizeData>& EventConfigModel::GetRankPrizes(std::string_view eventId)
{
    std::vector<EventPrizeData>& prizes = Row(eventId, "GetRankPrizes")->rankPrizes;
    // Ranks 3, 1, 2 become 1, 2, 3.
    std::sort(prizes.begin(), prizes.end(),
              [](const EventPrizeData& a, const EventPrizeData& b) { return a.value < b.value; });
    return prizes;
}

std::string EventConfigModel::GetName(std::string_view id) const
{
    const EventConfigData* row = Row(id, "GetName");
    // An event with an empty name gives the same answer as an unknown id.
    return row ? row->name : std::string();
}

std::string EventConfigModel::GetDescription(std::string_view id) const
{
    const EventConfigData* row = Row(id, "GetDescription");
    return row ? row->description : std::string();
}

std::vector<std::string>& EventConfigModel::GetLevels(std::string_view id) { return Row(id, "GetLevels")->levels; }

std::vector<std::string>& EventConfigModel::GetAffinityItems(std::string_view id)
{
    return Row(id, "GetAffinityItems")->affinityItems;
}

std::vector<AssetData>& EventConfigModel::GetAssets(std::string_view id) { return Row(id, "GetAssets")->assets; }

std::vector<GenericPropertyData>& EventConfigModel::GetProperties(std::string_view id)
{
    return Row(id, "GetProperties")->properties;
}

std::vector<GameElementData>& EventConfigModel::GetRestrictions(std::string_view id)
{
    return Row(id, "GetRestrictions")->restrictions;
}

bool EventConfigModel::EventExists(std::string_view id) const
{
    for (const EventConfigData& row : _configs)
        if (row.id == id)
            return true;
    return false;
}

DateTime EventConfigModel::GetEventEndDate(std::string_view id) const
{
    const EventConfigData* row = Row(id, "GetEventEndDate");
    return row ? row->endTime : DateTime();
}

} // namespace Vostrel
