// The network check on a stepped engine against the loopback server's ping path: the answer,
// the change signal, the check address and the popups.

#include "online/sync/NetworkCheck.h"

#include "app/tools/LoopbackGameServer.h"
#include "engine/core/Application.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using Vostrel::Server::NetworkCheck;

// Puts its single row straight into the inherited _configs, so a test can hand NetworkCheck an
// override address without loading any configuration.
class Parameters : public Vostrel::GeneralParameterConfigModel {
public:
    explicit Parameters(std::string networkCheckUrl)
    {
        Vostrel::GeneralParameterConfigData row;
        row.id = "NetworkCheckUrl";
        row.type = "string";
        row.value = std::move(networkCheckUrl);
        _configs.push_back(row);
    }
};

// Keeps the popups in call order, so one comparison checks the texts, their sequence and that no
// extra popup came.
class RecordingDialog : public Vostrel::Server::INoConnectionDialog {
public:
    std::vector<std::pair<std::string, std::string>> shown;
    void Show(const std::string& title, const std::string& message) override { shown.emplace_back(title, message); }
};

class NetworkCheckTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_TRUE(server.Start());
        // The check address is static and outlives the fixture. It is saved before being pointed
        // at the loopback server and put back in TearDown; otherwise later tests would go on
        // asking a server that has stopped.
        previousUrl = NetworkCheck::NetworkCheckUrl();
        NetworkCheck::SetNetworkCheckUrl(server.PingUrl());
        check.networkConnectionChangedSignal = std::make_shared<Vostrel::Server::NetworkConnectionChangedSignal>();
        check.networkConnectionChangedSignal->AddListener([this](bool online) { signalled.push_back(online); });
    }
    void TearDown() override
    {
        NetworkCheck::SetNetworkCheckUrl(previousUrl);
        Engine::Application::SetDebugBuild(previousDebug);
        server.Stop();
        EngineTest::TearDown();
    }
    // Steps frames until the condition holds. Requests travel over a real socket while game time
    // is stepped, so the loop yields to let other threads run. After 2,000,000 frames it gives up
    // without failing by itself, so the expectations that follow a call have to notice a condition
    // that was not met.
    void StepUntil(const std::function<bool()>& done)
    {
        for (int frames = 0; !done() && frames < 2000000; ++frames) {
            Step();
            std::this_thread::yield();
        }
    }
    // Counts the ping requests since the server started. The count is not reset within a test, so
    // later phases compare against a saved number.
    size_t Pings() const { return server.RequestsTo(Loopback::LoopbackGameServer::PingPath).size(); }

    Loopback::LoopbackGameServer server;
    NetworkCheck check;
    std::vector<bool> signalled;
    std::string previousUrl;
    // Read while the fixture is constructed, before SetUp or a test body can change the flag, so
    // TearDown restores the value from before the test.
    bool previousDebug = Engine::Application::IsDebugBuild();
};

TEST_F(NetworkCheckTest, OfflineUntilAProbeAnswersAndSignalsOnlyChanges)
{
    EXPECT_FALSE(check.HasInternetConnection());
    Runtime().Routines().Start(check.TestCoro());
    StepUntil([&] { return !signalled.empty(); });
    EXPECT_TRUE(check.HasInternetConnection());

    // Three more probes with the same answer signal nothing.
    StepUntil([&] { return Pings() >= 4; });
    // Pings() counts what reached the server, which can be ahead of what the engine has handled.
    // The extra frames give the fourth answer a chance to signal before the list is compared.
    Step(2);
    EXPECT_EQ(signalled, std::vector<bool>{true});

    // An empty body counts as offline, whatever the status; then back online.
    server.SetPingEmpty(true);
    StepUntil([&] { return signalled.size() == 2; });
    EXPECT_FALSE(check.HasInternetConnection());
    // The baseline is taken after the offline signal. Waiting for two further pings gives repeated
    // offline answers the chance to signal; the final list {true, false, true} shows that they did
    // not.
    const size_t offlinePings = Pings();
    StepUntil([&] { return Pings() >= offlinePings + 2; });
    server.SetPingEmpty(false);
    StepUntil([&] { return signalled.size() == 3; });
    EXPECT_EQ(signalled, (std::vector<bool>{true, false, true}));
}

TEST_F(NetworkCheckTest, ProbesFiveSecondsApartWithAFreshNumber)
{
    // This address already carries a query, so the probe number has to be joined with & instead of
    // a second question mark.
    NetworkCheck::SetNetworkCheckUrl(server.PingUrl() + "?bundleId=com.example.game");
    Runtime().Routines().Start(check.TestCoro());
    StepUntil([&] { return Pings() >= 1; });
    // Probes are five seconds of game time apart: none within the next 4.5 s of frames.
    Step(270);
    EXPECT_EQ(Pings(), 1u);
    StepUntil([&] { return Pings() >= 2; });
    auto pings = server.RequestsTo(Loopback::LoopbackGameServer::PingPath);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the
    // target begins with the expected prefix. The digits after p= are left open.
    for (const auto& ping : pings)
        EXPECT_EQ(ping.target.rfind(std::string(Loopback::LoopbackGameServer::PingPath) + "?bundleId=com.example.game&p=", 0),
                  0u)
            << ping.target;
    // The two targets share the prefix, so a difference can only lie in the probe number.
    EXPECT_NE(pings[0].target, pings[1].target);
}

TEST(NetworkCheckAddress, ProbeAddressAddsItsNumberAsAQueryPair)
{
    EXPECT_EQ(NetworkCheck::ProbeAddress("https://ping.example.com/Vostrel-Test", 7),
              "https://ping.example.com/Vostrel-Test?p=7");
    EXPECT_EQ(NetworkCheck::ProbeAddress("https://ping.example.com/Vostrel-Test?bundleId=a.b", 7),
              "https://ping.example.com/Vostrel-Test?bundleId=a.b&p=7");
}

TEST_F(NetworkCheckTest, InitTakesTheOverrideOrAddsTheBundleIdOnce)
{
    // SetUp pointed the check at the loopback server; the built-in address has to be back in place
    // before Init can extend it.
    NetworkCheck::SetNetworkCheckUrl(NetworkCheck::BuiltInUrl);
    const std::string withBundle =
        std::string(NetworkCheck::BuiltInUrl) + "?bundleId=" + Engine::Application::Identifier();
    check.Init();
    EXPECT_EQ(NetworkCheck::NetworkCheckUrl(), withBundle);
    // Init must be repeatable: a second call that appended blindly would leave two bundleId pairs
    // in the address.
    check.Init();
    EXPECT_EQ(NetworkCheck::NetworkCheckUrl(), withBundle);

    // An address from the parameters replaces the current one whole, and no bundle id is added to
    // it.
    check.generalParameterConfigModel = std::make_shared<Parameters>("https://ping.example.com/here");
    check.Init();
    EXPECT_EQ(NetworkCheck::NetworkCheckUrl(), "https://ping.example.com/here");
}

TEST_F(NetworkCheckTest, OneShotCheckAsksTheAddressItself)
{
    std::vector<bool> answers;
    // The callback writes to a local vector by reference, so the test waits for the routine to
    // finish before it goes on.
    Engine::RoutineHandle up = Runtime().Routines().Start(check.CheckInternet([&](bool ok) { answers.push_back(ok); }));
    StepUntil([&] { return up.IsDone(); });
    auto pings = server.RequestsTo(Loopback::LoopbackGameServer::PingPath);
    ASSERT_EQ(pings.size(), 1u);
    // The target is the bare path: unlike the repeated probes, the one-shot check adds no p=
    // number.
    EXPECT_EQ(pings[0].target, Loopback::LoopbackGameServer::PingPath);

    // With the server stopped the second request gets no answer and must report false. TearDown
    // calls Stop again, so stopping twice has to be allowed.
    server.Stop();
    Engine::RoutineHandle down = Runtime().Routines().Start(check.CheckInternet([&](bool ok) { answers.push_back(ok); }));
    StepUntil([&] { return down.IsDone(); });
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(check.HasInternetConnection()); // the one-shot check leaves the answer alone
    EXPECT_TRUE(signalled.empty());
}

TEST_F(NetworkCheckTest, FakeNoConnectionOnlyInDevelopmentBuilds)
{
    Runtime().Routines().Start(check.TestCoro());
    // Gets a real online answer first. Without it HasInternetConnection() would be false anyway,
    // and the fake could not be told from the starting state.
    StepUntil([&] { return !signalled.empty(); });

    Engine::Application::SetDebugBuild(false);
    check.SetFakeNoConnection(true);
    EXPECT_FALSE(check.IsFakingNoConnection());
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "Faking no connection is only allowed in development builds"));
    EXPECT_TRUE(check.HasInternetConnection());

    Engine::Application::SetDebugBuild(true);
    check.SetFakeNoConnection(true);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "SetFakeNoConnection : True"));
    EXPECT_FALSE(check.HasInternetConnection());
    check.SetFakeNoConnection(false);
    // No frame is stepped since the fake was set, so this true is the earlier probe's answer
    // showing again: faking hides the stored answer and does not overwrite it.
    EXPECT_TRUE(check.HasInternetConnection());
}

TEST_F(NetworkCheckTest, PopupsNameTheirService)
{
    auto dialog = std::make_shared<RecordingDialog>();
    check.genericDialog = dialog;
    // The platform is global and TearDown does not restore it, so the test puts it back itself.
    const Engine::RuntimePlatform previous = Engine::Application::Platform();
    check.ShowNoConnectionPopup();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    check.ShowNoSocialServicePopup();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    check.ShowNoSocialServicePopup();
    Engine::Application::SetPlatform(previous);
    using Shown = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(dialog->shown,
              (Shown{{"", "No internet Connection"},
                     {"Not Connected to Google Play", "Login to Google Play through device settings"},
                     {"Not connected to Game Center", "Login to Game Center through device settings"}}));
}

} // namespace
