/*
 * Finds the role being worked on and applies make-up, fan and bonus changes to the models that
 * hold them. Role queries go through curRoleDB; when it yields nothing, the id query answers Wepp
 * and the make-up edits stop with a warning. A make-up edit changes the look in place and then
 * saves through the role state model that Init fetches, so Init has to run before an edit can be
 * saved. Fan and bonus changes go to the injected record model and are dropped while it is null.
 */
#include "game/model/record/GameGlobalData.h"

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/record/GameRoleStateModel.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/WeppDressState.h"
#include "studio/ui/ButtonStateData.h"

#include <algorithm>

namespace Game {

using Quorvane::WeppMakeupCategory;

void GameGlobalData::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppGlobalData::DeclareInjections(in);
    in(recordStateModel);
}

void GameGlobalData::Init()
{
    WeppGlobalData::Init();
    _gameRoleStateModel = Quorvane::WeppRoot::GetInstance<GameRoleStateModel>();
    m_MainRoleNames = {{GameRoleID::Wepp, "Wepp"}, {GameRoleID::Mark, "Mark"}, {GameRoleID::Cupid, "Cupid"}};
    // Copied from the list above, so the list has to be filled first; a role added there becomes
    // known to GetRoleConfigID as well.
    m_RoleIDDic = std::map<GameRoleID, std::string>(m_MainRoleNames.begin(), m_MainRoleNames.end());
}

void GameGlobalData::ClearRvRelease()
{
    WeppGlobalData::ClearRvRelease();
    Quorvane::ButtonStateData::Instance().Clear();
    // Dress items unlocked by a video end with the rest; the dress state exists once the asset
    // module has bound it.
    Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
    if (context && context->GetInjectionBinder().GetBinding<Quorvane::WeppDressStateModel>())
        if (auto dressState = Quorvane::WeppDressStateModel::Instance())
            dressState->ClearTempUnlockFlags();
}

GameRoleDB* GameGlobalData::curRoleDB() const
{
    // A set source decides alone: when it returns null, the result is null and the mission is not
    // asked.
    if (CurMainRoleSource)
        return CurMainRoleSource();
    const MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    return mission ? mission->GetMainEntity() : nullptr;
}

GameRoleID GameGlobalData::CurGameRoleId() const
{
    if (const GameRoleDB* look = curRoleDB())
        return look->roleID;
    Engine::Debug::LogWarning("GameGlobalData->CurGameRoleId: NO current mission, the role is Wepp");
    return GameRoleID::Wepp;
}

std::optional<std::string> GameGlobalData::GetRoleConfigID(GameRoleID roleId) const
{
    auto found = m_RoleIDDic.find(roleId);
    if (found != m_RoleIDDic.end())
        return found->second;
    Engine::Debug::LogError("GameGlobalData->GetRoleConfigID: role id [" + ToString(roleId) + "] NOT configured! ");
    return std::nullopt;
}

bool GameGlobalData::IsIphoneX()
{
    const int height = Engine::Screen::Height();
    // The division drops the fraction: 2436 by 1125 gives 2 and passes, 1920 by 1080 gives 1 and
    // does not. A height of 0 is tested first, so nothing is divided by zero.
    return height != 0 && Engine::Screen::Width() / height > 1;
}

bool GameGlobalData::CheckRoleInstanceIDExist(int id) const
{
    return std::find(_RoleInstanceID.begin(), _RoleInstanceID.end(), id) != _RoleInstanceID.end();
}

void GameGlobalData::AddRoleInstanceID(int id)
{
    if (!CheckRoleInstanceIDExist(id))
        _RoleInstanceID.push_back(id);
}

void GameGlobalData::RemoveRoleInstanceID(int id)
{
    auto found = std::find(_RoleInstanceID.begin(), _RoleInstanceID.end(), id);
    if (found != _RoleInstanceID.end())
        _RoleInstanceID.erase(found);
}

void GameGlobalData::AddMakeupItem(const Quorvane::WeppMakeupItemData& pData, WeppMakeupCategory makeUpcategory)
{
    GameRoleDB* look = curRoleDB();
    if (!look) {
        Engine::Debug::LogWarning("GameGlobalData->AddMakeupItem: NO current role, the item is not recorded");
        return;
    }
    WeppMakeupCategory key = pData.Category;
    // Hair, beard and moustache share one kind of boy's colour item, so the salon's category picks
    // the key. An item with index 3 applied under Beards is stored as BoyBeardColor 3 and leaves
    // the hair colour entry alone. Items of other categories keep their own key.
    if (key == WeppMakeupCategory::BoyHairColor) {
        if (makeUpcategory == WeppMakeupCategory::Beards)
            key = WeppMakeupCategory::BoyBeardColor;
        else if (makeUpcategory == WeppMakeupCategory::Moustache)
            key = WeppMakeupCategory::BoyMoustacheColor;
    }
    look->AddMakeupData(key, pData.m_Index);
    SaveRoleState();
}

void GameGlobalData::RemoveMakeupItem(WeppMakeupCategory pCategory)
{
    GameRoleDB* look = curRoleDB();
    if (!look) {
        Engine::Debug::LogWarning("GameGlobalData->RemoveMakeupItem: NO current role");
        return;
    }
    auto& list = look->makeupData;
    // Takes the category an entry was filed under, so a beard colour is removed with
    // BoyBeardColor, not with the item's BoyHairColor. The first match is erased, and the state is
    // saved even when there was none.
    auto found = std::find_if(list.begin(), list.end(), [&](const GameCharacterMakeupData& entry) {
        return entry.m_CurMakeupCategory == pCategory;
    });
    if (found != list.end())
        list.erase(found);
    SaveRoleState();
}

void GameGlobalData::SaveRoleState() const
{
    if (_gameRoleStateModel)
        _gameRoleStateModel->PublicSave();
    else
        Engine::Debug::LogWarning("GameGlobalData->SaveRoleState: role state model NOT bound, nothing saved");
}

void GameGlobalData::ResetBounsData()
{
    if (!recordStateModel)
        return;
    recordStateModel->SetBounsCount(0);
    recordStateModel->SetBounsItemList({});
}

void GameGlobalData::InitFansData(RoleGender /*gender*/)
{
    if (!recordStateModel)
        return;
    // Kept in a local because the next line overwrites the girl count before the boy count is set.
    const int girls = recordStateModel->GirlFans();
    recordStateModel->SetGirlFans(recordStateModel->BoyFans());
    recordStateModel->SetBoyFans(girls);
}

void GameGlobalData::AddFans(int fansNum)
{
    if (!recordStateModel)
        return;
    // Without a current role this tests Wepp, the fallback id, so the fans still go to one of the
    // two counts.
    if (CurRoleIsGirl())
        recordStateModel->SetGirlFans(recordStateModel->GirlFans() + fansNum);
    else
        recordStateModel->SetBoyFans(recordStateModel->BoyFans() + fansNum);
}

std::string GameGlobalData::GetCoinsBallance(int coins)
{
    if (coins <= 50)
        return "0_50";
    if (coins > 25000)
        return "25000+";
    // Subtracting 1 first keeps a multiple of 50 in the lower bucket: 100 gives 99 / 50 * 50 + 1 =
    // 51, so "51_100", while 101 gives "101_150". Zero and negative amounts have already returned
    // "0_50".
    const int low = (coins - 1) / 50 * 50 + 1;
    return std::to_string(low) + "_" + std::to_string(low + 49);
}

} // namespace Game
