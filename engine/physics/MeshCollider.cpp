/*
 * Answers ray, bounds and nearest-point queries straight from the triangles of a shared mesh, with
 * no copy or search tree, so the cost grows with the triangle count. A ray is moved into the
 * mesh's own space, tested there, and its hit is turned back to world space. The nearest-point
 * query goes the other way and moves the corners into world space. Both walk the submeshes three
 * indices at a time and drop an incomplete last triple. Without a mesh a ray misses, and the other
 * two queries fall back to the object's origin.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ResourceCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

#include <cmath>

namespace Engine {
namespace {

const TypeRegistrar<MeshCollider, Collider, Component> s_type("MeshCollider",
                                                              [](auto& t) { MeshCollider::RegisterFields(t); });

Vector2 Interpolate(const std::vector<Vector2>& set, int i0, int i1, int i2, Vector3 bary)
{
    // Checking the largest index alone covers all three corners, so a mesh with a missing or short
    // uv set gives zero instead of a read past its end. Indices are taken to be non-negative.
    size_t top = static_cast<size_t>(std::max(i0, std::max(i1, i2)));
    if (set.size() <= top)
        return Vector2::Zero();
    return set[size_t(i0)] * bary.x + set[size_t(i1)] * bary.y + set[size_t(i2)] * bary.z;
}

// The point of triangle abc nearest to p (Ericson, Real-Time Collision Detection, 5.1.5).
Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c)
{
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    // Behind a along both edges, so corner a is nearest. The tests for b and c below work the same
    // way from their own corners.
    if (d1 <= 0 && d2 <= 0)
        return a;
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    float vc = d1 * d4 - d3 * d2;
    // Beside edge ab. With a = (0,0,0), b = (4,0,0), c = (0,4,0) and p = (1,-1,0), d1 is 4 and d3
    // is -12, so the factor is 4 / 16 = 0.25 and the result is (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Only a point above the inside of the face gets here. va, vb and vc are in proportion to the
    // weights of a, b and c, and dividing by their sum makes the weights add up to 1.
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

float Determinant3(const Matrix4x4& m)
{
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

} // namespace

void MeshCollider::RegisterFields(TypeBuilder<MeshCollider>& t)
{
    // m_isTrigger is inherited, so its member pointer has the base class's type; the cast makes it
    // a member of MeshCollider, as the other fields are.
    t.Field("isTrigger", static_cast<bool MeshCollider::*>(&MeshCollider::m_isTrigger))
        .Field("sharedMesh", &MeshCollider::m_mesh)
        .Field("convex", &MeshCollider::m_convex);
}

void MeshCollider::Awake()
{
    // A mesh that is already set wins. The filter is read just this once, so a mesh given to it
    // later is not followed.
    if (!m_mesh)
        if (auto* filter = GetComponent<MeshFilter>())
            m_mesh = filter->SharedMesh();
}

// Moller-Trumbore in the object's local space; the ray parameter there is the world distance.
bool MeshCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const
{
    if (!m_mesh)
        return false;
    const Transform& transform = GetTransform();
    Matrix4x4 toWorld = transform.LocalToWorldMatrix();
    // An object scaled flat on some axis has no inverse. Ordinary small scales pass: a uniform
    // 0.001 gives about 1e-9.
    if (std::fabs(Determinant3(toWorld)) < 1e-30f)
        return false;
    // Faces are told apart in local space, so a mirrored object keeps its front side (its
    // outward normals stay outward), as a mirrored object is still drawn from the same side.
    Matrix4x4 toLocal = toWorld.Inverse();
    Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
    // The direction is left unnormalized on purpose. At scale 2 a unit direction becomes 0.5 long
    // and a surface 10 away lies 5 away locally, so t is still 10.
    Vector3 d = toLocal.MultiplyVector(ray.direction);
    const bool backfaces = Physics::QueriesHitBackfaces();

    const std::vector<Vector3>& v = m_mesh->Vertices();
    float best = maxDistance;
    int bestTriangle = -1, i0 = 0, i1 = 0, i2 = 0;
    float bestU = 0, bestV = 0;
    int base = 0;
    for (int sub = 0; sub < m_mesh->SubMeshCount(); ++sub) {
        const std::vector<int>& tris = m_mesh->GetTriangles(sub);
        for (size_t k = 0; k + 2 < tris.size(); k += 3) {
            const Vector3& a = v[size_t(tris[k])];
            Vector3 e1 = v[size_t(tris[k + 1])] - a, e2 = v[size_t(tris[k + 2])] - a;
            Vector3 p = Vector3::Cross(d, e2);
            float det = Vector3::Dot(e1, p);
            // det > 0: the ray meets the front face.
            if (backfaces ? std::fabs(det) < 1e-30f : det <= 1e-30f)
                continue;
            float inv = 1.0f / det;
            Vector3 s = o - a;
            float u = Vector3::Dot(s, p) * inv;
            if (u < 0 || u > 1)
                continue;
            Vector3 q = Vector3::Cross(s, e1);
            float w = Vector3::Dot(d, q) * inv;
            if (w < 0 || u + w > 1)
                continue;
            float t = Vector3::Dot(e2, q) * inv;
            // best starts at maxDistance and shrinks with each hit, so this one test applies both
            // the range limit and the nearest-hit rule. On an exact tie the later triangle wins.
            if (t < 0 || t > best)
                continue;
            best = t;
            bestTriangle = base + static_cast<int>(k / 3);
            i0 = tris[k];
            i1 = tris[k + 1];
            i2 = tris[k + 2];
            bestU = u;
            bestV = w;
        }
        // Triangle indices run on through the submeshes: after a first submesh of 4 triangles, k =
        // 3 in the second gives 4 + 1 = 5.
        base += static_cast<int>(tris.size() / 3);
    }
    if (bestTriangle < 0)
        return false;
    // u belongs to the second corner and w to the third, so the first gets the rest. hit is
    // written only from here on and stays untouched on a miss.
    Vector3 bary(1.0f - bestU - bestV, bestU, bestV);
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    Vector3 localNormal = Vector3::Cross(v[size_t(i1)] - v[size_t(i0)], v[size_t(i2)] - v[size_t(i0)]);
    // Normals go through the inverse transpose, which keeps them perpendicular to the surface
    // under uneven scale. The direction comes from the corner order alone, so a hit on a back face
    // still reports the front side's normal.
    hit.normal = toLocal.Transposed().MultiplyVector(localNormal).Normalized();
    hit.barycentricCoordinate = bary;
    hit.triangleIndex = bestTriangle;
    hit.textureCoord = Interpolate(m_mesh->Uv(), i0, i1, i2, bary);
    hit.textureCoord2 = Interpolate(m_mesh->Uv2(), i0, i1, i2, bary);
    return true;
}

Bounds MeshCollider::WorldBounds() const
{
    Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    if (!m_mesh)
        return Bounds(m.MultiplyPoint3x4(Vector3::Zero()), Vector3::Zero());
    return TransformBounds(m, m_mesh->GetBounds());
}

// Treats the mesh as a surface, not a solid: a point inside a closed mesh gets the nearest spot on
// a triangle, not itself. Corners are moved to world space before measuring, because uneven scale
// can change which point is nearest. A mesh with vertices but no triangles gives its first vertex.
Vector3 MeshCollider::WorldClosestPoint(Vector3 point) const
{
    Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    if (!m_mesh || m_mesh->VertexCount() == 0)
        return m.MultiplyPoint3x4(Vector3::Zero());
    const std::vector<Vector3>& v = m_mesh->Vertices();
    Vector3 best = m.MultiplyPoint3x4(v[0]);
    float bestDistance = Mathf::Infinity;
    for (int sub = 0; sub < m_mesh->SubMeshCount(); ++sub) {
        const std::vector<int>& tris = m_mesh->GetTriangles(sub);
        for (size_t k = 0; k + 2 < tris.size(); k += 3) {
            Vector3 c = ClosestOnTriangle(point, m.MultiplyPoint3x4(v[size_t(tris[k])]),
                                          m.MultiplyPoint3x4(v[size_t(tris[k + 1])]),
                                          m.MultiplyPoint3x4(v[size_t(tris[k + 2])]));
            float dist = (c - point).SqrMagnitude();
            if (dist < bestDistance) {
                bestDistance = dist;
                best = c;
            }
        }
    }
    return best;
}

} // namespace Engine
