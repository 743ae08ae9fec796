/*
 * Renders the scene as seen from a camera's mirror image into a texture and hands it to the
 * renderer's materials. OnWillRenderObject drives the work: it gets the texture and reflection
 * camera from CreateMirrorObjects, copies the source camera's settings, sets the reflected view
 * and then derives the clipped projection from that view. Culling order and pixel light count are
 * global state, changed for the render and put back after it. OnApplicationPause sets the flags
 * that CanRendered reads.
 */
#include "studio/core/Mirror.h"

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Quorvane {
namespace {

using Engine::Matrix4x4;
using Engine::Vector3;
using Engine::Vector4;

const Engine::TypeRegistrar<Mirror, Engine::Component> s_type("Mirror", [](Engine::TypeBuilder<Mirror>& t) {
    t.Field("m_DisablePixelLights", &Mirror::m_DisablePixelLights)
        .Field("m_TextureSize", &Mirror::m_TextureSize)
        .Field("m_ClipPlaneOffset", &Mirror::m_ClipPlaneOffset)
        .Field("m_IsFlatMirror", &Mirror::m_IsFlatMirror)
        .Field("m_ReflectLayers", &Mirror::m_ReflectLayers);
});

constexpr uint32_t NeverReflectedLayer = 1u << 4;

// Below a length of 1e-5 the result is zero instead of a division by almost nothing. A zero normal
// makes CalculateReflectionMatrix yield the identity and CalculateObliqueMatrix keep the
// projection.
Vector3 NormalizedOrZero(Vector3 v)
{
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : Vector3::Zero();
}

float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

} // namespace

Engine::Renderer* Mirror::MirrorRenderer()
{
    if (!m_MirrorRenderer)
        m_MirrorRenderer = GetComponent<Engine::Renderer>();
    return m_MirrorRenderer.Get();
}

bool Mirror::CanRendered()
{
    if (m_IsRenderPaused || m_IsRenderResuming || !Enabled())
        return false;
    Engine::Renderer* renderer = MirrorRenderer();
    return renderer && renderer->Enabled() && renderer->SharedMaterial();
}

Engine::Camera* Mirror::ReflectionCameraFor(const Engine::Camera* camera) const
{
    for (const auto& [source, reflection] : m_ReflectionCameras)
        if (source.Get() == camera && reflection)
            return reflection.Get();
    return nullptr;
}

void Mirror::OnWillRenderObject()
{
    if (!CanRendered())
        return;
    Engine::Camera* cam = Engine::Camera::Current();
    if (!ShouldCameraMirrored(cam) || s_InsideRendering)
        return;
    // Cleared on every way out, so one failed render does not stop every mirror for good.
    struct Inside {
        Inside() { s_InsideRendering = true; }
        ~Inside() { s_InsideRendering = false; }
    } inside;

    Engine::Camera* reflectionCamera = nullptr;
    CreateMirrorObjects(cam, reflectionCamera);
    const Vector3 pos = GetTransform().Position();
    // For a non-flat mirror the normal runs from the camera to the mirror, so it depends on the
    // camera's position and is zero where the two coincide.
    const Vector3 normal =
        m_IsFlatMirror ? GetTransform().Up() : NormalizedOrZero(pos - cam->GetTransform().Position());

    const int oldPixelLightCount = Engine::QualitySettings::PixelLightCount();
    if (m_DisablePixelLights)
        Engine::QualitySettings::SetPixelLightCount(0);
    UpdateCameraModes(cam, reflectionCamera);

    // The plane is dot(normal, x) + d = 0. A mirror at height 0 facing up with an offset of 0.07
    // gives d = -0.07, which puts the plane at height 0.07. CameraSpacePlane applies the same
    // shift, so reflecting and clipping use one plane.
    const float d = -Vector3::Dot(normal, pos) - m_ClipPlaneOffset;
    Matrix4x4 reflection = Matrix4x4::Zero();
    CalculateReflectionMatrix(reflection, Vector4(normal.x, normal.y, normal.z, d));
    const Vector3 oldpos = cam->GetTransform().Position();
    const Vector3 newpos = reflection.MultiplyPoint(oldpos);
    // Points are reflected first, then seen through the source camera's view. This must come
    // before CameraSpacePlane, which reads the matrix back from the reflection camera.
    reflectionCamera->SetWorldToCameraMatrix(cam->WorldToCameraMatrix() * reflection);

    const Vector4 clipPlane = CameraSpacePlane(*reflectionCamera, pos, normal, 1.0f);
    Matrix4x4 projection = cam->ProjectionMatrix();
    CalculateObliqueMatrix(projection, clipPlane);
    reflectionCamera->SetProjectionMatrix(projection);

    reflectionCamera->SetCullingMask(~NeverReflectedLayer & m_ReflectLayers);
    reflectionCamera->SetTargetTexture(m_ReflectionTexture);
    // A reflection reverses the winding of triangles, so without this the front faces would be
    // culled in place of the back faces.
    Engine::GL::SetInvertCulling(true);
    Engine::Transform& eye = reflectionCamera->GetTransform();
    eye.SetPosition(newpos);
    const Vector3 euler = cam->GetTransform().EulerAngles();
    eye.SetEulerAngles({0, euler.y, euler.z});
    reflectionCamera->Render();
    eye.SetPosition(oldpos);
    Engine::GL::SetInvertCulling(false);

    for (const auto& material : MirrorRenderer()->SharedMaterials())
        if (material && material->HasProperty("_Ref"))
            material->SetTexture("_Ref", m_ReflectionTexture);
    if (m_DisablePixelLights)
        Engine::QualitySettings::SetPixelLightCount(oldPixelLightCount);
}

void Mirror::CreateMirrorObjects(Engine::Camera* currentCamera, Engine::Camera*& reflectionCamera)
{
    // One texture serves all source cameras. A changed size, say 256 to 512, releases the old
    // texture before a new one is made.
    if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize) {
        if (m_ReflectionTexture)
            m_ReflectionTexture->Release();
        m_ReflectionTexture = std::make_shared<Engine::RenderTexture>(m_TextureSize, m_TextureSize, 16);
        m_ReflectionTexture->SetName("__MirrorReflection" + std::to_string(InstanceId()));
        m_OldReflectionTextureSize = m_TextureSize;
    }
    reflectionCamera = ReflectionCameraFor(currentCamera);
    if (reflectionCamera)
        return;
    std::erase_if(m_ReflectionCameras, [](const auto& entry) { return !entry.first || !entry.second; });
    Engine::SceneObject* go = Engine::SceneObject::Create("Mirror Refl Camera id" + std::to_string(InstanceId()) +
                                                          " for " + std::to_string(currentCamera->InstanceId()));
    reflectionCamera = go->AddComponent<Engine::Camera>();
    go->AddComponent<Engine::Skybox>();
    // Kept disabled so that it draws through the explicit Render() call in OnWillRenderObject.
    reflectionCamera->SetEnabled(false);
    go->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
    go->AddComponent<Engine::FlareLayer>();
    go->SetFlags(Engine::HideFlags::HideAndDontSave);
    m_ReflectionCameras.emplace_back(currentCamera, reflectionCamera);
}

void Mirror::UpdateCameraModes(const Engine::Camera* src, Engine::Camera* dest)
{
    if (!dest || !src)
        return;
    dest->SetClearFlags(src->ClearFlags());
    dest->SetBackgroundColor(src->BackgroundColor());
    if (src->ClearFlags() == Engine::CameraClearFlags::Skybox) {
        auto* sky = src->GetComponent<Engine::Skybox>();
        auto* mysky = dest->GetComponent<Engine::Skybox>();
        if (mysky) {
            // Without a skybox material on the source, the copy is switched off so that one left
            // from an earlier render is not drawn.
            if (!sky || !sky->GetMaterial()) {
                mysky->SetEnabled(false);
            } else {
                mysky->SetEnabled(true);
                mysky->SetMaterial(sky->GetMaterial());
            }
        }
    }
    dest->SetFarClipPlane(src->FarClipPlane());
    dest->SetNearClipPlane(src->NearClipPlane());
    dest->SetOrthographic(src->Orthographic());
    dest->SetFieldOfView(src->FieldOfView());
    dest->SetAspect(src->Aspect());
    dest->SetOrthographicSize(src->OrthographicSize());
    dest->SetRenderingPath(src->GetRenderingPath());
}

// Maps a point x to x - 2 * (dot(n, x) + d) * n, with n in p.x, p.y, p.z and d in p.w. n must have
// unit length or be zero. For (0, 1, 0, -0.07), a camera at height 5 lands at -5 + 0.14 = -4.86.
void Mirror::CalculateReflectionMatrix(Matrix4x4& m, Vector4 p)
{
    m(0, 0) = 1 - 2 * p.x * p.x;
    m(0, 1) = -2 * p.x * p.y;
    m(0, 2) = -2 * p.x * p.z;
    m(0, 3) = -2 * p.x * p.w;
    m(1, 0) = -2 * p.y * p.x;
    m(1, 1) = 1 - 2 * p.y * p.y;
    m(1, 2) = -2 * p.y * p.z;
    m(1, 3) = -2 * p.y * p.w;
    m(2, 0) = -2 * p.z * p.x;
    m(2, 1) = -2 * p.z * p.y;
    m(2, 2) = 1 - 2 * p.z * p.z;
    m(2, 3) = -2 * p.z * p.w;
    m(3, 0) = 0;
    m(3, 1) = 0;
    m(3, 2) = 0;
    m(3, 3) = 1;
}

// Returns the plane in camera space, normal in x, y, z and offset in w. A plane through (0, 0, -5)
// with normal (0, 0, -1) becomes (0, 0, -1, -5).
Vector4 Mirror::CameraSpacePlane(const Engine::Camera& cam, Vector3 pos, Vector3 normal, float sideSign) const
{
    const Vector3 offsetPos = pos + normal * m_ClipPlaneOffset;
    const Matrix4x4 m = cam.WorldToCameraMatrix();
    const Vector3 cpos = m.MultiplyPoint(offsetPos);
    const Vector3 cnormal = NormalizedOrZero(m.MultiplyVector(normal)) * sideSign;
    return {cnormal.x, cnormal.y, cnormal.z, -Vector3::Dot(cpos, cnormal)};
}

// The oblique near plane: the reflection camera's near plane is moved onto the mirror's plane, so
// nothing behind the mirror is drawn.
void Mirror::CalculateObliqueMatrix(Matrix4x4& projection, Vector4 clipPlane)
{
    // q is the far corner of the view volume opposite the clip plane. Scaling the plane by 2 /
    // dot(plane, q) makes the new far plane pass through that corner. A zero dot product would
    // divide by zero, so the projection is then left unchanged.
    const Vector4 q = projection.Inverse() * Vector4(sgn(clipPlane.x), sgn(clipPlane.y), 1.0f, 1.0f);
    const float scale = Dot(clipPlane, q);
    if (scale == 0)
        return;
    const Vector4 c = Vector4(clipPlane.x, clipPlane.y, clipPlane.z, clipPlane.w) * (2.0f / scale);
    // The depth row plus the w row now equals c, so the near plane, where that sum is zero,
    // coincides with the clip plane.
    projection(2, 0) = c.x - projection(3, 0);
    projection(2, 1) = c.y - projection(3, 1);
    projection(2, 2) = c.z - projection(3, 2);
    projection(2, 3) = c.w - projection(3, 3);
}

void Mirror::OnApplicationPause(bool paused)
{
    // A repeated report of the same state is ignored, so a second resume in a row starts no second
    // routine.
    if (paused == m_IsRenderPaused)
        return;
    m_IsRenderPaused = paused;
    if (paused) {
        m_IsRenderResuming = false;
        return;
    }
    m_IsRenderResuming = true;
    StartRoutine(DelayForResume(), "DelayForResume");
}

Engine::Routine Mirror::DelayForResume()
{
    for (int frame = 0; frame < 3; ++frame)
        co_yield Engine::WaitForEndOfFrame{};
    // A pause that arrived during the wait keeps the say over the flag.
    if (!m_IsRenderPaused)
        m_IsRenderResuming = false;
}

void Mirror::OnDisable()
{
    if (m_ReflectionTexture) {
        m_ReflectionTexture->Release();
        m_ReflectionTexture.reset();
    }
    // An object already being destroyed is left to that teardown instead of being destroyed a
    // second time.
    for (auto& [source, reflection] : m_ReflectionCameras)
        if (Engine::Camera* camera = reflection.Get(); camera && !camera->GetSceneObject()->IsDestroying())
            Engine::Object::DestroyImmediate(camera->GetSceneObject());
    m_ReflectionCameras.clear();
}

} // namespace Quorvane
