/*
 * Collects the triangle batches of a render and puts them in drawing order. Own batches are stored
 * in the list, while kept ones are only pointed to, with a note of how many own batches came
 * before them. Sort reorders the own batches in place when there are no kept ones, and otherwise
 * builds a separate order of pointers that adding discards. TakeKeptBatchesFor has to come before
 * AddKept, which decides at that moment whether to copy.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <iterator>

namespace Engine {

void AppendQuad(std::vector<DrawVertex>& vertices, std::vector<uint32_t>& indices, const Vector3 (&corners)[4], Rect uv,
                const Color (&colors)[4])
{
    // Indices count from the start of the shared vertex array: with 4 vertices already there, the
    // quad adds 4, 5, 6 and 4, 6, 7.
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({corners[0], {uv.x, uv.y}, colors[0]});
    vertices.push_back({corners[1], {uv.x + uv.width, uv.y}, colors[1]});
    vertices.push_back({corners[2], {uv.x + uv.width, uv.y + uv.height}, colors[2]});
    vertices.push_back({corners[3], {uv.x, uv.y + uv.height}, colors[3]});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void AppendFan(std::vector<DrawVertex>& vertices, std::vector<uint32_t>& indices,
               const std::vector<DrawVertex>& polygon)
{
    if (polygon.size() < 3)
        return;
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    // Gives two triangles fewer than vertices: a pentagon at base 10 adds 10, 11, 12, then 10, 12,
    // 13, then 10, 13, 14.
    for (uint32_t i = 1; i + 1 < polygon.size(); ++i)
        indices.insert(indices.end(), {base, base + i, base + i + 1});
}

void DrawBatch::AddQuad(Vector3 bl, Vector3 br, Vector3 tr, Vector3 tl, Rect uv, Color color)
{
    AppendQuad(vertices, indices, {bl, br, tr, tl}, uv, {color, color, color, color});
}

void DrawBatch::AddQuad(Vector3 bl, Vector3 br, Vector3 tr, Vector3 tl, Rect uv, Color cbl, Color cbr, Color ctr,
                        Color ctl)
{
    AppendQuad(vertices, indices, {bl, br, tr, tl}, uv, {cbl, cbr, ctr, ctl});
}

void DrawBatch::AddFan(const std::vector<DrawVertex>& polygon) { AppendFan(vertices, indices, polygon); }

uint64_t NewBatchRevision()
{
    static uint64_t last = 0;
    // Counts from 1, leaving 0 free to mark a list's own batches in ForEachEntry.
    return ++last;
}

DrawBatch& DrawList::Add()
{
    // The sorted entries point into m_batches, whose elements may move as it grows. For the same
    // reason, the returned reference holds only until the next batch is added.
    m_sorted.clear();
    DrawBatch& batch = m_batches.emplace_back();
    if (!m_spare.empty()) {
        DrawBatch& spare = m_spare.back();
        // Only the storage is taken over; the other fields of the new batch keep their defaults.
        batch.vertices.swap(spare.vertices);
        batch.vertices.clear();
        batch.indices.swap(spare.indices);
        batch.indices.clear();
        m_spare.pop_back();
    }
    batch.sequence = static_cast<int>(m_batches.size());
    return batch;
}

void DrawList::Recycle()
{
    // Swapping avoids moving batches one by one; spares left over from before are kept by
    // appending instead.
    if (m_spare.empty())
        m_spare.swap(m_batches);
    else
        std::move(m_batches.begin(), m_batches.end(), std::back_inserter(m_spare));
    m_batches.clear();
    m_kept.clear();
    m_sorted.clear();
}

void DrawList::AddKept(const DrawBatch& batch, uint64_t revision)
{
    if (!TakesKeptBatches()) {
        // Assigned over a batch from Add, so a recycled batch's storage is reused.
        DrawBatch& copy = Add();
        const int sequence = copy.sequence;
        copy = batch;
        // The assignment also brought the maker's sequence, which says nothing about the place in
        // this list.
        copy.sequence = sequence;
        return;
    }
    m_sorted.clear();
    // The own batch count fixes the place: a batch kept after two own ones is visited between the
    // second and the third.
    m_kept.push_back({m_batches.size(), &batch, revision});
}

void DrawList::Add(DrawBatch batch)
{
    m_sorted.clear();
    batch.sequence = static_cast<int>(m_batches.size()) + 1;
    m_batches.push_back(std::move(batch));
}

namespace {
// The sort keys' order, without the order of adding.
bool DrawsBefore(const DrawBatch& a, const DrawBatch& b)
{
    if (a.queue != b.queue)
        return a.queue < b.queue;
    bool transparent = a.queue >= TransparentQueueStart;
    if (a.sortingLayer != b.sortingLayer)
        return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder < b.sortingOrder;
    // At queue 3000 a batch at distance 10 draws before one at 3, so the nearer blends over it; at
    // queue 2000 the one at 3 comes first.
    if (a.distance != b.distance)
        return transparent ? a.distance > b.distance : a.distance < b.distance;
    return false;
}
} // namespace

void DrawList::Sort()
{
    if (m_kept.empty()) {
        std::stable_sort(m_batches.begin(), m_batches.end(), [](const DrawBatch& a, const DrawBatch& b) {
            // The sequence settles ties by order of adding even if an earlier Sort has already
            // rearranged the batches.
            return DrawsBefore(a, b) || (!DrawsBefore(b, a) && a.sequence < b.sequence);
        });
        return;
    }
    // The entries in the order of adding, sorted stably by their keys alone.
    std::vector<Entry> sorted;
    sorted.reserve(Size());
    // Filled into a local vector because ForEachEntry itself reads m_sorted when an earlier order
    // is still there.
    ForEachEntry([&](const DrawBatch& batch, uint64_t revision) { sorted.push_back({&batch, revision}); });
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Entry& a, const Entry& b) { return DrawsBefore(*a.batch, *b.batch); });
    m_sorted = std::move(sorted);
}

} // namespace Engine
