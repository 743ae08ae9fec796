#pragma once

// The story dialog service: one component, made by the game start module from the resource
// "WeppStoryDialogManager" and kept under the module's object, so it lives across scenes. It owns
// the dialog layer (the parent of the bubbles), the dimming mask (a button keyed "storyDialog")
// and the bubble of the current single dialog. Callers reach it through Instance() and start the
// routine ShowDialog or ShowDateDialog answers on a component of their own; the bubble's pages
// run as routines of the manager, so HideDialog and CleanAllDialog stop them all at once, and a
// dialog stopped that way calls none of its callbacks. The first manager to register is the
// service; a later one destroys itself.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/GameView.h"
#include "game/shell/WeppStoryDialogDB.h"
#include "platform/ioc/Signal.h"
#include "studio/core/WeppSignals.h"

#include <functional>
#include <memory>

namespace Engine {
class Canvas;
}

namespace Game {

class WeppStoryDialogItemControl;

class WeppStoryDialogManager : public Vostrel::GameView {
public:
    static constexpr const char* ResourcePath = "WeppStoryDialogManager";
    static constexpr const char* MaskButtonKey = "storyDialog";

    using Action = std::function<void()>;
    using PageAction = std::function<void(int index, StoryDialogData data, WeppStoryDialogItemControl* bubble)>;

    // The registered manager, or null.
    static WeppStoryDialogManager* Instance();
    static WeppStoryDialogManager* instance() { return Instance(); }

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;
    void OnUnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroy() override;

    // Shows the record's bubble until its last page closes; pButtonClose runs when that page closed
    // by the bubble's button with the record's buttonEnable, pClose after any close. A record
    // without a loadable template shows nothing and calls neither.
    Engine::Routine ShowDialog(StoryDialogData data, Action pButtonClose = {}, Action pClose = {});
    // The same for a record whose itemRootPosition is a screen point; the bubble rests there plus
    // offsetPos, and the record is given the bubble's local resting place.
    Engine::Routine ShowDateDialog(StoryDialogData data, Engine::Vector3 offsetPos, Action pButtonClose = {},
                                   Action pClose = {});
    // Closes the current single dialog at once, without its callbacks.
    void HideDialog();
    Engine::Routine ShowChatDialog(StoryDialogData first, StoryDialogData second);
    Engine::Routine ShowChatDialog(StoryDialogData first, StoryDialogData second, PageAction pageAction);
    Engine::Routine ShowContinuousChatDialog(StoryDialogData first, StoryDialogData second);

    void OnMaskClose();
    // Removes every bubble and stops every dialog.
    void CleanAllDialog();
    Engine::Canvas* GetCanvas() const;
    bool isUseMask() const;

    WeppStoryDialogItemControl* CurrentDialog() const { return m_control.Get(); }
    Platform::Ioc::Signal<>& MaskClose() { return mMaskClose; }

    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> mButtonClickSignal;

    // Set in the template.
    Engine::Ref<Engine::SceneObject> m_ItemParent;
    Engine::Ref<Engine::SceneObject> m_Mask;

private:
    Engine::Routine HideDialogEnumerator();
    // The template's bubble under the item parent, or null (logged).
    WeppStoryDialogItemControl* CreateBubble(const StoryDialogData& data);
    Engine::Routine ShowSingle(StoryDialogData data, bool atScreenPoint, Engine::Vector3 offsetPos, Action pButtonClose,
                               Action pClose);
    Engine::Routine ChatDialog(StoryDialogData first, StoryDialogData second, PageAction pageAction, int mode);
    void ListenToMask(WeppStoryDialogItemControl* bubble);
    void SetMask(bool show);
    void PlaceAtScreenPoint(WeppStoryDialogItemControl& bubble, WeppStoryDialogDataModel& data,
                            Engine::Vector3 offsetPos);

    Engine::Ref<WeppStoryDialogItemControl> m_control;
    Platform::Ioc::Signal<> mMaskClose;
    Platform::Ioc::Connection m_closeAllConnection;
    Platform::Ioc::Connection m_clickConnection;
};

} // namespace Game
