/*
 * Runs the cover page: Start handles the once-per-record work, OnLoadingFinished handles the age
 * gate and an unfinished first task, and button clicks may open the debug level popup. The saved
 * record decides what is still to be done, and its absence skips those steps but not the age gate.
 * The debug popup is a callback shared by all instances, installed from outside through a static
 * setter.
 */
#include "game/shell/GameCoverSceneManage.h"

#include "engine/core/Debug.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "publishing/views/WeppGcGpgsService.h"
#include "studio/core/WeppFlurry.h"

#include <chrono>
#include <ctime>

namespace Game {
namespace {

const Engine::TypeRegistrar<GameCoverSceneManage, Engine::Component, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_type("GameCoverSceneManage", [](Engine::TypeBuilder<GameCoverSceneManage>& t) {
        t.Field("m_IntroButton", &GameCoverSceneManage::m_IntroButton);
        t.Field("hasPlayedIntro", &GameCoverSceneManage::hasPlayedIntro);
    });

// Ticks from the start of year 1 to the start of 1970.
constexpr int64_t EpochTicks = 621355968000000000LL;
constexpr int64_t TicksPerSecond = 10000000LL;

std::function<void()>& DebugLevelPopup()
{
    // A function-local static is built on first use, so installing the popup does not depend on
    // the order in which files are initialised.
    static std::function<void()> show;
    return show;
}

} // namespace

int64_t GameCoverSceneManage::LocalNowTicks()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int64_t sinceEpoch =
        duration_cast<duration<int64_t, std::ratio<1, TicksPerSecond>>>(now.time_since_epoch()).count();
    // The clock counts from 1970 in UTC, so the epoch offset and the zone's offset are added. At
    // the very start of 1970 UTC in a zone one hour ahead, this gives 621355968000000000 + 0 +
    // 3600 * 10000000 = 621356004000000000.
    return EpochTicks + sinceEpoch + static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

void GameCoverSceneManage::Start()
{
    GameGenericSceneBase::Start();
    // Zero stands for "never started"; any stored time ends the method here.
    if (!recordStateModel || recordStateModel->FirstEnterGameGameDateTimeTicker() != 0)
        return;
    // Storing a nonzero time is what keeps level 0 from being reported again on later starts.
    recordStateModel->SetFirstEnterGameGameDateTimeTicker(LocalNowTicks());
    SendLevelUp(0);
}

void GameCoverSceneManage::SendLevelUp(int level)
{
    Quorvane::WeppFlurry::LogEventDeltaDNA(
        "levelUp",
        {{"skinName", std::string()}, {"levelUpName", std::to_string(level)}, {"userLevel", int64_t{level}}});
}

void GameCoverSceneManage::OnLoadingFinished()
{
    GameGenericSceneBase::OnLoadingFinished();
    auto& gate = Vostrel::Publishing::WeppGcGpgsService::Instance();
    // An age already chosen is kept; the default is stored only in its absence, and before the
    // popup is shown.
    if (!gate.AgeGateAgeSelected())
        gate.SetAgeGateAge(DefaultAge);
    gate.ShowAgeGatePopup();
    MissionController& missions = MissionController::GetInstance();
    // HasCurMission is tested before the open task is asked for, and both only while the first
    // task is incomplete.
    if (recordStateModel && !recordStateModel->IsFirstTaskComplete() && missions.HasCurMission() &&
        missions.HasOpenTask(WeppSceneID::DressUp))
        missions.DisposeFirstMissionInFirstTask();
}

void GameCoverSceneManage::OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName)
{
    GameGenericSceneBase::OnButtonClickWithButtonName(button, buttonName);
    if (buttonName == "Debug_MissionDifficult")
        OpenDebugLevelPopup();
}

void GameCoverSceneManage::OpenDebugLevelPopup()
{
    if (DebugLevelPopup())
        DebugLevelPopup()();
    else
        Engine::Debug::LogWarning("GameCoverSceneManage: no debug level popup is installed");
}

void GameCoverSceneManage::SetDebugLevelPopup(std::function<void()> show) { DebugLevelPopup() = std::move(show); }

void GameCoverSceneManage::SkipIntro()
{
    if (!recordStateModel)
        return;
    // Each setter acts on the saved record alone; the scene and its buttons are not touched here.
    recordStateModel->SetData(IntroEnterKey, true);
    recordStateModel->SetIsFirstTaskComplete(true);
    recordStateModel->SetIsSecondTaskComplete(true);
    recordStateModel->SetIsThirdTaskComplete(true);
    recordStateModel->SetIsLevelUpTipComplete(true);
    recordStateModel->SetIsCupidDressTipComplete(true);
    recordStateModel->SetDateGameFinishedTimes(1);
    recordStateModel->SetCreateMissionCount(11);
}

} // namespace Game
