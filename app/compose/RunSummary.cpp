#include "app/compose/RunSummary.h"

#include "framework/kernel/BaseContext.h"
#include "game/map/missions/MissionController.h"
#include "game/shell/data/GameRecordStateModel.h"
#include "studio/core/WeppRoot.h"

#include <algorithm>

namespace Vostrel::Composition {

namespace {
std::string SlotSummary(const Game::MissionDataPtr& mission)
{
    if (!mission)
        return "-";
    const auto& tasks = mission->m_taskDatas;
    const auto done = std::count_if(tasks.begin(), tasks.end(), [](const Game::TaskData& task) {
        return task.CompleteState() == Game::ETaskCompleteState::Completed;
    });
    return std::to_string(mission->m_realID) + ":" + std::to_string(done) + "/" + std::to_string(tasks.size());
}
} // namespace

std::string GameRecordSummary(const Game::GameRecordStateModel* record, const std::vector<Game::MissionDataPtr>& slots)
{
    if (!record)
        return "Game record: none";
    std::string missions;
    for (const Game::MissionDataPtr& slot : slots)
        missions += (missions.empty() ? "" : ", ") + SlotSummary(slot);
    return "Game record: CupidLevel " + std::to_string(record->CupidLevel()) + ", CupidExp " +
           std::to_string(record->CupidExp()) + ", missions [" + missions + "], DateGameFinishedTimes " +
           std::to_string(record->DateGameFinishedTimes()) + ", PowerNumber " + std::to_string(record->PowerNumber()) +
           ", CurTimeCount " + std::to_string(record->CurTimeCount()) + "/" + std::to_string(record->MaxTimeCount()) +
           ", Makeup " + std::to_string(record->GetInt("Makeup")) + ", Spa " + std::to_string(record->GetInt("Spa")) +
           ", DressUp " + std::to_string(record->GetInt("DressUp"));
}

std::string LiveGameRecordSummary()
{
    // Asked only when bound, so a failed start-up logs no injection error here.
    Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
    const auto record = context && context->GetInjectionBinder().HasBinding<Game::GameRecordStateModel>()
                            ? Quorvane::WeppRoot::GetInstance<Game::GameRecordStateModel>()
                            : nullptr;
    if (!record)
        return GameRecordSummary(nullptr, {});
    return GameRecordSummary(record.get(), Game::MissionController::GetInstance().GetMissionDatas());
}

} // namespace Vostrel::Composition
