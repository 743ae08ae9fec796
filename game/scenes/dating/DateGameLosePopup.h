#pragma once

// The popup of a lost dating level: replay restarts the same level, close gives the mission up.
// Until the first dating task is complete only replay is offered, moved to the middle, and the
// popup reports replay however it closes. A watched rewarded video for its key replays too.

#include "game/scenes/dating/DateGamePopupBase.h"
#include "studio/core/WeppPublishing.h"

namespace Game {

class GameRecordStateModel;

enum class DateGameLosePopupState : int { Unlocak = 0, RV = 1, Close = 2 };

class DateGameLosePopup : public DateGamePopupBase, public Quorvane::IWeppLockableStateControl {
public:
    static constexpr const char* RvKey = "DateGame_lose_popup";

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void PopupOpen() override {}
    void OnButtonClick(Quorvane::IWeppUIButton* button) override;

    std::string GetRVKey() override { return RvKey; }
    void OnRvReleased() override;

    // As pressing replay.
    void Replay();
    void InitUI();

    std::shared_ptr<GameRecordStateModel> RecordStateModel;
    Engine::Ref<Engine::SceneObject> m_ReplayButton;
    Engine::Ref<Engine::SceneObject> m_FinishButton;
    DateGameLosePopupState popupState = DateGameLosePopupState::Unlocak;
};

} // namespace Game
