#pragma once

// Camera helpers: copies of cameras, how much of the world a camera sees at a depth, keeping a
// camera inside a rectangle of world edges, a still capture of what a camera sees, and a camera
// component that passes the rendered image through a material. Arguments are not checked: a
// missing camera is a usage error.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <limits>
#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Material;
class RenderTexture;
} // namespace Engine

namespace Vostrel {

// Four world points; only left.x, right.x, top.y, bottom.y and the z of each are read.
struct Edges {
    Engine::Vector3 left;
    Engine::Vector3 right;
    Engine::Vector3 top;
    Engine::Vector3 bottom;
};

class CameraUtils {
public:
    // A copy of the camera's object and everything under it, with the camera's settings, named
    // "<name>_clone", its audio listener (if any) disabled.
    static Engine::Camera* CloneCamera(Engine::Camera& original);
    static std::vector<Engine::Camera*> CloneCameras(const std::vector<Engine::Camera*>& originals);
    static Engine::Camera* CloneMainCamera();

    // Half the extent the camera sees on the plane at world depth `targetZ`; an infinite
    // `cameraZ` means the camera's own world z.
    static Engine::Vector3 GetViewportCenterInWorldPoint(const Engine::Camera& camera, float targetZ,
                                                         float cameraZ = std::numeric_limits<float>::infinity());
    static Engine::Vector3 GetScreenCenterInWorldPoint(const Engine::Camera& camera);
    static float GetLeftMostCameraPosInScene(const Engine::Camera& Camera, Engine::Vector3 leftEdge,
                                             float cameraPosition);
    static float GetRightMostCameraPosInScene(const Engine::Camera& Camera, Engine::Vector3 rightEdge,
                                              float cameraPosition);
    static float GetTopMostCameraPosInScene(const Engine::Camera& Camera, Engine::Vector3 topEdge,
                                            float cameraPosition);
    static float GetBottomMostCameraPosInScene(const Engine::Camera& Camera, Engine::Vector3 bottomEdge,
                                               float cameraPosition);
    // x and y clamped into the range that keeps the view inside the edges; the low bound is
    // tested first.
    static Engine::Vector2 GetAdjustedWorldCenterPoint(const Engine::Camera& camera, const Edges& rect, float x,
                                                       float y);
    static void FixCameraToBoundries(const Engine::Camera& camera, Engine::Transform& cameraTransform,
                                     const Edges& bounds, bool allowHorizontalMove, bool allowVerticalMove);
};

// A disabled clone of a camera that renders, on request, into a screen-sized render texture.
// The clone is destroyed with this object.
class CaptureCamera {
public:
    explicit CaptureCamera(Engine::Camera& original);
    // Of the main camera.
    CaptureCamera();
    ~CaptureCamera();
    CaptureCamera(const CaptureCamera&) = delete;
    CaptureCamera& operator=(const CaptureCamera&) = delete;

    // Renders the clone once into the texture, now.
    void Capture();
    const std::shared_ptr<Engine::RenderTexture>& Texture() const { return m_texture; }
    Engine::Camera* Camera() const { return m_camera.Get(); }

private:
    Engine::Ref<Engine::Camera> m_camera;
    std::shared_ptr<Engine::RenderTexture> m_texture;
};

// On a camera's object: copies each rendered image to its destination through `material`; with
// no material it does nothing.
class ShaderProcessor : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> material;

    void OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) override;
};

} // namespace Vostrel
