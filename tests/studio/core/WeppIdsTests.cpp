// Scene ids are stored as their numbers in saved rows; the range markers bound the basic and the
// dating scenes and name none.

#include "platform/json/JsonMapping.h"
#include "studio/core/WeppIds.h"

#include <gtest/gtest.h>

using Game::WeppSceneID;

namespace {

// Takes each listed scene id through its saved number, back again from that number, and through
// its name and the two range checks. The numbers are what saved rows hold, so changing one would
// make old rows read as another scene.
TEST(WeppSceneID, SavedValuesNamesAndRanges)
{
    struct Case {
        WeppSceneID id;
        int saved;
        const char* name;
        bool basic, dating;
    };
    // Ids 4 and 12 are basic while the markers 3 and 13 beside them are not, so the bounds are
    // exclusive. The dating range needs more than its bounds: 150 lies between 100 and 200 but has
    // no name and is not a dating scene.
    const Case cases[] = {
        {WeppSceneID::None, 0, "None", false, false},
        {WeppSceneID::Map, 2, "Map", false, false},
        {WeppSceneID::BasicSceneStart, 3, "BasicSceneStart", false, false},
        {WeppSceneID::DressUp, 4, "DressUp", true, false},
        {WeppSceneID::Hair, 12, "Hair", true, false},
        {WeppSceneID::BasicSceneEnd, 13, "BasicSceneEnd", false, false},
        {WeppSceneID::DateGameStart, 100, "DateGameStart", false, false},
        {WeppSceneID::DateGame_Park, 101, "DateGame_Park", false, true},
        {WeppSceneID::DateGame_Shopping, 108, "DateGame_Shopping", false, true},
        {static_cast<WeppSceneID>(150), 150, "150", false, false},
        {WeppSceneID::DateGameEnd, 200, "DateGameEnd", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Platform::Json::ToJson(c.id), std::to_string(c.saved));
        WeppSceneID read = WeppSceneID::None;
        // Reading does not reject a number without a name: 150 comes back as 150, and its name is
        // its digits.
        ASSERT_TRUE(Platform::Json::FromJson(std::to_string(c.saved), read));
        EXPECT_EQ(read, c.id);
        EXPECT_EQ(Game::ToString(c.id), c.name);
        EXPECT_EQ(Game::IsBasicScene(c.id), c.basic);
        EXPECT_EQ(Game::IsDateGameScene(c.id), c.dating);
    }
}

} // namespace
