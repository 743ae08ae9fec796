#pragma once

// The component on every story bubble template: it slides the bubble in, shows the record's pages
// one at a time with a pop-in of the text, waits for a close (the bubble's button, a tap on the
// mask, the back key or the auto-close timer, each going through OnButtonClick so a page closes
// once), slides the bubble out and reports how the last page closed. Its routines run on the
// story dialog manager, which can stop them all at once; a bubble that is destroyed stops the
// routines it started there.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/GameView.h"
#include "framework/scenes/BackButtonService.h"
#include "game/shell/WeppStoryDialogDB.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Quorvane {
class WeppRoleControl;
}

namespace Game {

class GameGlobalData;

class WeppStoryDialogItemControl : public Vostrel::GameView, public Vostrel::IBackButtonListener {
public:
    using Action = std::function<void()>;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Awake() override;
    void OnDestroy() override;

    virtual void SubscribeToBackButtonEvent();
    virtual void UnSubscribeFromBackButtonEvent();
    bool HandleBackButtonPress() override;
    virtual bool ProcessBackkeyEvent();

    // The whole dialog: every page, then the slide-out and the two callbacks (either may be empty).
    Engine::Routine Show(StoryDialogData data, Action pButtonClose, Action pClose);
    // Show as a routine of the story dialog manager (of the bubble itself without one).
    Engine::RoutineHandle StartShow(StoryDialogData data, Action pButtonClose, Action pClose);
    // A routine of the manager, stopped when this bubble is destroyed.
    Engine::RoutineHandle Run(Engine::Routine routine);
    // Stops every routine this bubble started, at once.
    void StopDialogRoutines();
    Engine::Routine Init(StoryDialogData data);
    // One page, for the two-speaker dialogs; ends at once past the last page or on an empty text.
    Engine::Routine ControlShow(StoryDialogData data, int index);
    Engine::Routine AutoClose(StoryDialogData data);
    Engine::Routine ShowTip(StoryDialogData data);
    Engine::Routine InAnimation(StoryDialogData data);
    Engine::Routine OutAnimation(StoryDialogData data);

    // Closes the page that shows; ignored while none does.
    void OnButtonClick();
    void OnMaskClick();
    void SetDialogCloseState(bool show);
    // A 3D speaker beside the bubble's camera, for a record without a head sprite.
    void CreateRole(const StoryDialogData& data);

    Engine::Image* button() const { return m_Button.Get(); }
    bool IsDialogShowing() const { return mIsDialogShowing; }

    Vostrel::BackButtonService* backButtonService = nullptr;
    std::shared_ptr<GameGlobalData> gameGlobalData;
    Engine::Ref<Quorvane::WeppRoleControl> roleControl;

    // Set in the template.
    Engine::Ref<Engine::Image> m_HeadIcon;
    Engine::Ref<Engine::SceneObject> m_TextTransform;
    Engine::Ref<Engine::SceneObject> m_Tip;
    Engine::Ref<Engine::Image> m_Button;
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::Text> m_NameText;
    Engine::Ref<Engine::SceneObject> m_Close;
    Engine::Ref<Engine::RectTransform> m_ImageTxtBg;
    bool m_autoAdjust = false;

    bool mIsDialogShowing = false;
    bool mCanClickMaskClose = true;
    Action m_ButtonClickAction;
    bool isClickMaskClose = false;
    bool isAutoClose = false;
    bool isBackButtonClose = false;
    bool isBackButtonResponse = true;

private:
    void StopTimers();
    void ClearCloseCauses();
    // Steps shared by Show and ControlShow: the pop-in, the wait for a close, the pop-out.
    Engine::Routine ShowPage(StoryDialogData data, int index, bool adjustBackground);
    Engine::SceneObject* BubbleCamera() const;

    // Where the tip shows beside the button, when the bubble has one.
    std::optional<Engine::Vector3> m_tipPlace;
    Engine::RoutineHandle m_autoCloseRoutine;
    Engine::RoutineHandle m_tipRoutine;
    std::vector<Engine::RoutineHandle> m_routines;
    bool m_subscribed = false;
};

} // namespace Game
