/*
 * Runs the modal stack and its mask. A modal is put on screen through Open, which makes it current
 * and subscribes to its close event; that event leads to OnCloseComplete, which picks what is
 * shown next, so each close drives the following step. InitService has to run first, since it
 * finds the parent object and the mask the other methods use; without a canvas the mask calls do
 * nothing.
 */
#include "framework/scenes/ModalityManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/EngineExtensions.h"
#include "framework/kernel/GameApplication.h"

#include <algorithm>

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<ModalsCanvas, Engine::Component, IModalsCanvas>
    s_canvas("ModalsCanvas", [](Engine::TypeBuilder<ModalsCanvas>& t) { t.Field("mask", &ModalsCanvas::mask); });
const Engine::TypeRegistrar<ModalityManager, Engine::Component, IModalityManager, IService>
    s_manager("ModalityManager");

template <class List> void RemoveHandle(List& list, IModalHandle* handle)
{
    std::erase_if(list, [handle](const auto& entry) { return entry.get() == handle; });
}

} // namespace

void ModalsCanvas::Awake()
{
    Engine::SceneObject* maskObject = mask.Get();
    auto* trigger = maskObject ? maskObject->GetComponent<Engine::EventTrigger>() : nullptr;
    if (trigger)
        EventTriggerExtensions::AddTriggertListener(*trigger, Engine::EventTriggerType::PointerClick,
                                                    [this](Engine::BaseEventData&) { m_maskClickEvent.Fire(); });
}

void ModalsCanvas::ShowMask()
{
    if (Engine::SceneObject* maskObject = mask.Get())
        maskObject->SetActive(true);
}

void ModalsCanvas::HideMask()
{
    if (Engine::SceneObject* maskObject = mask.Get())
        maskObject->SetActive(false);
}

Engine::Routine ModalityManager::InitService(IServiceResolver&)
{
    // The manager sits under the application object; asking for it here would be an early access.
    auto* app = GetComponentInParent<GameApplication>();
    auto* canvas = app ? app->GetComponentInChildren<Engine::Canvas>(true) : nullptr;
    if (!canvas) {
        CoreLogger::LogError("ModalsService", "cannot find parent canvas in scene");
        co_return;
    }
    _modalsParent = canvas->GetSceneObject();
    _modalsCanvas = canvas->GetSceneObject()->GetComponent<IModalsCanvas>();
    // The interface pointer alone cannot tell whether its component still exists, so this
    // reference is checked beside it before each mask call.
    m_canvasComponent = dynamic_cast<Engine::Component*>(_modalsCanvas);
    if (_modalsCanvas)
        _modalsCanvas->MaskClickEvent().Subscribe([this] { OnMaskClickEvent(); });
}

void ModalityManager::ShowMask()
{
    if (_modalsCanvas && m_canvasComponent)
        _modalsCanvas->ShowMask();
}

void ModalityManager::HideMask()
{
    if (_modalsCanvas && m_canvasComponent)
        _modalsCanvas->HideMask();
}

std::shared_ptr<IModalHandle> ModalityManager::Add(std::shared_ptr<IModalHandle> handle, bool isOverriding,
                                                   bool isStacking)
{
    if (!handle)
        return handle;
    if (!_current) {
        if (handle->MaskType() != IModalMaskType::NonMasked)
            ShowMask();
        Open(handle);
        return handle;
    }
    if (!isOverriding && !isStacking) {
        _queueModals.push_back(handle);
        return handle;
    }
    if (!(isOverriding && isStacking))
        _current->MoveToBackground();
    // Moving a closing view back completes its close, which may already have changed _current.
    if (_current)
        _sustainedModals.push_back(_current);
    Open(handle);
    return handle;
}

void ModalityManager::Open(const std::shared_ptr<IModalHandle>& handle)
{
    // Current and subscribed before it opens: if the view fails inside Open, the close event
    // already finds this handle as _current, and OnCloseComplete can move on to the next modal.
    _current = handle;
    handle->SetParent(_modalsParent.Get());
    int id = handle->CloseCompleteEvent().Subscribe([this](IModalHandle* closed) { OnCloseComplete(closed); });
    m_subscriptions.emplace_back(handle.get(), id);
    handle->Open();
}

// The ids are kept by raw pointer, so an entry has to go before its handle is freed. A handle that
// was never opened has no entry and is left alone.
void ModalityManager::Unsubscribe(IModalHandle* handle)
{
    auto it = std::find_if(m_subscriptions.begin(), m_subscriptions.end(),
                           [handle](const auto& entry) { return entry.first == handle; });
    if (it == m_subscriptions.end())
        return;
    handle->CloseCompleteEvent().Unsubscribe(it->second);
    m_subscriptions.erase(it);
}

void ModalityManager::OnCloseComplete(IModalHandle* handle)
{
    // Keep the handle alive until its close is handled, whichever list held it.
    std::shared_ptr<IModalHandle> keep = _current.get() == handle ? _current : nullptr;
    for (const auto& list :
         {std::vector<std::shared_ptr<IModalHandle>>(_sustainedModals.begin(), _sustainedModals.end()),
          std::vector<std::shared_ptr<IModalHandle>>(_queueModals.begin(), _queueModals.end())})
        for (const auto& entry : list)
            if (!keep && entry.get() == handle)
                keep = entry;
    Unsubscribe(handle);
    handle->Destroy();
    if (_current.get() != handle) {
        RemoveHandle(_sustainedModals, handle);
        RemoveHandle(_queueModals, handle);
        return;
    }
    _current.reset();
    // Example: A is stacked, B is current and C is queued. When B closes, A comes back and C goes
    // on waiting; when A closes, C is opened. A keeps the subscription from its first opening, so
    // it only needs to be brought forward.
    if (!_sustainedModals.empty()) {
        _current = _sustainedModals.back();
        _sustainedModals.pop_back();
        _current->RetunToForeground();
    } else if (!_queueModals.empty()) {
        // Copied out first, because a reference to the front would dangle after pop_front and Open
        // still reads it.
        std::shared_ptr<IModalHandle> next = _queueModals.front();
        _queueModals.pop_front();
        Open(next);
    } else {
        HideMask();
    }
}

void ModalityManager::OnMaskClickEvent()
{
    if (_current && _current->MaskType() == IModalMaskType::CloseOnOutSideTap)
        _current->Close();
}

void ModalityManager::CloseAllModals()
{
    if (!_current)
        return;
    std::vector<std::shared_ptr<IModalHandle>> stacked;
    // Emptying the members before any close runs means that the current modal's close later finds
    // nothing old to bring back, and a handler that calls Add does not change the lists being
    // walked.
    stacked.swap(_sustainedModals);
    std::deque<std::shared_ptr<IModalHandle>> queued;
    queued.swap(_queueModals);
    // A dropped opened modal keeps no view and no hold on the back key.
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it) {
        // Unsubscribed first, so Close does not also reach OnCloseComplete, which would destroy
        // the handle a second time.
        Unsubscribe(it->get());
        (*it)->Close();
        (*it)->Destroy();
    }
    // Queued handles were never opened, so this manager is not subscribed to them; the event only
    // reaches outside listeners.
    for (const auto& handle : queued)
        handle->CloseCompleteEvent().Fire(handle.get());
    // Checked again, since the callbacks above may have closed it. It is still subscribed, so
    // OnCloseComplete finishes its close.
    if (_current)
        _current->Close();
}

} // namespace Vostrel
