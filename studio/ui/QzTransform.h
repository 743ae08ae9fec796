#pragma once

// One-axis edits of positions and angles. QzPosition and QzTransformExtensions offer the same set
// (the second as the forms scenes call on a transform); QzEulerAngles sets one angle.

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace Quorvane {

class QzPosition {
public:
    static void Set_X(Engine::Transform& t, float x);
    static void Set_Y(Engine::Transform& t, float y);
    static void Set_Z(Engine::Transform& t, float z);
    static void SetLocal_X(Engine::Transform& t, float x);
    static void SetLocal_Y(Engine::Transform& t, float y);
    static void SetLocal_Z(Engine::Transform& t, float z);
    static void Add_X(Engine::Transform& t, float x) { Add(t, {x, 0, 0}); }
    static void Add_Y(Engine::Transform& t, float y) { Add(t, {0, y, 0}); }
    static void Add_Z(Engine::Transform& t, float z) { Add(t, {0, 0, z}); }
    static void Add(Engine::Transform& t, Engine::Vector3 offset) { t.SetPosition(t.Position() + offset); }
    static void AddLocal_X(Engine::Transform& t, float x) { AddLocal(t, {x, 0, 0}); }
    static void AddLocal_Y(Engine::Transform& t, float y) { AddLocal(t, {0, y, 0}); }
    static void AddLocal_Z(Engine::Transform& t, float z) { AddLocal(t, {0, 0, z}); }
    static void AddLocal(Engine::Transform& t, Engine::Vector3 offset)
    {
        t.SetLocalPosition(t.LocalPosition() + offset);
    }
};

class QzTransformExtensions : public QzPosition {
public:
    // Destroys the object of every child.
    static void RemoveAllChildren(Engine::Transform& t);
    // Local angles zero, local position zero, local scale one, in that order.
    static void SetZero(Engine::Transform& t);
};

class QzEulerAngles {
public:
    static void Set_Z(Engine::Transform& t, float z);
};

} // namespace Quorvane
