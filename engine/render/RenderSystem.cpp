#include "engine/render/RenderSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/RuntimeModule.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Engine {

namespace {

constexpr int64_t TemporaryLifetimeFrames = 15;

struct Extensions {
    std::vector<RenderSystem::Callback> preRender;
    std::vector<RenderSystem::DrawSource> drawSources;
    std::vector<std::pair<int, RenderSystem::OverlaySource>> overlays;
    std::vector<RenderSystem::Callback> framePasses;
    std::vector<RenderSystem::Callback> resets;
};

Extensions& Ext()
{
    static Extensions ext;
    return ext;
}

struct PoolEntry {
    std::shared_ptr<RenderTexture> texture;
    bool inUse = false;
    int64_t lastUsed = 0;
};

// State of one runtime; reset when it ends.
struct State {
    RenderTexture* active = nullptr;
    std::unique_ptr<RenderTexture> screen;
    std::vector<PoolEntry> pool;
    std::vector<float> scratchDepth;
    std::vector<std::string> pendingCaptures;
    ScreenRendering screenRendering = ScreenRendering::OnDemand;
};

State& S()
{
    static State state;
    return state;
}

void ResetState()
{
    State& s = S();
    s.active = nullptr;
    s.screen.reset();
    s.pool.clear();
    s.scratchDepth.clear();
    s.pendingCaptures.clear();
    s.screenRendering = ScreenRendering::OnDemand;
    Screen::Reset();
    for (auto& reset : Ext().resets)
        reset();
}

RuntimeModule& Module()
{
    static RuntimeModule module(
        [](Runtime& runtime) { runtime.AddFrameHook(FramePhase::Render, [] { RenderSystem::RunFrame(); }); },
        [] { ResetState(); });
    return module;
}

RectInt ViewportIn(const Camera& camera, int width, int height)
{
    Rect r = camera.GetRect();
    float x0 = Mathf::Clamp01(r.XMin()) * static_cast<float>(width);
    float y0 = Mathf::Clamp01(r.YMin()) * static_cast<float>(height);
    float x1 = Mathf::Clamp01(r.XMax()) * static_cast<float>(width);
    float y1 = Mathf::Clamp01(r.YMax()) * static_cast<float>(height);
    int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    return {ix0, iy0, static_cast<int>(std::lround(x1)) - ix0, static_cast<int>(std::lround(y1)) - iy0};
}

void Clear(RenderTexture& target, RectInt viewport, const Camera& camera)
{
    CameraClearFlags flags = camera.ClearFlags();
    if (flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox)
        target.MutablePixels().FillRect(viewport, camera.BackgroundColor());
    if (flags != CameraClearFlags::Nothing && target.HasDepthBuffer()) {
        auto& depth = target.DepthBuffer();
        int w = target.Width();
        for (int y = std::max(0, viewport.y); y < std::min(target.Height(), viewport.y + viewport.height); ++y)
            for (int x = std::max(0, viewport.x); x < std::min(w, viewport.x + viewport.width); ++x)
                depth[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = 1.0f;
    }
}

void CollectRenderers(const Camera& camera, DrawList& list)
{
    for (SceneObject* object : SceneObject::AllObjects()) {
        if (!camera.SeesLayer(object->Layer()))
            continue;
        auto renderers = object->GetComponents<Renderer>();
        if (renderers.empty())
            continue;
        bool any = false;
        for (Renderer* r : renderers)
            any = any || r->Enabled();
        if (!any)
            continue;
        for (const auto& c : object->Components())
            if (!c->IsDestroying() && c->Enabled())
                c->SafeCall("OnWillRenderObject", [&] { c->OnWillRenderObject(); });
        for (Renderer* r : renderers)
            if (r->Enabled() && !r->IsDestroying())
                r->SafeCall("CollectDraws", [&] { r->CollectDraws(camera, list); });
    }
}

// Components of the camera's object that may post-process its image.
std::vector<Component*> PostPassComponents(const Camera& camera)
{
    std::vector<Component*> out;
    for (const auto& c : camera.GetSceneObject()->Components())
        if (c.get() != &camera && !c->IsDestroying() && c->Enabled() && !dynamic_cast<Renderer*>(c.get()))
            out.push_back(c.get());
    return out;
}

void DrawInto(RenderTexture& target, RectInt viewport, const Matrix4x4& viewProjection, DrawList& list)
{
    float* depth = nullptr;
    if (target.HasDepthBuffer()) {
        depth = target.DepthBuffer().data();
    } else {
        auto& scratch = S().scratchDepth;
        scratch.assign(target.Pixels().PixelCount(), 1.0f);
        depth = scratch.data();
    }
    RasterTarget rt{&target.MutablePixels(), depth, viewport, viewProjection};
    for (const DrawBatch& batch : list.Batches())
        Rasterizer::Draw(rt, batch);
}

void SaveCapture(const std::string& path) { ScreenCapture::CaptureToPng(path); }

} // namespace

void RenderSystem::Ensure() { Module().Ensure(); }
bool RenderSystem::IsInstalled() { return Module().IsInstalled(); }

void RenderSystem::AddPreRender(Callback callback) { Ext().preRender.push_back(std::move(callback)); }
void RenderSystem::AddDrawSource(DrawSource source) { Ext().drawSources.push_back(std::move(source)); }
void RenderSystem::AddOverlaySource(int order, OverlaySource source)
{
    auto& overlays = Ext().overlays;
    overlays.emplace_back(order, std::move(source));
    std::stable_sort(overlays.begin(), overlays.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}
void RenderSystem::AddFramePass(Callback pass) { Ext().framePasses.push_back(std::move(pass)); }
void RenderSystem::AddResetHandler(Callback handler) { Ext().resets.push_back(std::move(handler)); }

ScreenRendering RenderSystem::GetScreenRendering() { return S().screenRendering; }
void RenderSystem::SetScreenRendering(ScreenRendering mode)
{
    Ensure();
    S().screenRendering = mode;
}

void RenderSystem::RunPreRender()
{
    for (auto& callback : Ext().preRender) {
        try {
            callback();
        } catch (...) {
            Debug::LogError("Pre-render step failed: " + Debug::DescribeCurrentException());
        }
    }
}

void RenderSystem::RunFrame()
{
    RunPreRender();
    for (Camera* camera : Camera::AllCameras())
        if (camera->TargetTexture())
            RenderCamera(*camera);
    for (auto& pass : Ext().framePasses) {
        try {
            pass();
        } catch (...) {
            Debug::LogError("Frame pass failed: " + Debug::DescribeCurrentException());
        }
    }
    State& s = S();
    if (s.screenRendering == ScreenRendering::EveryFrame)
        RenderScreen();
    auto captures = std::move(s.pendingCaptures);
    s.pendingCaptures.clear();
    for (const auto& path : captures)
        SaveCapture(path);
    int64_t now = Time::FrameCount();
    std::erase_if(s.pool, [now](const PoolEntry& e) { return !e.inUse && now - e.lastUsed > TemporaryLifetimeFrames; });
}

void RenderSystem::RenderCamera(Camera& camera, RenderTexture* into)
{
    Ensure();
    RenderTexture* target = into ? into : camera.TargetTexture() ? camera.TargetTexture().get() : ScreenBuffer();
    if (!target)
        return;
    target->EnsureCreated();
    if (!target->IsCreated())
        return;
    RectInt viewport = ViewportIn(camera, target->Width(), target->Height());
    if (viewport.width <= 0 || viewport.height <= 0)
        return;

    auto post = PostPassComponents(camera);
    std::shared_ptr<RenderTexture> work;
    RenderTexture* drawInto = target;
    if (!post.empty()) {
        work = GetTemporary(target->Width(), target->Height(), 24, target->Format(), 1);
        work->EnsureCreated();
        work->MutablePixels().CopyBlock(target->Pixels(), {0, 0, target->Width(), target->Height()}, 0, 0);
        drawInto = work.get();
    }
    Clear(*drawInto, viewport, camera);

    DrawList list;
    // A render started while collecting (a mirror's) restores the outer camera afterwards.
    Camera* const outer = std::exchange(Camera::s_current, &camera);
    CollectRenderers(camera, list);
    Camera::s_current = outer;
    for (auto& source : Ext().drawSources) {
        try {
            source(camera, list);
        } catch (...) {
            Debug::LogError("Draw source failed: " + Debug::DescribeCurrentException());
        }
    }
    list.Sort();
    // The projection's aspect follows the viewport actually drawn.
    Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    DrawInto(*drawInto, viewport, viewProjection, list);

    if (post.empty())
        return;
    // Each post pass reads the image so far and writes the next; a pass that writes nothing
    // leaves the image as it was.
    std::shared_ptr<RenderTexture> source = work;
    for (Component* c : post) {
        auto destination = GetTemporary(target->Width(), target->Height(), 0, target->Format(), 1);
        destination->EnsureCreated();
        uint64_t before = destination->Version();
        c->SafeCall("OnRenderImage", [&] { c->OnRenderImage(source.get(), destination.get()); });
        if (destination->Version() == before) {
            ReleaseTemporary(destination.get());
            continue;
        }
        ReleaseTemporary(source.get());
        source = destination;
    }
    target->MutablePixels().CopyBlock(source->Pixels(), {0, 0, target->Width(), target->Height()}, 0, 0);
    ReleaseTemporary(source.get());
}

void RenderSystem::RenderScreen(RenderTexture* into)
{
    Ensure();
    RenderTexture* target = into ? into : ScreenBuffer();
    if (!target)
        return;
    target->EnsureCreated();
    target->MutablePixels().Fill(Color::Black());
    target->ClearDepth();
    for (Camera* camera : Camera::AllCameras())
        if (!camera->TargetTexture())
            RenderCamera(*camera, target);
    DrawList overlay;
    Vector2 size(static_cast<float>(target->Width()), static_cast<float>(target->Height()));
    for (auto& [order, source] : Ext().overlays) {
        try {
            source(overlay, size);
        } catch (...) {
            Debug::LogError("Screen overlay failed: " + Debug::DescribeCurrentException());
        }
    }
    RasterTarget rt{
        &target->MutablePixels(), nullptr, {0, 0, target->Width(), target->Height()}, Matrix4x4::Identity()};
    for (const DrawBatch& batch : overlay.Batches())
        Rasterizer::Draw(rt, batch);
}

RenderTexture* RenderSystem::ScreenBuffer()
{
    State& s = S();
    if (!s.screen || s.screen->Width() != Screen::Width() || s.screen->Height() != Screen::Height()) {
        s.screen = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height(), 24, RenderTextureFormat::ARGB32);
        s.screen->SetName("Screen");
        s.screen->Create();
    }
    return s.screen.get();
}

RenderTexture* RenderSystem::ActiveTarget() { return S().active; }

void RenderSystem::SetActiveTarget(RenderTexture* texture)
{
    if (texture)
        Ensure();
    S().active = texture;
}

void RenderSystem::ForgetTexture(RenderTexture* texture)
{
    if (S().active == texture)
        S().active = nullptr;
}

std::shared_ptr<RenderTexture> RenderSystem::GetTemporary(int width, int height, int depth, RenderTextureFormat format,
                                                          int antiAliasing)
{
    Ensure();
    if (format == RenderTextureFormat::Default)
        format = RenderTextureFormat::ARGB32;
    if (width <= 0 || height <= 0) {
        Debug::LogError("RenderTexture.GetTemporary: size " + std::to_string(width) + "x" + std::to_string(height) +
                        " refused; using 1x1");
        width = std::max(1, width);
        height = std::max(1, height);
    }
    int64_t now = Time::FrameCount();
    for (auto& e : S().pool) {
        RenderTexture& t = *e.texture;
        if (!e.inUse && t.ConfiguredWidth() == width && t.ConfiguredHeight() == height && t.Depth() == depth &&
            t.Format() == format && t.AntiAliasing() == antiAliasing) {
            e.inUse = true;
            e.lastUsed = now;
            return e.texture;
        }
    }
    auto texture = std::make_shared<RenderTexture>(width, height, depth, format);
    texture->SetAntiAliasing(antiAliasing);
    texture->SetName("TempBuffer " + std::to_string(S().pool.size() + 1));
    texture->m_temporary = true;
    texture->Create();
    S().pool.push_back({texture, true, now});
    return texture;
}

void RenderSystem::ReleaseTemporary(RenderTexture* texture)
{
    if (!texture)
        return;
    for (auto& e : S().pool)
        if (e.texture.get() == texture) {
            e.inUse = false;
            e.lastUsed = Time::FrameCount();
            return;
        }
    Debug::LogWarning("RenderTexture.ReleaseTemporary: '" + texture->Name() + "' is not a temporary render texture");
}

size_t RenderSystem::TemporaryCount() { return S().pool.size(); }

void RenderSystem::RequestCapture(std::string path)
{
    Ensure();
    if (Runtime::Exists() && Runtime::Current().InFrame())
        S().pendingCaptures.push_back(std::move(path));
    else
        SaveCapture(path);
}

} // namespace Engine
