#include "game/shell/GameStartModule.h"

#include "engine/scene/TypeRegistry.h"
#include "game/shell/GameRecordStateModel.h"
#include "studio/core/WeppModuleContainer.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/WeppAssetModule.h"
#include "studio/resources/WeppDressState.h"
#include "studio/ui/ButtonStateData.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameStartModule, Engine::Component, Quorvane::WeppStartModule, Quorvane::WeppModuleBase>
    s_startModule("GameStartModule");
const Engine::TypeRegistrar<GameGenericSceneBase, Engine::Component, Quorvane::WeppGenericSceneBase>
    s_sceneBase("GameGenericSceneBase", [](Engine::TypeBuilder<GameGenericSceneBase>& t) {
        t.Field("BackSceneID", static_cast<WeppSceneID GameGenericSceneBase::*>(&GameGenericSceneBase::BackSceneID));
    });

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
}

void GameStartModule::CleanDatas()
{
    Unbind<Quorvane::WeppGlobalData>();
    Unbind<GameGlobalData>();
    Unbind<GameRecordStateModel>();
    Unbind<Quorvane::IWeppAudioData>();
    WeppStartModule::CleanDatas();
}

void GameStartModule::InitSubModules()
{
    WeppStartModule::InitSubModules();
    BindSubModule<Quorvane::WeppAssetModule>("", "");
}

void GameStartModule::CleanSubModules()
{
    UnbindSubModule<Quorvane::WeppAssetModule>("");
    WeppStartModule::CleanSubModules();
}

void GameStartModule::InitSceneModuleDatas()
{
    AddSceneModuleData({WeppSceneID::CoverPage, "CoverPage"});
    AddSceneModuleData({WeppSceneID::Map, "Map"});
}

} // namespace Game
