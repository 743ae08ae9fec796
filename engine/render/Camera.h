#pragma once

// A camera draws what is in front of it into its target texture, or into the screen when it has
// none. Enabled cameras render every frame in depth order when they have a target; screen
// cameras render when the screen is captured (or every frame when the render system is asked
// to). The view looks along the object's forward axis (+Z); view space is right-handed with -Z
// forward, as projection matrices expect. Screen points are pixels from the bottom left of the
// target, viewport points are 0..1 across the camera's rect, and the z of a point is its
// distance in front of the camera in world units.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class RenderTexture;

// Numbered as game code stores them.
enum class CameraClearFlags : int { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class RenderingPath : int {
    UsePlayerSettings = -1,
    VertexLit = 0,
    Forward = 1,
    DeferredLighting = 2,
    DeferredShading = 3
};

class Camera final : public Component {
public:
    // The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    // The camera rendering at the moment (for components that react to a render of their object,
    // OnWillRenderObject); null outside a render.
    static Camera* Current() { return s_current; }
    // Enabled cameras on active objects, in depth order (equal depths in order of enabling).
    static std::vector<Camera*> AllCameras();
    static int AllCamerasCount() { return static_cast<int>(AllCameras().size()); }

    CameraClearFlags ClearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color c) { m_backgroundColor = c; }
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    uint32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(uint32_t mask) { m_cullingMask = mask; }
    uint32_t EventMask() const { return m_eventMask; }
    void SetEventMask(uint32_t mask) { m_eventMask = mask; }
    RenderingPath GetRenderingPath() const { return m_renderingPath; }
    void SetRenderingPath(RenderingPath path) { m_renderingPath = path; }
    bool AllowHDR() const { return m_allowHdr; }
    void SetAllowHDR(bool allow) { m_allowHdr = allow; }
    bool AllowMSAA() const { return m_allowMsaa; }
    void SetAllowMSAA(bool allow) { m_allowMsaa = allow; }

    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool ortho) { m_orthographic = ortho; }
    // Half the view height in world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // Vertical field of view in degrees, kept in 1e-5..179.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float fov) { m_fieldOfView = Mathf::Clamp(fov, 1e-5f, 179.0f); }
    float NearClipPlane() const { return m_near; }
    void SetNearClipPlane(float d) { m_near = d; }
    float FarClipPlane() const { return m_far; }
    void SetFarClipPlane(float d) { m_far = d; }
    // Width over height: the pixel rect's unless set; ResetAspect goes back to that.
    float Aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect = 0; }

    // The normalised viewport rect (0..1 of the target).
    Rect GetRect() const { return m_rect; }
    void SetRect(Rect rect) { m_rect = rect; }
    // The viewport in target pixels.
    Rect PixelRect() const;
    void SetPixelRect(Rect pixels);
    int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    int PixelHeight() const { return static_cast<int>(PixelRect().height); }
    int ScaledPixelWidth() const { return PixelWidth(); }
    int ScaledPixelHeight() const { return PixelHeight(); }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_targetTexture = std::move(texture); }

    // World to view space: set one to override, Reset to follow the transform again.
    // The four are kept between calls and worked out again when the camera's world placement or a
    // setting they are made from changes.
    Matrix4x4 WorldToCameraMatrix() const { return View(); }
    void SetWorldToCameraMatrix(const Matrix4x4& m);
    void ResetWorldToCameraMatrix() { m_customView = false; }
    Matrix4x4 CameraToWorldMatrix() const { return ViewInverse(); }
    Matrix4x4 ProjectionMatrix() const { return Projection(); }
    void SetProjectionMatrix(const Matrix4x4& m);
    void ResetProjectionMatrix() { m_customProjection = false; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // Rays start on the near plane and point away from the camera.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // Renders now into the target texture (the screen buffer when none), whether enabled or not.
    void Render();
    // Takes every setting of `other` (not its enabled flag or placement).
    void CopyFrom(const Camera& other);
    // Whether the camera draws objects on this layer.
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (m_cullingMask >> layer) & 1u; }
    // The target's size in pixels (the screen's without a target texture).
    Vector2 TargetSize() const;

    static void RegisterFields(TypeBuilder<Camera>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    Vector3 ViewportToViewSpace(Vector3 viewport) const;
    const Matrix4x4& View() const;
    const Matrix4x4& ViewInverse() const;
    const Matrix4x4& Projection() const;
    const Matrix4x4& ProjectionInverse() const;
    void ForgetKeptMatrices() const;

    // The view as last worked out, with what it was made from: the transform's placement stamp,
    // or the custom matrix (forgotten when one is set).
    struct KeptView {
        bool kept = false;
        bool custom = false;
        uint64_t placedAt = 0;
        bool inverseKept = false;
        Matrix4x4 view;
        Matrix4x4 inverse;
    };
    // The projection as last worked out, with the settings it was made from (the aspect as
    // computed, so a new screen or target size shows as a new aspect).
    struct KeptProjection {
        bool kept = false;
        bool custom = false;
        bool orthographic = false;
        float orthographicSize = 0;
        float fieldOfView = 0;
        float nearPlane = 0;
        float farPlane = 0;
        float aspect = 0;
        bool inverseKept = false;
        Matrix4x4 projection;
        Matrix4x4 inverse;
    };

    static inline Camera* s_current = nullptr;

    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    float m_depth = 0;
    uint32_t m_cullingMask = 0xFFFFFFFFu;
    uint32_t m_eventMask = 0xFFFFFFFFu;
    RenderingPath m_renderingPath = RenderingPath::UsePlayerSettings;
    bool m_allowHdr = false;
    bool m_allowMsaa = false;
    bool m_orthographic = false;
    float m_orthographicSize = 5;
    float m_fieldOfView = 60;
    float m_near = 0.3f;
    float m_far = 1000;
    float m_aspect = 0;
    Rect m_rect{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> m_targetTexture;
    bool m_customView = false;
    Matrix4x4 m_view;
    bool m_customProjection = false;
    Matrix4x4 m_projection;
    int64_t m_enableOrder = 0;
    mutable KeptView m_keptView;
    mutable KeptProjection m_keptProjection;
};

} // namespace Engine
