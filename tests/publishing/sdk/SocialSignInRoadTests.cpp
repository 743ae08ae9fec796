// A game-services sign-in through the SDK double, as the game makes it: the sign-in relay turns
// the answer into one signal, its command hands the social link the platform's account, and the
// link, given no user id, sends nothing to the game server.

#include "app/tools/LoopbackGameServer.h"
#include "online/social/SocialBindings.h"
#include "online/social/SocialCommands.h"
#include "online/social/SocialSync.h"
#include "platform/native/AndroidBridge.h"
#include "publishing/sdk/QvPServices.h"
#include "publishing/sdk/SocialService.h"
#include "tests/publishing/sdk/SdkTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Platform::Native::AndroidBridge;
using Platform::Native::VoveSdk;

namespace {

// The game server is a real loopback one, started for each test and stopped before the rest is
// torn down, so requests can be counted.
class SocialSignInRoadTest : public Testing::SdkTest {
protected:
    void SetUp() override
    {
        SdkTest::SetUp();
        AndroidBridge::Reset();
        AndroidBridge::SetOnline(true);
        QvPlugins::QvPCore::Setup();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without its server.
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override
    {
        server.Stop();
        AndroidBridge::Reset();
        SdkTest::TearDown();
    }

    Loopback::LoopbackGameServer server;
};

// The SDK reports two successful sign-ins, yet only one signal may come out, so the relay must not
// pass on a repeat.
TEST_F(SocialSignInRoadTest, ASignInReachesTheLinkOnceWithAnEmptyIdThatSendsNothing)
{
    Platform::Ioc::InjectionBinder binder;
    Platform::Ioc::CommandBinder commands(binder);
    auto games = std::make_shared<SocialService>();
    binder.Bind<ISocialService>().ToValue(std::static_pointer_cast<ISocialService>(games));
    auto link = std::make_shared<SocialSync>();
    Server::ConnectionSettings settings;
    // The link gets a working address. An empty request list at the end then means that nothing
    // was sent, not that nothing could arrive.
    settings.server = server.Url();
    link->Init(settings);
    binder.Bind<ISocialSync>().ToValue(std::static_pointer_cast<ISocialSync>(link));
    SocialBindings::BindSocialService(binder, commands);

    std::vector<std::pair<bool, std::string>> signals;
    binder.GetInstance<SocialServiceAuthenticateSignal>()->AddListener(
        [&](bool ok, std::string id) { signals.emplace_back(ok, std::move(id)); });
    auto events = binder.GetInstance<SocialServiceEvents>();
    // The relay must be listening before Init asks for the sign-in, or the answer would pass it
    // by.
    ASSERT_TRUE(events && events->IsSubscribed());

    games->Init();
    ASSERT_EQ(VoveSdk::CallsOf("getSocial", "signIn").size(), 1u);
    // Set before the message is sent, so that a query made while the success is handled already
    // agrees with it.
    VoveSdk::SetAnswer("getSocial", "isSignedIn", true);
    VoveSdk::Send("OnSocialSignInSuccess");
    Step(5);
    games->Init();
    VoveSdk::Send("OnSocialSignInSuccess");
    // The long run of frames gives a request time to reach the server before its absence is
    // checked.
    Step(30);

    EXPECT_THAT(signals, ::testing::ElementsAre(std::pair<bool, std::string>{true, ""}));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log,
                               "SocialSync.ConnectToNetwork: network=PlayServices userId= (not overriden by config)"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "no user id for PlayServices"));
    EXPECT_TRUE(server.Requests().empty());
}

} // namespace
