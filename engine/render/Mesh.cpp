/*
 * Holds geometry as per-vertex arrays plus one index list for each sub-mesh, all lists indexing
 * the same vertices. Vertices must be set before triangles, because ValidIndices checks indices
 * against the current vertex count and a list that fails leaves the old one in place. Setting
 * vertices refreshes the bounds, but normals change only when set or recalculated. The quad and
 * cube builders follow this same order.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Debug.h"

namespace Engine {

// Triangles already stored are not checked again, so a caller that shrinks the vertex list must
// also replace them.
void Mesh::SetVertices(std::vector<Vector3> vertices)
{
    m_vertices = std::move(vertices);
    RecalculateBounds();
}

std::vector<int> Mesh::Triangles() const
{
    std::vector<int> all;
    // Indices need no offset when joined, since sub-meshes share the vertices; the boundaries
    // between them are lost.
    for (const auto& sub : m_subMeshes)
        all.insert(all.end(), sub.begin(), sub.end());
    return all;
}

// An empty list is valid. The first bad index is logged and ends the check.
bool Mesh::ValidIndices(const std::vector<int>& triangles) const
{
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Mesh '" + m_name + "': the triangle list length is not a multiple of 3");
        return false;
    }
    for (int i : triangles)
        if (i < 0 || i >= VertexCount()) {
            Debug::LogError("Mesh '" + m_name + "': a triangle refers to vertex " + std::to_string(i) +
                            ", outside the " + std::to_string(VertexCount()) + " vertices");
            return false;
        }
    return true;
}

void Mesh::SetTriangles(std::vector<int> triangles)
{
    if (!ValidIndices(triangles))
        return;
    // Drops all other sub-meshes, leaving exactly one; the overload with an index replaces just
    // its own list.
    m_subMeshes.assign(1, std::move(triangles));
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh)
{
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Debug::LogError("Mesh '" + m_name + "': no sub-mesh " + std::to_string(subMesh));
        return;
    }
    if (!ValidIndices(triangles))
        return;
    m_subMeshes[static_cast<size_t>(subMesh)] = std::move(triangles);
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const
{
    // A static empty list gives the returned reference something to refer to when the index is out
    // of range.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= SubMeshCount())
        return none;
    return m_subMeshes[static_cast<size_t>(subMesh)];
}

// Counts below 1 become 1. Growing adds empty sub-meshes, and shrinking discards the last ones
// with their triangles.
void Mesh::SetSubMeshCount(int count) { m_subMeshes.resize(static_cast<size_t>(count < 1 ? 1 : count)); }

void Mesh::RecalculateBounds()
{
    if (m_vertices.empty()) {
        m_bounds = {};
        return;
    }
    // Starts from a real vertex, not from zero, which would pull the origin into the box: x values
    // 5 and 7 must give 5 to 7, not 0 to 7.
    Vector3 mn = m_vertices[0], mx = m_vertices[0];
    for (const auto& v : m_vertices) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    m_bounds.SetMinMax(mn, mx);
}

void Mesh::RecalculateNormals()
{
    m_normals.assign(m_vertices.size(), Vector3());
    for (const auto& sub : m_subMeshes)
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            auto a = static_cast<size_t>(sub[i]), b = static_cast<size_t>(sub[i + 1]),
                 c = static_cast<size_t>(sub[i + 2]);
            // Left unnormalised on purpose of weighting: its length is twice the triangle's area,
            // so larger triangles count for more in the sum at a shared vertex. The last loop
            // brings the sums to unit length.
            Vector3 n = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
            m_normals[a] += n;
            m_normals[b] += n;
            m_normals[c] += n;
        }
    for (auto& n : m_normals)
        n = n.Normalized();
}

void Mesh::Clear()
{
    m_vertices.clear();
    m_normals.clear();
    m_colors.clear();
    m_uv.clear();
    m_uv2.clear();
    // One empty sub-mesh remains, so sub-mesh 0 can still be set after clearing.
    m_subMeshes.assign(1, {});
    m_bounds = {};
    m_boneWeights.clear();
    m_bindPoses.clear();
}

void Mesh::AddBlendShapeFrame(std::string name, float weight, std::vector<Vector3> deltaVertices,
                              std::vector<Vector3> deltaNormals)
{
    // Offsets pair with vertices by index, so the vertices must be in place before a shape is
    // added.
    if (deltaVertices.size() != m_vertices.size()) {
        Debug::LogError("Mesh '" + m_name + "': blend shape '" + name + "' has " +
                        std::to_string(deltaVertices.size()) + " offsets for " + std::to_string(m_vertices.size()) +
                        " vertices; refused");
        return;
    }
    m_blendShapes.push_back({std::move(name), weight, std::move(deltaVertices), std::move(deltaNormals)});
}

std::string Mesh::GetBlendShapeName(int index) const
{
    if (index < 0 || index >= BlendShapeCount())
        return {};
    return m_blendShapes[static_cast<size_t>(index)].name;
}

int Mesh::GetBlendShapeIndex(const std::string& name) const
{
    // When names repeat, the lowest index wins.
    for (size_t i = 0; i < m_blendShapes.size(); ++i)
        if (m_blendShapes[i].name == name)
            return static_cast<int>(i);
    return -1;
}

const std::vector<Vector3>& Mesh::GetBlendShapeDeltas(int index) const
{
    static const std::vector<Vector3> none;
    if (index < 0 || index >= BlendShapeCount())
        return none;
    return m_blendShapes[static_cast<size_t>(index)].deltaVertices;
}

std::shared_ptr<Mesh> Mesh::Clone() const
{
    // The copy constructor duplicates the arrays, so edits to the clone leave this mesh alone;
    // clearing the path keeps it from passing for the loaded resource.
    auto copy = std::make_shared<Mesh>(*this);
    copy->m_resourcePath.clear();
    return copy;
}

std::shared_ptr<Mesh> Mesh::CreateQuad(float width, float height)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Quad");
    float hw = width / 2, hh = height / 2;
    mesh->SetVertices({{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}});
    mesh->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // This winding makes Cross(b - a, c - a) point along negative z for both triangles, matching
    // the Back normals set below and what RecalculateNormals would compute.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    mesh->SetNormals({Vector3::Back(), Vector3::Back(), Vector3::Back(), Vector3::Back()});
    return mesh;
}

std::shared_ptr<Mesh> Mesh::CreateCube(float size)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Cube");
    float h = size / 2;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<int> tris;
    // Six faces, each from its normal and two in-plane axes.
    const Vector3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const Vector3& n : normals) {
        // Up is parallel to the top and bottom normals, where the cross product would be zero, so
        // those faces take the x axis instead.
        Vector3 u = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3::Cross(Vector3::Up(), n);
        // With this order Cross(u, w) equals n, so the index order below winds each face outwards.
        // For n = (0, 0, -1), u is (-1, 0, 0) and w is (0, 1, 0), and with h = 1 the first corner
        // is (1, -1, -1).
        Vector3 w = Vector3::Cross(n, u);
        // Each face gets four vertices of its own, 24 in all, so its indices are offset by those
        // already added.
        int base = static_cast<int>(v.size());
        v.push_back((n - u - w) * h);
        v.push_back((n + u - w) * h);
        v.push_back((n + u + w) * h);
        v.push_back((n - u + w) * h);
        uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->SetVertices(std::move(v));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(tris));
    // Since no vertex is shared between faces, each normal comes out as its face's own and the
    // edges stay sharp.
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace Engine
