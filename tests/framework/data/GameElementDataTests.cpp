// Game elements, shared records and their list operations.

#include "framework/core/Exceptions.h"
#include "framework/data/GameElementData.h"
#include "framework/data/NumberParsing.h"
#include "framework/data/PlayerMatchData.h"
#include "framework/data/SharedRecords.h"
#include "platform/json/JsonMapping.h"

#include "engine/core/Debug.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Engine::LogType;

namespace {

// Checks the plain value types that the models are built on: game elements and their guarded
// arithmetic, lists of elements and of properties, the records shared between models, their JSON
// form, and the number parsing beneath the property getters. No database or fixture is needed;
// where logging matters, a test captures the log itself. This helper makes a soft currency
// element, so that the cases differ from one another just in the part under test.
GameElementData Soft(int v) { return GameElementData(GameElementType::Currency, "soft", v); }

TEST(GameElementData, IsTheSameElementByTypeAndKeyWhateverItsValue)
{
    EXPECT_EQ(Soft(5), Soft(9));
    EXPECT_NE(Soft(5), GameElementData(GameElementType::Item, "soft", 5));
    EXPECT_NE(Soft(5), GameElementData(GameElementType::Currency, "Soft", 5)) << "keys compare ordinally";
    // Two empty optionals are equal and an empty one differs from a filled one, which lets
    // optional elements be compared without a null check first.
    EXPECT_EQ(std::optional<GameElementData>(), std::optional<GameElementData>());
    EXPECT_NE(std::optional<GameElementData>(Soft(1)), std::optional<GameElementData>());
    EXPECT_EQ(GameElementData::CreateCurrency(PropertyType::Int, 3).key, "Int") << "keyed by the member name";
}

TEST(GameElementData, GuardedArithmeticRefusesWithAnErrorAndLeavesTheLeftSide)
{
    struct Case {
        const char* name;
        GameElementData other;
        bool subtract;
        int expected;
        const char* error;
    } cases[] = {
        {"subtract all", Soft(5), true, 0, nullptr},
        {"subtract too much", Soft(6), true, 5, "Not enough soft of type Currency"},
        {"other type", GameElementData(GameElementType::Item, "soft", 1), false, 5,
         "Tried to modify GameElementData of different types."},
        {"negative", Soft(-1), false, 5, "Value cannot be negative"},
        {"negative subtraction", Soft(-1), true, 5, "Value cannot be negative"},
        {"add, keys not compared", GameElementData(GameElementType::Currency, "hard", 2), false, 7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so that an error logged by an earlier case cannot satisfy
        // or spoil the checks of this one.
        Engine::LogCapture log;
        GameElementData data = Soft(5);
        // The left side starts at 5. Taking 5 gives 0 and is allowed, taking 6 is refused and
        // leaves 5, and a negative operand is refused in both directions, so it cannot be used to
        // turn an addition into a subtraction. The type has to match but the key does not: adding
        // 2 of hard gives 7.
        const bool changed = c.subtract ? data.Subtract(c.other) : data.Add(c.other);
        EXPECT_EQ(data.value, c.expected);
        EXPECT_EQ(changed, c.error == nullptr);
        if (c.error)
            EXPECT_TRUE(log.Contains(LogType::Error, c.error));
        else
            EXPECT_EQ(log.Count(LogType::Error), 0u);
    }
}

TEST(GameElementListExtensions, IncreaseAddsToTheSameKeyAndTypeOrAppends)
{
    Engine::LogCapture log;
    std::vector<GameElementData> list{GameElementData(GameElementType::Currency, "hat", 3)};
    GameElementListExtensions::Increase(list, GameElementData::CreateItem("hat", 1));
    // The list begins with a currency under the key hat. The first item with that key differs in
    // type and is appended at index 1; this call then finds it and gives 1 - 4 = -3, as the list
    // operation lacks the guard that Add has.
    GameElementListExtensions::Increase(list, GameElementData::CreateItem("hat", -4));

    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].value, -3) << "no sign check";
    EXPECT_EQ(GameElementListExtensions::GetIndex(list, "hat"), 0) << "the first key, whatever its type";
    EXPECT_EQ(GameElementListExtensions::GetIndex(list, "cap"), -1);
    EXPECT_TRUE(log.Contains(LogType::Log, "<color=yellow>GameElementListExtensions - first</color> 1"));
    EXPECT_TRUE(log.Contains(LogType::Log, "<color=yellow>GameElementListExtensions</color> -4"));

    // Set looks for key and type together and so reaches index 1, whereas GetIndex for the same
    // key answers 0, the currency. An index from GetIndex is therefore no substitute when types
    // share a key.
    GameElementListExtensions::Set(list, GameElementData::CreateItem("hat", 9));
    EXPECT_EQ(list[1].value, 9);
}

TEST(GenericPropertyListExtensions, GettersAddMissingPropertiesWithTheirDefaults)
{
    std::vector<GenericPropertyData> list;
    EXPECT_FALSE(GenericPropertyListExtensions::GetBoolProperty(list, "b"));
    // The integer getter answers a float, which is why a fraction can come through it further
    // down.
    EXPECT_EQ(GenericPropertyListExtensions::GetIntProperty(list, "i"), 0.0f);
    EXPECT_EQ(GenericPropertyListExtensions::GetImageProperty(list, "img"), "");
    // Three reads of missing ids have left three entries behind, so a getter here changes the list
    // it is given.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].ToString(), "[GenericPropertyData: Id=b, Type=Bool, Value=False]");
    EXPECT_EQ(list[1].type, PropertyType::Int);
    EXPECT_EQ(list[2].type, PropertyType::String) << "an image property is created as a text";

    list[0].value = "True";
    EXPECT_FALSE(GenericPropertyListExtensions::GetBoolProperty(list, "b")) << "only the exact text true";
    GenericPropertyListExtensions::SetProperty(list, "b", true);
    EXPECT_TRUE(GenericPropertyListExtensions::GetBoolProperty(list, "b"));

    // The call passes the type String, but just the text is taken over. The comma is read as a
    // thousands separator, which gives 1234.5.
    GenericPropertyListExtensions::SetProperty(list, "i", PropertyType::String, "1,234.5");
    EXPECT_EQ(list[1].type, PropertyType::Int) << "an existing property keeps its type";
    EXPECT_FLOAT_EQ(GenericPropertyListExtensions::GetIntProperty(list, "i"), 1234.5f);
    // A missing property gets a default, but a present one with unreadable text throws, so callers
    // must expect both outcomes.
    list[1].value = "x";
    EXPECT_THROW(GenericPropertyListExtensions::GetFloatProperty(list, "i"), FormatError);
}

TEST(SharedRecords, CopiesShareOnlyWhatTheRecordShares)
{
    PlayerMatchData player;
    player.actions.push_back(Platform::Json::Value("jump"));
    player.progress.push_back(GameElementData::CreateState("stars", 1));
    // The clone starts with no actions but does take over the progress.
    PlayerMatchData copy = player.Clone();
    EXPECT_TRUE(copy.actions.empty());
    EXPECT_EQ(copy.progress.size(), 1u);

    TeamData team;
    TeamData teamCopy = team.Clone();
    // Cloning the team copies the pointer to its description and not the description itself, so a
    // rename through the copy shows in the original.
    teamCopy.teamInfo->name = "Bees";
    EXPECT_EQ(team.teamInfo->name, "Bees") << "the team description is shared";

    team.properties.emplace_back("silver", PropertyType::Int, "12");
    EXPECT_EQ(team.GetMedals(TeamMedalType::silver), 12);
    // Unlike the list getters, reading medals does not throw on unreadable text and does not
    // create a missing entry; both cases count as 0.
    team.properties[0].value = "x";
    EXPECT_EQ(team.GetMedals(TeamMedalType::silver), 0);
    EXPECT_EQ(team.GetMedals(TeamMedalType::gold), 0);
    EXPECT_TRUE(team.properties.size() == 1) << "GetProperty adds nothing";
}

TEST(SharedRecords, MapToJsonByFieldNameWithEnumerationsAsNumbers)
{
    ItemData item;
    item.itemConfigId = "hat";
    item.quantity = 2;
    item.properties.emplace_back("color", PropertyType::String, "red");
    EXPECT_EQ(
        Platform::Json::ToJson(item),
        R"({"itemConfigId":"hat","quantity":2,"category":"","inUse":false,"properties":[{"id":"color","type":5,"value":"red"}]})");
    EXPECT_EQ(item.ToString(), "[ItemData: ItemConfigId=hat, Quantity=2, Catergory=, InUse=False, "
                               "Properties=[[GenericPropertyData: Id=color, Type=String, Value=red]]]");

    EventPrizeData prize;
    EXPECT_EQ(Platform::Json::ToJson(prize), R"({"prize":{"type":1,"key":"","value":0},"value":0})");
    LeaderboardPlayerData leader;
    // The id is 2^53 + 1, which a double cannot hold; passing through one would give
    // 9007199254740992. The null name must not make the mapping fail.
    ASSERT_TRUE(Platform::Json::FromJson(R"({"playerId":9007199254740993,"playerName":null})", leader));
    EXPECT_EQ(leader.playerId, 9007199254740993);
}

TEST(NumberParsing, ReadsTheEnUsForms)
{
    EXPECT_EQ(Data::ParseInt32(" -42 "), -42);
    EXPECT_EQ(Data::ParseInt32("+7"), 7);
    // The digits without the sign are one beyond the largest int32, so the sign has to be taken
    // into account before the range is checked. The same digits without the minus are rejected
    // below.
    EXPECT_EQ(Data::ParseInt32("-2147483648"), INT32_MIN);
    // The integer form is stricter than the floating one: it takes no group separators and no
    // fraction, not even a zero one, though outer spaces and a plus sign are fine.
    for (const char* bad : {"5.0", "", "2147483648", "1,000", "0x10", "- 1"})
        EXPECT_FALSE(Data::ParseInt32(bad)) << bad;
    EXPECT_EQ(Data::ParseDouble("1,234.5"), 1234.5);
    EXPECT_EQ(Data::ParseDouble(" -2e3 "), -2000.0);
    EXPECT_EQ(Data::ParseDouble(".5"), 0.5);
    // A comma is accepted between digits but not in front of the first one, and an exponent needs
    // digits on both sides.
    for (const char* bad : {"", ",5", "1.2.3", "e5", "1e", "abc", "1,5 x"})
        EXPECT_FALSE(Data::ParseDouble(bad)) << bad;
    // Beyond single precision is out of range, not infinity.
    EXPECT_FALSE(Data::ParseFloat("1e39"));
    EXPECT_EQ(Data::ParseBool(" TRUE "), true);
    EXPECT_EQ(Data::ParseBool("false"), false);
    EXPECT_FALSE(Data::ParseBool("1"));
}

} // namespace
