/*
 * Binds the signal that requests a language, the signal that reports the change and the command
 * between them, which reads and writes the current language through WeppLanguageSetting.
 */
#include "studio/core/WeppLocalizationModule.h"

#include "studio/core/WeppLanguageSetting.h"

namespace Quorvane {

void WeppLanguageCommand::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameCommand::DeclareInjections(in);
    in(languageType)(updateSignal);
}

void WeppLanguageCommand::Execute()
{
    if (languageType == WeppLanguageSetting::Language())
        return;
    // Selected before the dispatch, because listeners redraw in whatever language is current at
    // that moment.
    WeppLanguageSetting::SetLanguage(languageType);
    if (updateSignal)
        updateSignal->Dispatch();
}

void WeppLocalizationModule::InitSignals()
{
    WeppModuleBase::InitSignals();
    Bind<WeppLanguageSetSingal>();
    Bind<WeppLanguageUpdateSingal>();
    BindCommand<WeppLanguageSetSingal, WeppLanguageCommand>();
}

void WeppLocalizationModule::CleanSignals()
{
    Unbind<WeppLanguageSetSingal>();
    Unbind<WeppLanguageUpdateSingal>();
    WeppModuleBase::CleanSignals();
}

} // namespace Quorvane
