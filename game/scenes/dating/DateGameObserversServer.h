#pragma once

// The onlookers of one dating level: made on their watch points, started and finished together,
// and the judge of the catch. The couple is caught 0.1 s after the moment some onlooker observes
// while the couple flirts; the condition is not looked at again when the catch comes, and every
// catch queued in between tells every onlooker to catch once more.

#include "framework/kernel/GameView.h"
#include "game/model/dating/DateGameSceneData.h"
#include "game/scenes/dating/DateGameObserverBase.h"
#include "game/scenes/dating/DateGameRolerState.h"

#include <functional>
#include <vector>

namespace Engine {
class Transform;
}

namespace Game {

class DateGameObserversServer : public Vostrel::GameView {
public:
    static constexpr float CatchDelay = 0.1f;

    // While set nobody is caught; shared by every level and cleared when a server goes.
    static inline bool isGodTime = false;

    void OnDestroy() override;

    // A new object named after the row's kind under the parent, at the watch point, with the
    // onlooker of that kind set up from the row; null when the kind has no onlooker.
    DateGameObserverBase* CreateObserver(const DateGameMissionObserverData& row, Engine::Transform* parent);
    void AddObserver(AbstractDateGameObserver* observer);
    const std::vector<Engine::Ref<AbstractDateGameObserver>>& GetObservers() const { return _DateGameObserverList; }

    void StartShow();
    void SceneFinish();
    void PlayCatchAnim();

    void UpdateRoleState(DateGameRolerState state);
    void OnObserverStateChange(DateGameObserverState state);
    void CheckCatchKiss();
    void CatchKiss();

    bool IsWatching() const { return _IsWatching; }
    DateGameRolerState RolerState() const { return _RolerState; }

    std::function<void()> onCatch;

private:
    template <class F> void ForEachObserver(F&& f);

    std::vector<Engine::Ref<AbstractDateGameObserver>> _DateGameObserverList;
    bool _IsWatching = false;
    DateGameRolerState _RolerState = DateGameRolerState::Idle;
};

} // namespace Game
