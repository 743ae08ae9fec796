/*
 * Resets and edits transforms in place; changing one angle reads the local angles, replaces that
 * component and writes the whole vector back, so the other two keep their values.
 */
#include "studio/ui/QzTransform.h"

#include "engine/scene/SceneObject.h"
#include "studio/ui/QzTool.h"

namespace Quorvane {

void QzTransformExtensions::RemoveAllChildren(Engine::Transform& t) { QzTool::RemoveAllChildren(&t.GetSceneObject()); }

void QzTransformExtensions::SetZero(Engine::Transform& t)
{
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
}

void QzEulerAngles::Set_Z(Engine::Transform& t, float z)
{
    Engine::Vector3 angles = t.LocalEulerAngles();
    angles.z = z;
    t.SetLocalEulerAngles(angles);
}

} // namespace Quorvane
