#pragma once

// Opening the shop and settings popups, and the framework's sample shop button: a view whose click
// plays the general button sound and asks for the sample shop, and the command that opens it.

#include "framework/data/CurrencyStateModel.h"
#include "framework/kernel/GameCommand.h"
#include "framework/kernel/GameView.h"
#include "framework/kernel/KernelServices.h"
#include "framework/kernel/LifeCycleSignals.h"
#include "framework/scenes/SoundManager.h"

namespace Vostrel {

// Shows "GamePopups/ShopModal", overriding what is shown and not stacked.
class OpenShopCommand : public Platform::Ioc::Command {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(modalityManager); }
    void Execute() override;

    IModalityManager* modalityManager = nullptr;
};

// Shows "GamePopups/SettingsModal", masked, overriding what is shown and not stacked.
class OpenSettingCommand : public Platform::Ioc::Command {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(modalityManager); }
    void Execute() override;

    IModalityManager* modalityManager = nullptr;
};

// Shows "GamePopups/ExampleShopModal", overriding what is shown and not stacked.
class ExampleShopButtonCommand : public GameCommand {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Execute() override;

    IModalityManager* modalityManager = nullptr;
};

class ExampleShopButtonView : public GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    // Plays the general button click on the main layer, not looping, then asks for the shop.
    void OnClick();

    std::shared_ptr<ExampleRequestOpenShopSignal> openShopSignal;
    std::shared_ptr<UpdateCurrencySignal> updateCashSignal;
    std::shared_ptr<SoundManager> soundManager;
    std::shared_ptr<CurrencyStateModel> currencyStateModel;
};

} // namespace Vostrel
