/*
 * Turns handler calls into data-driven callbacks. The component implements the handler interfaces
 * itself, and each override passes its event, with the matching kind, to one private dispatcher
 * that searches the entry list. Game code and stored fields share that one list, so an entry added
 * in code behaves like a loaded one. An event whose kind has no entry ends there without effect.
 */
#pragma once

// Sends any interface event on its object to the callback lists of its entries, by event kind.
// Code appends entries (a kind and a callback list) to Triggers().

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

#include <vector>

namespace Engine {

// Numbered as game code stores them.
enum class EventTriggerType : int {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

// Handling another event takes three matching parts: the interface in this list, its override
// below, and the enum value that the override passes on.
class EventTrigger final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IDropHandler,
                           public IScrollHandler,
                           public ISelectHandler,
                           public IDeselectHandler,
                           public IUpdateSelectedHandler,
                           public ISubmitHandler,
                           public ICancelHandler {
public:
    using TriggerEvent = UIEvent<BaseEventData&>;
    struct Entry {
        // An entry whose kind is never set answers clicks.
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
        static void DescribeFields(TypeBuilder<Entry>& t);
    };

    // This is the live list, not a copy: changes take effect from the next event. Appending can
    // move the entries, so don't hold a reference to one across an append.
    std::vector<Entry>& Triggers() { return m_triggers; }
    // Adds an entry with one listener; returns the entry.
    Entry& Add(EventTriggerType type, std::function<void(BaseEventData&)> listener);

    // The pointer data is passed as its base type, by reference. A listener that needs pointer
    // fields has to cast back to PointerEventData, and what it changes is seen by whoever sent the
    // event.
    void OnPointerEnter(PointerEventData& e) override { Send(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Send(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Send(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Send(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Send(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Send(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Send(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Send(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Send(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Send(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Send(EventTriggerType::Scroll, e); }
    // The selection, submit and cancel events carry plain BaseEventData, so a listener shared
    // between these kinds and the pointer kinds can't assume pointer data.
    void OnSelect(BaseEventData& e) override { Send(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Send(EventTriggerType::Deselect, e); }
    void OnUpdateSelected(BaseEventData& e) override { Send(EventTriggerType::UpdateSelected, e); }
    void OnSubmit(BaseEventData& e) override { Send(EventTriggerType::Submit, e); }
    void OnCancel(BaseEventData& e) override { Send(EventTriggerType::Cancel, e); }

    static void RegisterFields(TypeBuilder<EventTrigger>& t);

private:
    // Takes the base type so that one function serves both the pointer events and the plain ones.
    void Send(EventTriggerType type, BaseEventData& data);

    // List order is call order. Duplicate kinds are kept, and each of them is invoked.
    std::vector<Entry> m_triggers;
};

} // namespace Engine
