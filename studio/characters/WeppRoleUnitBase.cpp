/*
 * Ties a unit to its character through Init and builds the prefix of its log lines.
 */
#include "studio/characters/WeppRoleUnitBase.h"

#include "engine/scene/SceneObject.h"
#include "platform/ioc/TypeName.h"
#include "studio/characters/WeppRoleEntity.h"

namespace Quorvane {

WeppRoleEntity* WeppRoleUnitBase::Owner() const { return m_Owner.Get(); }

void WeppRoleUnitBase::Init(WeppRoleEntity* owner) { m_Owner = owner; }

std::string WeppRoleUnitBase::LogPrefix() const
{
    const auto* object = GetSceneObject();
    // The type is looked up on the object itself, so a derived unit logs its own class name, not
    // the base's.
    return "[" + (object ? object->Name() : std::string()) + "<" + Platform::Ioc::SimpleTypeName(typeid(*this)) +
           ">]->";
}

} // namespace Quorvane
