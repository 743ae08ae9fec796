#pragma once

// Draws a mesh posed by bones and blend shapes. Bones are scene objects kept by handle (a
// destroyed bone reads as null). A mesh with bone weights and bind poses is blended by its bones'
// placements relative to their bind poses. A mesh without them, once bound to a root bone
// (SetRootBone), moves rigidly with that bone: it keeps the placement against its root bone it had
// when first bound, so a model rebound to another skeleton is drawn on that skeleton's bone
// wherever the renderer's own object sits. Otherwise it is drawn in the renderer's space. BakeMesh
// writes the posed mesh, in the renderer's space, into a mesh of the caller's, which a mesh
// collider can then use.

#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Mesh;

class SkinnedMeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // Null entries for bones that are gone.
    std::vector<Transform*> Bones() const;
    void SetBones(const std::vector<Transform*>& bones);
    std::vector<std::string> BoneNames() const;
    Transform* RootBone() const;
    // Binds the renderer to `bone` (null unbinds). The first binding keeps the draw where it is:
    // the placement is taken against the root bone the renderer had, else against `bone`; a later
    // binding carries that placement over to the new bone.
    void SetRootBone(Transform* bone);
    bool UpdateWhenOffscreen() const { return m_updateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool update) { m_updateWhenOffscreen = update; }

    // Weights run from 0 to 100 (the full shape). An index outside the mesh's blend shapes is
    // refused with an error and reads as 0.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    // Writes the posed mesh into `mesh` (vertices, normals, uv sets, colours, sub-meshes).
    void BakeMesh(Mesh& mesh) const;
    std::shared_ptr<Mesh> BakeMesh() const;

    Bounds GetBounds() const override;
    void CollectDraws(const Camera& camera, DrawList& list) override;

    static void RegisterFields(TypeBuilder<SkinnedMeshRenderer>& t);

private:
    bool ValidShape(int index, const char* op) const;

    std::shared_ptr<Mesh> m_mesh;
    void Skin(std::vector<Vector3>& vertices, std::vector<Vector3>& normals) const;
    void FollowRootBone(std::vector<Vector3>& vertices, std::vector<Vector3>& normals) const;

    std::vector<Ref<SceneObject>> m_bones;
    Ref<SceneObject> m_rootBone;
    // Set by SetRootBone: the renderer's placement in its root bone's space, for meshes without
    // bone weights.
    bool m_followsRootBone = false;
    Matrix4x4 m_rootBonePlacement;
    std::vector<float> m_blendShapeWeights;
    bool m_updateWhenOffscreen = false;
};

} // namespace Engine
