#pragma once

// The leaderboard popup. It grows out of an origin point, fills a scrolling grid with the record's
// 50 leaderboard rows over a few frames, scrolls to the player's last shown position and, when the
// position changed, moves the player's row to the new one while the rows in between shift by one.
// It then saves the new position and shows a hand hint. A country tab with its own move animation
// and a debug panel of the test-mode score changes come with it. Touch stays off on the main
// controller while a move runs; the back key closes the popup only once the hint has started.

#include "engine/animation/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "framework/kernel/GameView.h"
#include "framework/kernel/KernelServices.h"
#include "framework/scenes/BackButtonService.h"
#include "game/model/record/RankCharacterData.h"
#include "game/shell/RankViews.h"
#include "studio/core/WeppSignals.h"

#include <memory>
#include <string>

namespace Quorvane {
class WeppGlobalRecordModel;
}

namespace Game {

class GameGlobalData;
class GameRecordStateModel;

class RankPopupControl : public Vostrel::GameView, public Vostrel::IBackButtonListener {
public:
    static constexpr const char* FireworkSound = "sound_effect/firework";
    static constexpr const char* SelectCountryPopupKey = "SelectCountryPopup";

    // The time the player's row takes to move over `distance` rows.
    static float MoveTime(int distance);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;

    void ShowRankPopup(Vostrel::IModalMaskType maskType);
    void CloseBtnClick();
    void OnCountryChanged(const std::string& key);
    void OpenDebug();
    void CloseDebug();
    void SubscribeToBackButtonEvent();
    void UnSubscribeFromBackButtonEvent();
    bool HandleBackButtonPress() override;
    bool OnBackButtonPress();
    // Closes the popup when the button is the story button.
    void ClosePopup(Engine::SceneObject* button);
    void ShowRankStory();
    bool RankInRange(int rank) const;
    void InitCountry();
    void Action();
    void PopupEntryEvent() {}

    std::shared_ptr<GameGlobalData> globalData;
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<Quorvane::WeppPopupClosedSignal> closeSignal;
    std::shared_ptr<Quorvane::WeppGlobalRecordModel> GlobalRecordModel;
    Vostrel::BackButtonService* backButtonService = nullptr;

    // Set in the scene.
    Engine::Ref<Engine::SceneObject> m_ScaleParent;
    Engine::Ref<Engine::SceneObject> m_Origin;
    float m_AnimDuration = 0.8f;
    Engine::Ref<Engine::SceneObject> m_GymContent;
    Engine::Ref<Engine::SceneObject> m_CountryContent;
    Engine::Ref<Engine::SceneObject> m_GymParent;
    Engine::Ref<Engine::SceneObject> m_CountryParent;
    Engine::Ref<Engine::ParticleSystem> m_LevelupPar;
    Engine::Ref<Engine::SceneObject> m_Mask;
    Engine::Ref<Engine::ParticleSystem> m_CountryBtnPar;
    Engine::Ref<Engine::SceneObject> m_LoadingMask;
    Engine::Ref<Engine::SceneObject> m_DebugModePanel;
    Engine::Ref<Quorvane::WeppUINormalButton> m_CloseDebug;
    Engine::Ref<Engine::SceneObject> m_ftueFlag;
    Engine::Ref<Engine::SceneObject> handTip;

    // Working state.
    Engine::Ref<Engine::ScrollRect> m_ScrollRect;
    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::GridLayoutGroup> m_GridLayout;
    bool isInited = false;
    bool m_enableClose = false;
    bool Active = false;
    RankCharacterData data;
    Engine::Ref<RankItemButton> PlayerRankButton;
    float scroll_Height = 0;
    float content_Height = 0;
    float cellsizeY = 0;
    float spacingY = 0;
    float minY = 0;
    float maxY = 0;
    int curIndex = 0;
    int lastIndex = 0;
    Engine::Ref<Engine::SceneObject> par;
    Engine::Ref<Engine::ParticleSystem> ps;
    Engine::Ref<CountryItemButtton> myRank;
    bool isStoryToClose = false;

private:
    void InitRankDatas();
    void Init();
    void SetPlayerData();
    void InitAction();
    // Tweens the content to `y` over a second, gives the scroll view back, then runs `next`.
    void PositionContent(float y, void (RankPopupControl::*next)());
    void OnRankPositioned();
    void OnCountryPositioned();
    void InitDebugModeItems();
    void ClosePopup();
    // The scroll view, content and grid of a tab's content.
    void UseContent(Engine::SceneObject* tabContent);
    void TakeMeasures();
    // The measures, with the scroll targets kept half a view from either end.
    void TakeCentredMeasures();
    // Moves and scales m_ScaleParent over the show time, then runs `done` (while the popup lives).
    void TweenScaleParent(Engine::Vector3 position, Engine::Vector3 scale, void (RankPopupControl::*done)());
    float Clamped(float y) const;
    float RowTarget(int row, float spacing) const;
    static void SetTouch(bool enable);

    static Engine::Routine LoadRankItems(Engine::Ref<RankPopupControl> self);
    static Engine::Routine ShowRankAnim(Engine::Ref<RankPopupControl> self);
    static Engine::Routine DoHandTips(Engine::Ref<RankPopupControl> self);
    static Engine::Routine LoadCountryItems(Engine::Ref<RankPopupControl> self);
    static Engine::Routine ShowCountryAnim(Engine::Ref<RankPopupControl> self);

    Platform::Ioc::Connection m_closeConnection;
    int m_closeDebugClick = 0;
    bool m_listening = false;
};

} // namespace Game
