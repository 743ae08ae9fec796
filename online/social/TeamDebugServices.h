#pragma once

// What the in-app team test suite asks, answered by the regional and team services: the country
// name in its short form, the teams found by a name prefix, a join and one team's data, each as
// text.

#include "framework/scenes/DebugPanel.h"
#include "online/social/RegionalService.h"
#include "online/social/TeamSync.h"

#include <memory>

namespace Vostrel {

class TeamDebugServices : public IDebugTeamServices {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(regionalService)(teamSyncService); }

    Platform::Promise<std::string> GetCountryName() override;
    Platform::Promise<std::vector<std::string>> GetTeamsByName(const std::string& prefix) override;
    Platform::Promise<std::string> JoinTeam(const std::string& teamId) override;
    Platform::Promise<std::string> GetTeamData(const std::string& teamId) override;

    std::shared_ptr<RegionalService> regionalService;
    std::shared_ptr<ITeamSyncService> teamSyncService;
};

} // namespace Vostrel
