// The game record row: defaults of a new player, the properties with rules of their own, the
// key-value stores, the entered scenes and the stored text's form.

#include "game/model/record/GameRecordStateModel.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

using namespace Game;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// Every member of the stored row, in the order it is written.
const char* const RecordMembers[] = {
    "appVersion",
    "totalTime",
    "totalSessionNum",
    "firstRateUsByDance",
    "showTimes",
    "finishedPhotoGestureTips",
    "firstMainEndRateUsUsed",
    "dailyTime",
    "firstMsgShowed",
    "firstMsgTwoNextShowed",
    "dailyInvitationShoed",
    "firstEnterScenes",
    "firstChooseCharater",
    "firstChooseCountry",
    "isHasHat",
    "curSceneId",
    "stringKeyValueDic",
    "intKeyValueDic",
    "floatKeyValueDic",
    "boolKeyValueDic",
    "durationTime",
    "scene_entry_count",
    "homeGiftOpened",
    "homeGiftUsed",
    "homeGiftRemoved",
    "flowStep",
    "showCompleteTimes",
    "m_missionID",
    "m_curStepId",
    "m_curEventId",
    "m_doNotification",
    "m_hintBattle",
    "m_hintDU",
    "m_hintMap",
    "m_hintMap1",
    "m_lastContestWin",
    "m_needPlayBattle4FTUE",
    "m_skipFTUE",
    "m_ftueSceneID",
    "curSelectFinger",
    "dressupAchievementsList",
    "leagueAchievementsList",
    "contryCode",
    "currentStar",
    "maxStar",
    "characterFans",
    "lastCharacterFans",
    "characterLastIndex",
    "countryScore",
    "countryLastIndex",
    "changeRankForDance",
    "girlFans",
    "boyFans",
    "skiIndex",
    "skipolesIndex",
    "isHasSki",
    "isHasSkipoles",
    "skiUiStatusIndex",
    "skipolesUiStatusIndex",
    "curHairId",
    "curHatId",
    "cur_EarmuffsId",
    "playerCountry",
    "isHaveSelectedCountry",
    "isHaveSelectedCountry_2",
    "makeupComplete",
    "dressupComplete",
    "equipmentComplete",
    "styleLevel",
    "styleProgress",
    "fitnessLevel",
    "fitnessProgress",
    "danceLevel",
    "danceProgress",
    "missionDatas",
    "curMissionId",
    "CupidLevelUpDatas",
    "roleNameDic",
    "contestWinCount",
    "contestLoseCount",
    "m_gymLevel",
    "bounsItemList",
    "bounsCount",
    "m_cupidLevel",
    "m_cupidExp",
    "m_preExp",
    "m_preLevel",
    "m_preLevelUp",
    "m_gainCupidDressList",
    "m_gainCupidRvDressList",
    "m_curLevelGiftIds",
    "m_timeBounsGiftIds",
    "m_newItemIdsList",
    "m_unlockAllItem",
    "m_giftCount",
    "m_timeBoxMaxCount",
    "m_curBoxTime",
    "m_showRateUs",
    "m_createMissionCount",
    "m_timeBounsGift",
    "m_recordRvItemId",
    "m_lastKissFail",
    "isFirstTaskComplete",
    "isSecondTaskComplete",
    "isThirdTaskComplete",
    "isFourthTaskComplete",
    "isLevelUpTipComplete",
    "isCupidDressTipComplete",
    "isFirstOpenSubTask",
    "freeSkiRecord",
    "powerNumber",
    "DateGameFinishTimes",
    "FirstEnterGameDateTimeTicker",
    "dateEnterTime",
    "giftRvGiftOpenTimes",
    "permissionRequestFlag",
};

// Tests can look at a change in three places: the model in memory, the raw text of the row, and a
// fresh GameRecordData loaded from storage. Comparing them shows whether a setter only changed
// memory or also saved.
class GameRecordStateModelTest : public Testing::EconomyTest {
protected:
    std::shared_ptr<GameRecordStateModel> Open()
    {
        // The binding must be in place before Get asks for the model. A test that needs a prepared
        // row writes it before calling Open, so that the model's first read already finds it.
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        return Get<GameRecordStateModel>();
    }
    // The stored JSON of the row, without its sync flag.
    Platform::Json::Value Stored() const
    {
        const std::string row = StoredState("GameRecordState");
        // The JSON ends at the last '|'. Searching from the end keeps a '|' inside a stored string
        // from cutting the text short, and a row without any is parsed whole.
        auto json = Platform::Json::Parse(row.substr(0, row.rfind('|')));
        // Text that does not parse gives a default value, which the caller's is_object check then
        // turns into a failure.
        return json ? *json : Platform::Json::Value();
    }
    // A model read afresh from the stored row, as on the next run.
    GameRecordData Reloaded() const
    {
        GameRecordData data;
        // EXPECT is used because the fatal ASSERT macros only work in functions that return void.
        EXPECT_TRUE(m_db->LoadState(data));
        return data;
    }
};

TEST_F(GameRecordStateModelTest, ANewPlayerReadsTheDefaults)
{
    auto record = Open();
    // An empty row and an empty JSON object both have to count as a new player. The same model
    // loads them one after the other.
    for (const char* row : {"", "{}"}) {
        SCOPED_TRACE(std::string("row: '") + row + "'");
        State("GameRecordState", row);
        ASSERT_TRUE(record->Load());
        EXPECT_EQ(record->CupidLevel(), 1);
        EXPECT_EQ(record->PreLevel(), 1);
        EXPECT_EQ(record->MaxStar(), 3);
        EXPECT_EQ(record->CreateMissionCount(), 1);
        EXPECT_EQ(record->PowerNumber(), 1);
        EXPECT_EQ(record->CurSelectFinger(), -1);
        EXPECT_EQ(record->MaxTimeCount(), 60);
        EXPECT_EQ(record->GiftCount(), 3);
        EXPECT_FLOAT_EQ(record->StyleProgress(), 0.4f);
        EXPECT_FLOAT_EQ(record->FitnessProgress(), 0.3f);
        EXPECT_FLOAT_EQ(record->DanceProgress(), 0.15f);
        // The default is a list of two zeros, not an empty list, and it is written as [0,0].
        EXPECT_THAT(record->CupidRVGiftOpenTime(), ElementsAre(0, 0));
        // Map is the default scene here, and the row stores it as the number 2.
        EXPECT_EQ(record->FTUESceneID(), WeppSceneID::Map);
        EXPECT_EQ(record->AppVersion(), "0.0.1");
        EXPECT_EQ(record->Data().ToString(), "GameRecordState: id=0.0.1");
    }
}

TEST_F(GameRecordStateModelTest, TheRowHoldsEveryMemberInOrderWithItsStoredForm)
{
    auto record = Open();
    // Any setter that saves would write the whole row. This one also gives dailyTime a known value
    // for the text checks below.
    record->SetNextDailyTime(Vostrel::DateTime(2026, 3, 7, 14, 5, 9));
    const Platform::Json::Value stored = Stored();
    ASSERT_TRUE(stored.is_object());
    std::vector<std::string> names;
    for (auto it = stored.begin(); it != stored.end(); ++it)
        names.push_back(it.key());
    // The match covers the order as well as the names, so a member that is added, dropped or moved
    // in the row needs the same change in RecordMembers.
    EXPECT_THAT(names, ElementsAreArray(RecordMembers));

    const std::string text = StoredState("GameRecordState");
    // The stored forms other readers of the row depend on: dates as month/day/year, so 03/07/2026
    // is 7 March; scenes as numbers; floats widened to double, so 0.4f shows as
    // 0.4000000059604645; an unset text as null, but an empty list as [] and an empty store as {}.
    for (const char* member :
         {R"("dailyTime":"03/07/2026 14:05:09")", R"("styleProgress":0.4000000059604645)", R"("curSceneId":0)",
          R"("m_ftueSceneID":2)", R"("curHatId":null)", R"("missionDatas":null)", R"("CupidLevelUpDatas":[])",
          R"("intKeyValueDic":{})", R"("giftRvGiftOpenTimes":[0,0])", R"("FirstEnterGameDateTimeTicker":0)"})
        EXPECT_THAT(text, HasSubstr(member));
    EXPECT_EQ(Reloaded().dailyTime, Vostrel::DateTime(2026, 3, 7, 14, 5, 9));
}

TEST_F(GameRecordStateModelTest, StarsStayWithinTheMaximum)
{
    auto record = Open();
    // The default maximum is 3, so 5 is cut to 3 before it is stored, and -2 below is raised to 0.
    record->SetCurrentStar(5);
    EXPECT_EQ(record->CurrentStar(), 3);
    EXPECT_THAT(StoredState("GameRecordState"), HasSubstr(R"("currentStar":3,"maxStar":3)"));
    record->SetCurrentStar(-2);
    EXPECT_EQ(record->CurrentStar(), 0);
    record->SetCurrentStar(3);
    // Lowering the maximum has to pull the current stars down with it, from 3 to 1, and both
    // values must reach storage. Otherwise the row would hold more stars than its own maximum.
    record->SetMaxStar(1);
    EXPECT_EQ(record->CurrentStar(), 1);
    EXPECT_EQ(record->MaxStar(), 1);
    EXPECT_EQ(Reloaded().currentStar, 1);
    EXPECT_EQ(Reloaded().maxStar, 1);
}

TEST_F(GameRecordStateModelTest, ChangesUnderSaveOnceReachStorageTogetherAtItsEnd)
{
    auto record = Open();
    // This change is saved at once and gives the stored 60 that the check inside the block
    // compares against.
    record->SetCurTimeCount(60);
    record->SaveOnce([&] {
        record->SetPowerNumber(4);
        // The inner block ends while the outer one is still open. Its end must not save, so only
        // the end of the outermost block writes the row.
        record->SaveOnce([&] { record->SetData("Makeup", 2); });
        record->SetCurTimeCount(0);
        // Reloaded reads storage, not the model. It still sees 60 and the default power number 1,
        // although memory already holds 0 and 4.
        EXPECT_EQ(Reloaded().m_curBoxTime, 60) << "nothing stored before the end, nested or not";
        EXPECT_EQ(Reloaded().powerNumber, 1);
    });
    EXPECT_EQ(Reloaded().m_curBoxTime, 0);
    EXPECT_EQ(Reloaded().powerNumber, 4);
    // Leaving the block must also end the holding back, or later single changes would never be
    // stored.
    record->SetCurTimeCount(5);
    EXPECT_EQ(Reloaded().m_curBoxTime, 5) << "single changes save at once again";
}

TEST_F(GameRecordStateModelTest, FansKeepTheirPreviousValue)
{
    auto record = Open();
    // Two changes are needed to see the shift: the second moves 500 into the previous value and
    // leaves 800 as the current one. Both are stored.
    record->SetCharacterFans(500);
    record->SetCharacterFans(800);
    EXPECT_EQ(record->CharacterFans(), 800);
    EXPECT_EQ(record->LastCharacterFans(), 500);
    EXPECT_EQ(Reloaded().lastCharacterFans, 500);
    EXPECT_EQ(Reloaded().characterFans, 800);
}

TEST_F(GameRecordStateModelTest, KeyValueStoresAreKeptApartByType)
{
    auto record = Open();
    // A key that was never set reads as 0 or as an empty text.
    EXPECT_EQ(record->GetInt("Record_Country_index"), 0);
    EXPECT_EQ(record->GetString("Record_Country_index"), "");
    EXPECT_FALSE(record->HasKey("IntroEnterKey"));

    record->SetData("IntroEnterKey", true);
    EXPECT_TRUE(record->HasKey("IntroEnterKey")) << "a key stored only as a bool";
    // The key exists only in the bool store, so reading it as an int gives 0, not 1.
    EXPECT_EQ(record->GetInt("IntroEnterKey"), 0);
    record->SetData("DressUp", 1);
    // A counter is kept by reading the value and writing it back one higher, here from 1 to 2.
    record->SetData("DressUp", record->GetInt("DressUp") + 1);
    // C++ prefers turning a string literal into a bool over building a std::string from it.
    // Without an overload for C strings this call would land in the bool store, which the GetBool
    // check below rules out.
    record->SetData("DressUp", "text");
    record->SetData("DressUp", 0.5f);
    EXPECT_EQ(record->GetInt("DressUp"), 2);
    EXPECT_EQ(record->GetString("DressUp"), "text") << "a text goes to the text store, not the bool one";
    EXPECT_FLOAT_EQ(record->GetFloat("DressUp"), 0.5f);
    EXPECT_FALSE(record->GetBool("DressUp"));
    const std::string text = StoredState("GameRecordState");
    // The same key sits in three stores with three values, and none of them overwrites another.
    for (const char* member : {R"("stringKeyValueDic":{"DressUp":"text"})", R"("intKeyValueDic":{"DressUp":2})",
                               R"("floatKeyValueDic":{"DressUp":0.5})", R"("boolKeyValueDic":{"IntroEnterKey":true})"})
        EXPECT_THAT(text, HasSubstr(member));
}

TEST_F(GameRecordStateModelTest, PendingLevelUpsDecidePreLevelUp)
{
    auto record = Open();
    record->SetPreLevelUp(true);
    // The getter needs both the flag and at least one waiting level-up. The flag itself is stored
    // as set, which the next check reads straight from the row.
    EXPECT_FALSE(record->PreLevelUp()) << "no level-up is waiting";
    EXPECT_TRUE(Reloaded().m_preLevelUp);
    CupidLevelUpData levelUp;
    // The previous experience and the gift count are left unset, so the stored text also shows
    // their defaults, 0.0 and 0.
    levelUp.m_preLevel = 1;
    levelUp.m_curLevel = 2;
    levelUp.m_curExp = 0.5f;
    levelUp.m_gifts = {"girl_top_01"};
    record->SetCupidLevelUpDatas({levelUp});
    // The flag was not set again. Adding a waiting level-up is enough to make the getter true.
    EXPECT_TRUE(record->PreLevelUp());
    EXPECT_THAT(StoredState("GameRecordState"),
                HasSubstr(R"("CupidLevelUpDatas":[{"m_preLevel":1,"m_curLevel":2,"m_preExp":0.0,"m_curExp":0.5,)"
                          R"("m_giftCount":0,"m_gifts":["girl_top_01"]}])"));
    // The size is asserted first, because indexing an empty vector is undefined.
    ASSERT_EQ(Reloaded().CupidLevelUpDatas.size(), 1u);
    EXPECT_EQ(Reloaded().CupidLevelUpDatas[0].m_gifts, std::vector<std::string>{"girl_top_01"});
}

TEST_F(GameRecordStateModelTest, EnteredScenesAreRecordedOnceAndForgottenWhole)
{
    auto record = Open();
    EXPECT_TRUE(record->firstEnterScene(WeppSceneID::DressUp));
    // With false the scene is added to the record, with true it is taken out.
    record->SetFirstEnteredScene(WeppSceneID::DressUp, false);
    record->SetFirstEnteredScene(WeppSceneID::Spa, false);
    // Recording a scene a second time must change nothing, so DressUp appears once and keeps its
    // place before Spa.
    record->SetFirstEnteredScene(WeppSceneID::DressUp, false);
    EXPECT_EQ(record->EnteredScenesString(), ";DressUp;Spa");
    EXPECT_FALSE(record->firstEnterScene(WeppSceneID::DressUp));
    // The name goes together with its leading semicolon: ";DressUp;Spa" becomes ";Spa", with no
    // empty entry left behind.
    record->SetFirstEnteredScene(WeppSceneID::DressUp, true);
    EXPECT_EQ(record->EnteredScenesString(), ";Spa");
    EXPECT_EQ(Reloaded().firstEnterScenes, ";Spa");

    // The finished tips use the same form, a semicolon before every entry including the first.
    record->SetFinishedPhotoGestureTips("pinch");
    record->SetFinishedPhotoGestureTips("twist");
    EXPECT_EQ(record->GetFinishedPhotoGestureTips(), ";pinch;twist");
}

TEST_F(GameRecordStateModelTest, AStoredRowReadsBackWithItsMissionsUnchanged)
{
    // The missions are compared as raw text, so the model has to write them back exactly as it
    // read them, with no member added or reordered.
    const std::string missions = R"([{"m_id":3,"m_taskDatas":[{"m_sceneID":4,"m_completeState":1}]}])";
    // The row lacks most members and has one the model does not know, which covers both kinds of
    // mismatch between a stored row and the model.
    State("GameRecordState", R"({"m_cupidLevel":4,"curSceneId":12,"unknownKey":7,"missionDatas":)" + missions +
                                 R"(,"roleNameDic":{"Mark":"Marco"},"curHatId":"hat_02"})");
    auto record = Open();
    EXPECT_EQ(record->CupidLevel(), 4);
    EXPECT_EQ(record->CurSceneId(), WeppSceneID::Hair);
    EXPECT_EQ(record->GetRoleNameByRoleID("Mark"), "Marco");
    // A role without an entry in the name store is called by its id.
    EXPECT_EQ(record->GetRoleNameByRoleID("Wepp"), "Wepp");
    EXPECT_EQ(record->Cur_HatID(), "hat_02");
    EXPECT_EQ(record->MaxStar(), 3) << "a member the row lacks keeps its default";

    // This setter changes memory only. The value waits there until another setter saves the whole
    // row, as SetCurSceneId does below.
    record->SetNeedPlayBattle4FTUE(true);
    EXPECT_FALSE(Reloaded().m_needPlayBattle4FTUE) << "its setter does not save";
    record->SetCurSceneId(WeppSceneID::DateGame_Shopping);
    EXPECT_THAT(StoredState("GameRecordState"), HasSubstr(R"("missionDatas":)" + missions));
    EXPECT_THAT(StoredState("GameRecordState"), HasSubstr(R"("curSceneId":108)"));
    // A save rebuilds the row from the known members, so a key the model does not know is lost
    // with the first save.
    EXPECT_THAT(StoredState("GameRecordState"), ::testing::Not(HasSubstr("unknownKey")));
    EXPECT_TRUE(Reloaded().m_needPlayBattle4FTUE) << "stored with the next save";
}

} // namespace
