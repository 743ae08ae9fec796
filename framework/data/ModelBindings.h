#pragma once

// The root context's bindings of the game-database models, their signals and commands, grouped
// as the root context makes them. Each group binds single instances visible in every context
// (the command bindings run on every dispatch). The services the models call through
// ModelServices.h (sync, social network, rewards, analytics) and the game database itself are
// bound by the layers that own them.
//
// BindAll makes every group below in the root context's order; a root context that interleaves
// its own groups calls the groups one by one at their places.

#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/InjectionBinder.h"

namespace Vostrel::ModelBindings {

// MatchEndSignal, MatchRestoreSignal, MatchStartSignal, MatchStateModel.
void BindMatch(Platform::Ioc::InjectionBinder& binder);
// The social services' signals the models dispatch: RelationshipsUpdateSignal, RequestReceivedSignal.
void BindSocialSignals(Platform::Ioc::InjectionBinder& binder);
// RewardConfigModel, RewardItemConfigModel, RewardStateModel.
void BindRewardModels(Platform::Ioc::InjectionBinder& binder);
// OpenMysteryBoxSignal (to CollectMysteryBoxCommand), MysteryBoxOpenedSignal, DoubleUpMysteryBoxSignal.
void BindMysteryBox(Platform::Ioc::InjectionBinder& binder, Platform::Ioc::CommandBinder& commands);
// SocialImageReadySignal, SocialProgressUpdatedSignal.
void BindSocialNetworkSignals(Platform::Ioc::InjectionBinder& binder);
// RateUsStateModel, PlayerInfoService.
void BindServiceModels(Platform::Ioc::InjectionBinder& binder);
// RewardItemBoughtSignal; IStoreManager and StoreManager as one instance.
void BindStore(Platform::Ioc::InjectionBinder& binder);
// UpdateItemsSignal, the currency, rank, score, restriction and match-score signals.
void BindModelEvents(Platform::Ioc::InjectionBinder& binder);
// ServerTime.
void BindModelSync(Platform::Ioc::InjectionBinder& binder);
// The configuration models (the bindings configuration's model excepted).
void BindConfigsModels(Platform::Ioc::InjectionBinder& binder);
// The state models (the game-state model excepted).
void BindStateModels(Platform::Ioc::InjectionBinder& binder);
// RestrictionVerifier.
void BindRestrictions(Platform::Ioc::InjectionBinder& binder);
// CurrencyIncreasingSignal and CurrencyDecreasingSignal to their commands.
void BindCurrencyCommands(Platform::Ioc::CommandBinder& commands);
// EnergyChargeCompleteSignal, EnergyConsumedCompleteSignal, EnergyStateModel.
void BindEnergyModels(Platform::Ioc::InjectionBinder& binder);
// EventEndedSignal, EventConcludedSignal.
void BindEventSignals(Platform::Ioc::InjectionBinder& binder);
// TeamStateUpdatedSignal, TeamStateModel.
void BindTeamModels(Platform::Ioc::InjectionBinder& binder);
// CollectGameElementsSignal and its command.
void BindCollectGameElements(Platform::Ioc::InjectionBinder& binder, Platform::Ioc::CommandBinder& commands);

void BindAll(Platform::Ioc::InjectionBinder& binder, Platform::Ioc::CommandBinder& commands);

} // namespace Vostrel::ModelBindings
