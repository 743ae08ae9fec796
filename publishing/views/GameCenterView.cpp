/*
 * Shows the game-centre and leaderboard entries that suit the platform and turns button clicks
 * into calls on WeppGcGpgsService. Start runs Refresh, which sets what is visible, while
 * AddListeners and RemoveListeners bracket the time in which clicks reach OnUIButtonClick.
 */
#include "publishing/views/GameCenterView.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "publishing/views/WeppGcGpgsService.h"

namespace Vostrel::Publishing {
namespace {

const Engine::TypeRegistrar<GameCenter, Engine::Component> s_view("GameCenter", [](Engine::TypeBuilder<GameCenter>& t) {
    t.Field("m_ShowGPLeaderBoard", &GameCenter::m_ShowGPLeaderBoard)
        .Field("GameCenterIOS", &GameCenter::GameCenterIOS)
        .Field("GameCenterGP", &GameCenter::GameCenterGP)
        .Field("LeaderBoardGP", &GameCenter::LeaderBoardGP);
});

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown)
{
    if (Engine::SceneObject* target = object.Get())
        target->SetActive(shown);
}

} // namespace

void GameCenter::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(uiButtonClickSignal);
}

void GameCenter::Start()
{
    GameView::Start();
    Refresh();
}

void GameCenter::Refresh()
{
    // Everything is hidden first, so a disallowed service or any other platform leaves no entry on
    // screen. The permission is read on each call, so a change shows only after another Refresh.
    Show(GameCenterIOS, false);
    Show(GameCenterGP, false);
    Show(LeaderBoardGP, false);
    if (!WeppGcGpgsService::Instance().IsGcGpgsAllowed())
        return;
    const Engine::RuntimePlatform platform = Engine::Application::Platform();
    if (platform == Engine::RuntimePlatform::Android) {
        Show(GameCenterGP, true);
        Show(LeaderBoardGP, m_ShowGPLeaderBoard);
    } else if (platform == Engine::RuntimePlatform::IPhonePlayer) {
        Show(GameCenterIOS, true);
    }
}

void GameCenter::AddListeners()
{
    GameView::AddListeners();
    // The handler captures a bare this, so RemoveListeners has to disconnect it before the view
    // goes away.
    if (uiButtonClickSignal)
        m_clickConnection = uiButtonClickSignal->AddListener(
            *this, [this](Quorvane::IWeppUIButton* button) { OnUIButtonClick(button); });
}

void GameCenter::RemoveListeners()
{
    GameView::RemoveListeners();
    m_clickConnection.Disconnect();
}

void GameCenter::OnUIButtonClick(Quorvane::IWeppUIButton* button)
{
    // The signal carries the button as an argument, so clicks are filtered here: a hidden view
    // ignores them, and buttons that use an ID are not matched by key.
    if (!button || !GetSceneObject()->ActiveInHierarchy() || button->UseButtonID())
        return;
    const std::string key = button->ButtonKey();
    if (key == "Profile_GameCenter")
        WeppGcGpgsService::Instance().ShowLeaderboard();
    else if (key == "Profile_Achievement" || key == MapButtonKey)
        WeppGcGpgsService::Instance().ShowAchievements();
}

} // namespace Vostrel::Publishing
