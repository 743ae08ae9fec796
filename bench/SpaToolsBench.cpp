// The spa's tool frames on a 3,200-triangle head with the spa character's painters: a cleanser
// drag frame (the picture's ray on the head's mesh collider, a 32-pixel foam stamp on the
// 512 x 512 detail kit, the point check) and a nozzle frame (the sprayer's box over 48 hit
// points, the camera's ray through it, a 180-pixel erase, the wet look and the water points),
// each beside a plain loop running the same ray-triangle tests and per-pixel arithmetic over
// plain arrays, with the same upload.

#include "bench/PaintKitBaseline.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventData.h"
#include "game/model/spa/SpaData.h"
#include "game/scenes/spa/GameSpaNozzleItemView.h"
#include "game/scenes/spa/SpaCharacterControl.h"
#include "game/scenes/spa/SpaDragTools.h"
#include "game/scenes/spa/WeppMakeupShowerhead.h"
#include "studio/characters/WeppMakeupBrush.h"
#include "studio/characters/WeppMakeupPaintKit.h"
#include "studio/core/WeppLoad.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

using namespace Game;
using Engine::Color32;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Compares two tool frames run through the game's components with comparable work on plain arrays.
// Fixture sets up the runtime, camera, head and spa character that all four benchmarks use. The
// component versions drive a button or a nozzle view through its own calls; the plain versions
// find the texture coordinate with PlainRay, paint through PlainDetail and search the points with
// NearPoint. Both sides alternate between the two Strokes, so the tool moves at every iteration.
constexpr int GridSide = 40; // 3,200 triangles
constexpr float FaceDepth = 4;
constexpr int Side = SpaCharacterControl::DetailSide;
constexpr size_t Pixels = static_cast<size_t>(Side) * Side;
constexpr int FoamBrush = 32;
constexpr int EraseBrush = 180;
constexpr int HitPoints = 48;

// A square texture of one colour.
std::shared_ptr<Engine::Texture2D> Solid(int side, Engine::Color color)
{
    auto texture = std::make_shared<Engine::Texture2D>(side, side);
    texture->Fill(color);
    return texture;
}

// A 2 x 2 grid facing the camera, uv (0, 0) at its lower left.
std::shared_ptr<Engine::Mesh> Head()
{
    // There are 41 vertices a side. Position is 2 * uv - 1 on both axes, which ScreenOf relies on
    // to turn a face coordinate into a place in the world.
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    for (int y = 0; y <= GridSide; ++y)
        for (int x = 0; x <= GridSide; ++x) {
            v.emplace_back(2.0f * x / GridSide - 1, 2.0f * y / GridSide - 1, 0.0f);
            uv.emplace_back(float(x) / GridSide, float(y) / GridSide);
        }
    std::vector<int> tris;
    for (int y = 0; y < GridSide; ++y)
        for (int x = 0; x < GridSide; ++x) {
            // i is the cell's lower-left vertex in rows of 41. Cell x 2, y 1 gives 43 and the
            // triangles (43, 84, 85) and (43, 85, 44), which share a diagonal and wind the same
            // way.
            const int i = y * (GridSide + 1) + x;
            tris.insert(tris.end(), {i, i + GridSide + 1, i + GridSide + 2, i, i + GridSide + 2, i + 1});
        }
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(tris));
    return mesh;
}

// Members are built in the order they are declared, so dir must stay above runtime, whose options
// use it. Destruction runs the other way: the destructor's body first, then the mesh reference,
// then the runtime.
struct Fixture {
    Fixture()
        : dir(std::filesystem::temp_directory_path() / "spa-tools-bench"),
          runtime(Engine::RuntimeOptions{dir / "data", dir / "assets"})
    {
        Engine::Random::InitState(11);
        Engine::Screen::SetResolution(1080, 1920);
        // Answers loads without asset files, so it is set before the spa data and the character
        // are initialised. The result is an untyped pointer, so the object made must be of the
        // kind asked for; kinds other than materials and textures get null.
        Quorvane::WeppLoad::SetAssetLoader([](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
            if (kind == typeid(Engine::Material))
                return std::make_shared<Engine::Material>("Standard");
            if (kind != typeid(Engine::Texture2D))
                return nullptr;
            return Solid(8, path.find("pimple") != std::string_view::npos ? Engine::Color(0.8f, 0.16f, 0.16f, 1)
                                                                          : Engine::Color(0.35f, 0.63f, 0.35f, 0.5f));
        });
        Engine::SceneObject* eye = Engine::SceneObject::Create("Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Engine::Camera>();
        Engine::SceneObject* face = Engine::SceneObject::Create("Head");
        face->GetTransform().SetPosition({0, 0, FaceDepth});
        auto* head = face->AddComponent<Engine::SkinnedMeshRenderer>();
        head->SetSharedMesh(Head());
        auto material = std::make_shared<Engine::Material>(SpaCharacterControl::HeadShader);
        material->SetTexture("_MainTex", Solid(128, Engine::Color(0.9f, 0.78f, 0.7f, 1)));
        head->SetSharedMaterial(material);
        character = Engine::SceneObject::Create("Spa")->AddComponent<SpaCharacterControl>();
        character->m_RoundBrush = std::make_shared<Quorvane::WeppMakeupBrush>(nullptr);
        SpaData& data = SpaData::Instance();
        data.InitSpaData();
        data.InitCleanserData();
        data.InitMaskData();
        data.m_CharacterControl = character;
        character->InitSpaPaintTextures(head);
        mesh = head->SharedMesh();
    }
    ~Fixture()
    {
        // SpaData is a shared instance that outlives this fixture, so its pointer to the character
        // is cleared while the runtime still exists.
        SpaData::Instance().m_CharacterControl = nullptr;
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
    }
    // For example, uv (0.45, 0.55) is the world point (-0.1, 0.1, 4), which the camera then
    // projects.
    Vector3 ScreenOf(Vector2 uv) const { return camera->WorldToScreenPoint({2 * uv.x - 1, 2 * uv.y - 1, FaceDepth}); }

    std::filesystem::path dir;
    Engine::Runtime runtime;
    Engine::Camera* camera = nullptr;
    SpaCharacterControl* character = nullptr;
    std::shared_ptr<Engine::Mesh> mesh;
};

// Two places on the face the frames alternate between: two texture pixels apart (one stamp a
// stroke step, no gap to fill) and more than two screen pixels (no water hit thinned out).
const Vector2 Strokes[2] = {{0.45f, 0.55f}, {0.454f, 0.55f}};

// The nearest ray-triangle hit over the mesh's arrays in its own space (the face is not turned):
// the hit's texture coordinate, or false.
bool PlainRay(const Engine::Mesh& mesh, Vector3 o, Vector3 d, float maxDistance, Vector2& uvOut)
{
    // Runs the Möller-Trumbore test on every triangle and keeps the smallest t. t counts in
    // lengths of d, so maxDistance is a true distance only for a direction of unit length. On a
    // miss uvOut is left untouched.
    const auto& v = mesh.Vertices();
    const auto& uv = mesh.Uv();
    const auto& tris = mesh.GetTriangles(0);
    float best = maxDistance;
    size_t bestK = tris.size();
    float bu = 0, bw = 0;
    for (size_t k = 0; k + 2 < tris.size(); k += 3) {
        const Vector3& a = v[size_t(tris[k])];
        const Vector3 e1 = v[size_t(tris[k + 1])] - a, e2 = v[size_t(tris[k + 2])] - a;
        const Vector3 p = Vector3::Cross(d, e2);
        const float det = Vector3::Dot(e1, p);
        // A determinant near 0 means the ray runs along the triangle's plane or the triangle has
        // no area, and dividing by it would give useless weights. Taking the absolute value lets
        // hits count from either side.
        if (std::abs(det) <= 1e-30f)
            continue;
        const float inv = 1.0f / det;
        const Vector3 s = o - a;
        const float u = Vector3::Dot(s, p) * inv;
        if (u < 0 || u > 1)
            continue;
        const Vector3 q = Vector3::Cross(s, e1);
        const float w = Vector3::Dot(d, q) * inv;
        if (w < 0 || u + w > 1)
            continue;
        const float t = Vector3::Dot(e2, q) * inv;
        // Hits behind the origin are dropped, and the strict comparison keeps the earlier triangle
        // when two are equally far, as on a shared edge.
        if (t >= 0 && t < best) {
            best = t;
            bestK = k;
            bu = u;
            bw = w;
        }
    }
    if (bestK == tris.size())
        return false;
    // u weighs the second corner and w the third; the first takes what is left. With u 0.25 and w
    // 0.5 the corners count 0.25, 0.25 and 0.5.
    const Vector2 a = uv[size_t(tris[bestK])], b = uv[size_t(tris[bestK + 1])], c = uv[size_t(tris[bestK + 2])];
    uvOut = a * (1 - bu - bw) + b * bu + c * bw;
    return true;
}

// One detail layer over the clear origin, as plain arrays, with a texture to upload to.
struct PlainDetail {
    std::vector<Color32> layer = std::vector<Color32>(Pixels, Color32(255, 255, 255, 120));
    std::vector<Color32> origin = std::vector<Color32>(Pixels, Color32(0, 0, 0, 0));
    std::vector<Color32> target = std::vector<Color32>(Pixels);
    Engine::Texture2D texture{Side, Side, Engine::TextureFormat::ARGB32, false};

    // The kit's composition of one layer over the origin.
    Color32 Compose(size_t i) const
    {
        const Color32 c = layer[i];
        const Color32 o = origin[i];
        int alpha = c.a;
        Color32 top = c, bottom{};
        bool originShare = false;
        // A fully opaque layer pixel hides the origin. Otherwise the origin fills in, cut to the
        // alpha that is left: layer 120 over origin 200 gives the origin 135 and a total of 255,
        // while over a clear origin the total stays 120.
        if (alpha >= 255) {
            top.a = 255;
            alpha = 255;
        } else if (alpha <= 254) {
            bottom = alpha + o.a < 255 ? o : Color32(o.r, o.g, o.b, static_cast<uint8_t>(255 - alpha));
            alpha = std::min(255, alpha + o.a);
            originShare = true;
        }
        // Layer and origin are both clear here; this has to come before the divisions by alpha.
        if (alpha == 0)
            return bottom;
        // Each colour is weighted by its share of the total alpha, on a scale where 65025 (255 *
        // 255) is a full channel. White at alpha 120 over a clear origin gives 255 * 120 * 255 /
        // 120 = 65025, which ch turns back into 255. The largest product, 255 cubed, fits an int.
        int r = top.r * top.a * 255 / alpha, g = top.g * top.a * 255 / alpha, b = top.b * top.a * 255 / alpha;
        if (originShare) {
            r += bottom.r * bottom.a * 255 / alpha;
            g += bottom.g * bottom.a * 255 / alpha;
            b += bottom.b * bottom.a * 255 / alpha;
        }
        auto ch = [](int sum) { return static_cast<uint8_t>(sum > 65025 ? 255 : sum / 255); };
        return Color32(ch(r), ch(g), ch(b), static_cast<uint8_t>(alpha));
    }
    // A square stamp of the brush's alphas (side x side) centred on the texture coordinate, each
    // pixel changed by `pixel` with its brush alpha and composed, then the whole picture uploaded.
    template <class F> void Stamp(Vector2 uv, const std::vector<uint8_t>& brush, int side, F pixel)
    {
        // uv (0.45, 0.55) on a side of 512 is pixel (230, 281), so a 32-pixel stamp starts at
        // (214, 265). Near an edge the start can be negative: the loops clip it, while the brush
        // index still counts from the unclipped corner, so the brush is cropped and not shifted.
        const int x0 = static_cast<int>(uv.x * Side) - side / 2, y0 = static_cast<int>(uv.y * Side) - side / 2;
        for (int y = std::max(y0, 0); y < std::min(y0 + side, Side); ++y)
            for (int x = std::max(x0, 0); x < std::min(x0 + side, Side); ++x) {
                const size_t i = static_cast<size_t>(y) * Side + static_cast<size_t>(x);
                // The layer keeps the change, so later stamps build on earlier ones. The brush
                // must hold side * side values.
                layer[i] = pixel(layer[i], brush[static_cast<size_t>((y - y0) * side + (x - x0))]);
                target[i] = Compose(i);
            }
        std::copy(target.begin(), target.end(), texture.MutablePixels().Bytes());
        texture.Apply(false);
    }
};

// The point check both frames make: the first point within the distance.
int NearPoint(const std::vector<Vector2>& points, Vector2 uv, float sqrDistance)
{
    // Compares squares to spare a root. The answer is the first match in list order, not the
    // nearest, and -1 covers an empty list too.
    for (size_t i = 0; i < points.size(); ++i) {
        const float dx = points[i].x - uv.x, dy = points[i].y - uv.y;
        if (dx * dx + dy * dy < sqrDistance)
            return static_cast<int>(i);
    }
    return -1;
}

void BM_CleanserDragFrame(benchmark::State& state)
{
    Fixture f;
    Engine::SceneObject* button = Engine::SceneObject::Create("Cleanser");
    Engine::SceneObject* icon = Engine::SceneObject::Create("Icon");
    icon->GetTransform().SetParent(&button->GetTransform());
    auto* cleanser = button->AddComponent<SpaCleanserButton>();
    cleanser->m_Icon = &icon->GetTransform();
    cleanser->m_IconPos = button;
    cleanser->brushMask = Solid(2 * FoamBrush - 1, Engine::Color(1, 1, 1, 1));
    f.runtime.StepFrames(1, 1.0f / 60);
    cleanser->OnButtonPress(true);
    cleanser->m_finisehd = true; // the frame, not the one-off clear
    Engine::PointerEventData e;
    e.position = {f.ScreenOf(Strokes[0]).x, f.ScreenOf(Strokes[0]).y};
    cleanser->OnQzDragStart(e);
    int k = 0;
    for (auto _ : state) {
        // k++ & 1 switches between 0 and 1, so no two moves in a row land on the same place. The
        // projection is timed here and in the plain version alike.
        const Vector3 screen = f.ScreenOf(Strokes[k++ & 1]);
        e.position = {screen.x, screen.y};
        cleanser->OnQzDragMove(e);
    }
    benchmark::DoNotOptimize(f.character->DetailPaintKit()->TargetPixels().data());
}

void BM_PlainCleanserFrame(benchmark::State& state)
{
    Fixture f;
    PlainDetail plain;
    const Engine::Mesh& mesh = *f.mesh;
    const std::vector<Vector2> points(SpaData::CleanserPoints.begin(), SpaData::CleanserPoints.end());
    const Color32 pattern(255, 255, 255, 255), mix(128, 128, 128, 255);
    const std::vector<uint8_t> brush(FoamBrush * FoamBrush, 255);
    int k = 0;
    for (auto _ : state) {
        const Vector3 screen = f.ScreenOf(Strokes[k++ & 1]);
        const Engine::Ray ray = f.camera->ScreenPointToRay({screen.x, screen.y, 0});
        Vector2 uv;
        // The head is moved along z but not turned or scaled, so taking FaceDepth off the ray's
        // origin is enough to bring it into mesh space.
        if (PlainRay(mesh, ray.origin - Vector3(0, 0, FaceDepth), ray.direction, 1000, uv)) {
            plain.Stamp(uv, brush, FoamBrush,
                        [&](Color32 px, uint8_t alpha) { return Bench::PaintPixel(px, 255, alpha, mix, pattern); });
            benchmark::DoNotOptimize(NearPoint(points, uv, SpaCleanserButton::PointSqrDistance));
        }
    }
    benchmark::DoNotOptimize(plain.target.data());
}

// The hit points of one report: a small cloud around a place on the face.
std::vector<Engine::ParticleCollisionEvent> Cloud(Vector2 uv)
{
    // The fixed seed gives both clouds the same scatter around different places. NextDouble - 0.5,
    // times 0.05, keeps each point within 0.025 of the centre on x and y.
    Engine::SystemRandom random;
    random.Seed(5);
    std::vector<Engine::ParticleCollisionEvent> events(HitPoints);
    for (auto& event : events)
        event.intersection = {2 * uv.x - 1 + 0.05f * static_cast<float>(random.NextDouble() - 0.5),
                              2 * uv.y - 1 + 0.05f * static_cast<float>(random.NextDouble() - 0.5), FaceDepth};
    return events;
}

void BM_NozzleFrame(benchmark::State& state)
{
    Fixture f;
    auto* nozzle = Engine::SceneObject::Create("Nozzle")->AddComponent<GameSpaNozzleItemView>();
    nozzle->eraseMask = Solid(EraseBrush, Engine::Color(1, 1, 1, 1));
    f.runtime.StepFrames(1, 1.0f / 60);
    nozzle->OnChangeCategory(SpaCategory::Cleanser);
    // The foam is done (the water points count) and the detail kit is left as the cleanser
    // leaves it.
    SpaData::Instance().m_PaintPosList.clear();
    f.character->InitCleaner();
    f.character->DetailPaintKit()->CurrentPattern =
        std::make_shared<Quorvane::WeppMakeupPattern>(nullptr, Quorvane::WeppMakeupPattern::FillMode::CanvasArea);
    nozzle->InitPaintData();
    nozzle->InitEraseData();
    const std::vector<Engine::ParticleCollisionEvent> reports[2] = {Cloud(Strokes[0]), Cloud(Strokes[1])};
    int k = 0;
    for (auto _ : state) {
        Vector3 center, extents;
        WeppMakeupShowerhead::SpanBox(reports[k++ & 1], HitPoints, center, extents);
        nozzle->OnShowerCollision(center, extents);
        // Refilled as the plain loop refills, so every frame checks the same points.
        SpaData& data = SpaData::Instance();
        if (data.m_NozzlePos.size() < 3) {
            data.InitCleanserData();
            data.m_PaintPosList.clear();
        }
    }
    benchmark::DoNotOptimize(f.character->DetailPaintKit()->TargetPixels().data());
}

void BM_PlainNozzleFrame(benchmark::State& state)
{
    Fixture f;
    PlainDetail plain;
    const Engine::Mesh& mesh = *f.mesh;
    std::vector<Vector2> points(SpaData::CleanserPoints.begin(), SpaData::CleanserPoints.end());
    const std::vector<Engine::ParticleCollisionEvent> reports[2] = {Cloud(Strokes[0]), Cloud(Strokes[1])};
    const std::vector<uint8_t> brush(EraseBrush * EraseBrush, 255);
    float wet = 0;
    int k = 0;
    for (auto _ : state) {
        const auto& events = reports[k++ & 1];
        // Starting from the first hit, not from zero, keeps the box tight around the cloud. It
        // needs at least one event, and Cloud makes 48.
        Vector3 low = events[0].intersection, high = low;
        for (const auto& event : events) {
            const Vector3 p = event.intersection;
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
        const Vector3 screen = f.camera->WorldToScreenPoint((low + high) * 0.5f);
        const Engine::Ray ray = f.camera->ScreenPointToRay({screen.x, screen.y, 0});
        Vector2 uv;
        if (PlainRay(mesh, ray.origin - Vector3(0, 0, FaceDepth), ray.direction, 5, uv)) {
            plain.Stamp(uv, brush, EraseBrush, [](Color32 px, uint8_t alpha) {
                // The erase takes the brush alpha off the layer and stops at 0: 120 - 255 gives 0.
                // Without the clamp the cast would wrap -135 to 121.
                if (alpha != 0)
                    px.a = static_cast<uint8_t>(std::max(0, px.a - alpha));
                return px;
            });
            // Grows by 1/120 a hit, so it reaches its cap of 1 after about 120 hits.
            wet = std::min(1.0f, wet + 0.5f / 60);
            const int near = NearPoint(points, uv, GameSpaNozzleItemView::WaterPointSqrDistance);
            // A point is taken out only while 3 or more are left. Going from 3 to 2 triggers the
            // refill below at once, so the search does not run dry however many iterations are
            // timed.
            if (near >= 0 && points.size() >= 3)
                points.erase(points.begin() + near);
            if (points.size() < 3)
                points.assign(SpaData::CleanserPoints.begin(), SpaData::CleanserPoints.end());
        }
    }
    benchmark::DoNotOptimize(wet);
    benchmark::DoNotOptimize(plain.target.data());
}

} // namespace

BENCHMARK(BM_CleanserDragFrame);
BENCHMARK(BM_PlainCleanserFrame);
BENCHMARK(BM_NozzleFrame);
BENCHMARK(BM_PlainNozzleFrame);
BENCHMARK_MAIN();
