#include "studio/ui/QzTransform.h"

#include "engine/scene/SceneObject.h"
#include "studio/ui/QzTool.h"

namespace Quorvane {

namespace {

void SetAxis(Engine::Transform& t, int axis, float value, bool local)
{
    Engine::Vector3 p = local ? t.LocalPosition() : t.Position();
    p[axis] = value;
    if (local)
        t.SetLocalPosition(p);
    else
        t.SetPosition(p);
}

} // namespace

void QzPosition::Set_X(Engine::Transform& t, float x) { SetAxis(t, 0, x, false); }
void QzPosition::Set_Y(Engine::Transform& t, float y) { SetAxis(t, 1, y, false); }
void QzPosition::Set_Z(Engine::Transform& t, float z) { SetAxis(t, 2, z, false); }
void QzPosition::SetLocal_X(Engine::Transform& t, float x) { SetAxis(t, 0, x, true); }
void QzPosition::SetLocal_Y(Engine::Transform& t, float y) { SetAxis(t, 1, y, true); }
void QzPosition::SetLocal_Z(Engine::Transform& t, float z) { SetAxis(t, 2, z, true); }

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
