/*
 * Keeps one plain data object, GameCenterRecordData, behind a model whose setters replace a whole
 * field and then save. Getters hand out the lists as const references, so changing a list means
 * copying it, editing the copy and passing it back through the setter. The Fields templates name
 * the stored members for a visitor, and TrophyData has its own because a list of it sits inside
 * the record. AchievementData has no such template and is not a member of the record.
 */
#pragma once

// The saved record of achievement rewards (state row "GameCenterRecord"): the dress items received
// as achievement rewards and those whose reward mark the player has not seen yet, with the other
// achievement lists and counts of the record family. Its model saves the row on every change. The
// game's start module binds the model; the dress-up lists read and clear the reward marks.

#include "framework/data/StateModel.h"

#include <string>
#include <utility>
#include <vector>

namespace Game {

// Both numbers start at 0, and the default constructor is needed wherever an entry is made first
// and filled through Fields afterwards.
struct TrophyData {
    int index = 0;
    int trophycounts = 0;

    TrophyData() = default;
    TrophyData(int pIndex, int pTrophycounts) : index(pIndex), trophycounts(pTrophycounts) {}
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    int Trophycounts() const { return trophycounts; }
    void SetTrophycounts(int value) { trophycounts = value; }

    // A visitor must return something that can be called again with a name and a field, since the
    // calls are chained. The strings act as the field names, so renaming one changes what the
    // visitor sees even if the member keeps its name.
    template <class V> void Fields(V& v) { v("index", index)("trophycounts", trophycounts); }
};

// The numbers are written out, so a kind added between two others does not shift the rest.
enum class AchievementType : int { Fitness = 0, Hair = 1, Tournament = 2, Dress = 3, Rank = 4 };

// The members are public, but the accessors below only read. A default entry has empty names,
// target 0 and the kind Fitness, so Fitness alone does not show that a kind was chosen.
struct AchievementData {
    std::string achievementName;
    int targetPoint = 0;
    std::string rewardDressName;
    AchievementType achievementType = AchievementType::Fitness;

    AchievementData() = default;
    AchievementData(std::string name, int target, std::string rewardDress, AchievementType type)
        : achievementName(std::move(name)), targetPoint(target), rewardDressName(std::move(rewardDress)),
          achievementType(type)
    {
    }
    const std::string& AchievementName() const { return achievementName; }
    int TargetPoint() const { return targetPoint; }
    const std::string& RewardDressName() const { return rewardDressName; }
    AchievementType GetAchievementType() const { return achievementType; }
};

class GameCenterRecordData : public Vostrel::Data::IStateData {
public:
    std::vector<TrophyData> trophyDatasList;
    std::vector<std::string> fashionDesignerAchievementsList;
    std::vector<std::string> leagueAchievementList;
    // Dress item ids received as achievement rewards.
    std::vector<std::string> receivedClothesList;
    // Dress item ids whose reward mark the player has not seen yet.
    std::vector<std::string> unreadRewards;
    std::vector<std::string> makeUpAchievementsList;
    std::vector<std::string> crewAchievementsList;
    std::vector<std::string> danceMoveAchievementList;
    int completeGymTime = 0;
    int completeHairSalonTime = 0;
    int winTournamentTime = 0;
    // A separate number: setting it leaves unreadRewards alone, and setting that list leaves this
    // number alone.
    int unreadAchievements = 0;
    bool needAutoShowSuitCategory = false;
    bool hasShowedFingerTip = false;

    std::string GetStateName() const override { return "GameCenterRecord"; }
    std::string ToLogString() const override
    {
        // Only the size of this one list goes into the log text, so a change to another field does
        // not alter it.
        return "nailFreakAchievementsListCount:" + std::to_string(fashionDesignerAchievementsList.size());
    }
    // The members are values, so the copy has its own lists and can be edited without touching the
    // model or causing a save.
    GameCenterRecordData Clone() const { return *this; }

    // A new member must be added here as well as above, or a visitor never meets it and it keeps
    // its default after loading.
    template <class V> void Fields(V& v)
    {
        v("trophyDatasList", trophyDatasList)("fashionDesignerAchievementsList", fashionDesignerAchievementsList)(
            "leagueAchievementList", leagueAchievementList)("receivedClothesList", receivedClothesList)(
            "unreadRewards", unreadRewards)("makeUpAchievementsList", makeUpAchievementsList)(
            "crewAchievementsList", crewAchievementsList)("danceMoveAchievementList", danceMoveAchievementList)(
            "completeGymTime", completeGymTime)("completeHairSalonTime", completeHairSalonTime)(
            "winTournamentTime", winTournamentTime)("unreadAchievements", unreadAchievements)(
            "needAutoShowSuitCategory", needAutoShowSuitCategory)("hasShowedFingerTip", hasShowedFingerTip);
    }
};

// One property per field: reading gives the field, setting stores it and saves the row.
class GameCenterRecordModel : public Vostrel::Data::StateModel<GameCenterRecordData> {
public:
    const std::vector<TrophyData>& TrophyDatasList() const { return _data.trophyDatasList; }
    // Takes the list by value: a caller can move a finished list in, or pass a copy of the current
    // one with an entry added.
    void SetTrophyDatasList(std::vector<TrophyData> value) { Store(_data.trophyDatasList, std::move(value)); }
    const std::vector<std::string>& MakeUpAchievementsList() const { return _data.makeUpAchievementsList; }
    void SetMakeUpAchievementsList(std::vector<std::string> value)
    {
        Store(_data.makeUpAchievementsList, std::move(value));
    }
    const std::vector<std::string>& CrewAchievementsList() const { return _data.crewAchievementsList; }
    void SetCrewAchievementsList(std::vector<std::string> value)
    {
        Store(_data.crewAchievementsList, std::move(value));
    }
    const std::vector<std::string>& DanceMoveAchievementList() const { return _data.danceMoveAchievementList; }
    void SetDanceMoveAchievementList(std::vector<std::string> value)
    {
        Store(_data.danceMoveAchievementList, std::move(value));
    }
    int CompleteGymTime() const { return _data.completeGymTime; }
    // Replaces the count and does not add to it: with 4 stored, recording one more means passing
    // CompleteGymTime() + 1, which is 5.
    void SetCompleteGymTime(int value) { Store(_data.completeGymTime, value); }
    int CompleteHairSalonTime() const { return _data.completeHairSalonTime; }
    void SetCompleteHairSalonTime(int value) { Store(_data.completeHairSalonTime, value); }
    int WinTournamentTime() const { return _data.winTournamentTime; }
    void SetWinTournamentTime(int value) { Store(_data.winTournamentTime, value); }
    const std::vector<std::string>& FashionDesignerAchievementsList() const
    {
        return _data.fashionDesignerAchievementsList;
    }
    void SetFashionDesignerAchievementsList(std::vector<std::string> value)
    {
        Store(_data.fashionDesignerAchievementsList, std::move(value));
    }
    const std::vector<std::string>& LeagueAchievementList() const { return _data.leagueAchievementList; }
    void SetLeagueAchievementList(std::vector<std::string> value)
    {
        Store(_data.leagueAchievementList, std::move(value));
    }
    const std::vector<std::string>& ReceivedClothesList() const { return _data.receivedClothesList; }
    void SetReceivedClothesList(std::vector<std::string> value) { Store(_data.receivedClothesList, std::move(value)); }
    int UnreadAchievements() const { return _data.unreadAchievements; }
    void SetUnreadAchievements(int value) { Store(_data.unreadAchievements, value); }
    const std::vector<std::string>& UnreadRewards() const { return _data.unreadRewards; }
    void SetUnreadRewards(std::vector<std::string> value) { Store(_data.unreadRewards, std::move(value)); }
    bool NeedAutoShowSuitCategory() const { return _data.needAutoShowSuitCategory; }
    void SetNeedAutoShowSuitCategory(bool value) { Store(_data.needAutoShowSuitCategory, value); }
    bool HasShowedFingerTip() const { return _data.hasShowedFingerTip; }
    void SetHasShowedFingerTip(bool value) { Store(_data.hasShowedFingerTip, value); }

private:
    // Both parameters share T, so the value must have exactly the field's type. There is no
    // comparison with the old value: setting an equal one saves again, so several setters in a row
    // mean several saves.
    template <class T> void Store(T& field, T value)
    {
        // The assignment has to come before Save, or the row would be written with the old value.
        field = std::move(value);
        Save();
    }
};

} // namespace Game
