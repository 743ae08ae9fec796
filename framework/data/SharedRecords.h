#pragma once

// The small records that configuration rows, state rows, the store, rewards, matches and the
// server sync carry: assets, typed properties, inventory records, prizes, claims, scores, social
// network ids and teams, with the list operations on properties. Every record is a plain value
// made without arguments; its fields, in order, are its JSON keys, and a copy is its clone
// (except where a record shares an object, said at the field). Texts that may be absent read
// and write as the empty text.

#include "framework/data/GameElementData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The social networks a player can link; in the global namespace, as the server names them.
enum class SocialNetwork : int32_t { NoNetwork = 0, Facebook = 1, GameCenter = 2, PlayServices = 3 };
std::string EnumName(SocialNetwork network);

namespace Vostrel {

enum class AssetType : int32_t { Image = 0, Prefab = 1, String = 2, ServerImage = 3 };
enum class PropertyType : int32_t { Bool = 0, Float = 1, Image = 2, Int = 3, Prefab = 4, String = 5 };
enum class PlayerType : int32_t { Local = 0, Remote = 1 };
enum class MatchStatus : int32_t { Lost = 0, Pause = 1, Playing = 2, Ready = 3, Won = 4 };
enum class TeamMedalType : int32_t { gold = 0, silver = 1, bronze = 2 };
std::string EnumName(AssetType type);
std::string EnumName(PropertyType type);
std::string EnumName(PlayerType type);
std::string EnumName(MatchStatus status);
std::string EnumName(TeamMedalType medal);

struct AssetData {
    std::string id;
    AssetType assetType = AssetType::Image;
    std::string value; // the asset's path, name or address

    AssetData() = default;
    AssetData(std::string assetId, AssetType type, std::string assetValue)
        : id(std::move(assetId)), assetType(type), value(std::move(assetValue))
    {
    }
    AssetData Clone() const { return *this; }
    std::string ToString() const;
    template <class V> void Fields(V& v) { v("id", id)("assetType", assetType)("value", value); }
};

// A typed key/value property; numbers and booleans are kept as their text.
struct GenericPropertyData {
    std::string id;
    PropertyType type = PropertyType::Bool;
    std::string value;

    GenericPropertyData() = default;
    GenericPropertyData(std::string propertyId, PropertyType propertyType, std::string propertyValue)
        : id(std::move(propertyId)), type(propertyType), value(std::move(propertyValue))
    {
    }
    GenericPropertyData Clone() const { return *this; }
    std::string ToString() const;
    template <class V> void Fields(V& v) { v("id", id)("type", type)("value", value); }
};

// Reads and writes of a property list by id. The getters create a missing property with its
// default, so reading writes to the list.
class GenericPropertyListExtensions {
public:
    using List = std::vector<GenericPropertyData>;

    // The position of the first property with that id, appending (id, type, defaultVal) if none.
    static int GetIndexOrCreate(List& list, std::string_view id, PropertyType pType, std::string_view defaultVal);
    // True only for the exact text "true"; a missing property is created as (Bool, "False").
    static bool GetBoolProperty(List& list, std::string_view id);
    // The value read as a number; a missing property is created as (Int, "0"). A value that is
    // not a number throws FormatError and leaves the property as it was.
    static float GetIntProperty(List& list, std::string_view id);
    // As GetIntProperty; a missing property is created as (Float, "0").
    static float GetFloatProperty(List& list, std::string_view id);
    // The value; a missing property is created as (String, empty).
    static std::string GetStringProperty(List& list, std::string_view id);
    static std::string GetImageProperty(List& list, std::string_view id) { return GetStringProperty(list, id); }
    // "true" or "false"; a missing property is created with type Bool.
    static void SetProperty(List& list, std::string_view id, bool value);
    // A missing property is created with pType; an existing one keeps its type.
    static void SetProperty(List& list, std::string_view id, PropertyType pType, std::string_view value);
};

// One inventory record.
struct ItemData {
    std::string itemConfigId;
    int32_t quantity = 0;
    std::string category;
    bool inUse = false;
    std::vector<GenericPropertyData> properties;

    ItemData Clone() const { return *this; }
    std::string ToString() const;
    template <class V> void Fields(V& v)
    {
        v("itemConfigId", itemConfigId)("quantity", quantity)("category", category)("inUse", inUse)("properties",
                                                                                                    properties);
    }
};

struct EventPrizeData {
    GameElementData prize{GameElementType::Item, "", 0};
    int32_t value = 0; // the rank or the progress threshold the prize belongs to

    EventPrizeData Clone() const { return *this; }
    std::string ToString() const;
    template <class V> void Fields(V& v) { v("prize", prize)("value", value); }
};

// What a mystery box gave: its rewards and the reward item drawn. Empty when nothing was due.
struct MysteryBoxData {
    std::vector<GameElementData> rewards;
    std::string rewardItemId;

    MysteryBoxData() = default;
    MysteryBoxData(std::vector<GameElementData> boxRewards, std::string itemId)
        : rewards(std::move(boxRewards)), rewardItemId(std::move(itemId))
    {
    }
    template <class V> void Fields(V& v) { v("rewards", rewards)("rewardItemId", rewardItemId); }
};

// One claim of a reward item.
struct RewardItemData {
    std::string rewardItemConfigId;
    std::string rewardConfigId;
    std::string rewardDate;

    RewardItemData Clone() const { return *this; }
    std::string ToString() const { return "RewardItemData"; }
    template <class V> void Fields(V& v)
    {
        v("rewardItemConfigId", rewardItemConfigId)("rewardConfigId", rewardConfigId)("rewardDate", rewardDate);
    }
};

struct LevelMatchData {
    std::string levelConfigId;
    int32_t seed = 0;

    LevelMatchData Clone() const { return *this; }
    std::string ToString() const;
    template <class V> void Fields(V& v) { v("levelConfigId", levelConfigId)("seed", seed); }
};

struct ScoreData {
    std::string playerId;
    int32_t score = 0;

    ScoreData() = default;
    ScoreData(std::string player, int32_t playerScore) : playerId(std::move(player)), score(playerScore) {}
    ScoreData Clone() const { return *this; }
    std::string ToString() const;
    template <class V> void Fields(V& v) { v("playerId", playerId)("score", score); }
};

struct LeaderboardPlayerData {
    int64_t playerId = 0;
    int32_t score = 0;
    int32_t rank = 0;
    std::string playerName;

    LeaderboardPlayerData Clone() const { return *this; }
    std::string ToString() const;
    template <class V> void Fields(V& v)
    {
        v("playerId", playerId)("score", score)("rank", rank)("playerName", playerName);
    }
};

struct SocialNetworkData {
    ::SocialNetwork type = ::SocialNetwork::NoNetwork;
    std::string id;

    SocialNetworkData Clone() const { return *this; }
    std::string ToString() const { return "SocialNetworkData"; }
    template <class V> void Fields(V& v) { v("type", type)("id", id); }
};

// A team as the server describes it.
struct TeamInfo {
    std::string id;
    std::string name;
    int32_t fansCount = 0;
    std::string countryId;
    std::vector<AssetData> assets;

    TeamInfo() = default;
    // Null assets keep the empty list.
    TeamInfo(std::string teamId, std::string teamName, int32_t fans, std::string country,
             const std::vector<AssetData>* teamAssets = nullptr)
        : id(std::move(teamId)), name(std::move(teamName)), fansCount(fans), countryId(std::move(country)),
          assets(teamAssets ? *teamAssets : std::vector<AssetData>())
    {
    }
    // The record's JSON text.
    std::string ToString() const;

    template <class V> void Fields(V& v)
    {
        v("id", id)("name", name)("fansCount", fansCount)("countryId", countryId)("assets", assets);
    }
};

struct TeamData {
    std::string id;
    // Shared, not copied: a copy of the record refers to the same team description.
    std::shared_ptr<TeamInfo> teamInfo = std::make_shared<TeamInfo>();
    int32_t fansCount = 0;
    int32_t score = 0;
    int32_t rankChange = 0;
    std::vector<GenericPropertyData> properties;

    TeamData() = default;
    // Null teamInfo keeps a fresh one; null properties keep the empty list.
    TeamData(std::string teamId, std::shared_ptr<TeamInfo> info, int32_t fans, int32_t teamScore, int32_t change,
             const std::vector<GenericPropertyData>* teamProperties = nullptr);

    // The first property with that id, or a new empty one that is not added to the list.
    GenericPropertyData GetProperty(std::string_view propertyId) const;
    // The integer held by the property named after the medal ("gold", "silver", "bronze"); 0 when
    // it is missing or not an integer.
    int32_t GetMedals(TeamMedalType medal) const;

    TeamData Clone() const { return *this; }
    // The record's JSON text.
    std::string ToString() const;
    template <class V> void Fields(V& v)
    {
        v("id", id)("teamInfo", teamInfo)("fansCount", fansCount)("score", score)("rankChange",
                                                                                  rankChange)("properties", properties);
    }
};

} // namespace Vostrel
