#pragma once

// The role state row "GameRoleState": the current role, the looks of the roles and small per-role
// tables. The model saves the whole row on every change.

#include "framework/data/SharedRecords.h"
#include "framework/data/StateModel.h"
#include "game/model/record/GameRoleDB.h"

#include <map>
#include <string>
#include <vector>

namespace Game {

class GameRoleStateData : public Vostrel::Data::IStateData {
public:
    GameRoleID curGameRoleId = GameRoleID::Wepp;
    std::vector<GameRoleDB> roleDB;
    std::vector<GameRoleDB> roleBaiscDB;
    GameRoleDB selectRoleDB;
    std::map<std::string, std::string> roleDataDic;
    Vostrel::TeamData TeamData;
    std::map<std::string, int> girlTeamDress;
    std::map<std::string, int> boyTeamDress;

    std::string GetStateName() const override { return "GameRoleState"; }
    std::string ToLogString() const override { return "GameRoleStateData"; }
    std::string ToString() const { return "GameRoleState"; }
    // A fresh row with the defaults, not a copy of this one.
    GameRoleStateData Clone() const { return GameRoleStateData(); }

    template <class V> void Fields(V& v)
    {
        v("curGameRoleId", curGameRoleId)("roleDB", roleDB)("roleBaiscDB", roleBaiscDB)("selectRoleDB", selectRoleDB)(
            "roleDataDic", roleDataDic)("TeamData", TeamData)("girlTeamDress", girlTeamDress)("boyTeamDress",
                                                                                              boyTeamDress);
    }
};

class GameRoleStateModel : public Vostrel::Data::StateModel<GameRoleStateData> {
public:
    // Live values: a caller that changes a look in place saves with PublicSave.
    std::vector<GameRoleDB>& roleDB() { return _data.roleDB; }
    std::vector<GameRoleDB>& roleBaiscDB() { return _data.roleBaiscDB; }
    std::map<std::string, std::string>& roleDataDic() { return _data.roleDataDic; }
    GameRoleDB& selectRoleDB() { return _data.selectRoleDB; }
    Vostrel::TeamData& TeamData() { return _data.TeamData; }

    GameRoleID curGameRoleId() const { return _data.curGameRoleId; }
    void SetCurGameRoleId(GameRoleID id)
    {
        _data.curGameRoleId = id;
        Save();
    }
    void UpdateRoleData(const std::string& roleId, const std::string& data)
    {
        _data.roleDataDic[roleId] = data;
        Save();
    }
    void SetRoleTeamDressIndex(bool isGirl, int roleIndex, int dressIndex)
    {
        (isGirl ? _data.girlTeamDress : _data.boyTeamDress)[std::to_string(roleIndex)] = dressIndex;
        Save();
    }
    // The stored dress index, or the role index itself when none is stored.
    int GetRoleTeamDressIndex(bool isGirl, int roleIndex) const
    {
        const auto& table = isGirl ? _data.girlTeamDress : _data.boyTeamDress;
        auto found = table.find(std::to_string(roleIndex));
        return found == table.end() ? roleIndex : found->second;
    }
    void PublicSave() { Save(); }
};

} // namespace Game
