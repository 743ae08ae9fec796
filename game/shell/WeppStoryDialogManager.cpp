/*
 * Creates story bubbles, raises and lowers the mask they share and passes mask taps on to them.
 * Single and date dialogs run through ShowSingle, which keeps its bubble in m_control so that
 * HideDialog or a newer single dialog can find it. Two-speaker dialogs run through ChatDialog,
 * which holds its pair in local references and leaves m_control alone. Both are routines handed to
 * the caller, so after a wait they check again that the manager and their bubbles still exist,
 * since CleanAllDialog may have run in between.
 */
#include "game/shell/WeppStoryDialogManager.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/shell/WeppStoryDialogItemControl.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppLoad.h"

#include <algorithm>

namespace Game {
namespace {

const Engine::TypeRegistrar<WeppStoryDialogManager, Engine::Component>
    s_type("WeppStoryDialogManager", [](Engine::TypeBuilder<WeppStoryDialogManager>& t) {
        t.Field("m_ItemParent", &WeppStoryDialogManager::m_ItemParent).Field("m_Mask", &WeppStoryDialogManager::m_Mask);
    });

constexpr float HideTime = 0.3f;

// A function-local static is built on first use, so it does not depend on the order in which
// source files are initialised.
Engine::Ref<WeppStoryDialogManager>& Registered()
{
    static Engine::Ref<WeppStoryDialogManager> instance;
    return instance;
}

// Accepts null, which lets callers pass a bubble that failed to be created. The routines are
// stopped first, so none resumes on the bubble between this call and its OnDestroy.
void DestroyBubble(WeppStoryDialogItemControl* bubble)
{
    if (!bubble)
        return;
    bubble->StopDialogRoutines();
    Engine::Object::Destroy(bubble->GetSceneObject());
}

} // namespace

WeppStoryDialogManager* WeppStoryDialogManager::Instance() { return Registered().Get(); }

void WeppStoryDialogManager::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(mButtonClickSignal);
}

void WeppStoryDialogManager::OnRegister()
{
    // The manager registered first stays. A second one destroys its own object and returns before
    // it touches the shared reference or the base registration.
    if (WeppStoryDialogManager* current = Instance(); current && current != this) {
        Engine::Object::Destroy(GetSceneObject());
        return;
    }
    SetMask(false);
    Registered() = Engine::Ref<WeppStoryDialogManager>(this);
    GameView::OnRegister();
}

void WeppStoryDialogManager::OnUnRegister()
{
    // Only the registered manager clears the reference; a rejected second one must not take away
    // the one in use. OnDestroy repeats the check for the same reason.
    if (Instance() == this)
        Registered() = Engine::Ref<WeppStoryDialogManager>();
    GameView::OnUnRegister();
}

void WeppStoryDialogManager::OnDestroy()
{
    if (Instance() == this)
        Registered() = Engine::Ref<WeppStoryDialogManager>();
    mMaskClose.RemoveAllListeners();
    GameView::OnDestroy();
}

void WeppStoryDialogManager::AddListeners()
{
    GameView::AddListeners();
    m_closeAllConnection =
        Quorvane::WeppSignals::WeppCloseAllStoryDialog.AddListener(*this, [this]() { CleanAllDialog(); });
    // A mask tap arrives as a button click with MaskButtonKey, goes through OnMaskClose to
    // mMaskClose, and ends in OnMaskClick of the listening bubbles, which decide whether they may
    // close.
    if (mButtonClickSignal)
        m_clickConnection = mButtonClickSignal->AddListener(*this, [this](Quorvane::IWeppUIButton* button) {
            if (button && button->ButtonKey() == MaskButtonKey)
                OnMaskClose();
        });
}

void WeppStoryDialogManager::RemoveListeners()
{
    GameView::RemoveListeners();
    m_closeAllConnection.Disconnect();
    m_clickConnection.Disconnect();
}

Engine::Routine WeppStoryDialogManager::ShowDialog(StoryDialogData data, Action pButtonClose, Action pClose)
{
    return ShowSingle(std::move(data), false, {}, std::move(pButtonClose), std::move(pClose));
}

Engine::Routine WeppStoryDialogManager::ShowDateDialog(StoryDialogData data, Engine::Vector3 offsetPos,
                                                       Action pButtonClose, Action pClose)
{
    return ShowSingle(std::move(data), true, offsetPos, std::move(pButtonClose), std::move(pClose));
}

Engine::Routine WeppStoryDialogManager::ShowSingle(StoryDialogData data, bool atScreenPoint, Engine::Vector3 offsetPos,
                                                   Action pButtonClose, Action pClose)
{
    // The routine runs on the caller's component: every resumption checks that the manager lives.
    const Engine::Ref<WeppStoryDialogManager> self(this);
    if (!data) {
        Engine::Debug::LogError("WeppStoryDialogManager: no dialog record; nothing shows");
        co_return;
    }
    // A new single dialog replaces the old one at once: no slide-out, no callbacks; the mask
    // follows the new record, so a replaced dialog's mask does not dim (or close) one without.
    if (data->hasMask)
        SetMask(true);
    else if (m_control)
        SetMask(false);
    // Stopping the old bubble's routines also ends its Show. The earlier ShowSingle then sees
    // WasStopped and leaves without clearing the mask and m_control, which by now belong to the
    // new dialog.
    DestroyBubble(m_control.Get());
    m_control.Reset();
    WeppStoryDialogItemControl* bubble = CreateBubble(data);
    // CreateBubble has already logged the reason. Neither callback runs in this case.
    if (!bubble) {
        SetMask(false);
        co_return;
    }
    m_control = Engine::Ref<WeppStoryDialogItemControl>(bubble);
    ListenToMask(bubble);
    // Has to happen before StartShow: the slide-in reads itemRootPosition, which this call turns
    // from a screen point into a local position.
    if (atScreenPoint)
        PlaceAtScreenPoint(*bubble, *data, offsetPos);
    const Engine::RoutineHandle show = bubble->StartShow(data, std::move(pButtonClose), std::move(pClose));
    co_yield show;
    // Stopped by HideDialog, CleanAllDialog or a newer dialog, which tidy up themselves.
    if (!self || show.WasStopped())
        co_return;
    mMaskClose.RemoveAllListeners();
    m_control.Reset();
    SetMask(false);
}

// Rewrites the shared record, so a caller who shows the same record at a screen point again must
// first set itemRootPosition to a screen point again.
void WeppStoryDialogManager::PlaceAtScreenPoint(WeppStoryDialogItemControl& bubble, WeppStoryDialogDataModel& data,
                                                Engine::Vector3 offsetPos)
{
    Engine::Transform& placed = bubble.GetTransform();
    Engine::Vector3 world = data.itemRootPosition;
    // A layer drawn over the screen lies in screen pixels; one drawn by a camera is reached through it.
    const Engine::Canvas* layer = GetCanvas();
    if (layer && layer->EffectiveMode() == Engine::RenderMode::ScreenSpaceOverlay)
        world = data.itemRootPosition;
    else if (auto* camera = GetComponentInChildren<Engine::Camera>(true))
        world = camera->ScreenToWorldPoint(data.itemRootPosition);
    else
        Engine::Debug::LogError(
            "WeppStoryDialogManager: no camera in the dialog layer; the screen point is used as is");
    // Only x and y come from the screen point; the bubble keeps its own depth.
    world.z = placed.Position().z;
    placed.SetPosition(world);
    // Setting the world position and reading back the local one leaves the conversion to the
    // engine. The offset is in the parent's units: a local (120, -40, 0) with an offset of (0, 30,
    // 0) gives (120, -10, 0).
    data.itemRootPosition = placed.LocalPosition() + offsetPos;
}

void WeppStoryDialogManager::HideDialog()
{
    // The bubble's routines run on this manager, so this also ends its Show with its page wait and
    // timers, and neither of the caller's callbacks follows. The hiding routine is started
    // afterwards, or it would be stopped too.
    StopAllRoutines();
    StartRoutine(HideDialogEnumerator());
}

Engine::Routine WeppStoryDialogManager::HideDialogEnumerator()
{
    const Engine::Ref<WeppStoryDialogItemControl> bubble = m_control;
    if (!bubble)
        co_return;
    if (Engine::SceneObject* block = bubble->m_TextTransform.Get())
        Platform::Tween::Scale(block, Engine::Vector3::Zero(), HideTime).SetEase(Platform::Tween::Ease::Linear);
    co_yield Engine::WaitForSeconds{HideTime};
    // A dialog shown meanwhile replaced (destroyed) this bubble and owns the mask and its listeners.
    if (WeppStoryDialogItemControl* still = bubble.Get(); still && still == m_control.Get()) {
        // Closes through the usual path, so the record's m_buttonClickAction still runs if a page
        // was showing, although Show itself has been stopped.
        still->OnButtonClick();
        mMaskClose.RemoveAllListeners();
        DestroyBubble(still);
        m_control.Reset();
        SetMask(false);
    }
    co_yield nullptr;
}

void WeppStoryDialogManager::OnMaskClose() { mMaskClose.Dispatch(); }

// Bubbles are found through the hierarchy and not through m_control, which also reaches the pairs
// of ChatDialog. Nothing calls OnButtonClick here, so the pages' close actions do not run.
void WeppStoryDialogManager::CleanAllDialog()
{
    SetMask(false);
    if (Engine::SceneObject* parent = m_ItemParent.Get())
        for (WeppStoryDialogItemControl* bubble : parent->GetComponentsInChildren<WeppStoryDialogItemControl>(true))
            DestroyBubble(bubble);
    m_control.Reset();
    StopAllRoutines();
    mMaskClose.RemoveAllListeners();
}

Engine::Canvas* WeppStoryDialogManager::GetCanvas() const { return GetComponentInChildren<Engine::Canvas>(true); }

bool WeppStoryDialogManager::isUseMask() const { return m_Mask && m_Mask->ActiveSelf(); }

void WeppStoryDialogManager::SetMask(bool show)
{
    if (Engine::SceneObject* mask = m_Mask.Get())
        mask->SetActive(show);
}

void WeppStoryDialogManager::ListenToMask(WeppStoryDialogItemControl* bubble)
{
    // The listener holds a reference that reads as null once the bubble is gone, so a tap that
    // still reaches it does nothing.
    const Engine::Ref<WeppStoryDialogItemControl> listener(bubble);
    mMaskClose.AddListener(*bubble, [listener]() {
        if (WeppStoryDialogItemControl* alive = listener.Get())
            alive->OnMaskClick();
    });
}

// Expects a record, which both callers check beforehand. On failure it answers null and leaves the
// mask to the caller, who may already have raised it.
WeppStoryDialogItemControl* WeppStoryDialogManager::CreateBubble(const StoryDialogData& data)
{
    if (!data->ItemPerfabPath || data->ItemPerfabPath->empty()) {
        Engine::Debug::LogError("WeppStoryDialogManager: the dialog names no bubble template; nothing shows");
        return nullptr;
    }
    Engine::Transform* parent = m_ItemParent ? &m_ItemParent->GetTransform() : &GetTransform();
    Engine::SceneObject* object =
        Quorvane::WeppLoad::Instantiate(*data->ItemPerfabPath, parent, Quorvane::WeppLoad::TransStayOption::Non);
    if (!object) {
        Engine::Debug::LogError("WeppStoryDialogManager: no bubble template at '" + *data->ItemPerfabPath +
                                "'; nothing shows");
        return nullptr;
    }
    auto* bubble = object->GetComponent<WeppStoryDialogItemControl>();
    if (!bubble) {
        Engine::Debug::LogError("WeppStoryDialogManager: the template '" + *data->ItemPerfabPath +
                                "' has no WeppStoryDialogItemControl; nothing shows");
        // Removes the object just made, so a template without the control leaves nothing on the
        // layer; the null bubble is then returned below.
        Engine::Object::Destroy(object);
    }
    return bubble;
}

Engine::Routine WeppStoryDialogManager::ShowChatDialog(StoryDialogData first, StoryDialogData second)
{
    return ChatDialog(std::move(first), std::move(second), {}, 0);
}

Engine::Routine WeppStoryDialogManager::ShowChatDialog(StoryDialogData first, StoryDialogData second,
                                                       PageAction pageAction)
{
    return ChatDialog(std::move(first), std::move(second), std::move(pageAction), 1);
}

Engine::Routine WeppStoryDialogManager::ShowContinuousChatDialog(StoryDialogData first, StoryDialogData second)
{
    return ChatDialog(std::move(first), std::move(second), {}, 2);
}

// Two speakers, page by page: mode 0 one after the other, mode 1 the same with the page action
// before each page (the second speaker comes in after the first page), mode 2 overlapping.
Engine::Routine WeppStoryDialogManager::ChatDialog(StoryDialogData first, StoryDialogData second, PageAction pageAction,
                                                   int mode)
{
    const Engine::Ref<WeppStoryDialogManager> self(this);
    if (!first || !second) {
        Engine::Debug::LogError("WeppStoryDialogManager: a chat dialog needs two records; nothing shows");
        co_return;
    }
    // One record asking for the mask is enough. If neither does, the mask stays as it was.
    if (first->hasMask || second->hasMask)
        SetMask(true);
    WeppStoryDialogItemControl* a = CreateBubble(first);
    WeppStoryDialogItemControl* b = CreateBubble(second);
    // A chat needs both speakers, so one failed bubble takes the other down with it.
    if (!a || !b) {
        DestroyBubble(a);
        DestroyBubble(b);
        SetMask(false);
        co_return;
    }
    const Engine::Ref<WeppStoryDialogItemControl> one(a), two(b);
    auto alive = [&self, &one, &two]() { return self && one && two; };
    // The longer record sets the number of rounds. With three pages against two, the third
    // ControlShow of the shorter one ends at once and that speaker is skipped.
    const int pages = static_cast<int>(std::max(first->contentTexts.size(), second->contentTexts.size()));
    // Mode 2 connects the mask later, in its first round, about 1.1 seconds after the first
    // speaker's page starts.
    if (mode != 2) {
        ListenToMask(a);
        ListenToMask(b);
    }
    // Mode 1 brings in the first speaker alone. In the other modes both slide in together, and
    // waiting for the second is enough because both slides take the same time.
    if (mode == 1) {
        const Engine::RoutineHandle init = a->Run(a->Init(first));
        co_yield init;
    } else {
        a->Run(a->Init(first));
        const Engine::RoutineHandle init = b->Run(b->Init(second));
        co_yield init;
    }
    for (int i = 0; i < pages && alive(); ++i) {
        if (mode == 2) {
            // Not waited for: the second speaker's page starts 0.8 seconds later whether or not
            // this one has closed, and the round ends with the second page.
            one->Run(one->ControlShow(first, i));
            co_yield Engine::WaitForSeconds{0.8f};
            if (!alive())
                co_return;
            const Engine::RoutineHandle page = two->Run(two->ControlShow(second, i));
            co_yield Engine::WaitForSeconds{0.3f};
            if (!alive())
                co_return;
            // Once only, as connecting in each round would add further listeners for the same
            // bubbles.
            if (i == 0) {
                ListenToMask(one.Get());
                ListenToMask(two.Get());
            }
            co_yield page;
            continue;
        }
        // Called before ControlShow reads the record, so a text or setting changed by the action
        // applies to this very page.
        if (pageAction)
            pageAction(i, first, one.Get());
        const Engine::RoutineHandle firstPage = one->Run(one->ControlShow(first, i));
        co_yield firstPage;
        if (!alive())
            co_return;
        // Not waited for, so the second speaker's text pops in while the bubble is still sliding.
        // It is started before ControlShow because Init sets the text block's scale to zero, which
        // would undo a pop-in already begun.
        if (mode == 1 && i == 0)
            two->Run(two->Init(second));
        if (pageAction)
            pageAction(i, second, two.Get());
        const Engine::RoutineHandle secondPage = two->Run(two->ControlShow(second, i));
        co_yield secondPage;
    }
    if (!alive())
        co_return;
    one->Run(one->OutAnimation(first));
    // Both bubbles leave together with equal slide times, so waiting for the second covers the
    // first.
    const Engine::RoutineHandle out = two->Run(two->OutAnimation(second));
    co_yield out;
    if (!alive())
        co_return;
    mMaskClose.RemoveAllListeners();
    DestroyBubble(one.Get());
    DestroyBubble(two.Get());
    SetMask(false);
}

} // namespace Game
