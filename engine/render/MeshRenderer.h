#pragma once

// A mesh on an object (MeshFilter) and the renderer that draws it with one material per
// sub-mesh (the last material serves any further sub-meshes). Opaque queues draw with the depth
// test and depth writes; transparent queues blend and only test depth.

#include "engine/render/Renderer.h"

namespace Engine {

class Mesh;

class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // The filter's own copy of the mesh, made on first use.
    std::shared_ptr<Mesh> GetMesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

    static void RegisterFields(TypeBuilder<MeshFilter>& t);

private:
    std::shared_ptr<Mesh> m_mesh;
    bool m_instanced = false;
};

class MeshRenderer final : public Renderer {
public:
    Bounds GetBounds() const override;
    void CollectDraws(const Camera& camera, DrawList& list) override;

    static void RegisterFields(TypeBuilder<MeshRenderer>& t);
};

// Adds the batches of a mesh drawn with `materials` at `localToWorld`; shared with the skinned
// renderers of the animation layer.
void AddMeshDraws(const Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials,
                  const Matrix4x4& localToWorld, const Camera& camera, const Renderer& renderer, DrawList& list);

} // namespace Engine
