/*
 * Turns pointer, selection and submit events into state flags, clicks and on/off changes, and
 * keeps grouped toggles consistent. Buttons and toggles ask IsInteractable before acting on a
 * click or submit. A toggle joins its group when enabled and leaves it when disabled, so the
 * group's rules cover just the toggles registered at that moment. A toggle going on tells its
 * group, which switches the others off directly.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Engine {

namespace {
void RegisterSelectable(TypeBuilder<Selectable>& t) { Selectable::AddBaseFields(t); }
const TypeRegistrar<Selectable, Component> s_selectable("Selectable", &RegisterSelectable);
const TypeRegistrar<Button, Selectable, Component> s_button("Button", &Button::RegisterFields);
const TypeRegistrar<Toggle, Selectable, Component> s_toggle("Toggle", &Toggle::RegisterFields);
const TypeRegistrar<ToggleGroup, Component> s_group("ToggleGroup", &ToggleGroup::RegisterFields);
} // namespace

bool Selectable::IsInteractable() const
{
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*GetSceneObject());
}

void Selectable::Select()
{
    // m_selected is not touched here; it changes only in OnSelect and OnDeselect. Without a
    // current event system the call does nothing.
    if (EventSystem* system = EventSystem::Current())
        system->SetSelectedGameObject(GetSceneObject());
}

void Selectable::OnPointerDown(PointerEventData& e)
{
    if (e.button != PointerEventData::InputButton::Left)
        return;
    if (IsInteractable())
        Select();
    // The press is noted even when the control is not interactable; only the selection above
    // depends on that.
    m_pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& e)
{
    if (e.button == PointerEventData::InputButton::Left)
        m_pointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { m_pointerInside = true; }
void Selectable::OnPointerExit(PointerEventData&) { m_pointerInside = false; }
void Selectable::OnSelect(BaseEventData&) { m_selected = true; }
void Selectable::OnDeselect(BaseEventData&) { m_selected = false; }

void Selectable::OnDisable()
{
    // Cleared here so that neither flag outlives a disable when no exit or up event follows. The
    // selected flag is left alone.
    m_pointerInside = false;
    m_pointerDown = false;
}

void Button::RegisterFields(TypeBuilder<Button>& t)
{
    Selectable::AddBaseFields(t);
    t.Field("onClick", &Button::m_onClick);
}

void Button::Press()
{
    if (!IsInteractable())
        return;
    m_onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e)
{
    if (e.button != PointerEventData::InputButton::Left)
        return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

void Toggle::RegisterFields(TypeBuilder<Toggle>& t)
{
    Selectable::AddBaseFields(t);
    t.Field("isOn", &Toggle::m_isOn)
        .Field("onValueChanged", &Toggle::m_onValueChanged)
        .Field("group", &Toggle::m_group)
        .Field("graphic", &Toggle::m_graphic);
}

void Toggle::OnEnable()
{
    // Joining does not switch other toggles off; EnsureValidState settles the case where several
    // are on.
    if (ToggleGroup* group = m_group.Get())
        group->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable()
{
    Selectable::OnDisable();
    if (ToggleGroup* group = m_group.Get())
        group->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    // The old group is left first, so the toggle is not listed in both. A disabled toggle only
    // stores the new group and joins it in OnEnable.
    if (ToggleGroup* old = m_group.Get())
        old->UnregisterToggle(this);
    m_group = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (m_isOn)
            group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* graphic)
{
    m_graphic = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = m_graphic.Get())
        g->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, 0, true);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify)
{
    if (m_isOn == on)
        return;
    ToggleGroup* group = m_group.Get();
    // The last toggle on in a group that needs one stays on.
    if (!on && group && group->IsActiveAndEnabled() && !group->AllowSwitchOff() && IsActiveAndEnabled()) {
        // If this is the only toggle on, the request is dropped before anything changes, so no
        // event is sent.
        auto active = group->ActiveToggles();
        if (active.size() == 1 && active.front() == this)
            return;
    }
    // The flag is set before the group is told, and listeners of the toggles switched off run
    // before this toggle's own. With `notify` false the others change silently too.
    m_isOn = on;
    if (on && group && group->IsActiveAndEnabled() && IsActiveAndEnabled())
        group->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify)
        m_onValueChanged.Invoke(m_isOn);
}

void Toggle::InternalToggle()
{
    if (!IsInteractable())
        return;
    SetIsOn(!m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& e)
{
    if (e.button == PointerEventData::InputButton::Left)
        InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void ToggleGroup::RegisterFields(TypeBuilder<ToggleGroup>& t)
{
    t.Field("allowSwitchOff", &ToggleGroup::m_allowSwitchOff);
}

std::vector<Ref<Toggle>> ToggleGroup::Live() const
{
    // Callers walk this copy, so listeners that add or remove toggles change m_toggles without
    // upsetting the loop.
    std::vector<Ref<Toggle>> out;
    for (const auto& t : m_toggles)
        if (t && !t->IsDestroying())
            out.push_back(t);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle)
{
    // A toggle is listed once, and the order of joining decides which one counts as first.
    if (std::none_of(m_toggles.begin(), m_toggles.end(), [toggle](const Ref<Toggle>& t) { return t.Get() == toggle; }))
        m_toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle)
{
    // Empty references are swept out along the way.
    std::erase_if(m_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback)
{
    for (auto& ref : Live())
        if (ref.Get() != toggle && ref->IsOn()) {
            // Written directly instead of through Set, so the check that keeps the last toggle on
            // is not involved.
            ref->m_isOn = false;
            ref->ShowGraphic();
            if (sendCallback)
                ref->m_onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (auto& ref : Live())
        if (ref->IsOn())
            out.push_back(ref.Get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const
{
    auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    bool old = m_allowSwitchOff;
    // Otherwise Set would refuse the last one: with A and B on, A would go off and B would stay
    // on.
    m_allowSwitchOff = true;
    for (auto& ref : Live())
        if (ref->IsOn()) {
            if (sendCallback)
                ref->SetIsOn(false);
            else
                ref->SetIsOnWithoutNotify(false);
        }
    m_allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState()
{
    auto live = Live();
    if (!m_allowSwitchOff && !AnyTogglesOn() && !live.empty())
        live.front()->SetIsOn(true);
    // More than one on: keep the first.
    auto active = ActiveToggles();
    // Toggles are on by default, so several can be on at the start: with A, B and C on, B and C go
    // off, each with its event.
    for (size_t i = 1; i < active.size(); ++i) {
        active[i]->m_isOn = false;
        active[i]->ShowGraphic();
        active[i]->m_onValueChanged.Invoke(false);
    }
}

} // namespace Engine
