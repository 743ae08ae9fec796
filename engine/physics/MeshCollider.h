#pragma once

// A collider over a triangle mesh (or a baked skinned mesh), for ray casts that need the exact
// surface: a hit gives the triangle, its barycentric coordinate and both texture coordinates
// interpolated from the mesh's uv and uv2 sets (zero where the mesh has none). The mesh is read at
// each query, so edits to it show at once. Only front faces are hit (corners clockwise as the ray
// sees them in the mesh's own space, so a mirrored object keeps its front side), unless back faces
// are switched on (see Physics.h).

#include "engine/physics/Collider.h"

#include <memory>

namespace Engine {

class Mesh;
template <class T> class TypeBuilder;

class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
    // Kept for code that sets it; queries always use the triangles.
    bool Convex() const { return m_convex; }
    void SetConvex(bool convex) { m_convex = convex; }

    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds WorldBounds() const override;
    Vector3 WorldClosestPoint(Vector3 point) const override;

    static void RegisterFields(TypeBuilder<MeshCollider>& t);

protected:
    // A mesh collider added to an object with a mesh filter takes the filter's mesh.
    void Awake() override;

private:
    std::shared_ptr<Mesh> m_mesh;
    bool m_convex = false;
};

} // namespace Engine
