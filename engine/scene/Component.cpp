/*
 * Carries a component's link to its object, its enabled flag and its routines. Names, change
 * stamps and activity are answered through the owning object, while enabling and routines go to
 * the current Runtime and are skipped or refused when none exists. Routines are filed under the
 * component's instance id, which is what lets them be stopped together.
 */
#include "engine/scene/Component.h"

#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

Component::Component() = default;
Component::~Component()
{
    // The registry holds raw pointers, so a drawing component has to leave it before its memory
    // goes.
    if (m_drawsGUI)
        GUIDrawers().Remove(this);
    Hierarchy::Touch(); // no cached lookup may keep it
}

ComponentRegistry<Component>& Component::GUIDrawers()
{
    static ComponentRegistry<Component> drawers;
    return drawers;
}

Transform& Component::GetTransform() const { return m_owner->GetTransform(); }

const std::string& Component::Name() const
{
    // A reference is returned, so the empty name must outlive the call.
    static const std::string none;
    return m_owner ? m_owner->Name() : none;
}

void Component::SetName(std::string name)
{
    if (m_owner)
        m_owner->SetName(std::move(name));
}

std::string Component::TypeName() const { return TypeRegistry::Instance().NameOf(typeid(*this)); }

bool Component::IsActiveAndEnabled() const
{
    return m_enabled && m_owner && m_owner->ActiveInHierarchy() && !m_destroying;
}

void Component::NoteChange() const
{
    if (m_owner)
        m_owner->GetTransform().NoteChange();
}

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    // Stored before the runtime is told, so a hook run from there already reads the new value.
    // Before Awake only the flag changes.
    m_enabled = enabled;
    NoteChange();
    if (!m_owner || !Runtime::Exists() || !m_awoken)
        return;
    auto& runtime = Runtime::Current();
    // Disabling goes by m_enabledActive, so OnDisable answers only an OnEnable that was delivered.
    if (enabled && m_owner->ActiveInHierarchy() && !m_destroying)
        runtime.EnableComponent(*this);
    else if (!enabled && m_enabledActive)
        runtime.DisableComponent(*this, false);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name)
{
    if (!Runtime::Exists())
        return {};
    if (!m_owner || !m_owner->ActiveInHierarchy() || m_destroying) {
        Debug::LogError("Routine not started: the object '" + Name() + "' is inactive");
        // An empty routine makes the runner give back a done handle.
        return Runtime::Current().Routines().Start(Routine(), 0);
    }
    return Runtime::Current().Routines().Start(std::move(routine), static_cast<uint64_t>(InstanceId()),
                                               std::move(name));
}

void Component::StopRoutine(const RoutineHandle& handle)
{
    if (Runtime::Exists())
        Runtime::Current().Routines().Stop(handle);
}

void Component::StopRoutine(const std::string& name)
{
    if (Runtime::Exists())
        Runtime::Current().Routines().StopByName(static_cast<uint64_t>(InstanceId()), name);
}

void Component::StopAllRoutines()
{
    if (Runtime::Exists())
        Runtime::Current().Routines().StopAll(static_cast<uint64_t>(InstanceId()));
}

void Component::LogHookException(std::string_view hook) const
{
    // Call this only while an exception is being handled, as SafeCall's catch block does, because
    // the text comes from the current exception.
    Debug::Write({LogType::Exception,
                  "Exception in " + std::string(hook) + " of " + TypeName() + " on '" + Name() +
                      "': " + Debug::DescribeCurrentException(),
                  {}});
}

} // namespace Engine
