// A cover shoot photo at 1920 x 1080: the main camera rendered into a 947 x 1080 target and read
// back into a new texture. Taken twice: with a camera that sees nothing (the capture's own cost:
// the clear and the read-back), beside a plain memory copy of the photo's bytes; and inside the
// cover shoot scene as a player opens it from a mission, where the camera draws the scene (the
// game is started as the cover page's start button does, bench/GameBenchSupport.h), beside a
// plain textured-triangle loop over the triangles that camera draws. Counter "covered": the
// photo's pixels that differ from its corner, so that a shot of nothing shows.

#include "bench/GameBenchSupport.h"
#include "bench/InterfaceBenchSupport.h"
#include "bench/MemcpyBaseline.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/covershoot/CoverShootPhotoView.h"
#include "studio/core/WeppIds.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;
constexpr size_t PhotoBytes = static_cast<size_t>(947) * 1080 * 4;

void BM_CoverShootCapture(benchmark::State& state)
{
    auto runtime = BenchSupport::MakeScreenRuntime("cover-shoot-capture-bench", ScreenWidth, ScreenHeight);
    SceneObject* object = SceneObject::Create("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.9f, 0.6f, 0.7f, 1));
    for (auto _ : state) {
        auto photo = Game::CoverShootPhotoView::GetScreenShotWithRatio(Game::CoverShootPhotoView::PhotoRatio);
        benchmark::DoNotOptimize(photo->Pixels().Bytes());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(PhotoBytes));
}
BENCHMARK(BM_CoverShootCapture)->Unit(benchmark::kMillisecond);

// Pixels of a photo unlike its first one.
double CoveredPixels(const Engine::Texture2D& photo)
{
    const PixelBuffer& pixels = photo.Pixels();
    const size_t count = static_cast<size_t>(pixels.Width()) * static_cast<size_t>(pixels.Height());
    const Color32* bytes = pixels.Bytes();
    size_t covered = 0;
    for (size_t i = 0; i < count; ++i)
        covered += (bytes[i].r != bytes[0].r || bytes[i].g != bytes[0].g || bytes[i].b != bytes[0].b) ? 1 : 0;
    return static_cast<double>(covered);
}

void BM_CoverShootCaptureInTheScene(benchmark::State& state)
{
    using namespace BenchSupport;
    StartedGame game("data-cover-shoot");
    if (!game.ReadyFor(state))
        return;
    if (const std::string problem = EnterMissionScene(game, Game::WeppSceneID::CoverShoot, "CoverShoot");
        !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    Engine::Screen::SetResolution(ScreenWidth, ScreenHeight);
    std::shared_ptr<Engine::Texture2D> photo;
    for (auto _ : state) {
        photo = Game::CoverShootPhotoView::GetScreenShotWithRatio(Game::CoverShootPhotoView::PhotoRatio);
        benchmark::DoNotOptimize(photo ? photo->Pixels().Bytes() : nullptr);
    }
    if (!photo) {
        state.SkipWithError("the cover shoot's camera took no photo");
        return;
    }
    state.counters["covered"] = CoveredPixels(*photo);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(PhotoBytes));
}
BENCHMARK(BM_CoverShootCaptureInTheScene)->Unit(benchmark::kMillisecond);

// The triangles the cover shoot's camera draws, collected once from the scene, drawn by a plain
// loop into a photo-sized colour and depth buffer: each vertex through one 4 x 4 matrix, each
// triangle's box walked with edge functions, the texture sampled at the nearest texel with the uv
// interpolated for perspective, the vertex colour multiplied, the depth tested and the batch's
// blend applied; the frame cleared first and copied out after, as the capture reads it back.
// Counters "triangles": how many were drawn per photo; "written": the pixels they wrote.
struct PlainTarget {
    int width = 0, height = 0;
    std::vector<Color32> colour;
    std::vector<float> depth;
};

// A colour in bytes, rounded, without a call into the maths library.
inline Color32 ToBytes(const Color& c)
{
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return Color32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

struct Projected {
    float x, y, z, invW;
    Vector2 uvOverW;
    Color colour;
};

void DrawBatchPlainly(PlainTarget& target, const DrawBatch& batch, const Matrix4x4& toClip, int64_t* written = nullptr)
{
    std::vector<Projected> points(batch.vertices.size());
    for (size_t i = 0; i < batch.vertices.size(); ++i) {
        const DrawVertex& v = batch.vertices[i];
        const Vector4 clip = toClip * Vector4(v.position, 1.0f);
        const float invW = clip.w > 1e-6f ? 1.0f / clip.w : 0.0f;
        points[i] = {(clip.x * invW + 1.0f) * 0.5f * static_cast<float>(target.width),
                     (clip.y * invW + 1.0f) * 0.5f * static_cast<float>(target.height),
                     clip.z * invW,
                     invW,
                     {v.uv.x * invW, v.uv.y * invW},
                     v.color};
    }
    const PixelBuffer* texels = batch.texture ? &batch.texture->Pixels() : nullptr;
    const int tw = texels ? texels->Width() : 0, th = texels ? texels->Height() : 0;
    for (size_t t = 0; t + 2 < batch.indices.size(); t += 3) {
        const Projected& p0 = points[batch.indices[t]];
        const Projected& p1 = points[batch.indices[t + 1]];
        const Projected& p2 = points[batch.indices[t + 2]];
        if (p0.invW == 0 || p1.invW == 0 || p2.invW == 0)
            continue;
        const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
        if (std::fabs(area) < 1e-12f)
            continue;
        const float invArea = 1.0f / area;
        // The weights are linear in the pixel: w = a x + b y + c. Each row is walked over the span
        // where all three are non-negative only.
        const float a0 = (p1.y - p2.y) * invArea, b0 = (p2.x - p1.x) * invArea;
        const float c0 = (p1.x * p2.y - p2.x * p1.y) * invArea;
        const float a1 = (p2.y - p0.y) * invArea, b1 = (p0.x - p2.x) * invArea;
        const float c1 = (p2.x * p0.y - p0.x * p2.y) * invArea;
        const float a[3] = {a0, a1, -a0 - a1};
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))));
        const int y1 = std::min(target.height - 1, static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))));
        for (int y = y0; y <= y1; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            const float k[3] = {b0 * py + c0, b1 * py + c1, 1.0f - (b0 * py + c0) - (b1 * py + c1)};
            float lo = 0.0f, hi = static_cast<float>(target.width);
            bool empty = false;
            for (int e = 0; e < 3; ++e) {
                if (a[e] > 0)
                    lo = std::max(lo, -k[e] / a[e]);
                else if (a[e] < 0)
                    hi = std::min(hi, -k[e] / a[e]);
                else
                    empty = empty || k[e] < 0;
            }
            if (empty || lo > hi)
                continue;
            const int xa = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
            const int xb = std::min(target.width - 1, static_cast<int>(std::floor(hi - 0.5f)));
            for (int x = xa; x <= xb; ++x) {
                const float px = static_cast<float>(x) + 0.5f;
                const float w0 = a0 * px + k[0];
                const float w1 = a1 * px + k[1];
                const float w2 = 1.0f - w0 - w1;
                if (w0 < -1e-5f || w1 < -1e-5f || w2 < -1e-5f)
                    continue;
                const size_t at = static_cast<size_t>(y) * static_cast<size_t>(target.width) + static_cast<size_t>(x);
                const float z = w0 * p0.z + w1 * p1.z + w2 * p2.z;
                if (batch.depthTest && z > target.depth[at])
                    continue;
                Color c(w0 * p0.colour.r + w1 * p1.colour.r + w2 * p2.colour.r,
                        w0 * p0.colour.g + w1 * p1.colour.g + w2 * p2.colour.g,
                        w0 * p0.colour.b + w1 * p1.colour.b + w2 * p2.colour.b,
                        w0 * p0.colour.a + w1 * p1.colour.a + w2 * p2.colour.a);
                if (texels && tw > 0 && th > 0) {
                    const float invW = w0 * p0.invW + w1 * p1.invW + w2 * p2.invW;
                    const float u = (w0 * p0.uvOverW.x + w1 * p1.uvOverW.x + w2 * p2.uvOverW.x) / invW;
                    const float v = (w0 * p0.uvOverW.y + w1 * p1.uvOverW.y + w2 * p2.uvOverW.y) / invW;
                    const int tx = std::clamp(static_cast<int>(u * static_cast<float>(tw)), 0, tw - 1);
                    const int ty = std::clamp(static_cast<int>(v * static_cast<float>(th)), 0, th - 1);
                    const Color32 texel =
                        texels->Bytes()[static_cast<size_t>(ty) * static_cast<size_t>(tw) + static_cast<size_t>(tx)];
                    c = Color(c.r * texel.r / 255.0f, c.g * texel.g / 255.0f, c.b * texel.b / 255.0f,
                              c.a * texel.a / 255.0f);
                }
                Color32& stored = target.colour[at];
                const Color out = stored;
                if (batch.blend == BlendMode::Opaque)
                    stored = ToBytes(c);
                else if (batch.blend == BlendMode::Additive)
                    stored = ToBytes(Color(out.r + c.r * c.a, out.g + c.g * c.a, out.b + c.b * c.a, out.a));
                else
                    stored = ToBytes(Color(out.r + (c.r - out.r) * c.a, out.g + (c.g - out.g) * c.a,
                                           out.b + (c.b - out.b) * c.a, out.a + (1 - out.a) * c.a));
                if (batch.depthWrite)
                    target.depth[at] = z;
                if (written)
                    ++*written;
            }
        }
    }
}

void BM_PlainTexturedTrianglesOfTheScene(benchmark::State& state)
{
    using namespace BenchSupport;
    StartedGame game("data-cover-shoot-plain");
    if (!game.ReadyFor(state))
        return;
    if (const std::string problem = EnterMissionScene(game, Game::WeppSceneID::CoverShoot, "CoverShoot");
        !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    Engine::Screen::SetResolution(ScreenWidth, ScreenHeight);
    Camera* camera = Camera::Main();
    if (!camera) {
        state.SkipWithError("the cover shoot has no main camera");
        return;
    }
    // The photo's target: as wide as the ratio allows at the screen's height.
    PlainTarget target;
    target.width = static_cast<int>(static_cast<float>(ScreenHeight) * Game::CoverShootPhotoView::PhotoRatio);
    target.height = ScreenHeight;
    const size_t pixels = static_cast<size_t>(target.width) * static_cast<size_t>(target.height);
    target.colour.resize(pixels);
    target.depth.resize(pixels);
    const float aspect = static_cast<float>(target.width) / static_cast<float>(target.height);
    const Matrix4x4 projection =
        camera->Orthographic()
            ? Matrix4x4::Ortho(-camera->OrthographicSize() * aspect, camera->OrthographicSize() * aspect,
                               -camera->OrthographicSize(), camera->OrthographicSize(), camera->NearClipPlane(),
                               camera->FarClipPlane())
            : Matrix4x4::Perspective(camera->FieldOfView(), aspect, camera->NearClipPlane(), camera->FarClipPlane());
    const Matrix4x4 toClip = projection * camera->WorldToCameraMatrix();
    DrawList list;
    RenderSystem::CollectCameraDraws(*camera, list);
    list.Sort();
    std::vector<const DrawBatch*> batches;
    size_t triangles = 0;
    list.ForEachEntry([&](const DrawBatch& batch, uint64_t) {
        if (batch.screenSpace || batch.Empty())
            return;
        batches.push_back(&batch);
        triangles += batch.indices.size() / 3;
    });
    const Color32 background(camera->BackgroundColor());
    auto clear = [&] {
        std::fill(target.colour.begin(), target.colour.end(), background);
        std::fill(target.depth.begin(), target.depth.end(), 1.0f);
    };
    clear();
    int64_t written = 0;
    for (const DrawBatch* batch : batches)
        DrawBatchPlainly(target, *batch, toClip, &written);
    for (auto _ : state) {
        clear();
        for (const DrawBatch* batch : batches)
            DrawBatchPlainly(target, *batch, toClip);
        std::vector<Color32> photo(target.colour);
        benchmark::DoNotOptimize(photo.data());
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["written"] = static_cast<double>(written);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(PhotoBytes));
}
BENCHMARK(BM_PlainTexturedTrianglesOfTheScene)->Unit(benchmark::kMillisecond);

void BM_MemcpyPhotoBytes(benchmark::State& state) { Bench::CopyBytesEachIteration(state, PhotoBytes); }
BENCHMARK(BM_MemcpyPhotoBytes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return BenchSupport::RunBenchmarks(argc, argv); }
