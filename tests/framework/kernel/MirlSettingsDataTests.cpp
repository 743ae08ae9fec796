#include "framework/kernel/MirlSettingsData.h"

#include "engine/core/Application.h"
#include "framework/kernel/BinderExtensions.h"
#include "framework/kernel/LifeCycleSignals.h"
#include "tests/framework/kernel/KernelTest.h"

using namespace Vostrel;

namespace {

class MirlSettingsDataTest : public Testing::KernelTest {};

TEST_F(MirlSettingsDataTest, WithoutTheResourceTheDefaultsApplyAndStayForTheRun)
{
    Testing::TempFolder empty;
    Engine::Application::SetAssetsPath(empty.Path().string());
    CoreLogger::SetEnabled(false);
    MirlSettingsData& settings = MirlSettingsData::Instance();
    EXPECT_TRUE(settings.IsDebugEnabled());
    EXPECT_TRUE(settings.IsConnectionEnabled());
    EXPECT_FALSE(settings.IsCoreLoggerEnabled());
    settings.SetIsConnectionEnabled(false);
    EXPECT_EQ(settings.ToString(), "isConnectionEnabled:False");
    EXPECT_EQ(&MirlSettingsData::Instance(), &settings);
    EXPECT_FALSE(CoreLogger::Enabled());
    settings.SetIsCoreLoggerEnabled(true);
    EXPECT_TRUE(CoreLogger::Enabled());
}

TEST_F(MirlSettingsDataTest, TheShippedSettingsSwitchTheModuleLoggerOn)
{
    CoreLogger::SetEnabled(false);
    EXPECT_TRUE(MirlSettingsData::Instance().IsCoreLoggerEnabled());
    EXPECT_TRUE(CoreLogger::Enabled());
}

TEST(BinderExtensions, SafeBindReturnsTheExistingBindingAndReBindOfAnUnboundKeyOnlyBinds)
{
    Platform::Ioc::InjectionBinder injection;
    Platform::Ioc::CommandBinder commands(injection);
    Platform::Ioc::CommandBinding& first = BinderExtensions::SafeBind<StartSignal>(commands);
    EXPECT_EQ(&BinderExtensions::SafeBind<StartSignal>(commands), &first);
    EXPECT_EQ(commands.BindingCount(), 1u);

    EXPECT_FALSE(injection.HasBinding<InitDoneSignal>());
    BinderExtensions::ReBind<InitDoneSignal>(injection).ToSingleton().CrossContext();
    EXPECT_TRUE(injection.HasBinding<InitDoneSignal>());
    auto shared = injection.GetInstance<InitDoneSignal>();

    // A context sharing the cross-context bindings rebinds the key for itself, and for every context.
    Platform::Ioc::InjectionBinder child(injection.CrossContextStore());
    BinderExtensions::ReBind<InitDoneSignal>(child).ToSingleton();
    EXPECT_NE(child.GetInstance<InitDoneSignal>(), shared);
    EXPECT_FALSE(injection.HasBinding<InitDoneSignal>());
}

} // namespace
