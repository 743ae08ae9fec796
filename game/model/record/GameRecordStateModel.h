/*
 * Keeps the player's record in memory, gives typed access to it and turns changes into saves.
 * GameRecordData is the plain data; its Fields method hands each member, paired with its JSON
 * name, to a visitor. GameRecordStateModel wraps one such record: its inline setters mostly go
 * through Store, which assigns the member and then asks SaveChange to save, unless a SaveOnce
 * block is holding the saves back. GameData hands out shared ownership of the model, and its
 * pointer starts out null, so a model has to be put in before the record is reached that way.
 */
#pragma once

// The player's saved progress and settings that belong to the game itself: cupid level and
// experience, tutorial flags, missions, reward timers, fans, skills and four typed key-value
// stores in which other parts of the game keep small flags and counters. One JSON row,
// "GameRecordState", whose members are written in declaration order; the model saves the whole row
// after every change, with no batching. Getters of lists and maps return the live values: a caller
// that changes one sets it back through its setter to have it saved.

#include "framework/core/DateTime.h"
#include "framework/data/DateTimeCodec.h"
#include "framework/data/StateModel.h"
#include "game/model/record/CupidLevelUpData.h"
#include "game/model/record/RankCharacterData.h"
#include "platform/json/JsonMapping.h"
#include "studio/core/WeppIds.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

// The member initializers are the state of a new player, so changing one changes what a fresh
// record starts with. The members are public because the model assigns them directly; code outside
// the model goes through the model's setters, since a plain assignment to a member here saves
// nothing.
class GameRecordData : public Vostrel::Data::IStateData {
public:
    std::string appVersion = "0.0.1";
    int totalTime = 0;
    int totalSessionNum = 0;
    bool firstRateUsByDance = false;
    int showTimes = 1;
    std::string finishedPhotoGestureTips;
    bool firstMainEndRateUsUsed = false;
    // Evaluated at each construction, not once: two fresh records made at different moments differ
    // here, and Clone also yields the time of the call. The model exposes this member as
    // NextDailyTime.
    Vostrel::DateTime dailyTime = Vostrel::DateTime::Now();
    bool firstMsgShowed = false;
    bool firstMsgTwoNextShowed = false;
    bool dailyInvitationShoed = true;
    // One text holding the names of the entered scenes, not a list. The model's firstEnterScene
    // searches it for a scene's name, so an empty text means that no scene has been entered yet.
    std::string firstEnterScenes;
    // This flag and the next start true, where the "Showed" flags above start false, so a reset to
    // defaults is not the same as clearing every flag.
    bool firstChooseCharater = true;
    bool firstChooseCountry = true;
    bool isHasHat = false;
    WeppSceneID curSceneId = WeppSceneID::None;
    // Four separate maps, one for each value type, so the type of a value is told by the map it
    // sits in. std::map keeps its keys sorted, so a walk over a store gives the same order
    // whatever the order in which the keys were set.
    std::map<std::string, std::string> stringKeyValueDic;
    std::map<std::string, int> intKeyValueDic;
    std::map<std::string, float> floatKeyValueDic;
    std::map<std::string, bool> boolKeyValueDic;
    int durationTime = 0;
    int scene_entry_count = 0;
    int homeGiftOpened = 0;
    int homeGiftUsed = 0;
    int homeGiftRemoved = 0;
    int flowStep = 0;
    int showCompleteTimes = 0;
    int m_missionID = 0;
    int m_curStepId = 0;
    int m_curEventId = 0;
    bool m_doNotification = false;
    bool m_hintBattle = false;
    bool m_hintDU = false;
    bool m_hintMap = false;
    bool m_hintMap1 = false;
    bool m_lastContestWin = false;
    bool m_needPlayBattle4FTUE = false;
    bool m_skipFTUE = false;
    // Starts as Map, whereas curSceneId starts as None; a fresh record therefore already names a
    // scene here.
    WeppSceneID m_ftueSceneID = WeppSceneID::Map;
    int curSelectFinger = -1;
    std::vector<std::string> dressupAchievementsList;
    std::vector<std::string> leagueAchievementsList;
    std::string contryCode;
    // Kept within 0 .. maxStar by the model's two star setters, so with the defaults it runs from
    // 0 to 3. Assigning either member directly would bypass that clamping.
    int currentStar = 0;
    int maxStar = 3;
    int characterFans = 0;
    // The fan count before the latest change. The leaderboard places the player by this value but
    // shows characterFans in the row, which is why both are stored.
    int lastCharacterFans = 0;
    // Matches the last of the leaderboard's 50 positions, which is where a player with the default
    // 0 fans lands.
    int characterLastIndex = 50;
    int countryScore = 315;
    int countryLastIndex = 8;
    bool changeRankForDance = false;
    int girlFans = 0;
    int boyFans = 0;
    int skiIndex = 1;
    int skipolesIndex = 1;
    bool isHasSki = true;
    bool isHasSkipoles = true;
    int skiUiStatusIndex = 1;
    int skipolesUiStatusIndex = 1;
    std::string curHairId = "hair_001_001";
    // An optional, so "no value" and "an empty string" are two different states; the same holds
    // for cur_EarmuffsId and m_recordRvItemId. Test for a value before dereferencing.
    std::optional<std::string> curHatId;
    std::optional<std::string> cur_EarmuffsId;
    int playerCountry = 0;
    bool isHaveSelectedCountry = false;
    bool isHaveSelectedCountry_2 = false;
    bool makeupComplete = false;
    bool dressupComplete = false;
    bool equipmentComplete = false;
    int styleLevel = 1;
    float styleProgress = 0.4f;
    int fitnessLevel = 1;
    float fitnessProgress = 0.3f;
    // A float, as is m_gymLevel, while styleLevel and fitnessLevel are ints. Changing the type
    // changes the kind of number written to the saved row.
    float danceLevel = 1.0f;
    float danceProgress = 0.15f;
    // Kept as raw JSON, which the model passes through without looking inside; its shape is a
    // matter for the code that sets and reads it.
    Platform::Json::Value missionDatas;
    int curMissionId = 0;
    // Level-ups still waiting to be dealt with. Whether this list is empty decides what the
    // model's PreLevelUp answers.
    std::vector<CupidLevelUpData> CupidLevelUpDatas;
    std::map<std::string, std::string> roleNameDic;
    int contestWinCount = 0;
    int contestLoseCount = 0;
    float m_gymLevel = 1.0f;
    std::vector<std::string> bounsItemList;
    int bounsCount = 0;
    int m_cupidLevel = 1;
    int m_cupidExp = 0;
    // The earlier experience and level start equal to the current ones (0 and 1), so a fresh
    // record shows no progress between the two pairs. Nothing in this class keeps the pairs in
    // step; the caller sets each value.
    int m_preExp = 0;
    int m_preLevel = 1;
    bool m_preLevelUp = false;
    std::vector<std::string> m_gainCupidDressList;
    std::vector<std::string> m_gainCupidRvDressList;
    std::vector<std::string> m_curLevelGiftIds;
    std::vector<std::string> m_timeBounsGiftIds;
    std::vector<std::string> m_newItemIdsList;
    bool m_unlockAllItem = false;
    int m_giftCount = 3;
    int m_timeBoxMaxCount = 60;
    int m_curBoxTime = 0;
    bool m_showRateUs = false;
    int m_createMissionCount = 1;
    int m_timeBounsGift = 0;
    std::optional<std::string> m_recordRvItemId;
    bool m_lastKissFail = false;
    bool isFirstTaskComplete = false;
    bool isSecondTaskComplete = false;
    bool isThirdTaskComplete = false;
    bool isFourthTaskComplete = false;
    bool isLevelUpTipComplete = false;
    bool isCupidDressTipComplete = false;
    bool isFirstOpenSubTask = false;
    int freeSkiRecord = 0;
    int powerNumber = 1;
    int DateGameFinishTimes = 0;
    int64_t FirstEnterGameDateTimeTicker = 0;
    int dateEnterTime = 0;
    // Braces make a list of two elements, both 0. Parentheses would mean "zero elements of value
    // 0" and give an empty vector, and code that indexes entry 0 or 1 would then read out of
    // bounds.
    std::vector<int64_t> giftRvGiftOpenTimes{0, 0};
    int permissionRequestFlag = 0;

    // Names the stored row, so it has to stay the same for records that are already saved.
    std::string GetStateName() const override { return "GameRecordState"; }
    std::string ToLogString() const override { return ToString(); }
    // Shows the app version in the place of an id, for example "GameRecordState: id=0.0.1" for a
    // fresh record; it does not tell two records of the same version apart.
    std::string ToString() const { return "GameRecordState: id=" + appVersion; }
    // A fresh record with the defaults, not a copy of this one.
    GameRecordData Clone() const { return GameRecordData(); }

    // The single list of what is stored. Members are passed by reference, so one list can serve a
    // visitor that reads them and one that fills them in. The visitor must accept every type used
    // here, including the scene enum, DateTime, optionals, maps and raw JSON. A new member needs
    // its declaration and a line here at the matching place; without that line the visitor never
    // sees it. The quoted names are the keys of saved rows, so their odd spellings have to stay
    // even if a member is renamed.
    template <class V> void Fields(V& v)
    {
        v("appVersion", appVersion);
        v("totalTime", totalTime);
        v("totalSessionNum", totalSessionNum);
        v("firstRateUsByDance", firstRateUsByDance);
        v("showTimes", showTimes);
        v("finishedPhotoGestureTips", finishedPhotoGestureTips);
        v("firstMainEndRateUsUsed", firstMainEndRateUsUsed);
        v("dailyTime", dailyTime);
        v("firstMsgShowed", firstMsgShowed);
        v("firstMsgTwoNextShowed", firstMsgTwoNextShowed);
        v("dailyInvitationShoed", dailyInvitationShoed);
        v("firstEnterScenes", firstEnterScenes);
        v("firstChooseCharater", firstChooseCharater);
        v("firstChooseCountry", firstChooseCountry);
        v("isHasHat", isHasHat);
        v("curSceneId", curSceneId);
        v("stringKeyValueDic", stringKeyValueDic);
        v("intKeyValueDic", intKeyValueDic);
        v("floatKeyValueDic", floatKeyValueDic);
        v("boolKeyValueDic", boolKeyValueDic);
        v("durationTime", durationTime);
        v("scene_entry_count", scene_entry_count);
        v("homeGiftOpened", homeGiftOpened);
        v("homeGiftUsed", homeGiftUsed);
        v("homeGiftRemoved", homeGiftRemoved);
        v("flowStep", flowStep);
        v("showCompleteTimes", showCompleteTimes);
        // A separate value from curMissionId further down; the model's CurMissionID reads and
        // writes that one, not this.
        v("m_missionID", m_missionID);
        v("m_curStepId", m_curStepId);
        v("m_curEventId", m_curEventId);
        v("m_doNotification", m_doNotification);
        v("m_hintBattle", m_hintBattle);
        v("m_hintDU", m_hintDU);
        v("m_hintMap", m_hintMap);
        v("m_hintMap1", m_hintMap1);
        v("m_lastContestWin", m_lastContestWin);
        v("m_needPlayBattle4FTUE", m_needPlayBattle4FTUE);
        v("m_skipFTUE", m_skipFTUE);
        v("m_ftueSceneID", m_ftueSceneID);
        v("curSelectFinger", curSelectFinger);
        v("dressupAchievementsList", dressupAchievementsList);
        v("leagueAchievementsList", leagueAchievementsList);
        v("contryCode", contryCode);
        v("currentStar", currentStar);
        v("maxStar", maxStar);
        v("characterFans", characterFans);
        v("lastCharacterFans", lastCharacterFans);
        v("characterLastIndex", characterLastIndex);
        v("countryScore", countryScore);
        v("countryLastIndex", countryLastIndex);
        v("changeRankForDance", changeRankForDance);
        v("girlFans", girlFans);
        v("boyFans", boyFans);
        v("skiIndex", skiIndex);
        v("skipolesIndex", skipolesIndex);
        v("isHasSki", isHasSki);
        v("isHasSkipoles", isHasSkipoles);
        v("skiUiStatusIndex", skiUiStatusIndex);
        v("skipolesUiStatusIndex", skipolesUiStatusIndex);
        v("curHairId", curHairId);
        v("curHatId", curHatId);
        v("cur_EarmuffsId", cur_EarmuffsId);
        v("playerCountry", playerCountry);
        v("isHaveSelectedCountry", isHaveSelectedCountry);
        v("isHaveSelectedCountry_2", isHaveSelectedCountry_2);
        v("makeupComplete", makeupComplete);
        v("dressupComplete", dressupComplete);
        v("equipmentComplete", equipmentComplete);
        v("styleLevel", styleLevel);
        v("styleProgress", styleProgress);
        v("fitnessLevel", fitnessLevel);
        v("fitnessProgress", fitnessProgress);
        v("danceLevel", danceLevel);
        v("danceProgress", danceProgress);
        v("missionDatas", missionDatas);
        v("curMissionId", curMissionId);
        v("CupidLevelUpDatas", CupidLevelUpDatas);
        v("roleNameDic", roleNameDic);
        v("contestWinCount", contestWinCount);
        v("contestLoseCount", contestLoseCount);
        v("m_gymLevel", m_gymLevel);
        v("bounsItemList", bounsItemList);
        v("bounsCount", bounsCount);
        v("m_cupidLevel", m_cupidLevel);
        v("m_cupidExp", m_cupidExp);
        v("m_preExp", m_preExp);
        v("m_preLevel", m_preLevel);
        // Stored for the row's sake: PreLevelUp does not read it but looks at CupidLevelUpDatas.
        v("m_preLevelUp", m_preLevelUp);
        v("m_gainCupidDressList", m_gainCupidDressList);
        v("m_gainCupidRvDressList", m_gainCupidRvDressList);
        v("m_curLevelGiftIds", m_curLevelGiftIds);
        v("m_timeBounsGiftIds", m_timeBounsGiftIds);
        v("m_newItemIdsList", m_newItemIdsList);
        v("m_unlockAllItem", m_unlockAllItem);
        v("m_giftCount", m_giftCount);
        v("m_timeBoxMaxCount", m_timeBoxMaxCount);
        v("m_curBoxTime", m_curBoxTime);
        v("m_showRateUs", m_showRateUs);
        v("m_createMissionCount", m_createMissionCount);
        v("m_timeBounsGift", m_timeBounsGift);
        v("m_recordRvItemId", m_recordRvItemId);
        v("m_lastKissFail", m_lastKissFail);
        v("isFirstTaskComplete", isFirstTaskComplete);
        v("isSecondTaskComplete", isSecondTaskComplete);
        v("isThirdTaskComplete", isThirdTaskComplete);
        v("isFourthTaskComplete", isFourthTaskComplete);
        v("isLevelUpTipComplete", isLevelUpTipComplete);
        v("isCupidDressTipComplete", isCupidDressTipComplete);
        v("isFirstOpenSubTask", isFirstOpenSubTask);
        v("freeSkiRecord", freeSkiRecord);
        v("powerNumber", powerNumber);
        v("DateGameFinishTimes", DateGameFinishTimes);
        v("FirstEnterGameDateTimeTicker", FirstEnterGameDateTimeTicker);
        v("dateEnterTime", dateEnterTime);
        v("giftRvGiftOpenTimes", giftRvGiftOpenTimes);
        v("permissionRequestFlag", permissionRequestFlag);
    }
};

// Adds named access to the record that the base class holds as _data. Most setters are one
// assignment plus a save, with no range check and no effect on related members, so keeping values
// consistent with each other is up to the caller. Getters that return a const reference point into
// the record, and what they refer to changes with the next set. To edit a list, copy it, change
// the copy and pass it to the setter.
class GameRecordStateModel : public Vostrel::Data::StateModel<GameRecordData> {
public:
    // Read-only in this class, as are SkipFTUE and MaxTimeCount: they show what the record holds
    // and have no setter here.
    const std::string& AppVersion() const { return _data.appVersion; }
    int TotalTime() const { return _data.totalTime; }
    void SetTotalTime(int value) { Store(_data.totalTime, value); }
    int TotalSessionNum() const { return _data.totalSessionNum; }
    void SetTotalSessionNum(int value) { Store(_data.totalSessionNum, value); }
    int ShowTimes() const { return _data.showTimes; }
    void SetShowTimes(int value) { Store(_data.showTimes, value); }
    bool FirstMainEndRateUsUsed() const { return _data.firstMainEndRateUsUsed; }
    void SetFirstMainEndRateUsUsed(bool value) { Store(_data.firstMainEndRateUsUsed, value); }
    // Reads the member stored as "dailyTime", which starts as the moment the record was made.
    Vostrel::DateTime NextDailyTime() const { return _data.dailyTime; }
    void SetNextDailyTime(Vostrel::DateTime value) { Store(_data.dailyTime, value); }
    bool FirstMsgShowed() const { return _data.firstMsgShowed; }
    void SetFirstMsgShowed(bool value) { Store(_data.firstMsgShowed, value); }
    // The accessor's name and the stored name differ: this pair works on firstMsgTwoNextShowed,
    // not on firstMsgShowed.
    bool FirstNextTowMsgShowed() const { return _data.firstMsgTwoNextShowed; }
    void SetFirstNextTowMsgShowed(bool value) { Store(_data.firstMsgTwoNextShowed, value); }
    bool FirstChooseCharater() const { return _data.firstChooseCharater; }
    void SetFirstChooseCharater(bool value) { Store(_data.firstChooseCharater, value); }
    bool FirstChooseCountry() const { return _data.firstChooseCountry; }
    void SetFirstChooseCountry(bool value) { Store(_data.firstChooseCountry, value); }
    bool IsHasHat() const { return _data.isHasHat; }
    void SetIsHasHat(bool value) { Store(_data.isHasHat, value); }
    WeppSceneID CurSceneId() const { return _data.curSceneId; }
    void SetCurSceneId(WeppSceneID value) { Store(_data.curSceneId, value); }
    int DurationTime() const { return _data.durationTime; }
    void SetDurationTime(int value) { Store(_data.durationTime, value); }
    int SceneEntryCount() const { return _data.scene_entry_count; }
    void SetSceneEntryCount(int value) { Store(_data.scene_entry_count, value); }
    int HomeGiftOpened() const { return _data.homeGiftOpened; }
    void SetHomeGiftOpened(int value) { Store(_data.homeGiftOpened, value); }
    int HomeGiftUsed() const { return _data.homeGiftUsed; }
    void SetHomeGiftUsed(int value) { Store(_data.homeGiftUsed, value); }
    int HomeGiftRemoved() const { return _data.homeGiftRemoved; }
    void SetHomeGiftRemoved(int value) { Store(_data.homeGiftRemoved, value); }
    int FlowStep() const { return _data.flowStep; }
    void SetFlowStep(int value) { Store(_data.flowStep, value); }
    int ShowCompleteTimes() const { return _data.showCompleteTimes; }
    void SetShowCompleteTimes(int value) { Store(_data.showCompleteTimes, value); }
    int CurStepID() const { return _data.m_curStepId; }
    void SetCurStepID(int value) { Store(_data.m_curStepId, value); }
    int CurEventID() const { return _data.m_curEventId; }
    void SetCurEventID(int value) { Store(_data.m_curEventId, value); }
    bool DoNotification() const { return _data.m_doNotification; }
    void SetDoNotification(bool value) { Store(_data.m_doNotification, value); }
    bool HintBattle() const { return _data.m_hintBattle; }
    void SetHintBattle(bool value) { Store(_data.m_hintBattle, value); }
    bool HintDU() const { return _data.m_hintDU; }
    void SetHintDU(bool value) { Store(_data.m_hintDU, value); }
    bool HintMap() const { return _data.m_hintMap; }
    void SetHintMap(bool value) { Store(_data.m_hintMap, value); }
    bool HintMap1() const { return _data.m_hintMap1; }
    void SetHintMap1(bool value) { Store(_data.m_hintMap1, value); }
    bool LastContestWin() const { return _data.m_lastContestWin; }
    void SetLastContestWin(bool value) { Store(_data.m_lastContestWin, value); }
    bool NeedPlayBattle4FTUE() const { return _data.m_needPlayBattle4FTUE; }
    // Kept in memory only until the next save of another member.
    void SetNeedPlayBattle4FTUE(bool value) { _data.m_needPlayBattle4FTUE = value; }
    bool SkipFTUE() const { return _data.m_skipFTUE; }
    WeppSceneID FTUESceneID() const { return _data.m_ftueSceneID; }
    void SetFTUESceneID(WeppSceneID value) { Store(_data.m_ftueSceneID, value); }
    int CurSelectFinger() const { return _data.curSelectFinger; }
    void SetCurSelectFinger(int value) { Store(_data.curSelectFinger, value); }
    const std::vector<std::string>& DressupAchievementsList() const { return _data.dressupAchievementsList; }
    // Taken by value and then moved in, so a temporary or moved list costs no copy. It also means
    // that passing the result of this model's own getter is fine: the copy is made before the
    // member is overwritten. The other list, map and string setters of this kind work the same
    // way.
    void SetDressupAchievementsList(std::vector<std::string> value)
    {
        Store(_data.dressupAchievementsList, std::move(value));
    }
    const std::vector<std::string>& LeagueAchievementsList() const { return _data.leagueAchievementsList; }
    void SetLeagueAchievementsList(std::vector<std::string> value)
    {
        Store(_data.leagueAchievementsList, std::move(value));
    }
    const std::string& CountryCode() const { return _data.contryCode; }
    void SetCountryCode(std::string value) { Store(_data.contryCode, std::move(value)); }
    int LastCharacterFans() const { return _data.lastCharacterFans; }
    // Overwrites the value that SetCharacterFans leaves behind, and with it the position
    // GetLastRankList computes for the player. Setting it equal to CharacterFans makes the row's
    // place and its shown fans agree.
    void SetLastCharacterFans(int value) { Store(_data.lastCharacterFans, value); }
    int CharacterLastIndex() const { return _data.characterLastIndex; }
    void SetCharacterLastIndex(int value) { Store(_data.characterLastIndex, value); }
    int CountryScore() const { return _data.countryScore; }
    void SetCountryScore(int value) { Store(_data.countryScore, value); }
    int CountryLastIndex() const { return _data.countryLastIndex; }
    void SetCountryLastIndex(int value) { Store(_data.countryLastIndex, value); }
    bool ChangeRankForDance() const { return _data.changeRankForDance; }
    void SetChangeRankForDance(bool value) { Store(_data.changeRankForDance, value); }
    int GirlFans() const { return _data.girlFans; }
    void SetGirlFans(int value) { Store(_data.girlFans, value); }
    int BoyFans() const { return _data.boyFans; }
    void SetBoyFans(int value) { Store(_data.boyFans, value); }
    int SkiDressIndex() const { return _data.skiIndex; }
    void SetSkiDressIndex(int value) { Store(_data.skiIndex, value); }
    int SkiPolesDressIndex() const { return _data.skipolesIndex; }
    void SetSkiPolesDressIndex(int value) { Store(_data.skipolesIndex, value); }
    bool IsHasSki() const { return _data.isHasSki; }
    void SetIsHasSki(bool value) { Store(_data.isHasSki, value); }
    bool IsHasSkipoles() const { return _data.isHasSkipoles; }
    void SetIsHasSkipoles(bool value) { Store(_data.isHasSkipoles, value); }
    int SkiUiStatusIndex() const { return _data.skiUiStatusIndex; }
    void SetSkiUiStatusIndex(int value) { Store(_data.skiUiStatusIndex, value); }
    int SkiPolesUiStatusIndex() const { return _data.skipolesUiStatusIndex; }
    void SetSkiPolesUiStatusIndex(int value) { Store(_data.skipolesUiStatusIndex, value); }
    const std::string& CurHairID() const { return _data.curHairId; }
    void SetCurHairID(std::string value) { Store(_data.curHairId, std::move(value)); }
    const std::optional<std::string>& Cur_HatID() const { return _data.curHatId; }
    // Pass std::nullopt to clear the hat; an empty string is stored as a value and still counts as
    // present.
    void SetCur_HatID(std::optional<std::string> value) { Store(_data.curHatId, std::move(value)); }
    const std::optional<std::string>& Cur_EarmuffsID() const { return _data.cur_EarmuffsId; }
    void SetCur_EarmuffsID(std::optional<std::string> value) { Store(_data.cur_EarmuffsId, std::move(value)); }
    int PlayerCountry() const { return _data.playerCountry; }
    void SetPlayerCountry(int value) { Store(_data.playerCountry, value); }
    bool IsHaveSelectedCountry() const { return _data.isHaveSelectedCountry; }
    void SetIsHaveSelectedCountry(bool value) { Store(_data.isHaveSelectedCountry, value); }
    bool IsHaveSelectedCountry_2() const { return _data.isHaveSelectedCountry_2; }
    void SetIsHaveSelectedCountry_2(bool value) { Store(_data.isHaveSelectedCountry_2, value); }
    bool MakeupComplete() const { return _data.makeupComplete; }
    void SetMakeupComplete(bool value) { Store(_data.makeupComplete, value); }
    bool DressupComplete() const { return _data.dressupComplete; }
    void SetDressupComplete(bool value) { Store(_data.dressupComplete, value); }
    bool EquipmentComplete() const { return _data.equipmentComplete; }
    void SetEquipmentComplete(bool value) { Store(_data.equipmentComplete, value); }
    int StyleLevel() const { return _data.styleLevel; }
    // Level and progress are independent members with a save each. Setting both one after the
    // other saves once in between, with the new level and the old progress; wrap the two calls in
    // SaveOnce to avoid that state. The fitness and dance pairs behave alike.
    void SetStyleLevel(int value) { Store(_data.styleLevel, value); }
    float StyleProgress() const { return _data.styleProgress; }
    void SetStyleProgress(float value) { Store(_data.styleProgress, value); }
    int FitnessLevel() const { return _data.fitnessLevel; }
    void SetFitnessLevel(int value) { Store(_data.fitnessLevel, value); }
    float FitnessProgress() const { return _data.fitnessProgress; }
    void SetFitnessProgress(float value) { Store(_data.fitnessProgress, value); }
    float DanceLevel() const { return _data.danceLevel; }
    void SetDanceLevel(float value) { Store(_data.danceLevel, value); }
    float DanceProgress() const { return _data.danceProgress; }
    void SetDanceProgress(float value) { Store(_data.danceProgress, value); }
    const Platform::Json::Value& MissionDatas() const { return _data.missionDatas; }
    // Replaces the whole JSON value; nothing is merged with what was there.
    void SetMissionDatas(Platform::Json::Value value) { Store(_data.missionDatas, std::move(value)); }
    int CurMissionID() const { return _data.curMissionId; }
    void SetCurMissionID(int value) { Store(_data.curMissionId, value); }
    const std::vector<CupidLevelUpData>& CupidLevelUpDatas() const { return _data.CupidLevelUpDatas; }
    // Also changes the answer of PreLevelUp: a non-empty list turns it true, and an empty one
    // turns it false. This is the way to end a pending level-up, since SetPreLevelUp does not
    // affect the getter.
    void SetCupidLevelUpDatas(std::vector<CupidLevelUpData> value) { Store(_data.CupidLevelUpDatas, std::move(value)); }
    const std::map<std::string, std::string>& RecordRoleNameDic() const { return _data.roleNameDic; }
    void SetRecordRoleNameDic(std::map<std::string, std::string> value) { Store(_data.roleNameDic, std::move(value)); }
    int ContestWinCount() const { return _data.contestWinCount; }
    void SetContestWinCount(int value) { Store(_data.contestWinCount, value); }
    int ContestLoseCount() const { return _data.contestLoseCount; }
    void SetContestLoseCount(int value) { Store(_data.contestLoseCount, value); }
    float GYMLevel() const { return _data.m_gymLevel; }
    void SetGYMLevel(float value) { Store(_data.m_gymLevel, value); }
    const std::vector<std::string>& BounsItemList() const { return _data.bounsItemList; }
    void SetBounsItemList(std::vector<std::string> value) { Store(_data.bounsItemList, std::move(value)); }
    int BounsCount() const { return _data.bounsCount; }
    void SetBounsCount(int value) { Store(_data.bounsCount, value); }
    int CupidLevel() const { return _data.m_cupidLevel; }
    // Touches the level alone; experience, PreLevel and PreExp stay as they are. An update of all
    // four through their setters makes four saves, or a single one inside SaveOnce.
    void SetCupidLevel(int value) { Store(_data.m_cupidLevel, value); }
    int CupidExp() const { return _data.m_cupidExp; }
    void SetCupidExp(int value) { Store(_data.m_cupidExp, value); }
    int PreExp() const { return _data.m_preExp; }
    void SetPreExp(int value) { Store(_data.m_preExp, value); }
    int PreLevel() const { return _data.m_preLevel; }
    void SetPreLevel(int value) { Store(_data.m_preLevel, value); }
    const std::vector<std::string>& GainCupidDressList() const { return _data.m_gainCupidDressList; }
    void SetGainCupidDressList(std::vector<std::string> value) { Store(_data.m_gainCupidDressList, std::move(value)); }
    const std::vector<std::string>& GainCupidRvDressList() const { return _data.m_gainCupidRvDressList; }
    void SetGainCupidRvDressList(std::vector<std::string> value)
    {
        Store(_data.m_gainCupidRvDressList, std::move(value));
    }
    const std::vector<std::string>& TimeBounsGiftIDs() const { return _data.m_timeBounsGiftIds; }
    void SetTimeBounsGiftIDs(std::vector<std::string> value) { Store(_data.m_timeBounsGiftIds, std::move(value)); }
    const std::vector<std::string>& NewItemIDsList() const { return _data.m_newItemIdsList; }
    void SetNewItemIDsList(std::vector<std::string> value) { Store(_data.m_newItemIdsList, std::move(value)); }
    bool UnLockAllItem() const { return _data.m_unlockAllItem; }
    void SetUnLockAllItem(bool value) { Store(_data.m_unlockAllItem, value); }
    int GiftCount() const { return _data.m_giftCount; }
    void SetGiftCount(int value) { Store(_data.m_giftCount, value); }
    int MaxTimeCount() const { return _data.m_timeBoxMaxCount; }
    int CurTimeCount() const { return _data.m_curBoxTime; }
    // Stored as given and not clamped to MaxTimeCount, unlike the star setters, so the caller
    // keeps the range.
    void SetCurTimeCount(int value) { Store(_data.m_curBoxTime, value); }
    bool ShowRateUs() const { return _data.m_showRateUs; }
    void SetShowRateUs(bool value) { Store(_data.m_showRateUs, value); }
    int CreateMissionCount() const { return _data.m_createMissionCount; }
    void SetCreateMissionCount(int value) { Store(_data.m_createMissionCount, value); }
    int TimeBounsGift() const { return _data.m_timeBounsGift; }
    void SetTimeBounsGift(int value) { Store(_data.m_timeBounsGift, value); }
    const std::optional<std::string>& GetRecordRvItemId() const { return _data.m_recordRvItemId; }
    void SetRecordRvItemId(std::optional<std::string> value) { Store(_data.m_recordRvItemId, std::move(value)); }
    bool LastKissFail() const { return _data.m_lastKissFail; }
    void SetLastKissFail(bool value) { Store(_data.m_lastKissFail, value); }
    bool IsFirstTaskComplete() const { return _data.isFirstTaskComplete; }
    void SetIsFirstTaskComplete(bool value) { Store(_data.isFirstTaskComplete, value); }
    bool IsSecondTaskComplete() const { return _data.isSecondTaskComplete; }
    void SetIsSecondTaskComplete(bool value) { Store(_data.isSecondTaskComplete, value); }
    bool IsThirdTaskComplete() const { return _data.isThirdTaskComplete; }
    void SetIsThirdTaskComplete(bool value) { Store(_data.isThirdTaskComplete, value); }
    bool IsFourthTaskComplete() const { return _data.isFourthTaskComplete; }
    void SetIsFourthTaskComplete(bool value) { Store(_data.isFourthTaskComplete, value); }
    bool IsLevelUpTipComplete() const { return _data.isLevelUpTipComplete; }
    void SetIsLevelUpTipComplete(bool value) { Store(_data.isLevelUpTipComplete, value); }
    bool IsCupidDressTipComplete() const { return _data.isCupidDressTipComplete; }
    void SetIsCupidDressTipComplete(bool value) { Store(_data.isCupidDressTipComplete, value); }
    bool IsFirstOpenSubTask() const { return _data.isFirstOpenSubTask; }
    void SetIsFirstOpenSubTask(bool value) { Store(_data.isFirstOpenSubTask, value); }
    int FreeSkiRecord() const { return _data.freeSkiRecord; }
    void SetFreeSkiRecord(int value) { Store(_data.freeSkiRecord, value); }
    int PowerNumber() const { return _data.powerNumber; }
    void SetPowerNumber(int value) { Store(_data.powerNumber, value); }
    int DateGameFinishedTimes() const { return _data.DateGameFinishTimes; }
    void SetDateGameFinishedTimes(int value) { Store(_data.DateGameFinishTimes, value); }
    int64_t FirstEnterGameGameDateTimeTicker() const { return _data.FirstEnterGameDateTimeTicker; }
    void SetFirstEnterGameGameDateTimeTicker(int64_t value) { Store(_data.FirstEnterGameDateTimeTicker, value); }
    int DateEnterTime() const { return _data.dateEnterTime; }
    void SetDateEnterTime(int value) { Store(_data.dateEnterTime, value); }
    const std::vector<int64_t>& CupidRVGiftOpenTime() const { return _data.giftRvGiftOpenTimes; }
    // Replaces the whole list without checking its length. A fresh record has two entries, so pass
    // a list that still has an entry for each index its readers use.
    void SetCupidRVGiftOpenTime(std::vector<int64_t> value) { Store(_data.giftRvGiftOpenTimes, std::move(value)); }
    int PermissionRequestFlag() const { return _data.permissionRequestFlag; }
    void SetPermissionRequestFlag(int value) { Store(_data.permissionRequestFlag, value); }

    // Clamped to 0 .. MaxStar.
    int CurrentStar() const { return _data.currentStar; }
    // With a maximum of 3, a value of 5 is stored as 3 and a value of -1 as 0. When both limits
    // rise, raise MaxStar first, or the new star count is cut to the old maximum.
    void SetCurrentStar(int value);
    // A maximum below the current stars clamps them to it.
    int MaxStar() const { return _data.maxStar; }
    // With 3 stars held, a new maximum of 2 leaves 2 stars, and raising the maximum again does not
    // bring the third one back.
    void SetMaxStar(int value);
    // The previous value moves to LastCharacterFans.
    int CharacterFans() const { return _data.characterFans; }
    // Going from 400 to 520 fans leaves LastCharacterFans at 400 and CharacterFans at 520; the
    // leaderboard then places the player by 400 and shows 520. Adding fans in several small calls
    // would leave only the last step's starting value as the previous one.
    void SetCharacterFans(int value);
    // True while level-ups wait in CupidLevelUpDatas; the stored flag is only written.
    bool PreLevelUp() const { return !_data.CupidLevelUpDatas.empty(); }
    void SetPreLevelUp(bool value) { Store(_data.m_preLevelUp, value); }
    // The localized name of the country code.
    std::string CountryName() const;
    // A fixed answer, not connected to the flag of the same name in GameData.
    bool AppIsNewInstalled() const { return false; }

    // Model-only values, never saved.
    std::string RecordFTUEButtonName;
    // Distinct from FTUESceneID, which is saved and starts as Map; this one is lost when the model
    // goes away.
    WeppSceneID RecordFtueSceneID = WeppSceneID::None;

    // Key-value stores: a value goes into the store of its type (the other stores keep theirs, so
    // one key may be in several) and the row is saved.
    void SetData(const std::string& key, int value);
    // The overload chosen by the argument's type decides the store. SetData(key, 1) fills the int
    // store and GetBool(key) still answers false, so write true where a bool is meant.
    void SetData(const std::string& key, bool value);
    // Needs a real float: a literal such as 0.5 is a double, which converts equally well to int,
    // bool and float, and the call does not compile. Write 0.5f.
    void SetData(const std::string& key, float value);
    void SetData(const std::string& key, const std::string& value);
    // Without this overload a string literal would go to the bool one, because the built-in
    // conversion from pointer to bool is preferred over building a std::string, and the text would
    // be stored as true. The pointer must not be null, as std::string cannot be built from a null
    // pointer.
    void SetData(const std::string& key, const char* value) { SetData(key, std::string(value)); }
    // The stored value, or 0, false, 0 and "" for a key absent from that store.
    int GetInt(const std::string& key) const;
    // A stored false and an absent key look the same here. HasKey tells them apart only if the key
    // is not used in another store as well, since it looks in all four.
    bool GetBool(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    // Returns a copy, so the result stays valid when the store changes afterwards.
    std::string GetString(const std::string& key) const;
    // Whether any of the four stores holds the key.
    bool HasKey(const std::string& key) const;

    // True while the scene's name occurs nowhere in the entered-scenes text.
    bool firstEnterScene(WeppSceneID scene) const;
    // Records the scene as entered (isFirst false) or forgets it (isFirst true) and saves; a scene
    // already in the asked state changes nothing and saves nothing.
    void SetFirstEnteredScene(WeppSceneID scene, bool isFirst);
    const std::string& EnteredScenesString() const { return _data.firstEnterScenes; }
    void SetFinishedPhotoGestureTips(const std::string& tip);
    const std::string& GetFinishedPhotoGestureTips() const { return _data.finishedPhotoGestureTips; }

    // The display name kept for a role id's name ("Mark"), else the name itself.
    std::string GetRoleNameByRoleID(const std::string& roleIdName) const;

    // The leaderboard after a change of fans: 50 rows, position n with 9180 - 180 x n fans, the
    // player's row at the first position whose fans are below the last fans (or at 50) with the
    // current fans. Writes the rankings' current position and level-changed flag.
    std::vector<RankCharacterData> GetLastRankList() const;
    // 50 rows of 180 x n + 820 fans and the player's at the last fans, sorted by fans, renumbered,
    // and the player's row then showing the current fans.
    std::vector<RankCharacterData> GetRandomRankList() const;
    // Builds a new list on every call and, through GetLastRankList, also writes the rankings'
    // position and flag, so fetch it once and keep it. Positions 1 to 50 hold 9000 down to 180
    // fans. With 1000 last fans the player lands at 46: position 45 has 1080, which is not below
    // 1000, while 46 has 900. With 0 last fans no position is below, so the player is put at 50.
    std::vector<RankCharacterData> RankItemDataList() const { return GetLastRankList(); }
    // Ignores its argument, because the list is computed from the fan counts on each read and is
    // not stored. To move the player, set the fans.
    void SetRankItemDataList(const std::vector<RankCharacterData>& /*value*/) {}

    const GameRecordData& Data() const { return _data; }

    // Runs `changes` with one save at their end instead of one per change, so that they reach
    // storage together or not at all. A nested call saves at the end of the outermost.
    template <class F> void SaveOnce(F&& changes)
    {
        // A local class, so it may use the model's private counter. Doing the release in a
        // destructor means it happens however the block is left, including by an exception;
        // otherwise the counter would stay raised and no later change would be saved.
        struct Hold {
            GameRecordStateModel& record;
            // Destructors are noexcept by default, so an exception that escapes from Save here
            // ends the program.
            ~Hold()
            {
                // Lowers the depth first and saves only on reaching 0. With one call nested in
                // another the counter goes 0, 1, 2; the inner end takes it to 1 and saves nothing,
                // and the outer end takes it to 0 and saves. The save happens even if the block
                // changed nothing.
                if (--record.m_heldSaves == 0)
                    record.Save();
            }
        };
        // Raised before the block runs, so that each setter called inside finds a count above 0
        // and leaves the saving to the end.
        ++m_heldSaves;
        // Has to be a named variable: an unnamed temporary would be destroyed at the end of its
        // own statement, releasing the hold before the changes run.
        Hold hold{*this};
        // Setters called here update the record at once, so reads inside the block already see the
        // new values; only the saving waits.
        changes();
    }

private:
    // Saves a change at once, unless SaveOnce holds the saves. The database commits all the saves
    // of a frame together when the frame ends.
    void SaveChange()
    {
        // Nothing needs to be remembered when the save is skipped, because the outermost SaveOnce
        // saves the whole row unconditionally at its end.
        if (m_heldSaves == 0)
            Save();
    }
    // Assigns before saving, because the save writes the record as it stands. There is no
    // comparison with the old value, so setting an equal value saves again; callers that set
    // something often should check first. The two type parameters let the value be forwarded,
    // which moves strings and lists and copies plain numbers.
    template <class F, class T> void Store(F& field, T&& value)
    {
        field = std::forward<T>(value);
        SaveChange();
    }

    // The number of SaveOnce calls now running, not a number of pending changes. It is 0 whenever
    // no such call is open, and it is not part of the saved row.
    int m_heldSaves = 0;
};

// The keys the game keeps in the record's key-value stores (the store in brackets). The scene
// completion counts use the scene names "DressUp", "Makeup", "Spa" and "NailSalon" [int].
namespace GameRecordKeys {
// The text of each constant is itself the key inside the saved row, so changing it leaves the old
// value behind under the old key. The type in brackets is a convention the compiler does not
// check: use the SetData overload and getter for that type. GetInt alone gives 0 for this key when
// absent, which differs from the -1 noted here, so absence has to be found with HasKey.
inline constexpr const char* Record_Country_index = "Record_Country_index";   // [int] the rankings read absent as -1
inline constexpr const char* RankStoryFirst = "RankStoryFirst";               // [int]
inline constexpr const char* RankStoryThree = "RankStoryThree";               // [int]
inline constexpr const char* RankStoryFour = "RankStoryFour";                 // [int]
inline constexpr const char* GameAgeGateAgeKey = "GameAgeGateAgeKey";         // [int]
// Reads as 0 through GetInt until it is first set, the same as a stored 0.
inline constexpr const char* CurrentGuideIndex = "CurrentGuideIndex";         // [int]
inline constexpr const char* GuidePhotoStudio = "GuidePhotoStudio";           // [int]
// From here on the keys belong to the bool store. Setting one with 1 in place of true would put it
// in the int store, where GetBool does not look.
inline constexpr const char* IntroEnterKey = "IntroEnterKey";                 // [bool]
inline constexpr const char* isShowCoverShootTip = "isShowCoverShootTip";     // [bool]
inline constexpr const char* SmallBubbleTip = "SmallBubbleTip";               // [bool]
inline constexpr const char* CupidDUItemClick = "CupidDUItemClick";           // [bool]
inline constexpr const char* RegisterNotifications = "RegisterNotifications"; // [bool]
inline constexpr const char* ShowMakeOverTip = "ShowMakeOverTip";             // [bool]
} // namespace GameRecordKeys

// The game's lazily made holder of the record model and two flags that nothing else reads.
class GameData {
public:
    // Hands out a reference to the one shared holder; bind it to a reference and do not copy it,
    // since a copy would have its own model pointer and would not follow later changes.
    static GameData& Instance();
    static inline bool TestMode = true;

    void Init() {}
    // Returns a shared owner that may be null, so check it before use. A caller that keeps the
    // pointer also keeps that model alive, and goes on using it after SetRecordStateModel has put
    // another in its place.
    std::shared_ptr<GameRecordStateModel> recordStateModel() const { return m_recordStateModel; }
    // Replaces the pointer and drops this holder's share of the old model, which is destroyed if
    // nobody else owns it. Passing null empties the holder.
    void SetRecordStateModel(std::shared_ptr<GameRecordStateModel> model) { m_recordStateModel = std::move(model); }
    bool AppIsNewInstalled() const { return m_appIsNewInstalled; }
    // Held in memory only, so it starts as false on each run, and setting it does not change what
    // the record model's AppIsNewInstalled returns.
    void SetAppIsNewInstalled(bool value) { m_appIsNewInstalled = value; }

private:
    std::shared_ptr<GameRecordStateModel> m_recordStateModel;
    bool m_appIsNewInstalled = false;
};

} // namespace Game
