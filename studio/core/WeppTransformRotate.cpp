/*
 * Registers the component's three fields by name and, on each Update, turns the object by `speed`
 * times the frame's delta time, which keeps the rate independent of the frame rate. At speed 10, a
 * frame of 0.5 seconds turns it by 5 degrees.
 */
#include "studio/core/WeppTransformRotate.h"

#include "engine/core/Time.h"
#include "engine/scene/TypeRegistry.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppTransformRotate, Engine::Component>
    s_type("WeppTransformRotate", [](Engine::TypeBuilder<WeppTransformRotate>& t) {
        t.Field("speed", &WeppTransformRotate::speed)
            .Field("axis", &WeppTransformRotate::axis)
            .Field("relativeTo", &WeppTransformRotate::relativeTo);
    });

} // namespace

void WeppTransformRotate::Update()
{
    Engine::Vector3 around;
    switch (axis) {
    case AroundAxis::X:
        around = Engine::Vector3::Right();
        break;
    case AroundAxis::Y:
        around = Engine::Vector3::Up();
        break;
    case AroundAxis::Z:
        around = Engine::Vector3::Forward();
        break;
    // Non, or a number outside the enum, leaves the object as it is.
    default:
        return;
    }
    GetTransform().Rotate(around, speed * Engine::Time::DeltaTime(), relativeTo);
}

} // namespace Quorvane
