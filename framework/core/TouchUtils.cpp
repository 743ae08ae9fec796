/*
 * Answers pointer questions from the engine's current input and folds angles, keeping no state
 * between calls.
 */
#include "framework/core/TouchUtils.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/CoreLogger.h"

#include <cmath>
#include <exception>
#include <stdexcept>

namespace Vostrel {

namespace {
const Engine::TypeRegistrar<TouchUtils, Engine::Component> s_type("TouchUtils");
}

bool TouchUtils::IsTouchingUGUI()
{
    // The throw below lands in this function's own handler, so a missing event system takes the
    // same path as a failure inside the engine calls.
    try {
        Engine::EventSystem* events = Engine::EventSystem::Current();
        if (!events)
            throw std::runtime_error("TouchUtils.IsTouchingUGUI - there is no current event system");
        if (events->IsPointerOverGameObject())
            return true;
        if (Engine::Input::TouchCount() > 0)
            for (const Engine::Touch& touch : Engine::Input::Touches())
                if (events->IsPointerOverGameObject(touch.fingerId))
                    return true;
        return false;
    } catch (const std::exception& e) {
        CoreLogger::LogError(e.what());
    } catch (...) {
        CoreLogger::LogError("TouchUtils.IsTouchingUGUI - unknown failure");
    }
    return false;
}

Engine::Vector3 TouchUtils::TouchPointToWorldPoint(const Engine::Camera& contentCamera)
{
    const Engine::RuntimePlatform platform = Engine::Application::Platform();
    Engine::Vector3 screen;
    if (platform == Engine::RuntimePlatform::IPhonePlayer || platform == Engine::RuntimePlatform::Android) {
        const Engine::Vector2 touch = Engine::Input::GetTouch(0).position;
        screen = Engine::Vector3(touch.x, touch.y, 0);
    } else {
        screen = Engine::Input::MousePosition();
    }
    // The z of a screen point is its distance from the camera. A camera at z -10 gives 10, so one
    // that faces the plane z = 0 squarely gets a point on that plane.
    screen.z = std::fabs(contentCamera.GetTransform().Position().z);
    return contentCamera.ScreenToWorldPoint(screen);
}

// Removes one turn per pass and keeps the sign: -725 goes to -365 and then to -5, not to 355.
float GeomUtils::ClampDegrees(float angle)
{
    while (angle > 360.0f)
        angle -= 360.0f;
    while (angle < -360.0f)
        angle += 360.0f;
    return angle;
}

} // namespace Vostrel
