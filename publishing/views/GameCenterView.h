#pragma once

// The profile screen's game-services buttons. They show only when the recorded age allows the
// game services: on Android the achievements button and (unless switched off) the leaderboard
// button, on iOS the game-center button, elsewhere none. A click on "Profile_GameCenter" opens
// the leaderboards, one on "Profile_Achievement" or on the map's game-services button
// ("GameCenter", which the map shows and hides itself) the achievements; clicks count only while
// the view is shown.

#include "framework/kernel/GameView.h"
#include "studio/core/WeppSignals.h"

#include <memory>

namespace Vostrel::Publishing {

class GameCenter : public GameView {
public:
    static constexpr const char* MapButtonKey = "GameCenter";

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;
    // Shows the buttons the platform and the age gate allow.
    void Refresh();
    void OnUIButtonClick(Quorvane::IWeppUIButton* button);

    bool m_ShowGPLeaderBoard = true;
    Engine::Ref<Engine::SceneObject> GameCenterIOS;
    Engine::Ref<Engine::SceneObject> GameCenterGP;
    Engine::Ref<Engine::SceneObject> LeaderBoardGP;
    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> uiButtonClickSignal;

private:
    Platform::Ioc::Connection m_clickConnection;
};

} // namespace Vostrel::Publishing
