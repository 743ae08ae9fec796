// The dating scenes, the bag that deals them, the onlooker catalogue and the missions built from
// them, over the shipped level table and a seeded shared generator.

#include "engine/core/Random.h"
#include "engine/settings/StoredSettings.h"
#include "game/model/dating/DateGameSceneData.h"
#include "platform/json/JsonMapping.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using Engine::LogType;
using Engine::StoredSettings;
using namespace Game;

namespace {

// Exercises the dating scenes from the bag up to whole missions. DateGameSceneDB deals scenes from
// a bag kept as JSON in StoredSettings, so a later instance carries on where an earlier one
// stopped. DateGameMissionData joins a scene, a level row and onlookers, pairing each onlooker's
// catalogue entry with a watch point that suits it. Random draws come from the shared
// Engine::Random, so tests seed it where an outcome could depend on the draw. The last test stands
// outside the fixture and covers only the parsing of kind names.
class DatingScenesTest : public Testing::EngineTest {
protected:
    // Reads the setting itself rather than DateGameSceneDB::Bag(), so the tests see what was
    // really stored. EXPECT is used because ASSERT needs a void function; if parsing fails the
    // test is marked failed and the bag is still returned.
    static std::vector<int> StoredBag()
    {
        std::vector<int> bag;
        EXPECT_TRUE(Platform::Json::FromJson(StoredSettings::GetString(DateGameSceneDB::_Scenekey), bag));
        return bag;
    }
    static constexpr WeppSceneID AllScenes[] = {WeppSceneID::DateGame_Park,       WeppSceneID::DateGame_Nightclub,
                                                WeppSceneID::DateGame_Home,       WeppSceneID::DateGame_Cinema,
                                                WeppSceneID::DateGame_Restaurant, WeppSceneID::DateGame_School,
                                                WeppSceneID::DateGame_GYM,        WeppSceneID::DateGame_Shopping};
};

TEST_F(DatingScenesTest, TheBagDealsEachSceneOncePerCycleAndKeepsItOverARestart)
{
    Engine::Random::InitState(7);
    std::vector<int> dealt;
    {
        // The inner scope destroys this instance before Restart, so the next one can only know the
        // three dealt scenes from the stored bag.
        DateGameSceneDB db;
        for (size_t n = 1; n <= 3; ++n) {
            dealt.push_back(static_cast<int>(db.GetSceneData().sceneID));
            std::vector<int> bag = StoredBag();
            EXPECT_EQ(bag.size(), 8 - n) << "one shorter per deal";
            EXPECT_EQ(std::count(bag.begin(), bag.end(), dealt.back()), 0);
        }
    }
    Restart();
    DateGameSceneDB afterRestart;
    // Three deals before the restart and five after it make one full cycle of eight.
    for (int n = 0; n < 5; ++n)
        dealt.push_back(static_cast<int>(afterRestart.GetSceneData().sceneID));
    // The order of the deals depends on the seed, so the list is sorted; equality with the eight
    // ids then shows that none was missed or dealt twice.
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, std::vector<int>({101, 102, 103, 104, 105, 106, 107, 108})) << "the cycle survived";
    EXPECT_TRUE(StoredBag().empty());
    // The ninth deal refills the bag with eight and takes one out, leaving seven.
    afterRestart.GetSceneData();
    EXPECT_EQ(StoredBag().size(), 7u) << "an empty bag refills with all eight";
}

TEST_F(DatingScenesTest, AskingByIdTakesTheSceneOutAndBadIdsDealAtRandom)
{
    // Must be stored before the database is created. 104 is the cinema and 106 the school, while
    // 999 matches no scene. Asking for the cinema removes 104, and with 999 dropped only 106
    // remains.
    StoredSettings::SetString(DateGameSceneDB::_Scenekey, "[999, 104, 106]");
    DateGameSceneDB db;
    DateGameSceneData cinema = db.GetSceneData(WeppSceneID::DateGame_Cinema);
    EXPECT_EQ(cinema.sketchPath, "location_cinema");
    EXPECT_EQ(cinema.watchPoints.size(), 4u);
    EXPECT_EQ(db.Bag(), std::vector<int>({106})) << "an id that is no scene is dropped from a stored bag";
    EXPECT_TRUE(Log().Contains(LogType::Error, "no dating scene"));

    // No seed is needed: the bag holds only 106, so a random deal can give nothing but the school.
    EXPECT_EQ(db.GetSceneData(WeppSceneID::Map).sceneID, WeppSceneID::DateGame_School)
        << "an unknown id deals from the bag";
    EXPECT_TRUE(Log().Contains(LogType::Error, "No dating scene has the id 2"));
}

TEST_F(DatingScenesTest, TheCatalogueKnowsEveryKindButTwo)
{
    for (int type = 0; type <= 32; ++type) {
        const auto kind = static_cast<ObserverType>(type);
        const bool missing = kind == ObserverType::Girl_Sleep || kind == ObserverType::Woman_Juice;
        EXPECT_EQ(DateGameObserverTypeExcention::GetAttribute(kind).has_value(), !missing) << type;
    }
    std::optional<ObserverAttribute> cabinet = DateGameObserverData(ObserverType::Boy_Cabinet).observerInfo();
    ASSERT_TRUE(cabinet);
    EXPECT_EQ(cabinet->moveState, DateGameMove::Stand_School);
    EXPECT_FALSE(cabinet->RightDir(DateGameDir::Left)) << "not mirrored";

    ObserverAttribute attribute(ObserverType::Fat_Boy, DateGameMove::Stand, DateGameDir::Right, false);
    // Three calls leave one scene: the repeat is ignored, and Gym, a different value from
    // DateGame_GYM, is refused with an error.
    attribute.AddSceneID(WeppSceneID::DateGame_GYM).AddSceneID(WeppSceneID::DateGame_GYM).AddSceneID(WeppSceneID::Gym);
    EXPECT_EQ(attribute.scenes, std::vector<WeppSceneID>({WeppSceneID::DateGame_GYM}));
    EXPECT_TRUE(Log().Contains(LogType::Error, "Scene 越界"));
    // Adds the seven scenes still absent; the gym already listed is not doubled, which gives
    // eight.
    EXPECT_EQ(attribute.AddAddSceneIDs().scenes.size(), 8u);
}

TEST_F(DatingScenesTest, RandomMissionsPlaceFittingOnlookersWithoutRepeats)
{
    // Summed over all the missions below, so the final check proves that walking onlookers do
    // occur and the placement checks are not passed by standing ones alone.
    int walkers = 0;
    for (int seed = 1; seed <= 12; ++seed)
        for (WeppSceneID scene : AllScenes)
            for (int level : {0, 3, 20, 55}) {
                // Reseeding for every combination makes each mission repeatable alone from the
                // seed/scene/level label in a failure message.
                Engine::Random::InitState(seed);
                DateGameMissionData mission = DateGameMissionData::GetMissionData(level, scene);
                const std::string where =
                    std::to_string(seed) + "/" + std::to_string(static_cast<int>(scene)) + "/" + std::to_string(level);
                EXPECT_EQ(mission.sceneData.sceneID, scene) << where;
                // An upper bound only: a timing may end up without an onlooker.
                EXPECT_LE(mission.observerDatas.size(), mission.sceneLevelData.ObserverLevelList.size()) << where;
                std::set<ObserverType> kinds;
                int talkers = 0, phoners = 0;
                for (const DateGameMissionObserverData& placed : mission.observerDatas) {
                    std::optional<ObserverAttribute> kind = placed.ObserverData.observerInfo();
                    ASSERT_TRUE(kind) << where;
                    // insert reports false in second when the kind is already in the set, which
                    // catches a repeat within one mission.
                    EXPECT_TRUE(kinds.insert(kind->type).second) << where << ": a kind twice";
                    talkers += kind->action == ObserverAction::Talk;
                    phoners += kind->action == ObserverAction::PlayPhone;
                    EXPECT_EQ(kind->moveState, placed.watchPoint.MoveState) << where;
                    EXPECT_TRUE(kind->RightDir(placed.watchPoint.DirState)) << where;
                    EXPECT_TRUE(kind->InScene(scene)) << where;
                    walkers += placed.watchPoint.MoveState == DateGameMove::Move;
                }
                EXPECT_LE(talkers, 1) << where;
                EXPECT_LE(phoners, 1) << where;
            }
    EXPECT_GT(walkers, 0) << "the later levels' long cycles let onlookers walk";

    struct Case {
        int asked, played;
    };
    // Level 50 is played as asked, while higher ones fall back to earlier rows: 55 plays 45 and 51
    // plays 46. A negative level is raised to 0. Both difficult and the level row must carry the
    // played number, not the asked one.
    for (const Case& c : {Case{55, 45}, Case{51, 46}, Case{50, 50}, Case{-3, 0}}) {
        DateGameMissionData mission = DateGameMissionData::GetMissionData(c.asked, WeppSceneID::DateGame_Park);
        EXPECT_EQ(mission.difficult, c.played) << c.asked;
        EXPECT_EQ(mission.sceneLevelData.sceneLevel, c.played) << c.asked;
    }
}

TEST_F(DatingScenesTest, AShortWatchCycleNeverWalks)
{
    // The first levels' single timing is short, and so is the nightclub level's first: in the
    // nightclub, with two standing points and a walking one, those onlookers always stand.
    for (int level : {0, 1, 2})
        for (int seed = 1; seed <= 20; ++seed) {
            Engine::Random::InitState(seed);
            DateGameMissionData mission = DateGameMissionData::GetMissionData(level, WeppSceneID::DateGame_Nightclub);
            // Has to be an ASSERT, since the next line indexes the first onlooker. It also shows
            // that every timing found someone to fill it.
            ASSERT_EQ(mission.observerDatas.size(), mission.sceneLevelData.ObserverLevelList.size()) << seed;
            EXPECT_NE(mission.observerDatas[0].watchPoint.MoveState, DateGameMove::Move) << level << " " << seed;
        }
    // The log is checked once for all 60 missions; the message reports that no watch point could
    // be drawn.
    EXPECT_FALSE(Log().Contains(LogType::Error, "没有随机到观测点"));
}

TEST_F(DatingScenesTest, DesignedMissionsTakeTheKindsInOrder)
{
    // Kinds are matched to timings by position. Move_Boy takes timing 0, Girl_Sleep has no
    // catalogue row but still uses up timing 1, OldLady_ReadBook takes timing 2, and Fat_Boy finds
    // no timing left. That is why the second onlooker placed must carry the start time of
    // ObserverLevelList[2].
    DateGameMissionData mission = DateGameMissionData::GetMissionData(
        3, WeppSceneID::DateGame_Park,
        {ObserverType::Move_Boy, ObserverType::Girl_Sleep, ObserverType::OldLady_ReadBook, ObserverType::Fat_Boy});
    EXPECT_TRUE(mission.isFlow);
    EXPECT_EQ(mission.difficult, 3);
    ASSERT_EQ(mission.observerDatas.size(), 2u) << "a kind without a row left out, only three timings";
    EXPECT_EQ(mission.observerDatas[0].ObserverData.observerType, ObserverType::Move_Boy);
    EXPECT_EQ(mission.observerDatas[0].watchPoint.MoveState, DateGameMove::Move);
    EXPECT_EQ(mission.observerDatas[1].ObserverData.observerType, ObserverType::OldLady_ReadBook);
    EXPECT_EQ(mission.observerDatas[1].watchPoint.MoveState, DateGameMove::Seat);
    EXPECT_FLOAT_EQ(mission.observerDatas[1].observerLevel.startTime,
                    mission.sceneLevelData.ObserverLevelList[2].startTime);

    DateGameMissionData reread;
    ASSERT_TRUE(Platform::Json::FromJson(Platform::Json::ToJson(mission), reread));
    // Comparing the JSON covers every field that is written, nested ones included, in a single
    // check.
    EXPECT_EQ(Platform::Json::ToJson(reread), Platform::Json::ToJson(mission)) << "a saved mission reads back whole";
}

} // namespace

namespace {

TEST(DatingOnlookerKinds, AWatcherListParsesItsKindsAndLeavesOutUnknownNames)
{
    Engine::LogCapture log;
    struct Case {
        const char* text;
        std::vector<ObserverType> kinds;
        bool logged;
    };
    // Names are split at "|" and trimmed of spaces. Girl_Sleep parses although the catalogue has
    // no row for it, because parsing goes by the enum name. An unknown name such as Nobody is
    // logged and skipped, and its neighbours are kept.
    const Case cases[] = {
        {"Girl_Coffee|Boy_ReadBook", {ObserverType::Girl_Coffee, ObserverType::Boy_ReadBook}, false},
        {" Storng_Boy | Talk_Girl01Bag_Girl01 ",
         {ObserverType::Storng_Boy, ObserverType::Talk_Girl01Bag_Girl01},
         false},
        {"Girl_Sleep", {ObserverType::Girl_Sleep}, false},
        {"Boy_Stand_PlayPhone|Nobody||Move_Boy", {ObserverType::Boy_Stand_PlayPhone, ObserverType::Move_Boy}, true},
        {"", {}, false},
    };
    for (const Case& c : cases) {
        // Without this, the error logged for Nobody would still be there when the following row
        // expects a log without one.
        log.Clear();
        EXPECT_EQ(DateGameObserverTypeExcention::ObserverTypes(c.text), c.kinds) << c.text;
        EXPECT_EQ(log.Contains(LogType::Error, "names no onlooker kind"), c.logged) << c.text;
    }
}

} // namespace
