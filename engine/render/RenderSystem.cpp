#include "engine/render/RenderSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelBuffer.h"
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
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

namespace {

constexpr int64_t TemporaryLifetimeFrames = 15;
// Past this many separate damaged rects a screen render draws everything.
constexpr size_t MaxDamageRects = 4096;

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

// One step of a screen render, kept from one render to the next so the next can tell which
// pixels could come out differently: a clear of a rect, or a batch drawn with a pass's setup.
struct ScreenStep {
    enum class Kind : uint8_t { ClearColor, ClearDepth, Draw };
    Kind kind = Kind::Draw;
    // What a batch's texture's filter and wrap were when drawn (their enumerators).
    uint8_t filter = 0;
    uint8_t wrap = 0;
    // A batch's pass, or a colour clear's colour in the render's list of them.
    int pass = 0;
    // A clear's rect, or every pixel a batch can write.
    RectInt rect;
    const DrawBatch* batch = nullptr;
    // A kept batch's revision (0 for one its list owns). A kept batch may be gone once its
    // render is drawn, so a later render compares kept steps by revision alone.
    uint64_t revision = 0;
    // What a batch's texture was when drawn: which texture (an id is never reused, an address
    // may be) and its content version.
    const Texture* texture = nullptr;
    int64_t textureId = 0;
    uint64_t textureVersion = 0;
};

static_assert(sizeof(ScreenStep) <= 64);

struct ScreenPass {
    RectInt viewport;
    Matrix4x4 viewProjection;
    bool depth = false;
};

// A whole screen render: its steps in drawing order and the lists that own their batches.
struct ScreenFrame {
    RenderTexture* target = nullptr;
    int64_t targetId = 0;
    int width = 0;
    int height = 0;
    // The target's version once drawn; any other write in between makes the next render whole.
    uint64_t version = 0;
    std::vector<std::unique_ptr<DrawList>> lists;
    std::vector<ScreenPass> passes;
    // Every step of every render of a large screen is made, compared and walked each frame: a
    // step fits in a cache line, and a clear's colour is kept beside the steps.
    std::vector<ScreenStep> steps;
    std::vector<Color> clearColors;
    // Whether each step writes the same bytes as the step at its place in `before`, the render
    // kept when this one was collected (its number `collectedAt`): compared as each step is
    // made, while its batch is still in the cache.
    std::vector<char> sameAsBefore;
    const ScreenFrame* before = nullptr;
    uint64_t collectedAt = 0;
};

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
    bool screenCache = true;
    std::unique_ptr<ScreenFrame> lastScreen;
    // The render before the kept one, emptied: its steps' and draw lists' storage for the next.
    std::unique_ptr<ScreenFrame> spareScreen;
    // Counts the screen renders collected, so a render can tell whether another ran inside it.
    uint64_t screensCollected = 0;
    int64_t lastScreenDrawn = 0;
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
    s.screenCache = true;
    s.lastScreen.reset();
    s.spareScreen.reset();
    s.lastScreenDrawn = 0;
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
    if (flags != CameraClearFlags::Nothing)
        target.ClearDepth(viewport);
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
        const size_t before = list.Batches().size();
        for (Renderer* r : renderers)
            if (r->Enabled() && !r->IsDestroying())
                r->SafeCall("CollectDraws", [&] { r->CollectDraws(camera, list); });
        for (size_t i = before; i < list.Batches().size(); ++i)
            list.Batches()[i].owner = object->InstanceId();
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
    const bool readsDepth = std::any_of(list.Batches().begin(), list.Batches().end(),
                                        [](const DrawBatch& b) { return b.depthTest || b.depthWrite; });
    // A list that neither tests nor writes depth leaves the buffer untouched (a pending clear too).
    if (readsDepth && target.HasDepthBuffer()) {
        depth = target.DepthBuffer().data();
    } else if (readsDepth) {
        auto& scratch = S().scratchDepth;
        scratch.assign(target.Pixels().PixelCount(), 1.0f);
        depth = scratch.data();
    }
    RasterTarget rt{&target.MutablePixels(), depth, viewport, viewProjection};
    for (const DrawBatch& batch : list.Batches())
        Rasterizer::Draw(rt, batch);
}

void SaveCapture(const std::string& path) { ScreenCapture::CaptureToPng(path); }

void CollectOverlays(DrawList& overlay, int width, int height)
{
    Vector2 size(static_cast<float>(width), static_cast<float>(height));
    for (auto& [order, source] : Ext().overlays) {
        try {
            source(overlay, size);
        } catch (...) {
            Debug::LogError("Screen overlay failed: " + Debug::DescribeCurrentException());
        }
    }
}

// Draws everything: black, each screen camera in turn, then the overlays.
void RenderScreenWhole(RenderTexture& target)
{
    target.MutablePixels().Fill(Color::Black());
    target.ClearDepth();
    for (Camera* camera : Camera::AllCameras())
        if (!camera->TargetTexture())
            RenderSystem::RenderCamera(*camera, &target);
    DrawList overlay;
    CollectOverlays(overlay, target.Width(), target.Height());
    RasterTarget rt{&target.MutablePixels(), nullptr, {0, 0, target.Width(), target.Height()}, Matrix4x4::Identity()};
    for (const DrawBatch& batch : overlay.Batches())
        Rasterizer::Draw(rt, batch);
}

RectInt Intersect(RectInt a, RectInt b)
{
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x0 >= x1 || y0 >= y1)
        return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool IsEmpty(RectInt r) { return r.width <= 0 || r.height <= 0; }

// Every pixel a batch can write in a pass, as the rasterizer bounds its writes: the pixels its
// vertices' box covers for a screen-space batch, the whole viewport for a projected one; within
// the pixels its clip lets through when it has one.
RectInt BatchBounds(const DrawBatch& batch, RectInt viewport)
{
    RectInt bounds = viewport;
    if (batch.hasClip)
        bounds = Intersect(bounds, Rasterizer::ClipPixels(batch.clip));
    if (!batch.screenSpace || batch.vertices.empty())
        return batch.indices.size() < 3 ? RectInt{0, 0, 0, 0} : bounds;
    float minX = Mathf::Infinity, minY = Mathf::Infinity, maxX = -Mathf::Infinity, maxY = -Mathf::Infinity;
    for (const DrawVertex& v : batch.vertices) {
        minX = std::min(minX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxX = std::max(maxX, v.position.x);
        maxY = std::max(maxY, v.position.y);
    }
    if (!(minX > -1e8f && minY > -1e8f && maxX < 1e8f && maxY < 1e8f))
        return bounds;
    return Intersect(bounds, Rasterizer::CoveredPixels(minX, minY, maxX, maxY));
}

bool SameStep(const ScreenFrame& fa, const ScreenStep& a, const ScreenFrame& fb, const ScreenStep& b);

// Adds a step, compared with the one at its place in the render before; `same` tells the
// comparison when known already.
void AddStep(ScreenFrame& frame, const ScreenStep& step, std::optional<bool> same = std::nullopt)
{
    frame.steps.push_back(step);
    const ScreenFrame* before = frame.before;
    if (!before)
        return;
    const size_t i = frame.steps.size() - 1;
    if (!same)
        same = i < before->steps.size() && SameStep(*before, before->steps[i], frame, step);
    frame.sameAsBefore.push_back(*same);
}

// Whether two passes draw alike: the same viewport, depth and matrix, bit for bit.
bool SamePass(const ScreenPass& a, const ScreenPass& b)
{
    return a.viewport == b.viewport && a.depth == b.depth &&
           std::memcmp(&a.viewProjection, &b.viewProjection, sizeof a.viewProjection) == 0;
}

// Adds a clear of a rect: of its colour, or of depth.
void AddClear(ScreenFrame& frame, ScreenStep::Kind kind, const RectInt& rect, Color color = {})
{
    ScreenStep step;
    step.kind = kind;
    step.rect = rect;
    if (kind == ScreenStep::Kind::ClearColor) {
        step.pass = static_cast<int>(frame.clearColors.size());
        frame.clearColors.push_back(color);
    }
    AddStep(frame, step);
}

// The step at `index` of the render before when it draws the same kept batch in a pass over the
// same viewport: its bounds and texture need not be read from the batch again.
const ScreenStep* KeptBefore(const ScreenFrame& frame, size_t index, uint64_t revision, const RectInt& viewport)
{
    const ScreenFrame* before = frame.before;
    if (!revision || !before || index >= before->steps.size())
        return nullptr;
    const ScreenStep& was = before->steps[index];
    if (was.revision != revision || !(before->passes[static_cast<size_t>(was.pass)].viewport == viewport))
        return nullptr;
    return &was;
}

// A kept batch drawn again at its place in the render before, in a pass that draws alike, is
// the same step as there when its texture still is what it was: told without comparing the rest.
void AddDrawSteps(ScreenFrame& frame, std::unique_ptr<DrawList> list, ScreenPass pass)
{
    const int index = static_cast<int>(frame.passes.size());
    frame.passes.push_back(pass);
    int passBefore = -1;
    bool passSame = false;
    list->ForEachEntry([&](const DrawBatch& batch, uint64_t revision) {
        ScreenStep step;
        step.kind = ScreenStep::Kind::Draw;
        const ScreenStep* was = KeptBefore(frame, frame.steps.size(), revision, pass.viewport);
        step.rect = was ? was->rect : BatchBounds(batch, pass.viewport);
        step.pass = index;
        step.batch = &batch;
        step.revision = revision;
        step.texture = was ? was->texture : batch.texture;
        if (const Texture* texture = step.texture) {
            step.textureId = texture->InstanceId();
            step.textureVersion = texture->Version();
            step.filter = static_cast<uint8_t>(texture->GetFilterMode());
            step.wrap = static_cast<uint8_t>(texture->WrapMode());
        }
        if (!was) {
            AddStep(frame, step);
            return;
        }
        if (was->pass != passBefore) {
            passBefore = was->pass;
            passSame = SamePass(frame.before->passes[static_cast<size_t>(passBefore)], pass);
        }
        AddStep(frame, step,
                passSame && step.textureId == was->textureId && step.textureVersion == was->textureVersion &&
                    step.filter == was->filter && step.wrap == was->wrap);
    });
    frame.lists.push_back(std::move(list));
}

// Whether a kept render still describes its target's pixels: drawn into it, at its size, and
// nothing written into it since.
bool Describes(const ScreenFrame& frame, const RenderTexture& target)
{
    return frame.target == &target && frame.targetId == target.InstanceId() && frame.width == target.Width() &&
           frame.height == target.Height() && frame.version == target.Version();
}

// Empties a render that no longer describes its target, keeping its storage for the next.
void KeepAsSpare(std::unique_ptr<ScreenFrame> frame)
{
    for (auto& list : frame->lists)
        list->Recycle();
    frame->passes.clear();
    frame->steps.clear();
    frame->clearColors.clear();
    frame->sameAsBefore.clear();
    frame->before = nullptr;
    S().spareScreen = std::move(frame);
}

// Collects what a whole render draws, in its order, without drawing it: the black fill, each
// camera's clears and batches, then the overlays.
std::unique_ptr<ScreenFrame> CollectScreen(RenderTexture& target, const std::vector<Camera*>& cameras)
{
    // The spare render's storage: its vectors, and its lists in the order they were made, so each
    // list gets back storage of about the size it needs.
    auto frame = std::move(S().spareScreen);
    std::vector<std::unique_ptr<DrawList>> spareLists;
    if (frame)
        spareLists = std::exchange(frame->lists, {});
    else
        frame = std::make_unique<ScreenFrame>();
    size_t nextSpare = 0;
    auto newList = [&] {
        return nextSpare < spareLists.size() ? std::move(spareLists[nextSpare++]) : std::make_unique<DrawList>();
    };
    frame->target = &target;
    frame->targetId = target.InstanceId();
    frame->width = target.Width();
    frame->height = target.Height();
    State& s = S();
    frame->before = s.lastScreen && Describes(*s.lastScreen, target) ? s.lastScreen.get() : nullptr;
    frame->collectedAt = ++s.screensCollected;
    const RectInt all{0, 0, target.Width(), target.Height()};
    AddClear(*frame, ScreenStep::Kind::ClearColor, all, Color::Black());
    if (target.HasDepthBuffer() && !cameras.empty())
        AddClear(*frame, ScreenStep::Kind::ClearDepth, all);
    for (Camera* camera : cameras) {
        RectInt viewport = ViewportIn(*camera, target.Width(), target.Height());
        if (viewport.width <= 0 || viewport.height <= 0)
            continue;
        CameraClearFlags flags = camera->ClearFlags();
        if (flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox)
            AddClear(*frame, ScreenStep::Kind::ClearColor, viewport, camera->BackgroundColor());
        if (flags != CameraClearFlags::Nothing && target.HasDepthBuffer())
            AddClear(*frame, ScreenStep::Kind::ClearDepth, viewport);
        auto list = newList();
        list->TakeKeptBatchesFor(frame->collectedAt);
        RenderSystem::CollectCameraDraws(*camera, *list);
        Matrix4x4 viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
        AddDrawSteps(*frame, std::move(list), {viewport, viewProjection, target.HasDepthBuffer()});
    }
    auto overlay = newList();
    overlay->TakeKeptBatchesFor(frame->collectedAt);
    CollectOverlays(*overlay, target.Width(), target.Height());
    AddDrawSteps(*frame, std::move(overlay), {all, Matrix4x4::Identity(), false});
    return frame;
}

template <typename T> bool SameBits(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

template <typename T> bool SameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// Whether two steps write the same bytes: the same values bit for bit, so anything that could
// round differently counts as a change.
bool SameStep(const ScreenFrame& fa, const ScreenStep& a, const ScreenFrame& fb, const ScreenStep& b)
{
    if (a.kind != b.kind || !(a.rect == b.rect))
        return false;
    if (a.kind == ScreenStep::Kind::ClearColor)
        return SameBits(fa.clearColors[static_cast<size_t>(a.pass)], fb.clearColors[static_cast<size_t>(b.pass)]);
    if (a.kind == ScreenStep::Kind::ClearDepth)
        return true;
    const ScreenPass &pa = fa.passes[static_cast<size_t>(a.pass)], &pb = fb.passes[static_cast<size_t>(b.pass)];
    if (!(pa.viewport == pb.viewport) || pa.depth != pb.depth || !SameBits(pa.viewProjection, pb.viewProjection))
        return false;
    if (a.texture != b.texture || a.textureId != b.textureId || a.textureVersion != b.textureVersion ||
        a.filter != b.filter || a.wrap != b.wrap)
        return false;
    if (a.revision || b.revision)
        return a.revision == b.revision;
    const DrawBatch &x = *a.batch, &y = *b.batch;
    if (x.blend != y.blend || x.depthTest != y.depthTest || x.depthWrite != y.depthWrite ||
        x.screenSpace != y.screenSpace || x.hasClip != y.hasClip || (x.hasClip && !SameBits(x.clip, y.clip)))
        return false;
    return SameBits(x.indices, y.indices) && SameBits(x.vertices, y.vertices);
}

// Whether two rects overlap or touch.
bool Touch(const RectInt& a, const RectInt& b)
{
    return !(a.x > b.x + b.width || b.x > a.x + a.width || a.y > b.y + b.height || b.y > a.y + a.height);
}

RectInt Union(const RectInt& a, const RectInt& b)
{
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rects of a screen filed by the cells of a coarse grid they cover, to find the ones near a rect
// without looking at all of them.
class RectGrid {
public:
    RectGrid(int width, int height)
        : m_columns(std::max(1, (width + CellSize - 1) / CellSize)),
          m_rows(std::max(1, (height + CellSize - 1) / CellSize)),
          m_cells(static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows))
    {
    }

    void Add(uint32_t index, const RectInt& r)
    {
        ForCells(r, [&](std::vector<uint32_t>& cell) { cell.push_back(index); });
    }

    // Files an index already filed for `from` in the cells that `to`, which holds it, adds.
    void Grow(uint32_t index, const RectInt& from, const RectInt& to)
    {
        const Cells had = CellsOf(from), now = CellsOf(to);
        for (int cy = now.y0; cy <= now.y1; ++cy)
            for (int cx = now.x0; cx <= now.x1; ++cx)
                if (cx < had.x0 || cx > had.x1 || cy < had.y0 || cy > had.y1)
                    At(cx, cy).push_back(index);
    }

    // Calls `visit` with every index filed in a cell that `r` or its one-pixel border covers; an
    // index filed in several such cells comes once per cell. An index `visit` answers false for
    // leaves those cells.
    template <typename Visit> void Near(const RectInt& r, Visit&& visit)
    {
        const RectInt border{r.x - 1, r.y - 1, r.width + 2, r.height + 2};
        ForCells(border, [&](std::vector<uint32_t>& cell) {
            std::erase_if(cell, [&](uint32_t index) { return !visit(index); });
        });
    }

    // Calls `visit` with every index filed in a cell that `r` or its one-pixel border covers, as
    // Near does, leaving every cell as it is.
    template <typename Visit> void EachNear(const RectInt& r, Visit&& visit) const
    {
        const Cells c = CellsOf({r.x - 1, r.y - 1, r.width + 2, r.height + 2});
        for (int cy = c.y0; cy <= c.y1; ++cy)
            for (int cx = c.x0; cx <= c.x1; ++cx)
                for (uint32_t index : m_cells[Index(cx, cy)])
                    visit(index);
    }

private:
    static constexpr int CellSize = 64;

    size_t Index(int cx, int cy) const
    {
        return static_cast<size_t>(cy) * static_cast<size_t>(m_columns) + static_cast<size_t>(cx);
    }

    // The first and last columns and rows of cells a rect covers.
    struct Cells {
        int x0, x1, y0, y1;
    };

    Cells CellsOf(const RectInt& r) const
    {
        auto cell = [](int v, int count) { return std::clamp(v / CellSize, 0, count - 1); };
        return {cell(std::max(0, r.x), m_columns), cell(std::max(0, r.x + r.width - 1), m_columns),
                cell(std::max(0, r.y), m_rows), cell(std::max(0, r.y + r.height - 1), m_rows)};
    }

    std::vector<uint32_t>& At(int cx, int cy) { return m_cells[Index(cx, cy)]; }

    template <typename Visit> void ForCells(const RectInt& r, Visit&& visit)
    {
        const Cells c = CellsOf(r);
        for (int cy = c.y0; cy <= c.y1; ++cy)
            for (int cx = c.x0; cx <= c.x1; ++cx)
                visit(At(cx, cy));
    }

    int m_columns;
    int m_rows;
    std::vector<std::vector<uint32_t>> m_cells;
};

// The parts of `to` outside `from`, which it holds: up to four bands, above, below, left, right.
void AddGrowth(const RectInt& from, const RectInt& to, std::vector<RectInt>& out)
{
    const int fx1 = from.x + from.width, fy1 = from.y + from.height, tx1 = to.x + to.width, ty1 = to.y + to.height;
    if (to.y < from.y)
        out.push_back({to.x, to.y, to.width, from.y - to.y});
    if (ty1 > fy1)
        out.push_back({to.x, fy1, to.width, ty1 - fy1});
    if (to.x < from.x)
        out.push_back({to.x, from.y, from.x - to.x, from.height});
    if (tx1 > fx1)
        out.push_back({fx1, from.y, tx1 - fx1, from.height});
}

// Joins overlapping or touching rects of a width x height screen until none do, so no pixel is
// drawn over twice. In one pass, each rect in turn joins the first kept rect it touches, which
// grows in place and takes in every other kept rect it comes to touch; since no two kept rects
// touch, only the parts a rect grows by are looked at again, never the whole of a growing one.
void MergeRects(std::vector<RectInt>& rects, int width, int height)
{
    if (rects.size() < 2)
        return;
    RectGrid grid(width, height);
    std::vector<RectInt> kept;
    std::vector<char> alive;
    std::vector<RectInt> pending;
    kept.reserve(rects.size());
    for (const RectInt& r : rects) {
        const auto none = static_cast<uint32_t>(kept.size());
        uint32_t into = none;
        RectInt box = r;
        pending.assign(1, r);
        while (!pending.empty()) {
            const RectInt area = pending.back();
            pending.pop_back();
            grid.Near(area, [&](uint32_t index) {
                if (!alive[index])
                    return false;
                if (index == into || !Touch(kept[index], box))
                    return true;
                const RectInt grown = Union(box, kept[index]);
                if (into == none) {
                    // Nothing kept touches this one's rect: only where the rect takes it beyond.
                    AddGrowth(kept[index], grown, pending);
                    into = index;
                    box = grown;
                    return true;
                }
                AddGrowth(box, grown, pending);
                box = grown;
                alive[index] = 0;
                return false;
            });
        }
        if (into == none) {
            grid.Add(into, box);
            kept.push_back(box);
            alive.push_back(1);
        } else {
            grid.Grow(into, kept[into], box);
            kept[into] = box;
        }
    }
    rects.clear();
    for (size_t i = 0; i < kept.size(); ++i)
        if (alive[i])
            rects.push_back(kept[i]);
}

// The rects that may differ between two renders of the same target: where a step of either
// differs from its match. Steps are matched from both ends, then one for one between when as
// many changed on each side. False when so much changed that a whole render is cheaper.
bool DamageSince(const ScreenFrame& last, const ScreenFrame& now, std::vector<RectInt>& damage)
{
    const size_t n = last.steps.size(), m = now.steps.size();
    // Steps at the same place were compared as they were collected, unless another screen
    // render ran in between.
    const bool compared =
        now.before == &last && now.collectedAt == S().screensCollected && now.sameAsBefore.size() == m;
    auto same = [&](size_t i, size_t j) {
        return compared && i == j ? now.sameAsBefore[i] != 0 : SameStep(last, last.steps[i], now, now.steps[j]);
    };
    size_t head = 0;
    while (head < n && head < m && same(head, head))
        ++head;
    size_t tail = 0;
    while (tail < n - head && tail < m - head && same(n - 1 - tail, m - 1 - tail))
        ++tail;
    const RectInt all{0, 0, now.width, now.height};
    auto add = [&](RectInt r) {
        r = Intersect(r, all);
        if (!IsEmpty(r))
            damage.push_back(r);
    };
    if (n - head - tail == m - head - tail) {
        for (size_t i = head; i < n - tail; ++i)
            if (!same(i, i)) {
                add(last.steps[i].rect);
                add(now.steps[i].rect);
            }
    } else {
        for (size_t i = head; i < n - tail; ++i)
            add(last.steps[i].rect);
        for (size_t i = head; i < m - tail; ++i)
            add(now.steps[i].rect);
    }
    MergeRects(damage, now.width, now.height);
    if (damage.size() > MaxDamageRects)
        return false;
    int64_t area = 0;
    for (const RectInt& r : damage)
        area += static_cast<int64_t>(r.width) * r.height;
    return area * 2 <= static_cast<int64_t>(now.width) * now.height;
}

// Runs one step over the whole target, or only within `parts` (rects that do not overlap).
void RunStep(RenderTexture& target, const ScreenFrame& frame, const ScreenStep& step, const std::vector<RectInt>* parts)
{
    switch (step.kind) {
    case ScreenStep::Kind::ClearColor:
    case ScreenStep::Kind::ClearDepth: {
        auto clear = [&](const RectInt& rect) {
            if (IsEmpty(rect))
                return;
            if (step.kind == ScreenStep::Kind::ClearColor)
                target.MutablePixels().FillRect(rect, frame.clearColors[static_cast<size_t>(step.pass)]);
            else
                target.ClearDepth(rect);
        };
        if (!parts)
            clear(step.rect);
        else
            for (const RectInt& part : *parts)
                clear(Intersect(step.rect, part));
        return;
    }
    case ScreenStep::Kind::Draw: {
        if (IsEmpty(step.rect))
            return;
        const ScreenPass& pass = frame.passes[static_cast<size_t>(step.pass)];
        const bool usesDepth = pass.depth && (step.batch->depthTest || step.batch->depthWrite);
        RasterTarget rt{&target.MutablePixels(), usesDepth ? target.DepthBuffer().data() : nullptr, pass.viewport,
                        pass.viewProjection};
        if (parts)
            Rasterizer::DrawLimited(rt, *step.batch, *parts);
        else
            Rasterizer::Draw(rt, *step.batch);
        return;
    }
    }
}

// Draws a collected render: everything, or each damaged rect afresh. Step by step, each step
// drawn once into the damaged rects it reaches (found through a grid of them): every pixel of a
// rect gets the steps that reach it in their order, as a render of that rect alone would.
void DrawScreen(RenderTexture& target, const ScreenFrame& frame, const std::vector<RectInt>* damage)
{
    if (!damage) {
        for (const ScreenStep& step : frame.steps)
            RunStep(target, frame, step, nullptr);
        return;
    }
    RectGrid grid(frame.width, frame.height);
    for (size_t i = 0; i < damage->size(); ++i)
        grid.Add(static_cast<uint32_t>(i), (*damage)[i]);
    std::vector<uint32_t> seen(damage->size(), 0);
    uint32_t stamp = 0;
    std::vector<RectInt> parts;
    for (const ScreenStep& step : frame.steps) {
        if (IsEmpty(step.rect))
            continue;
        ++stamp;
        parts.clear();
        const RectInt& s = step.rect;
        grid.EachNear(s, [&](uint32_t index) {
            if (seen[index] != stamp) {
                seen[index] = stamp;
                const RectInt& r = (*damage)[index];
                // Both hold pixels: they share one when they overlap on both axes.
                if (s.x < r.x + r.width && r.x < s.x + s.width && s.y < r.y + r.height && r.y < s.y + s.height)
                    parts.push_back(r);
            }
        });
        if (!parts.empty())
            RunStep(target, frame, step, &parts);
    }
}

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
    CollectCameraDraws(camera, list);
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

void RenderSystem::CollectCameraDraws(Camera& camera, DrawList& list)
{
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
}

void RenderSystem::RenderScreen(RenderTexture* into)
{
    Ensure();
    RenderTexture* target = into ? into : ScreenBuffer();
    if (!target)
        return;
    target->EnsureCreated();
    State& s = S();
    s.lastScreenDrawn = static_cast<int64_t>(target->Width()) * target->Height();
    if (!s.screenCache) {
        RenderScreenWhole(*target);
        return;
    }
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::AllCameras())
        if (!camera->TargetTexture())
            cameras.push_back(camera);
    // Post passes run code over the picture so far, and a target without depth draws each camera
    // over fresh scratch depth: those renders are drawn whole, as they always were.
    bool cacheable = target->HasDepthBuffer() || cameras.empty();
    for (Camera* camera : cameras)
        cacheable = cacheable && PostPassComponents(*camera).empty();
    if (!cacheable) {
        s.lastScreen.reset();
        RenderScreenWhole(*target);
        return;
    }
    auto frame = CollectScreen(*target, cameras);
    std::vector<RectInt> damage;
    const ScreenFrame* last = s.lastScreen.get();
    const bool whole = !last || !Describes(*last, *target) || !DamageSince(*last, *frame, damage);
    DrawScreen(*target, *frame, whole ? nullptr : &damage);
    frame->before = nullptr; // soon made spare, or reused
    frame->sameAsBefore.clear();
    if (!whole) {
        s.lastScreenDrawn = 0;
        for (const RectInt& r : damage)
            s.lastScreenDrawn += static_cast<int64_t>(r.width) * r.height;
    }
    frame->version = target->Version();
    if (s.lastScreen)
        KeepAsSpare(std::move(s.lastScreen));
    s.lastScreen = std::move(frame);
}

std::vector<RenderSystem::PixelDraw> RenderSystem::DrawsAt(int x, int y)
{
    std::vector<PixelDraw> draws;
    const int width = Screen::Width(), height = Screen::Height();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return draws;
    Ensure();
    // A buffer of the screen's size, since batches in screen space name its pixels; only the one
    // pixel is drawn. It starts empty before each batch, so what is left there is that batch's own
    // alpha; an opaque batch's write shows as a change of the pixel.
    PixelBuffer pixel(width, height, PixelBuffer::Storage::Bytes);
    std::vector<float> depth(pixel.PixelCount(), 1.0f);
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    const RectInt limit{x, y, 1, 1};
    const Color32 empty{1, 2, 3, 0};
    auto drawAlone = [&](const DrawBatch& batch, RasterTarget target) {
        pixel.Set32(x, y, empty);
        target.depth = batch.depthTest || batch.depthWrite ? depth.data() : nullptr;
        Rasterizer::Draw(target, batch);
        const Color32 left = pixel.Get32(x, y);
        if (left == empty)
            return;
        float alpha = static_cast<float>(left.a) / 255.0f;
        if (batch.blend == BlendMode::Opaque)
            alpha = 1.0f;
        else if (batch.blend == BlendMode::Additive) // adds light and keeps the alpha: as bright as it adds
            alpha = static_cast<float>(std::max({left.r - empty.r, left.g - empty.g, left.b - empty.b})) / 255.0f;
        draws.push_back({batch.owner, alpha, batch.blend != BlendMode::Additive && alpha >= 250.0f / 255.0f});
    };
    for (Camera* camera : Camera::AllCameras()) {
        if (camera->TargetTexture())
            continue;
        const RectInt viewport = ViewportIn(*camera, width, height);
        if (x < viewport.x || y < viewport.y || x >= viewport.x + viewport.width || y >= viewport.y + viewport.height)
            continue;
        if (camera->ClearFlags() != CameraClearFlags::Nothing)
            depth[at] = 1.0f;
        DrawList list;
        CollectCameraDraws(*camera, list);
        const Matrix4x4 viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
        list.ForEachEntry([&](const DrawBatch& batch, uint64_t) {
            drawAlone(batch, {&pixel, nullptr, viewport, viewProjection, true, limit});
        });
    }
    DrawList overlay;
    CollectOverlays(overlay, width, height);
    overlay.ForEachEntry([&](const DrawBatch& batch, uint64_t) {
        drawAlone(batch, {&pixel, nullptr, {0, 0, width, height}, Matrix4x4::Identity(), true, limit});
    });
    return draws;
}

bool RenderSystem::ScreenCacheEnabled() { return S().screenCache; }

// The kept render stays: it still describes its target's pixels until the target is written.
void RenderSystem::SetScreenCacheEnabled(bool enabled) { S().screenCache = enabled; }

int64_t RenderSystem::LastScreenDrawnPixels() { return S().lastScreenDrawn; }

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
