#pragma once

// A planar reflection. Each time a camera is about to draw the mirror's renderer, the mirror
// renders the scene reflected across its plane (its up axis, or for a non-flat mirror the plane
// facing that camera) with a hidden reflection camera of its own per rendering camera, into a
// square texture that the renderer's materials show through their "_Ref" texture. A shared guard
// keeps a reflection render from starting another (two mirrors facing each other each show their
// own last render). Layer 4 is never reflected. Rendering stops while the application is paused
// and for three frames after it resumes; disabling the mirror frees its texture and cameras.

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class Renderer;
class RenderTexture;
} // namespace Engine

namespace Quorvane {

class Mirror : public Engine::Component {
public:
    bool CanRendered();
    bool ShouldCameraMirrored(const Engine::Camera* cam) const { return cam != nullptr; }
    void CreateMirrorObjects(Engine::Camera* currentCamera, Engine::Camera*& reflectionCamera);
    void UpdateCameraModes(const Engine::Camera* src, Engine::Camera* dest);
    static void CalculateReflectionMatrix(Engine::Matrix4x4& reflectionMat, Engine::Vector4 plane);
    Engine::Vector4 CameraSpacePlane(const Engine::Camera& cam, Engine::Vector3 pos, Engine::Vector3 normal,
                                     float sideSign) const;
    static void CalculateObliqueMatrix(Engine::Matrix4x4& projection, Engine::Vector4 clipPlane);
    static float sgn(float a) { return a > 0 ? 1.0f : (a < 0 ? -1.0f : 0.0f); }

    Engine::Renderer* MirrorRenderer();
    const std::shared_ptr<Engine::RenderTexture>& ReflectionTexture() const { return m_ReflectionTexture; }
    // The reflection camera made for a rendering camera, or null.
    Engine::Camera* ReflectionCameraFor(const Engine::Camera* camera) const;
    int ReflectionCameraCount() const { return static_cast<int>(m_ReflectionCameras.size()); }
    bool IsRenderResuming() const { return m_IsRenderResuming; }

    void OnWillRenderObject() override;
    void OnApplicationPause(bool paused) override;

    bool m_DisablePixelLights = true;
    int m_TextureSize = 256;
    float m_ClipPlaneOffset = 0.07f;
    bool m_IsFlatMirror = true;
    uint32_t m_ReflectLayers = 0xFFFFFFFFu;

protected:
    void OnDisable() override;

private:
    Engine::Routine DelayForResume();

    std::vector<std::pair<Engine::Ref<Engine::Camera>, Engine::Ref<Engine::Camera>>> m_ReflectionCameras;
    std::shared_ptr<Engine::RenderTexture> m_ReflectionTexture;
    int m_OldReflectionTextureSize = 0;
    Engine::Ref<Engine::Renderer> m_MirrorRenderer;
    bool m_IsRenderPaused = false;
    bool m_IsRenderResuming = false;

    static inline bool s_InsideRendering = false;
};

} // namespace Quorvane
