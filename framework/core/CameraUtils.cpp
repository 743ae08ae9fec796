/*
 * The placement arithmetic rests on one measurement: two opposite corners of the view are
 * projected into the world at a given depth, and half their difference is how far the view reaches
 * from its middle. Moving inward from a world edge by that reach gives the outermost position the
 * camera may take, and clamping a camera combines four such limits. Captures build on cloning
 * instead: each owns one clone, bound at construction to one render texture, so repeated captures
 * render into the same texture.
 */
#include "framework/core/CameraUtils.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ResourceCodecs.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/Exceptions.h"

#include <cmath>

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<ShaderProcessor, Engine::Component> s_type("ShaderProcessor", [](auto& type) {
    type.Field("material", &ShaderProcessor::material);
});

// The x and y half extents at world depth `z`, from the camera's own z.
Engine::Vector3 HalfExtent(const Engine::Camera& camera, float z)
{
    return CameraUtils::GetViewportCenterInWorldPoint(camera, z);
}

} // namespace

Engine::Camera* CameraUtils::CloneCamera(Engine::Camera& original)
{
    Engine::SceneObject* source = original.GetSceneObject();
    Engine::SceneObject* copy = Engine::Instantiate(*source, source->GetTransform().Position(),
                                                    source->GetTransform().Rotation(), source->GetTransform().Parent());
    if (!copy)
        return nullptr;
    copy->SetName(source->Name() + "_clone");
    auto* camera = copy->GetComponent<Engine::Camera>();
    if (camera)
        camera->CopyFrom(original);
    // The whole object was copied, so its listener came along; disabling it keeps the clone from
    // adding a second active one. This runs even when the copy has no camera and null is returned.
    if (auto* listener = copy->GetComponent<Engine::AudioListener>())
        listener->SetEnabled(false);
    return camera;
}

// Results match the input by position, and a clone that could not be made stays in the list as
// null. The pointers are dereferenced untested, so none may be null.
std::vector<Engine::Camera*> CameraUtils::CloneCameras(const std::vector<Engine::Camera*>& originals)
{
    std::vector<Engine::Camera*> clones;
    for (Engine::Camera* original : originals)
        clones.push_back(CloneCamera(*original));
    return clones;
}

Engine::Camera* CameraUtils::CloneMainCamera()
{
    Engine::Camera* main = Engine::Camera::Main();
    if (!main)
        throw NullReferenceError("there is no main camera to clone");
    return CloneCamera(*main);
}

// Despite the name this returns half a diagonal, not a point, because the camera's own x and y
// cancel in the subtraction. Corners at (-8, -5) and (8, 5) give (8, 5), and so do (92, -5) and
// (108, 5).
Engine::Vector3 CameraUtils::GetViewportCenterInWorldPoint(const Engine::Camera& camera, float targetZ, float cameraZ)
{
    if (std::isinf(cameraZ) && cameraZ > 0)
        cameraZ = camera.GetTransform().Position().z;
    // A cameraZ given by the caller changes only this distance; the projection below still uses
    // the camera where it stands. For targetZ 0 and cameraZ -10 the distance is 10.
    const float distance = targetZ - cameraZ;
    Engine::Vector3 low = camera.ViewportToWorldPoint({0, 0, distance});
    Engine::Vector3 high = camera.ViewportToWorldPoint({1, 1, distance});
    return (high - low) * 0.5f;
}

Engine::Vector3 CameraUtils::GetScreenCenterInWorldPoint(const Engine::Camera& camera)
{
    const float distance = -camera.GetTransform().Position().z;
    Engine::Vector3 low = camera.ScreenToWorldPoint({0, 0, distance});
    Engine::Vector3 high = camera.ScreenToWorldPoint(
        {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()), distance});
    return (high - low) * 0.5f;
}

// The view's left border meets the edge when the camera stands half a view width to its right: an
// edge at x = -20 with a half width of 8 gives -12.
float CameraUtils::GetLeftMostCameraPosInScene(const Engine::Camera& Camera, Engine::Vector3 leftEdge,
                                               float cameraPosition)
{
    return leftEdge.x + GetViewportCenterInWorldPoint(Camera, leftEdge.z, cameraPosition).x;
}

float CameraUtils::GetRightMostCameraPosInScene(const Engine::Camera& Camera, Engine::Vector3 rightEdge,
                                                float cameraPosition)
{
    return rightEdge.x - GetViewportCenterInWorldPoint(Camera, rightEdge.z, cameraPosition).x;
}

float CameraUtils::GetTopMostCameraPosInScene(const Engine::Camera& Camera, Engine::Vector3 topEdge,
                                              float cameraPosition)
{
    return topEdge.y - GetViewportCenterInWorldPoint(Camera, topEdge.z, cameraPosition).y;
}

float CameraUtils::GetBottomMostCameraPosInScene(const Engine::Camera& Camera, Engine::Vector3 bottomEdge,
                                                 float cameraPosition)
{
    return bottomEdge.y + GetViewportCenterInWorldPoint(Camera, bottomEdge.z, cameraPosition).y;
}

Engine::Vector2 CameraUtils::GetAdjustedWorldCenterPoint(const Engine::Camera& camera, const Edges& rect, float x,
                                                         float y)
{
    // Each edge is measured at its own z, because under a perspective camera a farther edge needs
    // a wider margin.
    const float hxL = HalfExtent(camera, rect.left.z).x;
    const float hxR = HalfExtent(camera, rect.right.z).x;
    const float hyT = HalfExtent(camera, rect.top.z).y;
    const float hyB = HalfExtent(camera, rect.bottom.z).y;
    float resultY = y;
    const float lowY = rect.bottom.y + hyB;
    if (y < lowY) {
        resultY = lowY;
    } else {
        const float highY = rect.top.y - hyT;
        if (y > highY)
            resultY = highY;
    }
    float resultX = x;
    const float lowX = rect.left.x + hxL;
    if (x < lowX) {
        resultX = lowX;
    } else {
        const float highX = rect.right.x - hxR;
        if (x > highX)
            resultX = highX;
    }
    return {resultX, resultY};
}

void CameraUtils::FixCameraToBoundries(const Engine::Camera& camera, Engine::Transform& cameraTransform,
                                       const Edges& bounds, bool allowHorizontalMove, bool allowVerticalMove)
{
    Engine::Vector3 position = cameraTransform.Position();
    Engine::Vector2 adjusted = GetAdjustedWorldCenterPoint(camera, bounds, position.x, position.y);
    // Both axes were clamped above, and the flags now pick the clamped or the present value for
    // each. The view is measured through `camera`, but only `cameraTransform` moves.
    cameraTransform.SetPosition(
        {allowHorizontalMove ? adjusted.x : position.x, allowVerticalMove ? adjusted.y : position.y, position.z});
}

CaptureCamera::CaptureCamera(Engine::Camera& original)
{
    Engine::Camera* clone = CameraUtils::CloneCamera(original);
    m_camera = clone;
    // The screen size is read once here, so the texture does not follow later changes. It is made
    // even when cloning returned null.
    m_texture = std::make_shared<Engine::RenderTexture>(Engine::Screen::Width(), Engine::Screen::Height(), 24,
                                                        Engine::RenderTextureFormat::Default);
    if (clone) {
        clone->SetEnabled(false);
        clone->SetTargetTexture(m_texture);
    }
}

namespace {
Engine::Camera& MainCamera()
{
    Engine::Camera* main = Engine::Camera::Main();
    if (!main)
        throw NullReferenceError("there is no main camera to capture");
    return *main;
}
} // namespace

CaptureCamera::CaptureCamera() : CaptureCamera(MainCamera()) {}

CaptureCamera::~CaptureCamera()
{
    // The whole cloned object goes, not just its camera component, since the clone brought copies
    // of everything under the original.
    if (Engine::Camera* camera = m_camera.Get())
        Engine::Object::Destroy(camera->GetSceneObject());
}

void CaptureCamera::Capture()
{
    if (Engine::Camera* camera = m_camera.Get())
        camera->Render();
}

void ShaderProcessor::OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination)
{
    if (material)
        Engine::Graphics::Blit(source, destination, *material);
}

} // namespace Vostrel
