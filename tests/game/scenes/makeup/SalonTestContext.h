#pragma once

// What the make-up salons' buttons and screen inject, bound in a context of their own under a new
// scene object, and the cupid level control they ask for locks and new marks.

#include "engine/scene/SceneObject.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/makeup/MakeupCategoryButton.h"
#include "game/scenes/makeup/MakeupItemButton.h"
#include "game/shell/GameBouns.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/View.h"
#include "studio/characters/WeppMakeupData.h"
#include "studio/core/WeppSignals.h"
#include "studio/resources/WeppDressState.h"

#include <memory>

namespace Testing {

struct SalonBindings {
    std::shared_ptr<Quorvane::WeppDressStateModel> dressState;
    std::shared_ptr<Game::CategoryRVStateModel> rvState;
    std::shared_ptr<Game::GameRecordStateModel> record;
    std::shared_ptr<Game::GameGlobalData> global;
    std::shared_ptr<Quorvane::IWeppMakeupData> makeup;
};

// A started context on a new object of that name, binding the values and the salon's signals.
inline Platform::Ioc::Context& StartSalonContext(const char* name, const SalonBindings& values)
{
    Engine::SceneObject* root = Engine::SceneObject::Create(name);
    auto& context = root->AddComponent<Platform::Ioc::ContextView>()->CreateContext<Platform::Ioc::Context>();
    context.Start();
    Platform::Ioc::InjectionBinder& binder = context.GetInjectionBinder();
    binder.Bind<Quorvane::WeppDressStateModel>().ToValue(values.dressState);
    binder.Bind<Game::CategoryRVStateModel>().ToValue(values.rvState);
    binder.Bind<Game::GameRecordStateModel>().ToValue(values.record);
    binder.Bind<Game::GameGlobalData>().ToValue(values.global);
    binder.Bind<Quorvane::IWeppMakeupData>().ToValue(values.makeup);
    binder.Bind<Quorvane::UpdateRvStatusSignal>().ToSingleton();
    binder.Bind<Quorvane::WeppUIButtonClickSignal>().ToSingleton();
    binder.Bind<Game::MakeupItemClickSignal>().ToSingleton();
    binder.Bind<Game::MakeupCategoryClickSignal>().ToSingleton();
    binder.Bind<Game::OnItemClickSignal>().ToSingleton();
    return context;
}

// A cupid level control over the record with no items, which the item buttons then ask.
inline std::unique_ptr<Game::CupidLevelControl> MakeButtonsCupid(std::shared_ptr<Game::GameRecordStateModel> record)
{
    auto cupid = std::make_unique<Game::CupidLevelControl>();
    cupid->SetRecordProvider([record] { return record; });
    cupid->Init();
    cupid->InitGameItemData(Quorvane::WeppCategoryItemMap{});
    Game::MakeupItemButton::s_cupidControl = cupid.get();
    return cupid;
}

} // namespace Testing
