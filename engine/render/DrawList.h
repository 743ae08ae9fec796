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
    // The instance id of the scene object whose component made the batch (0 for none), so a
    // look at what the screen shows at a pixel can tell who drew it.
    int64_t owner = 0;

    // Adds a quad from four corners (bottom left, bottom right, top right, top left).
    void AddQuad(Vector3 bl, Vector3 br, Vector3 tr, Vector3 tl, Rect uv, Color color);
    void AddQuad(Vector3 bl, Vector3 br, Vector3 tr, Vector3 tl, Rect uv, Color cbl, Color cbr, Color ctr, Color ctl);
    // Adds a convex polygon as a fan from its first vertex.
    void AddFan(const std::vector<DrawVertex>& polygon);
    bool Empty() const { return indices.empty(); }
};

// A revision number for a batch its maker keeps from one render to the next, renewed whenever the
// maker changes the batch: no two are ever the same, so equal revisions mean the same content.
uint64_t NewBatchRevision();

class DrawList {
public:
    // A new batch at the end, with its sequence number set.
    DrawBatch& Add();
    // Moves a finished batch in.
    void Add(DrawBatch batch);
    // Adds a batch its maker keeps from render to render under `revision` (see NewBatchRevision).
    // A list that takes kept batches refers to it, and the maker keeps it unchanged and alive
    // until the list has been drawn; any other list adds a copy.
    void AddKept(const DrawBatch& batch, uint64_t revision);
    // A list takes kept batches for one render, numbered by its maker (never 0); 0 makes it copy
    // them. Makers keep one batch per render: a batch already taken for this render is not
    // changed for another list of it.
    void TakeKeptBatchesFor(uint64_t render) { m_keptRender = render; }
    bool TakesKeptBatches() const { return m_keptRender != 0; }
    uint64_t KeptBatchesRender() const { return m_keptRender; }
    // The list's own batches: in a list that takes kept batches, without those and, once
    // sorted, still in the order of adding.
    std::vector<DrawBatch>& Batches() { return m_batches; }
    const std::vector<DrawBatch>& Batches() const { return m_batches; }
    // Every batch, its own and kept ones, in drawing order: `visit(batch, revision)`, with
    // revision 0 for the list's own.
    template <class Visit> void ForEachEntry(Visit&& visit) const;
    size_t Size() const { return m_batches.size() + m_kept.size(); }
    void Clear()
    {
        m_batches.clear();
        m_kept.clear();
        m_sorted.clear();
    }
    // Empties the list but keeps its batches' vertex and index storage for the next batches Add
    // makes, so a list filled afresh every frame stops allocating once it has grown.
    void Recycle();
    // Sorts by the batches' keys; equal keys keep the order of adding. With kept batches, the
    // drawing order is sorted and the batches stay where they are, until the next Add.
    void Sort();

private:
    // A kept batch, drawn after the first `ownBefore` of the list's own.
    struct Kept {
        size_t ownBefore;
        const DrawBatch* batch;
        uint64_t revision;
    };
    struct Entry {
        const DrawBatch* batch;
        uint64_t revision;
    };

    std::vector<DrawBatch> m_batches;
    std::vector<DrawBatch> m_spare; // recycled batches, whose storage only is reused
    std::vector<Kept> m_kept;
    std::vector<Entry> m_sorted; // the drawing order of a sorted list with kept batches
    uint64_t m_keptRender = 0;
};

template <class Visit> void DrawList::ForEachEntry(Visit&& visit) const
{
    if (!m_sorted.empty()) {
        for (const Entry& entry : m_sorted)
            visit(*entry.batch, entry.revision);
        return;
    }
    size_t kept = 0;
    for (size_t own = 0; own <= m_batches.size(); ++own) {
        for (; kept < m_kept.size() && m_kept[kept].ownBefore == own; ++kept)
            visit(*m_kept[kept].batch, m_kept[kept].revision);
        if (own < m_batches.size())
            visit(m_batches[own], uint64_t{0});
    }
}

// Queues at or above this one are drawn back to front with blending.
constexpr int TransparentQueueStart = 2501;

} // namespace Engine
