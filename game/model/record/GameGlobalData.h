#pragma once

// The game's session data, bound both as the studio's global data and as itself: scene
// navigation (through the studio base), the main roles' configuration ids, the current couple's
// main role, screen checks, flags scenes pass to each other, and the changes of the current role's
// make-up and of the record's bonus and fan counts.

#include "game/model/record/GameRoleDB.h"
#include "studio/core/WeppGlobalData.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane {
class WeppMakeupItemData;
}

namespace Game {

class GameRecordStateModel;
class GameRoleStateModel;

enum class CoverShootType : int32_t { Girls = 0, Training = 1, Boys = 2 };

class GameGlobalData : public Quorvane::WeppGlobalData {
public:
    // The role queries read the current mission's main character (null without a current
    // mission); a test may give them a look of its own here instead.
    using MainRoleSource = std::function<GameRoleDB*()>;
    static inline MainRoleSource CurMainRoleSource;

    void DeclareInjections(Platform::Ioc::Injections& in);

    // No current and no front scene; takes the role state model from the studio root and fills
    // the main-role tables.
    void Init() override;
    // Ends the unlocks that a rewarded video gave for the moment: the released button keys and
    // the dress state's temporary unlocks.
    void ClearRvRelease() override;

    const std::shared_ptr<GameRoleStateModel>& gameRoleStateModel() const { return _gameRoleStateModel; }
    const std::vector<std::pair<GameRoleID, std::string>>& MainRoleNames() const { return m_MainRoleNames; }

    // The main character of the current mission; Wepp, with a warning, without one.
    GameRoleID CurGameRoleId() const;
    GameRoleID CurRoleID() const { return CurGameRoleId(); }
    GameRoleDB* curRoleDB() const;
    bool CurRoleIsGirl() const { return RoleUtils::IsGirl(CurGameRoleId()); }
    // The configuration id of a main role; nothing, with an error, for another id.
    std::optional<std::string> GetRoleConfigID(GameRoleID roleId) const;
    static RoleGender GetRoleConfigSex(GameRoleID roleId) { return RoleUtils::Gender(roleId); }

    // True when the screen is at least twice as wide as high (whole-number ratio above 1).
    static bool IsIphoneX();
    static bool IsSafeArea() { return false; }

    bool CheckRoleInstanceIDExist(int id) const;
    void AddRoleInstanceID(int id);
    void RemoveRoleInstanceID(int id);

    // Sets the current look's entry of the item's category (a boy's hair colour item is filed by
    // the salon's category as hair, beard or moustache colour) and saves the role state.
    void AddMakeupItem(const Quorvane::WeppMakeupItemData& pData, Quorvane::WeppMakeupCategory makeUpcategory);
    void RemoveMakeupItem(Quorvane::WeppMakeupCategory pCategory);

    void ResetBounsData();
    // Swaps the record's girl and boy fan counts.
    void InitFansData(RoleGender gender);
    void AddFans(int fansNum);
    // The coin bucket label: "0_50", "51_100", ..., "24951_25000", "25000+".
    static std::string GetCoinsBallance(int coins);
    static std::string GetCurCoinBallance() { return "0"; }
    static std::string GetFlurrySceneName(WeppSceneID /*sceneID*/) { return "Map"; }

    std::shared_ptr<GameRecordStateModel> recordStateModel;
    int nailReleaseCategory = 0;
    bool isInHairSalon() const { return isHairSlon; }
    void SetIsInHairSalon(bool value) { isHairSlon = value; }
    bool GuideSwitchCharacter = false;
    CoverShootType CurShootType = CoverShootType::Girls;
    bool isReplayDataGame = false;

private:
    void SaveRoleState() const;

    std::shared_ptr<GameRoleStateModel> _gameRoleStateModel;
    std::map<GameRoleID, std::string> m_RoleIDDic;
    std::vector<std::pair<GameRoleID, std::string>> m_MainRoleNames;
    bool isHairSlon = true;
    std::vector<int> _RoleInstanceID;
};

} // namespace Game
