#pragma once

// Switching the language at run time: sending WeppLanguageSetSingal with a language runs
// WeppLanguageCommand, which selects it and sends WeppLanguageUpdateSingal so that the localized
// views redraw. The start module adds WeppLocalizationModule as its sub-module, which binds both
// signals as shared instances and the command, for the whole run.

#include "framework/kernel/GameCommand.h"
#include "platform/ioc/Signal.h"
#include "studio/core/WeppIds.h"
#include "studio/core/WeppModuleBase.h"

#include <memory>

namespace Quorvane {

class WeppLanguageSetSingal : public Platform::Ioc::Signal<Game::WeppLanguage> {};
class WeppLanguageUpdateSingal : public Platform::Ioc::Signal<> {};

// Selects the sent language when it is not the current one and then tells the views; the same
// language changes nothing and sends nothing.
class WeppLanguageCommand : public Vostrel::GameCommand {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Execute() override;

    Game::WeppLanguage languageType = Game::WeppLanguage::English;
    std::shared_ptr<WeppLanguageUpdateSingal> updateSignal;
};

class WeppLocalizationModule : public WeppModuleBase {
public:
    void InitSignals() override;
    void CleanSignals() override;
};

} // namespace Quorvane
