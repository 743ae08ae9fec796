/*
 * Each single-coordinate setter and mover goes through SetWorldAxis or SetLocalAxis, with an axis
 * index and a flag that tells setting from adding. The offset versions write a whole vector
 * instead. The layer methods walk the hierarchy by recursion, and nothing is kept between calls.
 */
#include "studio/core/WeppTransformExtensions.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Quorvane {

// `axis` indexes the vector, 0 for x to 2 for z. The edit is made on a local copy, so the
// transform changes only through the final SetPosition. From (1, 2, 3), axis 1 and value 5 give
// (1, 7, 3) when adding and (1, 5, 3) when setting.
void WeppTransformExtensions::SetWorldAxis(Engine::Transform& trans, int axis, float value, bool add)
{
    Engine::Vector3 p = trans.Position();
    p[axis] = add ? p[axis] + value : value;
    trans.SetPosition(p);
}

void WeppTransformExtensions::SetLocalAxis(Engine::Transform& trans, int axis, float value, bool add)
{
    Engine::Vector3 p = trans.LocalPosition();
    p[axis] = add ? p[axis] + value : value;
    trans.SetLocalPosition(p);
}

void WeppTransformExtensions::Set_X(Engine::Transform& trans, float value) { SetWorldAxis(trans, 0, value, false); }
void WeppTransformExtensions::Set_Y(Engine::Transform& trans, float value) { SetWorldAxis(trans, 1, value, false); }
void WeppTransformExtensions::Set_Z(Engine::Transform& trans, float value) { SetWorldAxis(trans, 2, value, false); }
void WeppTransformExtensions::SetLocal_X(Engine::Transform& trans, float value)
{
    SetLocalAxis(trans, 0, value, false);
}
void WeppTransformExtensions::SetLocal_Y(Engine::Transform& trans, float value)
{
    SetLocalAxis(trans, 1, value, false);
}
void WeppTransformExtensions::SetLocal_Z(Engine::Transform& trans, float value)
{
    SetLocalAxis(trans, 2, value, false);
}

void WeppTransformExtensions::Add_X(Engine::Transform& trans, float value) { SetWorldAxis(trans, 0, value, true); }
void WeppTransformExtensions::Add_Y(Engine::Transform& trans, float value) { SetWorldAxis(trans, 1, value, true); }
void WeppTransformExtensions::Add_Z(Engine::Transform& trans, float value) { SetWorldAxis(trans, 2, value, true); }
void WeppTransformExtensions::Add(Engine::Transform& trans, Engine::Vector3 add)
{
    trans.SetPosition(trans.Position() + add);
}
void WeppTransformExtensions::AddLocal_X(Engine::Transform& trans, float value) { SetLocalAxis(trans, 0, value, true); }
void WeppTransformExtensions::AddLocal_Y(Engine::Transform& trans, float value) { SetLocalAxis(trans, 1, value, true); }
void WeppTransformExtensions::AddLocal_Z(Engine::Transform& trans, float value) { SetLocalAxis(trans, 2, value, true); }
void WeppTransformExtensions::AddLocal(Engine::Transform& trans, Engine::Vector3 offset)
{
    trans.SetLocalPosition(trans.LocalPosition() + offset);
}

void WeppTransformExtensions::RemoveAllChildren(Engine::Transform& target)
{
    // Counting upwards works because destruction waits for the end of the frame: the child count
    // and the indices hold still during the loop. If children left at once, the rest would move
    // down and every second one would be skipped.
    for (int i = 0; i < target.ChildCount(); ++i)
        if (Engine::Transform* child = target.GetChild(i))
            Engine::Object::Destroy(&child->GetSceneObject());
}

void WeppTransformExtensions::SetChildLayer(Engine::Transform& target, int layer)
{
    for (int i = 0; i < target.ChildCount(); ++i)
        if (Engine::Transform* child = target.GetChild(i)) {
            child->GetSceneObject().SetLayer(layer);
            // The child's own layer is set above because the recursive call leaves its target out.
            // The depth of the recursion is the depth of the hierarchy.
            SetChildLayer(*child, layer);
        }
}

void WeppTransformExtensions::SetSelfAndChildLayer(Engine::Transform& target, int layer)
{
    target.GetSceneObject().SetLayer(layer);
    SetChildLayer(target, layer);
}

} // namespace Quorvane
