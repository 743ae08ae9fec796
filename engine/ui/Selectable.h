#pragma once

// Controls that respond to the pointer: the Selectable base (interactable flag, target graphic,
// pointer-inside and pressed state), buttons with a click event, toggles with an on flag and a
// value-changed event, and toggle groups that keep at most one toggle on (or exactly one, unless
// all may be off). A control is interactable when its own flag and every canvas group above it
// allow it.

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

#include <vector>

namespace Engine {

class ToggleGroup;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    // Its own flag, its canvas groups, and being enabled on an active object.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { m_targetGraphic = graphic; }
    bool IsPointerInside() const { return m_pointerInside; }
    bool IsPointerDown() const { return m_pointerDown; }
    bool IsSelected() const { return m_selected; }
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

    template <class T> static void AddBaseFields(TypeBuilder<T>& t)
    {
        t.template Field<bool>("interactable", &T::m_interactable);
        t.template Field<Ref<Graphic>>("targetGraphic", &T::m_targetGraphic);
    }

protected:
    void OnDisable() override;

    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;

private:
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_selected = false;
};

class Button final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<>& OnClick() { return m_onClick; }
    // What a click does: the click event, when interactable.
    void Press();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

    static void RegisterFields(TypeBuilder<Button>& t);

private:
    UIEvent<> m_onClick;
};

class Toggle final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool IsOn() const { return m_isOn; }
    // Sets the flag and sends the value-changed event when it changes; the group is told.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UIEvent<bool>& OnValueChanged() { return m_onValueChanged; }
    ToggleGroup* Group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);
    // The check mark, shown while on.
    Graphic* GetGraphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

    static void RegisterFields(TypeBuilder<Toggle>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void InternalToggle();
    void ShowGraphic();

    bool m_isOn = true;
    UIEvent<bool> m_onValueChanged;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
};

class ToggleGroup final : public Component {
public:
    bool AllowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns the others off (with their events) because `toggle` went on.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With switching off not allowed, turns the first toggle on when none is.
    void EnsureValidState();

    static void RegisterFields(TypeBuilder<ToggleGroup>& t);

protected:
    void Start() override { EnsureValidState(); }

private:
    std::vector<Ref<Toggle>> Live() const;

    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

} // namespace Engine
