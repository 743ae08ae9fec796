/*
 * Deforms a mesh on the CPU and draws the result. BakeMesh is the centre: it copies the shared
 * mesh, adds the weighted blend shapes, then lets Skin move the vertices by the bones, or by the
 * root bone alone when the mesh cannot be skinned. Bounds and drawing both bake anew on each call,
 * so they reflect the pose at that moment and cost a full pass over the vertices. Baked vertices
 * are in the renderer's local space, which is why callers apply its local-to-world matrix
 * afterwards.
 */
#include "engine/animation/SkinnedMeshRenderer.h"

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Engine {
namespace {
const TypeRegistrar<SkinnedMeshRenderer, Renderer, Component> s_type("SkinnedMeshRenderer",
                                                                     &SkinnedMeshRenderer::RegisterFields);
}

void SkinnedMeshRenderer::RegisterFields(TypeBuilder<SkinnedMeshRenderer>& t)
{
    Renderer::AddBaseFields(t);
    t.Field("sharedMesh", &SkinnedMeshRenderer::m_mesh)
        .Field("bones", &SkinnedMeshRenderer::m_bones)
        .Field("rootBone", &SkinnedMeshRenderer::m_rootBone)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::m_blendShapeWeights)
        .Field("updateWhenOffscreen", &SkinnedMeshRenderer::m_updateWhenOffscreen);
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    m_mesh = std::move(mesh);
    // Weights belong to the shapes of one mesh, so a new mesh starts with all of them at 0, even
    // if it has as many shapes as the old one.
    m_blendShapeWeights.assign(m_mesh ? size_t(m_mesh->BlendShapeCount()) : 0, 0.0f);
}

std::vector<Transform*> SkinnedMeshRenderer::Bones() const
{
    std::vector<Transform*> out;
    out.reserve(m_bones.size());
    for (const auto& b : m_bones)
        out.push_back(b ? &b->GetTransform() : nullptr);
    return out;
}

// Bone i belongs to bind pose i of the mesh. Null entries are kept for that reason; dropping one
// would shift every bone after it.
void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones)
{
    m_bones.clear();
    for (Transform* t : bones)
        m_bones.emplace_back(t ? &t->GetSceneObject() : nullptr);
}

std::vector<std::string> SkinnedMeshRenderer::BoneNames() const
{
    std::vector<std::string> out;
    for (const auto& b : m_bones)
        out.push_back(b ? b->Name() : std::string());
    return out;
}

Transform* SkinnedMeshRenderer::RootBone() const { return m_rootBone ? &m_rootBone->GetTransform() : nullptr; }
// The renderer's placement relative to the root bone is recorded only when following begins.
// Changing to another bone later keeps it, so the mesh sits on the new bone as it did on the old
// one. Passing null ends the following, and the next bone set records a new placement.
void SkinnedMeshRenderer::SetRootBone(Transform* bone)
{
    if (bone && !m_followsRootBone) {
        // A root bone already present, though not yet followed, is the one the placement is
        // measured against.
        Transform* reference = RootBone() ? RootBone() : bone;
        m_rootBonePlacement = reference->WorldToLocalMatrix() * GetTransform().LocalToWorldMatrix();
    }
    m_followsRootBone = bone != nullptr;
    m_rootBone = bone ? &bone->GetSceneObject() : nullptr;
}

// Logs an error naming the operation when it returns false. A true result also guarantees that
// there is a mesh, which SetBlendShapeWeight relies on.
bool SkinnedMeshRenderer::ValidShape(int index, const char* op) const
{
    if (m_mesh && index >= 0 && index < m_mesh->BlendShapeCount())
        return true;
    Debug::LogError("SkinnedMeshRenderer on '" + Name() + "': " + op + " of blend shape " + std::to_string(index) +
                    ", which the mesh does not have");
    return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const
{
    if (!ValidShape(index, "GetBlendShapeWeight"))
        return 0;
    // The list may be shorter than the mesh's shape count; shapes beyond its end count as 0.
    return size_t(index) < m_blendShapeWeights.size() ? m_blendShapeWeights[size_t(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    if (!ValidShape(index, "SetBlendShapeWeight"))
        return;
    if (m_blendShapeWeights.size() < size_t(m_mesh->BlendShapeCount()))
        m_blendShapeWeights.resize(size_t(m_mesh->BlendShapeCount()), 0.0f);
    m_blendShapeWeights[size_t(index)] = weight;
}

// Changes both lists in place and expects a mesh to be set, which BakeMesh checks first.
void SkinnedMeshRenderer::Skin(std::vector<Vector3>& vertices, std::vector<Vector3>& normals) const
{
    // Linear blend skinning into this renderer's local space: each bone moves a vertex by its
    // current placement relative to its bind pose, weighted.
    const auto& weights = m_mesh->BoneWeights();
    const auto& bindPoses = m_mesh->BindPoses();
    // Skinning needs one weight entry per vertex, bind poses and bones. Without any of these the
    // mesh moves rigidly.
    if (weights.size() != vertices.size() || bindPoses.empty() || m_bones.empty()) {
        FollowRootBone(vertices, normals);
        return;
    }
    Matrix4x4 toLocal = GetTransform().WorldToLocalMatrix();
    std::vector<Matrix4x4> skin(bindPoses.size(), Matrix4x4::Identity());
    std::vector<bool> valid(bindPoses.size(), false);
    for (size_t b = 0; b < bindPoses.size() && b < m_bones.size(); ++b)
        if (SceneObject* bone = m_bones[b].Get()) {
            // Read from right to left: the bind pose takes a vertex from mesh space to the bone's
            // space, the bone's current matrix takes it to the world, and toLocal brings it into
            // this renderer's space.
            skin[b] = toLocal * bone->GetTransform().LocalToWorldMatrix() * bindPoses[b];
            valid[b] = true;
        }
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vector3 position, normal;
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            int index = weights[i].boneIndex[k];
            float w = weights[i].weight[k];
            // Influences of missing bones are left out instead of using the identity matrix, which
            // would pull the vertex towards its unposed position.
            if (w <= 0 || index < 0 || size_t(index) >= skin.size() || !valid[size_t(index)])
                continue;
            position += skin[size_t(index)].MultiplyPoint3x4(vertices[i]) * w;
            if (i < normals.size())
                normal += skin[size_t(index)].MultiplyVector(normals[i]) * w;
            total += w;
        }
        // With no usable influence the vertex keeps its position, blend shapes included.
        if (total <= 0)
            continue;
        // Makes up for influences left out. If weights of 0.6 and 0.2 remain after one of 0.2 is
        // lost, dividing by 0.8 makes them count as 0.75 and 0.25.
        vertices[i] = position / total;
        if (i < normals.size())
            normals[i] = normal.Normalized();
    }
}

void SkinnedMeshRenderer::FollowRootBone(std::vector<Vector3>& vertices, std::vector<Vector3>& normals) const
{
    // The whole mesh rides on the root bone, at the placement it was bound with, expressed in
    // this renderer's local space. A pose that leaves the mesh where the renderer is (a rebound
    // model whose root bone sits as it did) is skipped, so such a mesh keeps its exact vertices.
    SceneObject* root = m_rootBone.Get();
    if (!m_followsRootBone || !root)
        return;
    // With no rotation or scale, a renderer at x = 3 bound to a root at x = 1 has a placement of
    // 2. When the root moves to 4, the pose is -3 + 4 + 2 = 3, so the mesh appears at x = 6, still
    // 2 from its root.
    const Matrix4x4 pose =
        GetTransform().WorldToLocalMatrix() * root->GetTransform().LocalToWorldMatrix() * m_rootBonePlacement;
    bool identity = true;
    for (int row = 0; row < 4 && identity; ++row)
        for (int col = 0; col < 4 && identity; ++col)
            identity = std::fabs(pose(row, col) - (row == col ? 1.0f : 0.0f)) <= 1e-6f;
    if (identity)
        return;
    for (Vector3& vertex : vertices)
        vertex = pose.MultiplyPoint3x4(vertex);
    for (Vector3& normal : normals)
        normal = pose.MultiplyVector(normal).Normalized();
}

// Overwrites `mesh`, which must not be the shared mesh itself, as it is cleared before the source
// is read. Without a shared mesh it is left empty.
void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const
{
    mesh.Clear();
    if (!m_mesh)
        return;
    std::vector<Vector3> vertices = m_mesh->Vertices();
    for (int s = 0; s < m_mesh->BlendShapeCount(); ++s) {
        // Weights are percentages: 50 adds half of each delta. Values outside 0 to 100 are not
        // clamped.
        float weight = size_t(s) < m_blendShapeWeights.size() ? m_blendShapeWeights[size_t(s)] / 100.0f : 0.0f;
        if (weight == 0)
            continue;
        const auto& deltas = m_mesh->GetBlendShapeDeltas(s);
        for (size_t i = 0; i < vertices.size() && i < deltas.size(); ++i)
            vertices[i] += deltas[i] * weight;
    }
    std::vector<Vector3> normals = m_mesh->Normals();
    // Skinning follows the blend shapes because their deltas are relative to the unposed mesh and
    // have to turn with the bones.
    Skin(vertices, normals);
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetColors(m_mesh->Colors());
    mesh.SetUv(m_mesh->Uv());
    mesh.SetUv2(m_mesh->Uv2());
    mesh.SetSubMeshCount(m_mesh->SubMeshCount());
    for (int sub = 0; sub < m_mesh->SubMeshCount(); ++sub)
        mesh.SetTriangles(m_mesh->GetTriangles(sub), sub);
}

// Returns a new mesh on every call, so the caller may change it without affecting the shared one.
std::shared_ptr<Mesh> SkinnedMeshRenderer::BakeMesh() const
{
    auto mesh = std::make_shared<Mesh>();
    BakeMesh(*mesh);
    mesh->SetName(m_mesh ? m_mesh->Name() + " (Baked)" : "Baked");
    return mesh;
}

Bounds SkinnedMeshRenderer::GetBounds() const
{
    if (!m_mesh)
        return {GetTransform().Position(), {}};
    return TransformBounds(GetTransform().LocalToWorldMatrix(), BakeMesh()->GetBounds());
}

void SkinnedMeshRenderer::CollectDraws(const Camera& camera, DrawList& list)
{
    if (!m_mesh)
        return;
    auto baked = BakeMesh();
    // Draws the baked copy with the renderer's own matrix; the bones' movement is already in the
    // vertices.
    AddMeshDraws(*baked, m_materials, GetTransform().LocalToWorldMatrix(), camera, *this, list);
}

} // namespace Engine
