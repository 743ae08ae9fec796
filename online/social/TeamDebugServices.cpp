/*
 * Forwards each question of the team test suite to the regional or team service and turns team
 * results into text for display. A service that is not bound gives a rejected promise instead of a
 * null access.
 */
#include "online/social/TeamDebugServices.h"

namespace Vostrel {

namespace {

// The promise is already rejected when it is returned, so a caller handles a missing service like
// any other failed request.
template <class T> Platform::Promise<T> NotBound()
{
    return Platform::Promise<T>::Rejected(Platform::PromiseError("the team services are not bound"));
}

} // namespace

Platform::Promise<std::string> TeamDebugServices::GetCountryName()
{
    return regionalService ? regionalService->GetCountryName(true) : NotBound<std::string>();
}

Platform::Promise<std::vector<std::string>> TeamDebugServices::GetTeamsByName(const std::string& prefix)
{
    if (!teamSyncService)
        return NotBound<std::vector<std::string>>();
    // Converts each team in the order the service returned them; no match gives an empty list.
    return teamSyncService->GetTeamsByName(prefix).Then([](const std::vector<TeamData>& teams) {
        std::vector<std::string> texts;
        for (const TeamData& team : teams)
            texts.push_back(team.ToString());
        return texts;
    });
}

Platform::Promise<std::string> TeamDebugServices::JoinTeam(const std::string& teamId)
{
    if (!teamSyncService)
        return NotBound<std::string>();
    return teamSyncService->JoinTeam(teamId).Then([](const TeamStateData& state) { return state.ToLogString(); });
}

Platform::Promise<std::string> TeamDebugServices::GetTeamData(const std::string& teamId)
{
    if (!teamSyncService)
        return NotBound<std::string>();
    return teamSyncService->GetTeamData(teamId).Then([](const TeamData& team) { return team.ToString(); });
}

} // namespace Vostrel
