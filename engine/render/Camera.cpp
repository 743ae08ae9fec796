/*
 * Keeps the list of enabled cameras and converts points between world, view, viewport and screen
 * space. Each conversion goes through the pixel rect and the View and Projection matrices, which
 * are recomputed on demand when their inputs no longer match what was kept. The inverses hang on
 * the same records, so they are fetched only after the forward matrix has been brought up to date.
 * Rays and unprojected points share ViewLine, which works in view space before the result is taken
 * to the world.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Camera*>& EnabledCameras()
{
    static std::vector<Camera*> cameras;
    return cameras;
}
int64_t s_enableCounter = 0;

const TypeRegistrar<Camera, Component> s_type("Camera", &Camera::RegisterFields);
} // namespace

void Camera::RegisterFields(TypeBuilder<Camera>& t)
{
    t.Field("clearFlags", &Camera::m_clearFlags)
        .Field("backgroundColor", &Camera::m_backgroundColor)
        .Field("depth", &Camera::m_depth)
        .Field("cullingMask", &Camera::m_cullingMask)
        .Field("orthographic", &Camera::m_orthographic)
        .Field("orthographicSize", &Camera::m_orthographicSize)
        .Field("fieldOfView", &Camera::m_fieldOfView)
        .Field("nearClipPlane", &Camera::m_near)
        .Field("farClipPlane", &Camera::m_far)
        .Field("rect", &Camera::m_rect)
        .Field("allowHDR", &Camera::m_allowHdr)
        .Field("allowMSAA", &Camera::m_allowMsaa);
}

// Searches in depth order, so of two tagged cameras with depths 0 and 1 the one with depth 0 is
// returned.
Camera* Camera::Main()
{
    for (Camera* c : AllCameras())
        if (c->GetSceneObject()->CompareTag("MainCamera"))
            return c;
    return nullptr;
}

// Builds a new vector on each call, so a caller can enable or disable cameras while walking the
// result.
std::vector<Camera*> Camera::AllCameras()
{
    std::vector<Camera*> out;
    for (Camera* c : EnabledCameras())
        if (!c->IsDestroying() && c->IsActiveAndEnabled())
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->m_depth != b->m_depth)
            return a->m_depth < b->m_depth;
        return a->m_enableOrder < b->m_enableOrder;
    });
    return out;
}

void Camera::Awake() { RenderSystem::Ensure(); }

void Camera::OnEnable()
{
    RenderSystem::Ensure();
    // Each enabling takes a new number, so a camera switched off and on again moves behind the
    // others of its depth.
    m_enableOrder = ++s_enableCounter;
    auto& list = EnabledCameras();
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

float Camera::Aspect() const
{
    // Zero stands for "not set", which is what ResetAspect stores. A full rect on a 1920x1080
    // target then gives about 1.78, and a rect of half the width about 0.89.
    if (m_aspect > 0)
        return m_aspect;
    Rect pr = PixelRect();
    return pr.height > 0 ? pr.width / pr.height : 1.0f;
}

Vector2 Camera::TargetSize() const
{
    if (m_targetTexture)
        return {static_cast<float>(m_targetTexture->ConfiguredWidth()),
                static_cast<float>(m_targetTexture->ConfiguredHeight())};
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Rect Camera::PixelRect() const
{
    Vector2 size = TargetSize();
    // The edges are clamped, not the size: a rect from x -0.5 to 0.5 on an 800 pixel wide target
    // covers pixels 0 to 400.
    float x0 = Mathf::Clamp01(m_rect.XMin()), y0 = Mathf::Clamp01(m_rect.YMin());
    float x1 = Mathf::Clamp01(m_rect.XMax()), y1 = Mathf::Clamp01(m_rect.YMax());
    return Rect::MinMax(x0 * size.x, y0 * size.y, x1 * size.x, y1 * size.y);
}

void Camera::SetPixelRect(Rect pixels)
{
    Vector2 size = TargetSize();
    // A target without area would mean dividing by zero, so the rect stays as it was.
    if (size.x <= 0 || size.y <= 0)
        return;
    m_rect = {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

// Returns a reference into m_keptView, whose contents change when a later call recomputes the
// view; copy it to hold on to a value.
const Matrix4x4& Camera::View() const
{
    KeptView& k = m_keptView;
    if (m_customView) {
        // ResetWorldToCameraMatrix clears only m_customView. The custom flag in the record is what
        // reveals the switch between custom and transform-made views, in both directions.
        if (!k.kept || !k.custom) {
            k = {};
            k.kept = k.custom = true;
            k.view = m_view;
        }
        return k.view;
    }
    const Transform& t = GetTransform();
    if (!k.kept || k.custom || k.placedAt != t.PlacedAt()) {
        // The transform's own scale is left out by passing One. The z flip turns +Z forward into
        // -Z forward: a point 5 units ahead of the camera has view z -5.
        k.view = Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
        k.kept = true;
        k.custom = false;
        k.placedAt = t.PlacedAt();
        // Without this, ViewInverse would go on returning the inverse of the previous view.
        k.inverseKept = false;
    }
    return k.view;
}

const Matrix4x4& Camera::ViewInverse() const
{
    // View has to run first, since it may clear inverseKept.
    const Matrix4x4& view = View();
    KeptView& k = m_keptView;
    if (!k.inverseKept) {
        k.inverse = view.Inverse();
        k.inverseKept = true;
    }
    return k.inverse;
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& m)
{
    m_view = m;
    m_customView = true;
    // Needed when one custom matrix replaces another: both flags already say custom, so View would
    // otherwise keep returning the first.
    m_keptView.kept = false;
}

const Matrix4x4& Camera::Projection() const
{
    KeptProjection& k = m_keptProjection;
    if (m_customProjection) {
        if (!k.kept || !k.custom) {
            k = {};
            k.kept = k.custom = true;
            k.projection = m_projection;
        }
        return k.projection;
    }
    const float aspect = Aspect();
    // The setters only store their values, so staleness is found by comparing every input here. A
    // new setting that affects the projection must join both this test and the assignments below.
    if (!k.kept || k.custom || k.orthographic != m_orthographic || k.orthographicSize != m_orthographicSize ||
        k.fieldOfView != m_fieldOfView || k.nearPlane != m_near || k.farPlane != m_far || k.aspect != aspect) {
        if (m_orthographic)
            k.projection = Matrix4x4::Ortho(-m_orthographicSize * aspect, m_orthographicSize * aspect,
                                            -m_orthographicSize, m_orthographicSize, m_near, m_far);
        else
            k.projection = Matrix4x4::Perspective(m_fieldOfView, aspect, m_near, m_far);
        k.kept = true;
        k.custom = false;
        k.orthographic = m_orthographic;
        k.orthographicSize = m_orthographicSize;
        k.fieldOfView = m_fieldOfView;
        k.nearPlane = m_near;
        k.farPlane = m_far;
        k.aspect = aspect;
        k.inverseKept = false;
    }
    return k.projection;
}

const Matrix4x4& Camera::ProjectionInverse() const
{
    const Matrix4x4& projection = Projection();
    KeptProjection& k = m_keptProjection;
    if (!k.inverseKept) {
        k.inverse = projection.Inverse();
        k.inverseKept = true;
    }
    return k.inverse;
}

void Camera::SetProjectionMatrix(const Matrix4x4& m)
{
    m_projection = m;
    m_customProjection = true;
    m_keptProjection.kept = false;
}

void Camera::ForgetKeptMatrices() const
{
    m_keptView.kept = false;
    m_keptProjection.kept = false;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    Vector3 view = View().MultiplyPoint3x4(world);
    Vector4 clip = Projection() * Vector4(view, 1.0f);
    // Keeps the division finite for a point in the camera's own plane, where a perspective w is 0.
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // Maps -1..1 to 0..1, so clip x 0 gives 0.5. The z is positive in front of the camera and
    // negative behind it, and x and y alone don't tell the two apart.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    Rect pr = PixelRect();
    return {pr.x + viewport.x * pr.width, pr.y + viewport.y * pr.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    Rect pr = PixelRect();
    // A rect without width or height maps to 0 on that axis instead of dividing by zero.
    return {pr.width != 0 ? (screen.x - pr.x) / pr.width : 0.0f, pr.height != 0 ? (screen.y - pr.y) / pr.height : 0.0f,
            screen.z};
}

namespace {
// The view-space points of a viewport position on the near and far planes. The points of one
// viewport position span a straight line in view space between them, for perspective and
// orthographic projections alike.
struct ViewLine {
    Vector3 nearPoint, farPoint;

    ViewLine(const Matrix4x4& inverseProjection, Vector3 viewport)
    {
        // Viewport 0..1 becomes -1..1, with 0.5 at 0; z -1 and 1 are the near and far planes in
        // that space.
        float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
        nearPoint = inverseProjection.MultiplyPoint({nx, ny, -1.0f});
        farPoint = inverseProjection.MultiplyPoint({nx, ny, 1.0f});
    }
    // The line's point at a view depth.
    Vector3 At(float depth) const
    {
        float dn = -nearPoint.z, df = -farPoint.z;
        // Depth is the negated view z and runs linearly along the line. With planes at depths 1
        // and 101, depth 51 gives t 0.5 and depth 0 gives -0.01, which is why the interpolation is
        // unclamped. If both depths coincide, the near point is used.
        float t = std::fabs(df - dn) > 1e-12f ? (depth - dn) / (df - dn) : 0.0f;
        return Vector3::LerpUnclamped(nearPoint, farPoint, t);
    }
};
} // namespace

// The view-space point on the line through a viewport position at view depth `viewport.z`.
Vector3 Camera::ViewportToViewSpace(Vector3 viewport) const
{
    return ViewLine(ProjectionInverse(), viewport).At(viewport.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    return ViewInverse().MultiplyPoint3x4(ViewportToViewSpace(viewport));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// The z of the viewport point plays no part; the ray is defined by x and y alone.
Ray Camera::ViewportPointToRay(Vector3 viewport) const
{
    const ViewLine line(ProjectionInverse(), viewport);
    const Matrix4x4& cameraToWorld = ViewInverse();
    Vector3 origin = cameraToWorld.MultiplyPoint3x4(line.At(m_near));
    // The second point lies at least 1 unit deeper, so the direction doesn't collapse to zero when
    // far is not beyond near: with both at 5, the depths are 5 and 6.
    Vector3 further = cameraToWorld.MultiplyPoint3x4(line.At(m_near + std::max(1.0f, m_far - m_near)));
    return {origin, further - origin};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() { RenderSystem::RenderCamera(*this); }

void Camera::CopyFrom(const Camera& other)
{
    m_clearFlags = other.m_clearFlags;
    m_backgroundColor = other.m_backgroundColor;
    m_depth = other.m_depth;
    m_cullingMask = other.m_cullingMask;
    m_eventMask = other.m_eventMask;
    m_renderingPath = other.m_renderingPath;
    m_allowHdr = other.m_allowHdr;
    m_allowMsaa = other.m_allowMsaa;
    m_orthographic = other.m_orthographic;
    m_orthographicSize = other.m_orthographicSize;
    m_fieldOfView = other.m_fieldOfView;
    m_near = other.m_near;
    m_far = other.m_far;
    m_aspect = other.m_aspect;
    m_rect = other.m_rect;
    // The texture is shared, so both cameras then draw into the same target.
    m_targetTexture = other.m_targetTexture;
    m_customView = other.m_customView;
    m_view = other.m_view;
    m_customProjection = other.m_customProjection;
    m_projection = other.m_projection;
    // The matrices kept here may come from an earlier custom matrix, which the flags can't tell
    // from the one just copied.
    ForgetKeptMatrices();
}

} // namespace Engine
