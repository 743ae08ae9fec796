/*
 * Gives the shared records and enums their text forms, and treats a plain list of properties as a
 * small typed store. The list getters and setters all go through GetIndexOrCreate, so even a read
 * can add an entry. Values are kept as text and turned into numbers or flags on reading. TeamData
 * reads its own properties differently: it searches without adding and falls back to a default.
 */
#include "framework/data/SharedRecords.h"

#include "framework/core/CollectionExtensions.h"
#include "framework/core/Exceptions.h"
#include "framework/core/TextForm.h"
#include "framework/data/NumberParsing.h"
#include "platform/json/JsonMapping.h"

std::string EnumName(SocialNetwork network)
{
    switch (network) {
    case SocialNetwork::NoNetwork:
        return "NoNetwork";
    case SocialNetwork::Facebook:
        return "Facebook";
    case SocialNetwork::GameCenter:
        return "GameCenter";
    case SocialNetwork::PlayServices:
        return "PlayServices";
    }
    // An enum can hold a number without a name, for instance after a cast; it is then shown as
    // that number.
    return std::to_string(static_cast<int32_t>(network));
}

namespace Vostrel {

std::string EnumName(AssetType type)
{
    // The position in the table is the enum's number, so a new value needs its name in the right
    // place and a higher bound below.
    static const char* const names[] = {"Image", "Prefab", "String", "ServerImage"};
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < 4 ? names[i] : std::to_string(i);
}

std::string EnumName(PropertyType type)
{
    // Looked up by number as well: 3 gives "Int", while 6 lies outside the table and gives "6".
    static const char* const names[] = {"Bool", "Float", "Image", "Int", "Prefab", "String"};
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < 6 ? names[i] : std::to_string(i);
}

std::string EnumName(PlayerType type)
{
    return type == PlayerType::Local    ? "Local"
           : type == PlayerType::Remote ? "Remote"
                                        : std::to_string(static_cast<int32_t>(type));
}

std::string EnumName(MatchStatus status)
{
    static const char* const names[] = {"Lost", "Pause", "Playing", "Ready", "Won"};
    const auto i = static_cast<int32_t>(status);
    return i >= 0 && i < 5 ? names[i] : std::to_string(i);
}

std::string EnumName(TeamMedalType medal)
{
    // These texts are also the property ids GetMedals searches for, so changing one changes which
    // property is read.
    static const char* const names[] = {"gold", "silver", "bronze"};
    const auto i = static_cast<int32_t>(medal);
    return i >= 0 && i < 3 ? names[i] : std::to_string(i);
}

std::string AssetData::ToString() const
{
    return "[AssetData: Id=" + id + ", Type=" + EnumName(assetType) + ", Value=" + value + "]";
}

std::string GenericPropertyData::ToString() const
{
    return "[GenericPropertyData: Id=" + id + ", Type=" + EnumName(type) + ", Value=" + value + "]";
}

// Finds the first entry with the id, or appends one. Type and default apply only to a new entry;
// an existing one keeps its own. The answer is an index because appending may move the entries in
// memory, which also makes references a caller holds into the list invalid.
int GenericPropertyListExtensions::GetIndexOrCreate(List& list, std::string_view id, PropertyType pType,
                                                    std::string_view defaultVal)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].id == id)
            return static_cast<int>(i);
    list.emplace_back(std::string(id), pType, std::string(defaultVal));
    return static_cast<int>(list.size() - 1);
}

bool GenericPropertyListExtensions::GetBoolProperty(List& list, std::string_view id)
{
    // The comparison is exact: "true" is true, and any other text, "True" included, is false. The
    // default "False" therefore reads as false.
    return list[GetIndexOrCreate(list, id, PropertyType::Bool, "False")].value == "true";
}

namespace {
// Throws FormatError for text that is no number, so a badly filled property stops the caller
// instead of counting as 0.
float ReadNumber(const std::string& text)
{
    std::optional<float> number = Data::ParseFloat(text);
    if (!number)
        throw FormatError("Input string was not in a correct format.");
    return *number;
}
} // namespace

float GenericPropertyListExtensions::GetIntProperty(List& list, std::string_view id)
{
    // The result is a float, which holds whole numbers exactly only up to 16,777,216; larger ones
    // may be rounded. A missing property is added as "0" and read back as 0.
    return ReadNumber(list[GetIndexOrCreate(list, id, PropertyType::Int, "0")].value);
}

float GenericPropertyListExtensions::GetFloatProperty(List& list, std::string_view id)
{
    return ReadNumber(list[GetIndexOrCreate(list, id, PropertyType::Float, "0")].value);
}

std::string GenericPropertyListExtensions::GetStringProperty(List& list, std::string_view id)
{
    return list[GetIndexOrCreate(list, id, PropertyType::String, "")].value;
}

void GenericPropertyListExtensions::SetProperty(List& list, std::string_view id, bool value)
{
    // The empty default never stays, since the value is written over it at once.
    list[GetIndexOrCreate(list, id, PropertyType::Bool, "")].value = value ? "true" : "false";
}

void GenericPropertyListExtensions::SetProperty(List& list, std::string_view id, PropertyType pType,
                                                std::string_view value)
{
    // The text is not checked against the type, so a wrong number shows up only when a number
    // getter reads it. For an existing entry pType is ignored.
    list[GetIndexOrCreate(list, id, pType, "")].value = std::string(value);
}

std::string ItemData::ToString() const
{
    return "[ItemData: ItemConfigId=" + itemConfigId + ", Quantity=" + std::to_string(quantity) +
           ", Catergory=" + category + ", InUse=" + ToText(inUse) +
           ", Properties=" + ICollectionExtensions::ArrayString(properties) + "]";
}

std::string EventPrizeData::ToString() const
{
    return "[EventPrizeData: ItemId=" + prize.ToString() + ", Value=" + std::to_string(value) + "]";
}

std::string LevelMatchData::ToString() const
{
    return "[LevelMatchData: LevelConfigId=" + levelConfigId + ", Seed=" + std::to_string(seed) + "]";
}

std::string ScoreData::ToString() const
{
    return "[ScoreData: playerId=" + playerId + ", score=" + std::to_string(score) + "]";
}

std::string LeaderboardPlayerData::ToString() const
{
    return "[LeaderboardPlayerData: playerId=" + std::to_string(playerId) + ", score=" + std::to_string(score) +
           ", rank=" + std::to_string(rank) + ", playerName=" + playerName + "]";
}

TeamData::TeamData(std::string teamId, std::shared_ptr<TeamInfo> info, int32_t fans, int32_t teamScore, int32_t change,
                   const std::vector<GenericPropertyData>* teamProperties)
    : id(std::move(teamId)), fansCount(fans), score(teamScore), rankChange(change)
{
    // A null info leaves teamInfo as its own declaration sets it up.
    if (info)
        teamInfo = std::move(info);
    // The pointer is only read during construction; the list is copied, so the caller's list need
    // not outlive it.
    if (teamProperties)
        properties = *teamProperties;
}

GenericPropertyData TeamData::GetProperty(std::string_view propertyId) const
{
    for (const GenericPropertyData& property : properties)
        if (property.id == propertyId)
            return property;
    // An unknown id gives a default property and leaves the list unchanged. Callers get a copy, so
    // changing it does not change the team.
    return GenericPropertyData();
}

int32_t TeamData::GetMedals(TeamMedalType medal) const
{
    // The medal's name is the property id: with "gold" stored as "3" the answer is 3. Text that is
    // no integer counts as 0 instead of throwing, unlike the number getters above.
    return Data::ParseInt32(GetProperty(EnumName(medal)).value).value_or(0);
}

std::string TeamInfo::ToString() const { return Platform::Json::ToJson(*this); }

// Written as JSON through the record's field mapping, not in the bracketed form of the records
// above.
std::string TeamData::ToString() const { return Platform::Json::ToJson(*this); }

} // namespace Vostrel
