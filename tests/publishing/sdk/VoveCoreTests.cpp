// Starting the SDK core, its session-start latch, back key, breadcrumbs and the player's age.

#include "framework/core/DateTime.h"
#include "framework/core/QvPlayerPrefs.h"
#include "platform/ioc/InjectionBinder.h"
#include "publishing/sdk/ApplicationExtensions.h"
#include "publishing/sdk/Audience.h"
#include "publishing/sdk/CrashTools.h"
#include "publishing/sdk/QvPAds.h"
#include "publishing/sdk/VoveCoreInitializer.h"
#include "publishing/sdk/VoveCoreServices.h"
#include "tests/publishing/sdk/SdkTest.h"

#include <gmock/gmock.h>

using namespace Vostrel::Publishing;
using namespace Vostrel::QvPlugins;
using Engine::RuntimePlatform;
using Platform::Native::VoveSdk;

namespace {

// The binder belongs to the fixture, so the signals and the initializer share one set of
// singletons within a test and the next test starts with new ones.
class VoveCoreTest : public Testing::SdkTest {
protected:
    // The signals are singletons, so the listener counts on the same object the initializer
    // raises. It is added before the initializer is resolved, so no early start is missed. Call
    // this once per test, since it makes the bindings.
    std::shared_ptr<VoveCoreInitializer> MakeInitializer()
    {
        binder.Bind<VoveSessionStartSignal>().ToSingleton();
        binder.Bind<VoveRestartAppSignal>().ToSingleton();
        binder.Bind<Vostrel::FirstSceneLoadedSignal>().ToSingleton();
        binder.Bind<VoveCoreInitializer>().ToSingleton();
        binder.GetInstance<VoveSessionStartSignal>()->AddListener([this] { ++sessionStarts; });
        return binder.GetInstance<VoveCoreInitializer>();
    }
    // A message is acted on when the engine steps, so a count read before the Step would still be
    // the old one.
    void SessionFromSdk(const char* method)
    {
        VoveSdk::Send(method);
        Step();
    }

    Platform::Ioc::InjectionBinder binder;
    int sessionStarts = 0;
};

// The first session is held back until the open advert closes, and is then started: 0, then 1.
// From there on the latch stays open, and a new session starts at once: 2. The missing warning
// shows that Setup ran only once.
TEST_F(VoveCoreTest, ANewSessionAfterTheOpenAdsStartsTheGameSessionEveryTime)
{
    auto initializer = MakeInitializer();
    Platform::Promise<> ready = initializer->Init();
    EXPECT_TRUE(ready.IsResolved());
    EXPECT_TRUE(QvPCore::IsSetupDone());
    SessionFromSdk("OnNewQvPSession");
    EXPECT_EQ(sessionStarts, 0);
    SessionFromSdk("OnOpenAdClosed");
    EXPECT_EQ(sessionStarts, 1);
    SessionFromSdk("OnNewQvPSession");
    EXPECT_EQ(sessionStarts, 2);
    EXPECT_FALSE(Log().ContainsAny("was called already"));
}

// Removing the Register hook leaves Init resolving and the SDK set up, so neither tells a caller
// that sessions will come. The same two messages that start a session in the test above change
// nothing here.
TEST_F(VoveCoreTest, WithoutTheConsentHookTheSdkIsSetUpButNoSessionStarts)
{
    QvPStaticMethods::Remove(QvPPrivacySettings::ClassName, "Register");
    auto initializer = MakeInitializer();
    EXPECT_TRUE(initializer->Init().IsResolved());
    EXPECT_TRUE(QvPCore::IsSetupDone());
    SessionFromSdk("OnOpenAdClosed");
    SessionFromSdk("OnNewQvPSession");
    EXPECT_EQ(sessionStarts, 0);
}

TEST_F(VoveCoreTest, OnADesktopPlayerInitResolvesWithoutTheSdk)
{
    for (RuntimePlatform platform : {RuntimePlatform::OSXPlayer, RuntimePlatform::WindowsPlayer}) {
        SCOPED_TRACE(static_cast<int>(platform));
        Engine::Application::SetPlatform(platform);
        // Made directly and not through the binder, so nothing is injected; Init must resolve
        // without its signals on these platforms.
        VoveCoreInitializer initializer;
        EXPECT_TRUE(initializer.Init().IsResolved());
        EXPECT_FALSE(QvPCore::IsSetupDone());
        // The breadcrumb is dropped silently on a desktop player, which the empty call list after
        // the loop confirms.
        VoveCrashTools crashTools;
        crashTools.AddBreadCrumb("dropped");
    }
    EXPECT_TRUE(VoveSdk::Calls().empty());
    EXPECT_FALSE(ApplicationExtensions::IsStandalone(RuntimePlatform::Android));
    // The Linux player runs without a device: the plug-in layer is set up on its editor answers.
    Engine::Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    VoveCoreInitializer initializer;
    EXPECT_TRUE(initializer.Init().IsResolved());
    EXPECT_TRUE(QvPCore::IsSetupDone());
    EXPECT_TRUE(VoveSdk::Calls().empty());
}

// The back key returns the SDK's own answer, and the breadcrumb text arrives unchanged.
TEST_F(VoveCoreTest, BackKeyAndBreadcrumbsReachTheSdk)
{
    VoveSdk::SetAnswer("", "onBackPressed", true);
    EXPECT_TRUE(VoveCoreServices().OnBackPressed());
    VoveCrashTools crashTools;
    crashTools.AddBreadCrumb("Vove.LocationManager.ShowLocation: sceneTransitions");
    crashTools.ClearAllBreadCrumbs();
    // Checked with ASSERT because the next check reads the first call and needs it to exist.
    ASSERT_EQ(VoveSdk::CallsOf("getCrashTool", "addBreadCrumb").size(), 1u);
    EXPECT_EQ(VoveSdk::CallsOf("getCrashTool", "addBreadCrumb")[0].args.at(0),
              "Vove.LocationManager.ShowLocation: sceneTransitions");
    EXPECT_EQ(VoveSdk::CallsOf("getCrashTool", "clearAllBreadCrumbs").size(), 1u);
}

// The age is the difference of the years alone, without month or day, and is -1 until a birth year
// is set. Setting it stores the age and passes it on to the SDK once.
TEST_F(VoveCoreTest, TheAudienceKeepsTheAgeOfTheBirthYear)
{
    VoveAudienceProvider audience;
    EXPECT_EQ(audience.GetAge(), -1);
    audience.SetBirthYear(2015);
    // Taken from the current year, so the expected age moves along with the one the provider works
    // out.
    const int age = Vostrel::DateTime::Now().Year() - 2015;
    EXPECT_EQ(audience.GetAge(), age);
    EXPECT_EQ(Vostrel::QvPlayerPrefs::GetValue(VoveAudienceProvider::PlayerAgeKey, 0), age);
    ASSERT_EQ(VoveSdk::CallsOf("getPrivacySettings", "setAge").size(), 1u);
    EXPECT_EQ(VoveSdk::CallsOf("getPrivacySettings", "setAge")[0].args.at(0), std::to_string(age));
    EXPECT_EQ(audience.GetAudienceMode(), AudienceMode::CHILDREN);
    // The SDK's wish to show the age gate outweighs the stored age: the mode becomes unknown
    // although the age has not changed.
    VoveSdk::SetAnswer("getPrivacySettings", "shouldShowAgeGate", true);
    EXPECT_EQ(audience.GetAudienceMode(), AudienceMode::MIXED_UNKNOWN);
}

} // namespace
