#include "game/shell/GameStartModule.h"

#include "engine/input/Input.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/GameBouns.h"
#include "game/shell/GameMissionSignals.h"
#include "game/shell/GameRecordStateModel.h"
#include "game/shell/ProgressModule.h"
#include "studio/core/WeppModuleContainer.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/WeppAssetModule.h"
#include "studio/resources/WeppDressState.h"
#include "studio/ui/ButtonStateData.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameStartModule, Engine::Component, Quorvane::WeppStartModule, Quorvane::WeppModuleBase>
    s_startModule("GameStartModule");

} // namespace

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

void GameAudioData::InitAudioDatas() { AddAudioData(WeppAudioID::Button_Click_01, {"general_button"}); }

void GameStartModule::InitSignals()
{
    WeppStartModule::InitSignals();
    Bind<HideMissionPopupSignal>();
    Bind<OnItemClickSignal>();
    Bind<TaskCompleteAnimSignal>();
    Bind<GetAllDressItemSignal>();
    Bind<ShowTaskTextSignal>();
}

void GameStartModule::InitDatas()
{
    WeppStartModule::InitDatas();
    auto data = std::make_shared<GameGlobalData>();
    if (Vostrel::BaseContext* context = Quorvane::WeppRoot::Context())
        context->GetInjector().Inject(*data);
    BindValue<Quorvane::WeppGlobalData>(std::static_pointer_cast<Quorvane::WeppGlobalData>(data));
    BindValue<GameGlobalData>(data);
    Bind<GameRecordStateModel>();
    BindType<Quorvane::IWeppAudioData, GameAudioData>();
    Bind<CategoryRVStateModel>();
}

void GameStartModule::CleanDatas()
{
    Unbind<Quorvane::WeppGlobalData>();
    Unbind<GameGlobalData>();
    Unbind<GameRecordStateModel>();
    Unbind<Quorvane::IWeppAudioData>();
    Unbind<CategoryRVStateModel>();
    WeppStartModule::CleanDatas();
}

void GameStartModule::InitSubModules()
{
    WeppStartModule::InitSubModules();
    BindSubModule<Quorvane::WeppAssetModule>("", "");
    BindSubModule<ProgressModule>("", "");
    BindSubModule<GameBounsModule>("", "");
}

void GameStartModule::CleanSubModules()
{
    UnbindSubModule<Quorvane::WeppAssetModule>("");
    UnbindSubModule<ProgressModule>("");
    UnbindSubModule<GameBounsModule>("");
    WeppStartModule::CleanSubModules();
}

void GameStartModule::InitSceneModuleDatas()
{
    // The school level has no scene of its own name: it plays in the story scene.
    const Quorvane::WeppSceneModuleData rows[] = {
        {WeppSceneID::CoverPage, "CoverPage"},
        {WeppSceneID::Map, "Map", "GameMapSceneModule"},
        {WeppSceneID::DressUp, "Dressup", "WeppDressupSceneModule"},
        {WeppSceneID::Makeup, "Makeup", "GameMakeupSceneModule"},
        {WeppSceneID::NailSalon, "Nail", "NailSceneModule"},
        {WeppSceneID::Spa, "Spa", "SpaSceneModule"},
        {WeppSceneID::CoverShoot, "CoverShoot", "WeppCoverShootModule"},
        {WeppSceneID::Kiss, "Kiss", "KissSceneModule"},
        {WeppSceneID::Dance, "Dance"},
        {WeppSceneID::Gym, "Gym", "GymSceneModule"},
        {WeppSceneID::Hair, "HairSalon", "GameMakeupSceneModule"},
        {WeppSceneID::DateGame_Nightclub, "DateGame_Nightclub", "DateGameGameModule"},
        {WeppSceneID::DateGame_Park, "DateGame_Park", "DateGameGameModule"},
        {WeppSceneID::DateGame_Home, "DateGame_Home", "DateGameGameModule"},
        {WeppSceneID::DateGame_Cinema, "DateGame_Cinema", "DateGameGameModule"},
        {WeppSceneID::DateGame_Restaurant, "DateGame_Restaurant", "DateGameGameModule"},
        {WeppSceneID::DateGame_School, "DateGame_Story", "DateGameGameModule"},
        {WeppSceneID::DateGame_GYM, "DateGame_GYM", "DateGameGameModule"},
        {WeppSceneID::DateGame_Shopping, "DateGame_Shopping", "DateGameGameModule"},
    };
    for (const auto& row : rows)
        AddSceneModuleData(row);
}

void GameStartModule::StartGame()
{
    WeppStartModule::StartGame();
    Engine::Input::SetMultiTouchEnabled(false);
    InitRole();
}

void GameStartModule::InitRole()
{
    if (auto signal = Quorvane::WeppRoot::GetInstance<Quorvane::WeppAssetLoadConfigHolderSignal>())
        signal->Dispatch("");
    Quorvane::WeppRoot::GetInstance<GameGlobalData>();
}

} // namespace Game
