/*
 * Offers a yes/no choice in place of a rewarded video and passes the answer back to the control
 * that was tapped. ShowFor checks whether the popup applies, opens it on the modal stack, finds
 * its component and installs the answer handler. A click then goes through OnButtonClicked, which
 * hides the popup, calls that handler and closes the modal, in that order. The caller's watch
 * reference marks a popup as pending until the answer arrives.
 */
#include "game/shell/GameDebugSkipRVPopup.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/kernel/KernelServices.h"
#include "framework/scenes/AppModalHandle.h"
#include "framework/scenes/AppModalView.h"
#include "game/model/record/GameGlobalData.h"
#include "studio/ui/WeppLockableStateControl.h"

#include <string>

namespace Game {
namespace {

const Engine::TypeRegistrar<GameDebugSkipRVPopup, Engine::Component, Vostrel::GameView>
    s_type("GameDebugSkipRVPopup", [](Engine::TypeBuilder<GameDebugSkipRVPopup>& t) {
        t.Field("m_Entity", &GameDebugSkipRVPopup::m_Entity);
        t.Field("m_YesButton", &GameDebugSkipRVPopup::m_YesButton);
        t.Field("m_NoButton", &GameDebugSkipRVPopup::m_NoButton);
    });

} // namespace

void GameDebugSkipRVPopup::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(gameGlobalData);
}

void GameDebugSkipRVPopup::Start()
{
    GameView::Start();
    // The listeners hold an engine reference and test it, because a click callback may outlive the
    // view.
    Engine::Ref<GameDebugSkipRVPopup> self(this);
    if (m_YesButton)
        m_YesButton->OnClick().AddListener([self]() {
            if (self)
                self->OnButtonClicked(true);
        });
    if (m_NoButton)
        m_NoButton->OnClick().AddListener([self]() {
            if (self)
                self->OnButtonClicked(false);
        });
}

void GameDebugSkipRVPopup::OnButtonClicked(bool yes)
{
    // Hiding has begun after the first click, so a quick second click cannot send a second answer.
    if (!m_Entity || !m_Entity->IsShowed())
        return;
    Engine::Ref<GameDebugSkipRVPopup> self(this);
    m_Entity->Hide([self, yes]() {
        if (!self)
            return;
        if (self->onButtonClicked)
            self->onButtonClicked(yes);
        // Closing comes last, since the handler and the modal view are both reached through this
        // popup.
        if (auto* modal = self->GetComponent<Vostrel::AppModalView>())
            modal->Close();
    });
}

bool GameDebugSkipRVPopup::ShowFor(Quorvane::WeppLockableStateControl& control, bool enabled,
                                   Vostrel::IModalityManager* modals, Engine::Ref<GameDebugSkipRVPopup>& watch,
                                   std::function<void(bool)> onAnswer, std::string_view who)
{
    // A pending popup takes the tap before any other condition is looked at, so repeated taps do
    // not stack popups.
    if (watch)
        return true;
    // False tells the caller that the tap was not taken here, so it can go on with its usual
    // handling.
    if (!enabled || !control.IsLocked())
        return false;
    Engine::SceneObject* getFree = control.GetFreeLabel();
    if (!getFree || !getFree->ActiveSelf())
        return false;
    if (!modals) {
        Engine::Debug::LogError(std::string(who) + "->ShowSkipRVPopup: no modal stack; the video is asked for");
        return false;
    }
    auto handle = std::make_shared<Vostrel::AppModalHandle>(PopupName, Vostrel::IModalMaskType::NonMasked);
    std::shared_ptr<Vostrel::IModalHandle> opened = modals->Add(handle, true, false);
    if (!opened)
        return false;
    // The popup's own view when the stack opened it at once, else the first under the modals' parent.
    GameDebugSkipRVPopup* popup = nullptr;
    // The inactive children are searched too, as the popup's component may sit on an object not
    // yet active.
    if (Vostrel::AppModalView* view = handle->GetAppModalView())
        popup = view->GetSceneObject()->GetComponentInChildren<GameDebugSkipRVPopup>(true);
    if (!popup)
        if (Engine::SceneObject* parent = opened->Parent())
            popup = parent->GetComponentInChildren<GameDebugSkipRVPopup>(true);
    if (!popup) {
        Engine::Debug::LogError(std::string(who) + "->ShowSkipRVPopup: the popup [" + PopupName +
                                "] has no GameDebugSkipRVPopup");
        return false;
    }
    watch = popup;
    Engine::Ref<Quorvane::WeppLockableStateControl> owner(&control);
    // The lambda keeps watch by reference, so watch must live as long as the control; the owner
    // test therefore comes before watch is touched.
    popup->onButtonClicked = [owner, &watch, answer = std::move(onAnswer)](bool skip) {
        if (!owner)
            return;
        // Emptied before the answer runs, so a tap made from within the answer is not mistaken for
        // one on a pending popup.
        watch = nullptr;
        if (answer)
            answer(skip);
    };
    return true;
}

} // namespace Game
