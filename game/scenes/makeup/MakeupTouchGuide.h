#pragma once

// The base of the make-up salon's guides: they hear the finger going down and up on the screen
// and the category clicks, each through its own handlers.

#include "framework/kernel/GameView.h"
#include "platform/ioc/Signal.h"

#include <memory>

namespace Quorvane {
class DownEventSignal;
class UpEventSignal;
} // namespace Quorvane

namespace Game {

class MakeupCategoryButton;
class MakeupCategoryClickSignal;

class MakeupTouchGuide : public Vostrel::GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;

    virtual void getMakeupCategoryButton(MakeupCategoryButton* button) = 0;
    virtual void OnSceneDown() = 0;
    virtual void OnSceneUP() = 0;

    std::shared_ptr<Quorvane::DownEventSignal> m_DownSingal;
    std::shared_ptr<Quorvane::UpEventSignal> m_UpEventSingal;
    std::shared_ptr<MakeupCategoryClickSignal> m_CategoryBtnClickSignal;

private:
    Platform::Ioc::Connection m_downConnection;
    Platform::Ioc::Connection m_upConnection;
    Platform::Ioc::Connection m_categoryConnection;
};

} // namespace Game
