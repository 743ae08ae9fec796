#pragma once

// Everyday edits of a transform: one coordinate of the world or local position set or moved, all
// children destroyed, and a layer set over a whole sub-tree. Stateless.

#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace Quorvane {

class WeppTransformExtensions {
public:
    // World position; the other two coordinates stay.
    static void Set_X(Engine::Transform& trans, float value);
    static void Set_Y(Engine::Transform& trans, float value);
    static void Set_Z(Engine::Transform& trans, float value);
    static void SetLocal_X(Engine::Transform& trans, float value);
    static void SetLocal_Y(Engine::Transform& trans, float value);
    static void SetLocal_Z(Engine::Transform& trans, float value);

    static void Add_X(Engine::Transform& trans, float value);
    static void Add_Y(Engine::Transform& trans, float value);
    static void Add_Z(Engine::Transform& trans, float value);
    static void Add(Engine::Transform& trans, Engine::Vector3 add);
    static void AddLocal_X(Engine::Transform& trans, float value);
    static void AddLocal_Y(Engine::Transform& trans, float value);
    static void AddLocal_Z(Engine::Transform& trans, float value);
    static void AddLocal(Engine::Transform& trans, Engine::Vector3 offset);

    // Destroys every direct child's object at the end of the frame; until then they still count.
    static void RemoveAllChildren(Engine::Transform& target);
    // Every descendant, depth first, parents before their own children; not `target` itself.
    static void SetChildLayer(Engine::Transform& target, int layer);
    static void SetSelfAndChildLayer(Engine::Transform& target, int layer);

private:
    static void SetWorldAxis(Engine::Transform& trans, int axis, float value, bool add);
    static void SetLocalAxis(Engine::Transform& trans, int axis, float value, bool add);
};

} // namespace Quorvane
