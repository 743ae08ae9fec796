#pragma once

// The lock label of a rewarded-video gift box in the cupid's dress panel. A box always offers its
// video (the get-free label), whatever the ads say; when the video was watched the label tells
// the map UI through OnRvReleasedSignal, which opens the box. The box slots' open times live in
// the game record as epoch seconds, so a slot waits its 24 hours across restarts.

#include "framework/core/DateTime.h"
#include "game/scenes/map/GameMapSignals.h"
#include "studio/ui/WeppLockableStateControl.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {
class Text;
}

namespace Game {

class GameRecordStateModel;

class GameBoxLockState : public Quorvane::WeppLockableStateControl {
public:
    // How long an opened slot waits before it shows a box again.
    static constexpr int64_t SlotWaitSeconds = 86400;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Start() override;
    LabelState GetLabelState() override { return LabelState::GetFree; }

    // The box slot, and a watched video then opens the box.
    void InitUI(int index);
    void OnRvPlayEnd();
    // The slot's stored open time; 0 for a slot outside the record's array.
    int64_t GetOpenBoxTime() const;
    // The slot's time has come and a video is ready.
    bool CheckHasGift() const;
    void SwitchUIDisplay(bool hasGift);
    void UnLock() { TryUnlock(); }

    // Whole seconds since 1 January 1970 00:00 UTC by the clock below.
    static int64_t EpochSeconds();
    // The clock the box slots read; tests set their own.
    static inline std::function<Vostrel::DateTime()> Clock = [] { return Vostrel::DateTime::UtcNow(); };

    Engine::Ref<Engine::SceneObject> m_getFree;
    Engine::Ref<Engine::Text> m_timeCount;
    int m_index = 0;
    std::shared_ptr<OnRvReleasedSignal> rvReleasedSignal;
    std::shared_ptr<GameRecordStateModel> RecordStateModel;
};

} // namespace Game
