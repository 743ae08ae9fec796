#pragma once

// A game database with every model binding, the loopback game server in the process, and a
// routine runner on the stepped engine, for the regional, team and social link services.

#include "app/tools/LoopbackGameServer.h"
#include "engine/web/WebRequest.h"
#include "online/social/RegionalService.h"
#include "online/sync/ConnectionHandler.h"
#include "online/sync/NetworkCheck.h"
#include "tests/framework/data/EconomyFixture.h"
#include "tests/support/DeadServerUrl.h"
#include "tests/support/EngineRoutines.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace Testing {

// A few rows of the country table.
struct SmallCountryTable : Vostrel::ICountryTable {
    std::optional<std::string> NameOf(const std::string& alpha2) const override
    {
        static const std::map<std::string, std::string> names = {
            {"US", "United States of America"}, {"FR", "France"}, {"CZ", "Czechia"}};
        auto it = names.find(alpha2);
        return it == names.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

class SocialTest : public EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        ASSERT_TRUE(server.Start());
        m_previousCheckUrl = Vostrel::Server::NetworkCheck::NetworkCheckUrl();
        Vostrel::Server::NetworkCheck::SetNetworkCheckUrl(server.PingUrl());
        m_binder->Unbind<Vostrel::IRoutineRunner>();
        m_binder->Bind<Vostrel::IRoutineRunner>().ToValue(
            std::shared_ptr<Vostrel::IRoutineRunner>(std::make_shared<EngineRoutines>(Runtime().Routines())));
        m_binder->Bind<Vostrel::ICountryTable>().ToValue(
            std::shared_ptr<Vostrel::ICountryTable>(std::make_shared<SmallCountryTable>()));
    }
    void TearDown() override
    {
        Runtime().Routines().StopEverything();
        Vostrel::Server::NetworkCheck::SetNetworkCheckUrl(m_previousCheckUrl);
        server.Stop();
        EconomyTest::TearDown();
    }

    // Points a handler at the loopback server.
    void Connect(Vostrel::Server::ConnectionHandler& handler)
    {
        Vostrel::Server::ConnectionSettings settings;
        settings.server = server.Url();
        handler.Init(m_db, nullptr, settings);
    }
    void StepUntil(const std::function<bool()>& done)
    {
        Testing::StepUntil([this] { Step(); }, done);
    }
    // One frame, then the wait for the transfers in flight: engine time never runs ahead of the
    // server, so answers and time limits come in the same order on every run.
    void StepPaced(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            Step();
            while (Engine::WebRequest::InFlightCount() > 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                Engine::WebRequest::PollAll();
            }
        }
    }
    template <class P> void StepUntilSettled(const P& promise)
    {
        StepUntil([&] { return !promise.IsPending(); });
        Step(60); // a late second answer would come within these frames
    }
    // A port with nothing listening on it.
    static std::string DeadUrl() { return Testing::DeadServerUrl(); }

    Loopback::LoopbackGameServer server;

private:
    std::string m_previousCheckUrl;
};

} // namespace Testing
