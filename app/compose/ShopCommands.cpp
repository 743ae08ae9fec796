/*
 * Opens the shop, settings and sample shop popups. Each command passes its resource path to
 * ShowPopup, which wraps it in a modal handle for the modality manager. The sample button's view
 * opens nothing itself: its click dispatches a signal.
 */
#include "app/compose/ShopCommands.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/core/CoreLogger.h"
#include "framework/scenes/AppModalHandle.h"

namespace Vostrel {
namespace {
// Runs at static initialisation and makes the view known to the type registry under this name.
const Engine::TypeRegistrar<ExampleShopButtonView, Engine::Component> s_view("ExampleShopButtonView");

void ShowPopup(IModalityManager* modalityManager, const char* path, IModalMaskType maskType = IModalMaskType::Masked)
{
    if (!modalityManager) {
        CoreLogger::LogWarning("ModalityManager", std::string("no modality manager to show ") + path);
        return;
    }
    modalityManager->Add(std::make_shared<AppModalHandle>(path, maskType), true, false);
}
} // namespace

void OpenShopCommand::Execute()
{
    CoreLogger::LogDebug("OpenShopCommand", "Execute");
    ShowPopup(modalityManager, "GamePopups/ShopModal");
}

void OpenSettingCommand::Execute()
{
    CoreLogger::LogDebug("OpenSettingCommand", "Execute");
    ShowPopup(modalityManager, "GamePopups/SettingsModal", IModalMaskType::Masked);
}

void ExampleShopButtonCommand::DeclareInjections(Platform::Ioc::Injections& in)
{
    // The base declaration keeps GameCommand's own dependencies injected as well.
    GameCommand::DeclareInjections(in);
    in(modalityManager);
}

void ExampleShopButtonCommand::Execute()
{
    CoreLogger::LogDebug("ExampleShopButtonCommand", "Execute");
    ShowPopup(modalityManager, "GamePopups/ExampleShopModal");
}

void ExampleShopButtonView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(openShopSignal)(updateCashSignal)(soundManager)(currencyStateModel);
}

void ExampleShopButtonView::OnClick()
{
    // Sound is optional: without a manager or a sound map the click still sends the signal.
    if (soundManager)
        if (auto map = SoundMapping::Map())
            soundManager->PlaySound(map->GeneralButtonClick, SoundLayer::Main, false);
    if (openShopSignal)
        openShopSignal->Dispatch();
}

} // namespace Vostrel
