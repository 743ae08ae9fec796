/*
 * Extends the studio start module phase by phase: signals, models, the dialog object, sub-modules,
 * scene rows and the game start. Set-up steps that extend the base run it first and the clean-up
 * steps run it last, so the game's bindings go while the studio's still stand. InitDatas is
 * sensitive to order, because the global data depends on the record bound before it. The audio
 * table works beside this, giving scenes lists of music ids and drawing one of them on request.
 */
#include "game/shell/GameStartModule.h"

#include "engine/input/Input.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/data/InventoryStateModel.h"
#include "game/model/dating/DateGameZelSynchronize.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/record/GameRoleStateModel.h"
#include "game/model/salons/GameMakeupData.h"
#include "game/shell/ChallengCharacterImageGraber.h"
#include "game/shell/GameBouns.h"
#include "game/shell/GameCenterRecordModel.h"
#include "game/shell/GameCountryScore.h"
#include "game/shell/GameTimeRecord.h"
#include "game/shell/ProgressModule.h"
#include "game/shell/WeppStoryDialogManager.h"
#include "studio/characters/WeppAssetModule.h"
#include "studio/core/SaveImageCommand.h"
#include "studio/core/WeppHudFPS.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppModuleContainer.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/GameNotificationCommand.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameStartModule, Engine::Component, Quorvane::WeppStartModule, Quorvane::WeppModuleBase>
    s_startModule("GameStartModule");

} // namespace

void GameAudioData::InitAudioDatas()
{
    using A = WeppAudioID;
    const std::pair<A, const char*> table[] = {
        {A::Button_Click_01, "sound_effect/button_click_01"},
        {A::Button_Click_02, "sound_effect/button_click_02"},
        {A::Button_Click_03, "sound_effect/button_click_03"},
        {A::Button_Click_04, "sound_effect/button_click_04"},
        {A::Button_Click_05, "sound_effect/button_click_05"},
        {A::Button_Click_06, "sound_effect/button_click_06"},
        {A::Button_Click_07, "sound_effect/button_click_07"},
        // The score sound, played under a button-click id.
        {A::Button_Click_08, "sound_effect/score_add_to_bar_1.25"},
        {A::bgm_activites_music, "bgm/activities_music"},
        {A::bgm_cover_map_music, "bgm/map_music"},
        {A::bgm_dategame_music, "bgm/date_music"},
        {A::bgm_gym_club_music, "bgm/gym_club_date_music"},
    };
    for (const auto& [id, path] : table)
        AddAudioData(id, {path});
    InitSceneBgMusics();
}

void GameAudioData::InitSceneBgMusics()
{
    using S = WeppSceneID;
    // Starting from an empty map leaves exactly the rows below, whatever it held before.
    m_SceneBgMusics.clear();
    // The None row doubles as the fallback in GetSceneBgMusicID, so scenes without a row, such as
    // Spa or Makeup, depend on it.
    m_SceneBgMusics[S::None] = {WeppAudioID::bgm_activites_music};
    m_SceneBgMusics[S::Map] = {WeppAudioID::bgm_cover_map_music};
    // The nightclub and gym dates share the club track with Gym; the other dates take the dating
    // track below.
    for (S scene : {S::Gym, S::DateGame_Nightclub, S::DateGame_GYM})
        m_SceneBgMusics[scene] = {WeppAudioID::bgm_gym_club_music};
    for (S scene : {S::DateGame_Cinema, S::DateGame_Home, S::DateGame_Park, S::DateGame_Restaurant, S::DateGame_School,
                    S::DateGame_Shopping})
        m_SceneBgMusics[scene] = {WeppAudioID::bgm_dategame_music};
}

WeppAudioID GameAudioData::GetSceneBgMusicID(WeppSceneID sceneId) const
{
    // Kiss has no row, so it falls back to None and gets bgm_activites_music, while Map finds its
    // own row. A row that exists but is empty does not fall back: it yields WeppAudioID::None.
    auto found = m_SceneBgMusics.find(sceneId);
    if (found == m_SceneBgMusics.end())
        found = m_SceneBgMusics.find(WeppSceneID::None);
    if (found == m_SceneBgMusics.end() || found->second.empty())
        return WeppAudioID::None;
    // The list is known to hold something here. The lists built above have one id each, so the
    // draw has a single outcome until a second id is added to a row.
    return Vostrel::IListExtensions::GetRandomItem(found->second);
}

void GameStartModule::InitSignals()
{
    WeppStartModule::InitSignals();
    Bind<Quorvane::SaveImageSignalModified>();
    BindCommand<Quorvane::SaveImageSignalModified, Quorvane::SaveImageCommandModified>();
    BindCommand<Quorvane::RequestGeneralLocalNotificationSignal, Quorvane::GameNotificationCommand>();
    Bind<HideMissionPopupSignal>();
    Bind<OnItemClickSignal>();
    Bind<TaskCompleteAnimSignal>();
    Bind<GetAllDressItemSignal>();
    Bind<ShowTaskTextSignal>();
}

void GameStartModule::InitDatas()
{
    WeppStartModule::InitDatas();
    Bind<GameRoleStateModel>();
    // The global data reads the record as it is made, so the record is bound first.
    Bind<GameRecordStateModel>();
    // Made by hand so that one object can serve both bindings below. Its injected members
    // therefore have to be filled explicitly, and before Init runs. With no context the injection
    // is skipped and Init still runs.
    auto data = std::make_shared<GameGlobalData>();
    if (Vostrel::BaseContext* context = Quorvane::WeppRoot::Context())
        context->GetInjector().Inject(*data);
    data->Init();
    // Both types must lead to this same object, so that a change made through the studio's type is
    // seen through the game's. Two separate binds by type would split the state.
    BindValue<Quorvane::WeppGlobalData>(std::static_pointer_cast<Quorvane::WeppGlobalData>(data));
    BindValue<GameGlobalData>(data);
    Bind<GameCenterRecordModel>();
    BindType<Quorvane::IWeppAudioData, GameAudioData>();
    if (auto* makeup = BindType<Quorvane::IWeppMakeupData, GameMakeupData>())
        makeup->CrossContext();
    Bind<CategoryRVStateModel>();
    // One inventory model per run: the framework's, when its data layer already bound it.
    Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
    // Without a context the existing binding can't be checked, so nothing is bound in that case.
    if (context && !context->GetInjectionBinder().HasBinding<LocalInventoryStateModel>())
        if (auto* inventory = Bind<LocalInventoryStateModel>())
            inventory->CrossContext();
    // The dating levels' table, read again at every start.
    DateGameZelSynchronize::Load();
    Bind<GameCountryScoreStateModel>();
    Bind<GameTimeRecordStateModel>();
}

// Runs before the studio's own clean-up. The two bindings marked CrossContext in InitDatas, the
// makeup data and the inventory, are not among those removed here.
void GameStartModule::CleanDatas()
{
    Unbind<Quorvane::WeppGlobalData>();
    Unbind<GameGlobalData>();
    Unbind<GameRecordStateModel>();
    Unbind<GameRoleStateModel>();
    Unbind<GameCenterRecordModel>();
    Unbind<Quorvane::IWeppAudioData>();
    Unbind<CategoryRVStateModel>();
    Unbind<GameCountryScoreStateModel>();
    Unbind<GameTimeRecordStateModel>();
    WeppStartModule::CleanDatas();
}

void GameStartModule::InitObjects()
{
    WeppStartModule::InitObjects();
    WeppStoryDialogManager* dialogs = WeppStoryDialogManager::instance();
    if (!dialogs)
        dialogs = Quorvane::WeppLoad::InstantiateOrCreate<WeppStoryDialogManager>(
            WeppStoryDialogManager::ResourcePath, nullptr, Quorvane::WeppLoad::TransStayOption::Non);
    // With no live manager and none created, the module carries on without the dialog service, and
    // no binding for it is made.
    if (!dialogs)
        return;
    dialogs->GetTransform().SetParent(&GetTransform(), false);
    BindValue<WeppStoryDialogManager>(dialogs);
}

void GameStartModule::InitSubModules()
{
    WeppStartModule::InitSubModules();
    BindSubModule<Quorvane::WeppAssetModule>("", "");
    BindSubModule<ProgressModule>("", "");
    BindSubModule<GameBounsModule>("", "");
}

// The three types mirror those in InitSubModules, so a module added there needs a matching line
// here.
void GameStartModule::CleanSubModules()
{
    UnbindSubModule<Quorvane::WeppAssetModule>("");
    UnbindSubModule<ProgressModule>("");
    UnbindSubModule<GameBounsModule>("");
    WeppStartModule::CleanSubModules();
}

// A row pairs a scene id with a scene name and, except for CoverPage and Dance, a module name.
// Names can't be derived from ids: NailSalon is "Nail" and Hair is "HairSalon". Modules are shared
// too: the eight dating rows use DateGameGameModule, and Makeup and Hair both use
// GameMakeupSceneModule, so a change to one of those modules touches several scenes.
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
    auto* fps = GetSceneObject()->GetComponent<Quorvane::WeppHudFPS>();
    // Added just when the object has no counter yet, so a repeated start does not stack a second
    // one.
    if (!fps)
        fps = GetSceneObject()->AddComponent<Quorvane::WeppHudFPS>();
    fps->allowDrag = true;
    fps->startPos = {0.01f, 0.2f};
    fps->displayRect = Engine::Rect{10, 10, 75, 50};
    Engine::Input::SetMultiTouchEnabled(false);
    InitRole();
    // Comes after InitRole, so the global data has already been requested when the grabber
    // initialises.
    if (ChallengCharacterImageGraber* grabber = ChallengCharacterImageGraber::Instance())
        grabber->Init();
}

void GameStartModule::InitRole()
{
    if (auto signal = Quorvane::WeppRoot::GetInstance<Quorvane::WeppAssetLoadConfigHolderSignal>())
        signal->Dispatch("");
    // The result is dropped on purpose: InitDatas bound a ready object under this type, and the
    // lookup itself is all that is needed.
    Quorvane::WeppRoot::GetInstance<GameGlobalData>();
}

} // namespace Game
