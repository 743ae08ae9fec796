#include "studio/ui/QzTransform.h"

#include "engine/scene/SceneObject.h"
#include "studio/ui/QzTool.h"

namespace Quorvane {

void QzPosition::Set_X(Engine::Transform& t, float x)
{
    Engine::Vector3 p = t.Position();
    p.x = x;
    t.SetPosition(p);
}

void QzPosition::Set_Y(Engine::Transform& t, float y)
{
    Engine::Vector3 p = t.Position();
    p.y = y;
    t.SetPosition(p);
}

void QzPosition::Set_Z(Engine::Transform& t, float z)
{
    Engine::Vector3 p = t.Position();
    p.z = z;
    t.SetPosition(p);
}

void QzPosition::SetLocal_X(Engine::Transform& t, float x)
{
    Engine::Vector3 p = t.LocalPosition();
    p.x = x;
    t.SetLocalPosition(p);
}

void QzPosition::SetLocal_Y(Engine::Transform& t, float y)
{
    Engine::Vector3 p = t.LocalPosition();
    p.y = y;
    t.SetLocalPosition(p);
}

void QzPosition::SetLocal_Z(Engine::Transform& t, float z)
{
    Engine::Vector3 p = t.LocalPosition();
    p.z = z;
    t.SetLocalPosition(p);
}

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
