// A ray cast against a 20,000-triangle mesh collider (the nearest hit with its texture
// coordinates) beside a plain loop running the same ray-triangle test over the same arrays.

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

// A 100 x 100 grid of quads facing -Z: 20,000 triangles.
std::shared_ptr<Mesh> Grid()
{
    constexpr int N = 100;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    for (int y = 0; y <= N; ++y)
        for (int x = 0; x <= N; ++x) {
            // Vertices go in row by row, 101 to a row, so vertex (x, y) has index y * 101 + x,
            // which the triangle indices below rely on. Positions run from -0.5 to 0.5 on both
            // axes.
            v.emplace_back(float(x) / N - 0.5f, float(y) / N - 0.5f, 0.0f);
            uv.emplace_back(float(x) / N, float(y) / N);
        }
    std::vector<int> tris;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // The quad's lower-left corner: x = 2, y = 1 gives 103, with 104 to its right, 204
            // above it and 205 diagonally opposite.
            int i = y * (N + 1) + x;
            // Both triangles are wound so that a ray along +Z gets a positive determinant (about
            // 0.0001, the quad's area). With the order reversed, the plain loop would skip them
            // all as back faces.
            tris.insert(tris.end(), {i, i + N + 2, i + 1, i, i + N + 1, i + N + 2});
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(tris));
    return mesh;
}

// The ray starts 3 units in front of the face, which stands at z = 1. It enters the quad at column
// 62, row 17, about 0.3 across and 0.9 up, so it hits that quad's second triangle, index 2 * 1762
// + 1 = 3525, away from any edge.
const Ray Probe(Vector3(0.123f, -0.321f, -2), Vector3::Forward());

void BM_MeshColliderRaycast20k(benchmark::State& state)
{
    auto dir = std::filesystem::temp_directory_path() / "raycast-bench";
    std::filesystem::create_directories(dir);
    Runtime runtime(RuntimeOptions{dir / "data", dir / "assets"});
    SceneObject* face = SceneObject::Create("Face");
    face->GetTransform().SetPosition({0, 0, 1});
    auto* collider = face->AddComponent<MeshCollider>();
    collider->SetSharedMesh(Grid());
    RaycastHit hit;
    for (auto _ : state) {
        // The limit of 100 is the same as the plain loop's starting best distance.
        bool found = collider->Raycast(Probe, hit, 100.0f);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(hit.textureCoord);
    }
    // Counts the whole mesh for each cast, however many triangles the collider tests, so that the
    // two rates compare directly.
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_MeshColliderRaycast20k);

void BM_PlainTriangleLoop20k(benchmark::State& state)
{
    auto mesh = Grid();
    const auto& v = mesh->Vertices();
    const auto& tris = mesh->GetTriangles(0);
    // The ray in the mesh's space, as the collider has it after its transform.
    Vector3 o = Probe.origin - Vector3(0, 0, 1), d = Probe.direction;
    for (auto _ : state) {
        float best = 100.0f;
        int bestIndex = -1;
        // Comparing k + 2 with the size skips an incomplete last triple and, with unsigned
        // indices, copes with an empty list.
        for (size_t k = 0; k + 2 < tris.size(); k += 3) {
            const Vector3& a = v[size_t(tris[k])];
            Vector3 e1 = v[size_t(tris[k + 1])] - a, e2 = v[size_t(tris[k + 2])] - a;
            Vector3 p = Vector3::Cross(d, e2);
            float det = Vector3::Dot(e1, p);
            // Drops triangles that are parallel to the ray or face away from it, and keeps the
            // division below away from zero.
            if (det <= 1e-30f)
                continue;
            float inv = 1.0f / det;
            Vector3 s = o - a;
            // u and w are the hit's weights for the second and third corners. The point lies
            // inside when neither is negative and their sum is at most 1, so most triangles leave
            // here before the second cross product.
            float u = Vector3::Dot(s, p) * inv;
            if (u < 0 || u > 1)
                continue;
            Vector3 q = Vector3::Cross(s, e1);
            float w = Vector3::Dot(d, q) * inv;
            if (w < 0 || u + w > 1)
                continue;
            float t = Vector3::Dot(e2, q) * inv;
            // Hits behind the origin are refused, and on equal distances the earlier triangle
            // stays.
            if (t >= 0 && t < best) {
                best = t;
                bestIndex = int(k / 3);
            }
        }
        benchmark::DoNotOptimize(best);
        benchmark::DoNotOptimize(bestIndex);
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_PlainTriangleLoop20k);

} // namespace

BENCHMARK_MAIN();
