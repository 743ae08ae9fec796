#pragma once

// The in-app test suites the debug panel opens, one per service family: energy, timed events,
// publishing (ads, more-apps shelf), the platform's game services, the coin store and teams.
// "Fixed" preconditions are read when the suite is set up, "live" ones when a row is pressed.

#include "framework/data/SocialStateModel.h"
#include "framework/data/StoreManager.h"
#include "framework/scenes/DebugPanel.h"
#include "framework/scenes/TestSuite.h"

#include <functional>
#include <memory>
#include <string>

namespace Vostrel {

class EnergyTestSuite : public TestSuite {
public:
    std::shared_ptr<IDebugEnergySystem> energySystemService;

protected:
    void DeclareServices(Platform::Ioc::Injections& in) override { in(energySystemService); }
    void Init() override;
};

class EventsTestSuite : public TestSuite {
public:
    std::shared_ptr<IDebugEventSystem> eventSystemService;
    std::shared_ptr<SocialStateModel> socialStateModel;
    std::shared_ptr<IDebugNetworkCheck> networkCheck;

protected:
    void DeclareServices(Platform::Ioc::Injections& in) override
    {
        in(eventSystemService)(socialStateModel)(networkCheck);
    }
    void Init() override;

private:
    std::vector<TestPrecondition> WithCurrentEvent() const;
    void AddLeaderboardTest(const char* description, const char* header, bool top);
};

class PublishingTestSuite : public TestSuite {
public:
    std::shared_ptr<IDebugPublishing> publishing;

protected:
    void DeclareServices(Platform::Ioc::Injections& in) override { in(publishing); }
    void Init() override;
};

class SocialTestSuite : public TestSuite {
public:
    std::shared_ptr<IDebugGameServices> socialService;
    std::shared_ptr<IDebugNetworkCheck> networkCheck;

protected:
    void DeclareServices(Platform::Ioc::Injections& in) override { in(socialService)(networkCheck); }
    void Init() override;
};

class StoreTestSuite : public TestSuite {
public:
    std::shared_ptr<IStoreManager> storeManager;

protected:
    void DeclareServices(Platform::Ioc::Injections& in) override { in(storeManager); }
    void Init() override;
};

class TeamsTestSuite : public TestSuite {
public:
    // Not offered as cases: they log what the services answer.
    void JoinTeam(const std::string& teamId);
    void GetTeamData(const std::string& teamId);
    void AddTeam(const std::string& /*teamId*/) {}

    std::shared_ptr<IDebugTeamServices> teamServices;

protected:
    void DeclareServices(Platform::Ioc::Injections& in) override { in(teamServices); }
    void Init() override;

private:
    std::function<void(const std::string&)> LogLine() const;
};

} // namespace Vostrel
