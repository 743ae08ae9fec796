/*
 * Decides whether a gift box can be opened through a video and switches its two labels to match.
 * InitUI gives the box its index, which GetOpenBoxTime uses to find its time in the record.
 * CheckHasGift compares that time with the clock, and the answer is meant for SwitchUIDisplay.
 * When the temporary unlock callback runs, the release signal is dispatched.
 */
#include "game/scenes/map/GameBoxLockState.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/model/record/GameRecordStateModel.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppPublishing.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameBoxLockState, Engine::Component, Quorvane::WeppLockableStateControl,
                            Quorvane::IWeppLockableStateControl>
    s_type("GameBoxLockState", [](Engine::TypeBuilder<GameBoxLockState>& t) {
        Quorvane::WeppLockableStateControl::DescribeLabelFields(t);
        t.Field("m_getFree", &GameBoxLockState::m_getFree)
            .Field("m_timeCount", &GameBoxLockState::m_timeCount)
            .Field("m_index", &GameBoxLockState::m_index);
    });

constexpr int64_t EpochTicks = 621355968000000000; // 1 January 1970 00:00 in ticks of 100 ns

} // namespace

void GameBoxLockState::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppLockableStateControl::DeclareInjections(in);
    in(rvReleasedSignal)(RecordStateModel);
}

void GameBoxLockState::AddListeners() { WeppLockableStateControl::AddListeners(); }

void GameBoxLockState::RemoveListeners() { WeppLockableStateControl::RemoveListeners(); }

void GameBoxLockState::Start()
{
    WeppLockableStateControl::Start();
    // The countdown starts hidden and comes back with SwitchUIDisplay(false).
    if (Engine::Text* text = m_timeCount.Get())
        text->GetSceneObject()->SetActive(false);
}

void GameBoxLockState::InitUI(int index)
{
    m_index = index;
    onTempUnlocked = [this] { OnRvPlayEnd(); };
}

void GameBoxLockState::OnRvPlayEnd()
{
    if (rvReleasedSignal)
        rvReleasedSignal->Dispatch();
}

int64_t GameBoxLockState::GetOpenBoxTime() const
{
    if (!RecordStateModel)
        return 0;
    const std::vector<int64_t>& times = RecordStateModel->CupidRVGiftOpenTime();
    // An index outside the list gives 0, as a null record does. CheckHasGift then finds the time
    // long past, so a box without an entry waits only for the video.
    return m_index >= 0 && m_index < static_cast<int>(times.size()) ? times[static_cast<size_t>(m_index)] : 0;
}

bool GameBoxLockState::CheckHasGift() const
{
    Quorvane::WeppAdsControl* ads = Quorvane::WeppMainController::AdsControl();
    // The comparison is strict: a box whose time is 1000 opens from second 1001. Without an ads
    // control the answer is false.
    return GetOpenBoxTime() < EpochSeconds() && ads && ads->RVReady();
}

void GameBoxLockState::SwitchUIDisplay(bool hasGift)
{
    if (Engine::SceneObject* label = m_getFree.Get())
        label->SetActive(hasGift);
    if (Engine::Text* text = m_timeCount.Get())
        text->GetSceneObject()->SetActive(!hasGift);
}

// Clock ticks count from year 1, so the epoch's ticks come off first. The division drops part
// seconds: 15,000,000 ticks after the epoch give 1.
int64_t GameBoxLockState::EpochSeconds() { return (Clock().Ticks() - EpochTicks) / Vostrel::TimeSpan::TicksPerSecond; }

} // namespace Game
