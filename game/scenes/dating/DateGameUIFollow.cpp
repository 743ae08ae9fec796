#include "game/scenes/dating/DateGameUIFollow.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <array>
#include <cmath>
#include <cstring>

namespace Game {
namespace {

using Rows = std::array<std::array<double, 4>, 3>;

// A camera's world point to screen pixels as three rows (x w, y w, w): its projection after its
// view, then the viewport, as the camera's own conversion does. Without a camera the screen point
// is the world point's (x, y).
Rows ScreenRows(const Engine::Camera* camera)
{
    Rows rows{};
    if (!camera) {
        rows[0][0] = rows[1][1] = rows[2][3] = 1;
        return rows;
    }
    const Engine::Matrix4x4 view = camera->WorldToCameraMatrix();
    const Engine::Matrix4x4 projection = camera->ProjectionMatrix();
    const Engine::Rect pixels = camera->PixelRect();
    double clip[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += static_cast<double>(projection(r, k)) * view(k, c);
            clip[r][c] = sum;
        }
    const double halfWidth = pixels.width * 0.5, halfHeight = pixels.height * 0.5;
    for (int c = 0; c < 4; ++c) {
        rows[0][c] = halfWidth * clip[0][c] + (pixels.x + halfWidth) * clip[3][c];
        rows[1][c] = halfHeight * clip[1][c] + (pixels.y + halfHeight) * clip[3][c];
        rows[2][c] = clip[3][c];
    }
    return rows;
}

// Whether the canvas camera's rays run along the plane through `origin` facing `normal`, to float
// precision: through the eye of a perspective camera, along the view of an orthographic one (or the
// screen's depth without a camera).
bool SeenEdgeOn(const Engine::Camera* camera, Engine::Vector3 normal, Engine::Vector3 origin)
{
    constexpr float Flat = 1e-6f;
    if (!camera)
        return std::fabs(normal.z) < Flat;
    const Engine::Matrix4x4 toWorld = camera->CameraToWorldMatrix();
    const Engine::Matrix4x4 projection = camera->ProjectionMatrix();
    const bool perspective = projection(3, 0) != 0 || projection(3, 1) != 0 || projection(3, 2) != 0;
    if (perspective) {
        const Engine::Vector3 away = origin - toWorld.MultiplyPoint3x4({});
        return std::fabs(Engine::Vector3::Dot(normal, away)) < Flat * away.Magnitude();
    }
    const Engine::Vector3 along = toWorld.MultiplyVector({0, 0, -1});
    return std::fabs(Engine::Vector3::Dot(normal, along)) < Flat * along.Magnitude();
}

bool SameMatrix(const Engine::Matrix4x4& a, const Engine::Matrix4x4& b)
{
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

// The maps of the last few camera and rect pairs asked for (the marks' rect and the beams' share
// the main camera); each is checked against what it was made from before it answers.
RectPointMap& KeptMap(const Engine::Camera* sceneCamera, const Engine::RectTransform& rect,
                      const Engine::Camera* canvasCamera)
{
    thread_local std::array<RectPointMap, 4> maps;
    thread_local size_t next = 0;
    for (RectPointMap& map : maps)
        if (map.Holds(sceneCamera, rect, canvasCamera))
            return map;
    RectPointMap& map = maps[next];
    next = (next + 1) % maps.size();
    map = RectPointMap(sceneCamera, rect, canvasCamera);
    return map;
}

} // namespace

Engine::Vector2 WorldToRectPointGeneral(const Engine::Camera* sceneCamera, const Engine::RectTransform& rect,
                                        const Engine::Camera* canvasCamera, Engine::Vector3 world)
{
    const Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(sceneCamera, world);
    Engine::Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, canvasCamera, local))
        return {};
    return local;
}

Engine::Vector2 WorldToRectPoint(const Engine::Camera* sceneCamera, const Engine::RectTransform& rect,
                                 const Engine::Canvas* canvas, Engine::Vector3 world)
{
    const Engine::Camera* canvasCamera = canvas ? canvas->WorldCamera() : nullptr;
    const RectPointMap& map = KeptMap(sceneCamera, rect, canvasCamera);
    Engine::Vector2 local;
    if (map.Usable() && map.Project(world, local))
        return local;
    return WorldToRectPointGeneral(sceneCamera, rect, canvasCamera, world);
}

// ---- RectPointMap -----------------------------------------------------------------------------------

std::array<float, 10> RectPointMap::CameraKey::SettingsOf(const Engine::Camera& c)
{
    const Engine::Rect r = c.GetRect();
    return {c.OrthographicSize(),
            c.FieldOfView(),
            c.NearClipPlane(),
            c.FarClipPlane(),
            r.x,
            r.y,
            r.width,
            r.height,
            static_cast<float>(Engine::Screen::Width()),
            static_cast<float>(Engine::Screen::Height())};
}

void RectPointMap::CameraKey::Take(const Engine::Camera* c)
{
    camera = c;
    if (!c)
        return;
    placedAt = c->GetTransform().PlacedAt();
    orthographic = c->Orthographic();
    texture = c->TargetTexture().get();
    settings = SettingsOf(*c);
    view = c->WorldToCameraMatrix();
    projection = c->ProjectionMatrix();
    pixels = c->PixelRect();
}

bool RectPointMap::CameraKey::Settled(const Engine::Camera* c) const
{
    if (c != camera)
        return false;
    if (!c)
        return true;
    const std::array<float, 10> now = SettingsOf(*c);
    return c->GetTransform().PlacedAt() == placedAt && c->Orthographic() == orthographic &&
           c->TargetTexture().get() == texture && std::memcmp(now.data(), settings.data(), sizeof now) == 0;
}

bool RectPointMap::CameraKey::Same(const Engine::Camera* c) const
{
    if (!c)
        return true;
    const Engine::Rect now = c->PixelRect();
    return now.x == pixels.x && now.y == pixels.y && now.width == pixels.width && now.height == pixels.height &&
           SameMatrix(c->WorldToCameraMatrix(), view) && SameMatrix(c->ProjectionMatrix(), projection);
}

// The rect's plane is the one the general conversion intersects: through its position, facing its
// forward axis, spanned by its right and up axes. A plane point P0 + a right + b up goes to the
// screen through the canvas camera as a 3 x 3 homography of (a, b, 1); its inverse, followed by the
// rect's world-to-local rows on the plane, takes a screen pixel to the rect's local (x, y).
RectPointMap::RectPointMap(const Engine::Camera* sceneCamera, const Engine::RectTransform& rect,
                           const Engine::Camera* canvasCamera)
{
    m_scene.Take(sceneCamera);
    m_canvas.Take(canvasCamera);
    m_checkedFrame = Engine::Time::FrameCount();
    m_rect = &rect;
    const Engine::Transform& t = rect.GetTransform();
    m_rectPlacedAt = t.PlacedAt();

    const Rows toScreen = ScreenRows(sceneCamera);
    for (int c = 0; c < 4; ++c)
        m_screenW[c] = static_cast<float>(toScreen[2][c]);

    const Engine::Vector3 origin = t.Position(), right = t.Right(), up = t.Up();
    const double plane[4][3] = {
        {right.x, up.x, origin.x}, {right.y, up.y, origin.y}, {right.z, up.z, origin.z}, {0, 0, 1}};
    const Rows canvasRows = ScreenRows(canvasCamera);
    double g[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += canvasRows[r][k] * plane[k][c];
            g[r][c] = sum;
        }
    const double det = g[0][0] * (g[1][1] * g[2][2] - g[1][2] * g[2][1]) -
                       g[0][1] * (g[1][0] * g[2][2] - g[1][2] * g[2][0]) +
                       g[0][2] * (g[1][0] * g[2][1] - g[1][1] * g[2][0]);
    double scale = 1;
    for (int c = 0; c < 3; ++c)
        scale *= std::sqrt(g[0][c] * g[0][c] + g[1][c] * g[1][c] + g[2][c] * g[2][c]);
    // Seen edge on (to float precision), the screen rays run along the plane: left to the general
    // conversion.
    if (!(std::fabs(det) > 1e-9 * scale) || SeenEdgeOn(canvasCamera, t.Forward(), origin))
        return;
    double gInverse[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            gInverse[r][c] = (g[r1][c1] * g[r2][c2] - g[r1][c2] * g[r2][c1]) / det;
        }

    const Engine::Matrix4x4 toLocal = t.WorldToLocalMatrix();
    double onPlane[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            double sum = c == 2 ? toLocal(r, 3) : 0.0;
            for (int k = 0; k < 3; ++k)
                sum += static_cast<double>(toLocal(r, k)) * plane[k][c];
            onPlane[r][c] = sum;
        }
    double toRect[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += onPlane[r][k] * gInverse[k][c];
            toRect[r][c] = sum;
        }
    // The screen divide and the plane's divide are one: (x w, y w, w) goes through the homography
    // as (x, y, 1) does, up to the factor w the last divide takes out.
    bool finite = true;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += toRect[r][k] * toScreen[k][c];
            m_toLocal[r][c] = static_cast<float>(sum);
            finite = finite && std::isfinite(m_toLocal[r][c]) && std::isfinite(m_screenW[c]);
        }
    m_usable = finite;
}

bool RectPointMap::Holds(const Engine::Camera* sceneCamera, const Engine::RectTransform& rect,
                         const Engine::Camera* canvasCamera) const
{
    if (m_rect != &rect || m_rectPlacedAt != rect.GetTransform().PlacedAt() || !m_scene.Settled(sceneCamera) ||
        !m_canvas.Settled(canvasCamera))
        return false;
    const int64_t frame = Engine::Time::FrameCount();
    if (m_checkedFrame == frame)
        return true;
    if (!m_scene.Same(sceneCamera) || !m_canvas.Same(canvasCamera))
        return false;
    m_checkedFrame = frame;
    return true;
}

bool RectPointMap::Project(Engine::Vector3 world, Engine::Vector2& local) const
{
    const auto row = [&world](const float(&m)[4]) { return m[0] * world.x + m[1] * world.y + m[2] * world.z + m[3]; };
    // On the camera's own plane the screen point is the camera's clamped divide's: the general
    // conversion's.
    if (!(std::fabs(row(m_screenW)) > 1e-12f))
        return false;
    const float(&f)[3][4] = m_toLocal;
    const float q = row(f[2]);
    // Nearly along the plane the hit runs off to infinity; the general conversion has the last word.
    const float size =
        std::fabs(f[2][0] * world.x) + std::fabs(f[2][1] * world.y) + std::fabs(f[2][2] * world.z) + std::fabs(f[2][3]);
    if (!(std::fabs(q) > 1e-6f * size))
        return false;
    const float inverse = 1.0f / q;
    local = {row(f[0]) * inverse, row(f[1]) * inverse};
    return true;
}

} // namespace Game
