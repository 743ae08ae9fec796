#pragma once

// One-axis edits of positions and angles. QzPosition and QzTransformExtensions offer the same set
// (the second as the forms scenes call on a transform); QzEulerAngles sets one angle.

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "studio/core/WeppTransformExtensions.h"

namespace Quorvane {

// The one-axis set and add operations of WeppTransformExtensions under the name scenes use.
class QzPosition : private WeppTransformExtensions {
public:
    using WeppTransformExtensions::Add;
    using WeppTransformExtensions::Add_X;
    using WeppTransformExtensions::Add_Y;
    using WeppTransformExtensions::Add_Z;
    using WeppTransformExtensions::AddLocal;
    using WeppTransformExtensions::AddLocal_X;
    using WeppTransformExtensions::AddLocal_Y;
    using WeppTransformExtensions::AddLocal_Z;
    using WeppTransformExtensions::Set_X;
    using WeppTransformExtensions::Set_Y;
    using WeppTransformExtensions::Set_Z;
    using WeppTransformExtensions::SetLocal_X;
    using WeppTransformExtensions::SetLocal_Y;
    using WeppTransformExtensions::SetLocal_Z;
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
