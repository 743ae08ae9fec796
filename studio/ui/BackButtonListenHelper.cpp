/*
 * Offers three moments of the component's life to RegisterListener, which subscribes at the one
 * equal to _listenStartPoint and ignores the others. A press then arrives in
 * HandleBackButtonPress, which asks the owner found on the same object. The _isListening flag
 * pairs each subscription with one removal.
 */
#include "studio/ui/BackButtonListenHelper.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppWait.h"
#include "studio/ui/PopupInput.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<BackButtonListenHelper, Engine::Component>
    s_type("BackButtonListenHelper", [](Engine::TypeBuilder<BackButtonListenHelper>& t) {
        t.Field("_listenStartPoint", &BackButtonListenHelper::_listenStartPoint);
    });

} // namespace

void BackButtonListenHelper::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(BackButtonService);
}

void BackButtonListenHelper::Start()
{
    GameView::Start();
    RegisterListener(ListenStartPoint::OnStart);
    // The callback runs a frame later, when the component may be gone, so it holds a Ref and tests
    // it instead of using a bare this.
    Engine::Ref<BackButtonListenHelper> self(this);
    StartRoutine(WeppWait::WaitForFrame(1, [self] {
        if (self)
            self->RegisterListener(ListenStartPoint::AfterStart);
    }));
}

void BackButtonListenHelper::AddListeners()
{
    GameView::AddListeners();
    RegisterListener(ListenStartPoint::OnRegister);
}

void BackButtonListenHelper::RemoveListeners()
{
    // Unsubscribes before the base tears down, the reverse of the order in AddListeners.
    UnRegisterListener();
    GameView::RemoveListeners();
}

void BackButtonListenHelper::SubscribeToBackButtonEvent()
{
    PopupInput::SubscribeToBackButton(BackButtonService, this);
}

void BackButtonListenHelper::UnSubscribeFromBackButtonEvent()
{
    PopupInput::UnSubscribeFromBackButton(BackButtonService, this);
}

void BackButtonListenHelper::RegisterListener(ListenStartPoint startPoint)
{
    // With OnStart chosen, the call from AddListeners passes 0 and returns, the one from Start
    // passes 1 and subscribes, and the delayed one passes 2 and returns.
    if (_isListening || startPoint != _listenStartPoint)
        return;
    _isListening = true;
    SubscribeToBackButtonEvent();
}

void BackButtonListenHelper::UnRegisterListener()
{
    if (!_isListening)
        return;
    _isListening = false;
    UnSubscribeFromBackButtonEvent();
}

IBackButtonOwner* BackButtonListenHelper::Owner()
{
    // The separate flag lets a null result be remembered too; an owner added after the first
    // lookup is not found.
    if (!m_ownerLookedUp) {
        m_ownerLookedUp = true;
        _owner = GetSceneObject()->GetComponent<IBackButtonOwner>();
    }
    return _owner;
}

bool BackButtonListenHelper::IsBackButtonHeld()
{
    IBackButtonOwner* owner = Owner();
    return owner && owner->IsBackButtonHeld();
}

void BackButtonListenHelper::TriggerCloseButton()
{
    if (IBackButtonOwner* owner = Owner())
        owner->TriggerCloseButton();
}

bool BackButtonListenHelper::HandleBackButtonPress()
{
    if (!IsBackButtonHeld())
        return false;
    // Owner() cannot be null here, since IsBackButtonHeld returned true. A hidden owner that holds
    // the key still consumes the press, though nothing closes.
    if (Owner()->IsShowed())
        TriggerCloseButton();
    return true;
}

} // namespace Quorvane
