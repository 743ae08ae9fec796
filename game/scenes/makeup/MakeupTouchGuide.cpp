/*
 * Joins three injected signals to the virtual handlers that a derived guide supplies. The finger
 * events' data is dropped, so OnSceneDown and OnSceneUP learn only that a touch began or ended.
 * AddListeners stores each connection in a member, and RemoveListeners needs these to disconnect
 * them.
 */
#include "game/scenes/makeup/MakeupTouchGuide.h"

#include "game/scenes/makeup/MakeupCategoryButton.h"
#include "studio/core/WeppGestureSignals.h"

namespace Game {

void MakeupTouchGuide::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(m_DownSingal)(m_UpEventSingal)(m_CategoryBtnClickSignal);
}

void MakeupTouchGuide::AddListeners()
{
    GameView::AddListeners();
    // A signal that is null is passed over, and the other two are still connected.
    if (m_CategoryBtnClickSignal)
        m_categoryConnection = m_CategoryBtnClickSignal->AddListener(
            *this, [this](MakeupCategoryButton* button) { getMakeupCategoryButton(button); });
    if (m_DownSingal)
        m_downConnection =
            m_DownSingal->AddListener(*this, [this](const Platform::Gestures::FingerDownEvent&) { OnSceneDown(); });
    if (m_UpEventSingal)
        m_upConnection =
            m_UpEventSingal->AddListener(*this, [this](const Platform::Gestures::FingerUpEvent&) { OnSceneUP(); });
}

void MakeupTouchGuide::RemoveListeners()
{
    GameView::RemoveListeners();
    m_categoryConnection.Disconnect();
    m_downConnection.Disconnect();
    m_upConnection.Disconnect();
}

} // namespace Game
