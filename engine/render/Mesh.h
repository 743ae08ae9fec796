#pragma once

// A triangle mesh on the CPU: vertices with normals, colours and two texture-coordinate sets,
// triangles split into sub-meshes (one per material slot), bounds, and blend-shape frames that
// skinned renderers weight. Meshes are shared resources (std::shared_ptr).

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Mesh {
public:
    // The type's stable name, as resource keys and configuration files spell it.
    static constexpr const char* FullTypeName = "Engine.Mesh";
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& ResourcePath() const { return m_resourcePath; }
    void SetResourcePath(std::string path) { m_resourcePath = std::move(path); }

    const std::vector<Vector3>& Vertices() const { return m_vertices; }
    // Setting vertices recalculates the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    int VertexCount() const { return static_cast<int>(m_vertices.size()); }
    const std::vector<Vector3>& Normals() const { return m_normals; }
    void SetNormals(std::vector<Vector3> normals) { m_normals = std::move(normals); }
    const std::vector<Color>& Colors() const { return m_colors; }
    void SetColors(std::vector<Color> colors) { m_colors = std::move(colors); }
    const std::vector<Vector2>& Uv() const { return m_uv; }
    void SetUv(std::vector<Vector2> uv) { m_uv = std::move(uv); }
    const std::vector<Vector2>& Uv2() const { return m_uv2; }
    void SetUv2(std::vector<Vector2> uv) { m_uv2 = std::move(uv); }

    // Every sub-mesh's triangles, one after another.
    std::vector<int> Triangles() const;
    // Replaces all sub-meshes with one. Indices outside the vertices are refused with an error.
    void SetTriangles(std::vector<int> triangles);
    void SetTriangles(std::vector<int> triangles, int subMesh);
    const std::vector<int>& GetTriangles(int subMesh) const;
    int SubMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    void SetSubMeshCount(int count);

    Bounds GetBounds() const { return m_bounds; }
    void SetBounds(Bounds bounds) { m_bounds = bounds; }
    void RecalculateBounds();
    void RecalculateNormals();
    void Clear();
    bool IsReadable() const { return true; }
    void MarkDynamic() {}

    // Blend shapes: named frames of vertex offsets.
    int BlendShapeCount() const { return static_cast<int>(m_blendShapes.size()); }

    // Skinning: up to four bones per vertex, and for each bone the matrix from the mesh's space to
    // the bone's space at bind time. Empty when the mesh is not skinned.
    struct BoneWeight {
        int boneIndex[4] = {0, 0, 0, 0};
        float weight[4] = {0, 0, 0, 0};
    };
    const std::vector<BoneWeight>& BoneWeights() const { return m_boneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> weights) { m_boneWeights = std::move(weights); }
    const std::vector<Matrix4x4>& BindPoses() const { return m_bindPoses; }
    void SetBindPoses(std::vector<Matrix4x4> poses) { m_bindPoses = std::move(poses); }
    // A frame's offsets must match the vertex count; mismatches are refused with an error.
    void AddBlendShapeFrame(std::string name, float weight, std::vector<Vector3> deltaVertices,
                            std::vector<Vector3> deltaNormals = {});
    std::string GetBlendShapeName(int index) const;
    // -1 for an unknown name.
    int GetBlendShapeIndex(const std::string& name) const;
    // The frame's vertex offsets; empty for a bad index.
    const std::vector<Vector3>& GetBlendShapeDeltas(int index) const;

    std::shared_ptr<Mesh> Clone() const;

    // A quad of `width` x `height` around the origin in the XY plane, facing -Z, uv 0..1.
    static std::shared_ptr<Mesh> CreateQuad(float width = 1, float height = 1);
    // A unit cube around the origin.
    static std::shared_ptr<Mesh> CreateCube(float size = 1);

private:
    bool ValidIndices(const std::vector<int>& triangles) const;

    struct BlendShape {
        std::string name;
        float weight = 100;
        std::vector<Vector3> deltaVertices;
        std::vector<Vector3> deltaNormals;
    };

    std::string m_name;
    std::string m_resourcePath;
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Color> m_colors;
    std::vector<Vector2> m_uv;
    std::vector<Vector2> m_uv2;
    std::vector<std::vector<int>> m_subMeshes{{}};
    Bounds m_bounds;
    std::vector<BlendShape> m_blendShapes;
    std::vector<BoneWeight> m_boneWeights;
    std::vector<Matrix4x4> m_bindPoses;
};

} // namespace Engine
