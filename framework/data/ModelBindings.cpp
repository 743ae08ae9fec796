#include "framework/data/ModelBindings.h"

#include "framework/data/CatalogueConfigModels.h"
#include "framework/data/EnergyStateModel.h"
#include "framework/data/EventConfigModel.h"
#include "framework/data/EventStateModel.h"
#include "framework/data/GameElementCommands.h"
#include "framework/data/GameServiceConfigModels.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/MatchStateModel.h"
#include "framework/data/RateUsStateModel.h"
#include "framework/data/RequestStateModel.h"
#include "framework/data/RewardStateModel.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/data/StoreManager.h"
#include "framework/data/TextConfigModel.h"

namespace Vostrel::ModelBindings {

using Platform::Ioc::CommandBinder;
using Platform::Ioc::InjectionBinder;

namespace {
template <class... T> void Singletons(InjectionBinder& binder) { (binder.Bind<T>().ToSingleton().CrossContext(), ...); }
} // namespace

void BindMatch(InjectionBinder& binder)
{
    Singletons<MatchEndSignal, MatchRestoreSignal, MatchStartSignal, MatchStateModel>(binder);
}

void BindSocialSignals(InjectionBinder& binder)
{
    Singletons<RelationshipsUpdateSignal, RequestReceivedSignal>(binder);
}

void BindRewardModels(InjectionBinder& binder)
{
    Singletons<RewardConfigModel, RewardItemConfigModel, RewardStateModel>(binder);
}

void BindMysteryBox(InjectionBinder& binder, CommandBinder& commands)
{
    Singletons<OpenMysteryBoxSignal>(binder);
    commands.Bind<OpenMysteryBoxSignal>().To<CollectMysteryBoxCommand>();
    Singletons<MysteryBoxOpenedSignal, DoubleUpMysteryBoxSignal>(binder);
}

void BindSocialNetworkSignals(InjectionBinder& binder)
{
    Singletons<SocialImageReadySignal, SocialProgressUpdatedSignal>(binder);
}

void BindServiceModels(InjectionBinder& binder) { Singletons<RateUsStateModel, PlayerInfoService>(binder); }

void BindStore(InjectionBinder& binder)
{
    Singletons<RewardItemBoughtSignal>(binder);
    binder.Bind<IStoreManager>().Bind<StoreManager>().To<StoreManager>().ToSingleton().CrossContext();
}

void BindModelEvents(InjectionBinder& binder)
{
    Singletons<UpdateItemsSignal, UpdateCurrencySignal, InsufficientCurrencySignal, CurrencyIncreasingSignal,
               CurrencyDecreasingSignal, RankUpSignal, TopScoreSignal, RestrictionsNotMetSignal, FirstWinInLevelSignal,
               MatchScoreUpdatedSignal>(binder);
}

void BindModelSync(InjectionBinder& binder) { Singletons<ServerTime>(binder); }

void BindConfigsModels(InjectionBinder& binder)
{
    Singletons<GeneralParameterConfigModel, ItemConfigModel, AchievementsConfigModel, LeaderboardConfigModel,
               CategoryConfigModel, ItemGroupConfigModel, TextConfigModel, RankConfigModel, CollectibleConfigModel,
               EventConfigModel>(binder);
}

void BindStateModels(InjectionBinder& binder)
{
    Singletons<CurrencyStateModel, SettingsStateModel, InventoryStateModel, SocialStateModel, ProgressStateModel,
               LevelStateModel, RelationshipStateModel, RelationshipScoreStateModel, RequestStateModel,
               EventStateModel>(binder);
}

void BindRestrictions(InjectionBinder& binder) { Singletons<RestrictionVerifier>(binder); }

void BindCurrencyCommands(CommandBinder& commands)
{
    commands.Bind<CurrencyIncreasingSignal>().To<CurrencyIncreasingCommand>();
    commands.Bind<CurrencyDecreasingSignal>().To<CurrencyDecreasingCommand>();
}

void BindEnergyModels(InjectionBinder& binder)
{
    Singletons<EnergyChargeCompleteSignal, EnergyConsumedCompleteSignal, EnergyStateModel>(binder);
}

void BindEventSignals(InjectionBinder& binder) { Singletons<EventEndedSignal, EventConcludedSignal>(binder); }

void BindTeamModels(InjectionBinder& binder) { Singletons<TeamStateUpdatedSignal, TeamStateModel>(binder); }

void BindCollectGameElements(InjectionBinder& binder, CommandBinder& commands)
{
    Singletons<CollectGameElementsSignal>(binder);
    commands.Bind<CollectGameElementsSignal>().To<CollectGameElementsCommand>();
}

void BindAll(InjectionBinder& binder, CommandBinder& commands)
{
    BindMatch(binder);
    BindSocialSignals(binder);
    BindRewardModels(binder);
    BindMysteryBox(binder, commands);
    BindSocialNetworkSignals(binder);
    BindServiceModels(binder);
    BindStore(binder);
    BindModelEvents(binder);
    BindModelSync(binder);
    BindConfigsModels(binder);
    BindStateModels(binder);
    BindRestrictions(binder);
    BindCurrencyCommands(commands);
    BindEnergyModels(binder);
    BindEventSignals(binder);
    BindTeamModels(binder);
    BindCollectGameElements(binder, commands);
}

} // namespace Vostrel::ModelBindings
