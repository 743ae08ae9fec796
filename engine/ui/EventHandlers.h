#pragma once

// Interfaces that components implement to receive interface events, and the helpers that send
// them. A handler runs only when its component is enabled on an active object; an exception in
// a handler is logged with the component and the event, and the event goes on.

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventData.h"

#include <string_view>
#include <vector>

namespace Engine {

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

#define ENGINE_UI_HANDLER(Interface, Method, Data)                                                                     \
    class Interface : public virtual IEventSystemHandler {                                                             \
    public:                                                                                                            \
        virtual void Method(Data& eventData) = 0;                                                                      \
    }

ENGINE_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData);
ENGINE_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData);
ENGINE_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData);
ENGINE_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData);
ENGINE_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData);
ENGINE_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData);
ENGINE_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData);
ENGINE_UI_HANDLER(IDragHandler, OnDrag, PointerEventData);
ENGINE_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData);
ENGINE_UI_HANDLER(IDropHandler, OnDrop, PointerEventData);
ENGINE_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData);
ENGINE_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData);
ENGINE_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData);
ENGINE_UI_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData);
ENGINE_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData);
ENGINE_UI_HANDLER(ICancelHandler, OnCancel, BaseEventData);

#undef ENGINE_UI_HANDLER

namespace ExecuteEvents {

// Whether the object has an enabled component that handles H.
template <class H> bool CanHandle(const SceneObject* object)
{
    if (!object || object->IsDestroying() || !object->ActiveInHierarchy())
        return false;
    for (const auto& c : object->Components())
        if (!c->IsDestroying() && c->Enabled() && dynamic_cast<H*>(c.get()))
            return true;
    return false;
}

// Sends the event to every handler on `target`; true when one handled it.
template <class H, class F> bool Execute(SceneObject* target, std::string_view eventName, F&& send)
{
    if (!CanHandle<H>(target))
        return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->Components())
        if (dynamic_cast<H*>(c.get()))
            handlers.emplace_back(c.get());
    bool handled = false;
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || c->IsDestroying() || !c->IsActiveAndEnabled())
            continue;
        handled = true;
        c->SafeCall(eventName, [&] { send(*dynamic_cast<H*>(c)); });
    }
    return handled;
}

// The object itself or its nearest ancestor that handles H; null when none does.
template <class H> SceneObject* GetEventHandler(SceneObject* object)
{
    for (SceneObject* o = object; o;
         o = o->GetTransform().Parent() ? &o->GetTransform().Parent()->GetSceneObject() : nullptr)
        if (CanHandle<H>(o))
            return o;
    return nullptr;
}

// Sends to the nearest handler up the hierarchy; returns the object that handled it.
template <class H, class F> SceneObject* ExecuteHierarchy(SceneObject* root, std::string_view eventName, F&& send)
{
    SceneObject* handler = GetEventHandler<H>(root);
    if (handler)
        Execute<H>(handler, eventName, std::forward<F>(send));
    return handler;
}

} // namespace ExecuteEvents

} // namespace Engine
