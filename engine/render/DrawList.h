#pragma once

// What one render draws: batches of triangles with a texture, a blend mode, depth rules and a sort
// key. Renderers and the interface layer fill a DrawList for a camera (positions in world space)
// or for the screen overlay (positions in target pixels); the pipeline sorts it and hands each
// batch to the rasterizer. Texture pointers stay valid for the one render the list is made for.

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Texture;

struct DrawVertex {
    Vector3 position;
    Vector2 uv;
    Color color = Color::White();
};

// Appends a quad from four corners (bottom left, bottom right, top right, top left, each with its
// colour) as two triangles, the uv rectangle spread over the corners in the same order.
void AppendQuad(std::vector<DrawVertex>& vertices, std::vector<uint32_t>& indices, const Vector3 (&corners)[4], Rect uv,
                const Color (&colors)[4]);
// Appends a convex polygon as a fan from its first vertex; fewer than three vertices add nothing.
void AppendFan(std::vector<DrawVertex>& vertices, std::vector<uint32_t>& indices,
               const std::vector<DrawVertex>& polygon);

enum class BlendMode { Opaque, Alpha, Additive };

struct DrawBatch {
    std::vector<DrawVertex> vertices;
    // Three indices per triangle.
    std::vector<uint32_t> indices;
    // Null draws the vertex colours alone.
    const Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = true;
    bool depthWrite = false;
    // Positions are pixels of the target (x, y), not world positions.
    bool screenSpace = false;
    // Scissor rectangle in target pixels.
    bool hasClip = false;
    Rect clip;

    // Sort key: render queue, then sorting layer and order, then distance from the camera (far
    // first for transparent queues, near first for opaque ones), then the order of adding.
    int queue = 3000;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float distance = 0;
    int sequence = 0;

    // Adds a quad from four corners (bottom left, bottom right, top right, top left).
    void AddQuad(Vector3 bl, Vector3 br, Vector3 tr, Vector3 tl, Rect uv, Color color);
    void AddQuad(Vector3 bl, Vector3 br, Vector3 tr, Vector3 tl, Rect uv, Color cbl, Color cbr, Color ctr, Color ctl);
    // Adds a convex polygon as a fan from its first vertex.
    void AddFan(const std::vector<DrawVertex>& polygon);
    bool Empty() const { return indices.empty(); }
};

class DrawList {
public:
    // A new batch at the end, with its sequence number set.
    DrawBatch& Add();
    // Moves a finished batch in.
    void Add(DrawBatch batch);
    std::vector<DrawBatch>& Batches() { return m_batches; }
    const std::vector<DrawBatch>& Batches() const { return m_batches; }
    size_t Size() const { return m_batches.size(); }
    void Clear() { m_batches.clear(); }
    // Empties the list but keeps its batches' vertex and index storage for the next batches Add
    // makes, so a list filled afresh every frame stops allocating once it has grown.
    void Recycle();
    // Sorts by the batches' keys; equal keys keep the order of adding.
    void Sort();

private:
    std::vector<DrawBatch> m_batches;
    std::vector<DrawBatch> m_spare; // recycled batches, whose storage only is reused
};

// Queues at or above this one are drawn back to front with blending.
constexpr int TransparentQueueStart = 2501;

} // namespace Engine
