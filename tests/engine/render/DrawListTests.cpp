#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace Engine;

namespace {

using DrawListTest = Testing::EngineTest;

// Batches made after a recycle start as new ones do, whatever the recycled ones held, with
// sequence numbers from one again, however many more or fewer are made than were recycled.
TEST_F(DrawListTest, RecycledBatchesStartAsNewOnes)
{
    Texture2D texture(2, 2);
    DrawList list;
    for (int i = 0; i < 3; ++i) {
        DrawBatch& batch = list.Add();
        batch.AddQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1, 1}, Color::Red());
        batch.texture = &texture;
        batch.blend = BlendMode::Additive;
        batch.depthTest = false;
        batch.depthWrite = true;
        batch.screenSpace = true;
        batch.hasClip = true;
        batch.clip = {1, 2, 3, 4};
        batch.queue = 2000;
        batch.sortingLayer = 3;
        batch.sortingOrder = -2;
        batch.distance = 7;
    }
    const DrawBatch fresh;
    for (int count : {2, 5, 0, 3}) {
        SCOPED_TRACE(count);
        list.Recycle();
        EXPECT_EQ(list.Size(), 0u);
        for (int i = 0; i < count; ++i) {
            const DrawBatch& batch = list.Add();
            EXPECT_TRUE(batch.vertices.empty());
            EXPECT_TRUE(batch.indices.empty());
            EXPECT_EQ(batch.texture, nullptr);
            EXPECT_EQ(batch.blend, fresh.blend);
            EXPECT_EQ(batch.depthTest, fresh.depthTest);
            EXPECT_EQ(batch.depthWrite, fresh.depthWrite);
            EXPECT_EQ(batch.screenSpace, fresh.screenSpace);
            EXPECT_EQ(batch.hasClip, fresh.hasClip);
            EXPECT_EQ(std::memcmp(&batch.clip, &fresh.clip, sizeof fresh.clip), 0);
            EXPECT_EQ(batch.queue, fresh.queue);
            EXPECT_EQ(batch.sortingLayer, fresh.sortingLayer);
            EXPECT_EQ(batch.sortingOrder, fresh.sortingOrder);
            EXPECT_EQ(batch.distance, fresh.distance);
            EXPECT_EQ(batch.sequence, i + 1);
        }
        for (DrawBatch& batch : list.Batches())
            batch.AddQuad({0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 1, 1}, Color::Blue());
    }
}

// Kept batches are drawn where they were added among the list's own: by reference in a list that
// takes them, as copies in any other. Sorting orders all by their keys, then the order of adding.
TEST_F(DrawListTest, KeptBatchesKeepTheirPlaceAmongTheListsOwn)
{
    // Each batch is told by its clip's x; the sorting order puts the last added first.
    auto tagged = [](DrawBatch& batch, float tag, int order) {
        batch.AddQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1, 1}, Color(tag / 10, 0, 0, 1));
        batch.clip = {tag, 0, 1, 1};
        batch.sortingOrder = order;
    };
    DrawBatch first, second;
    tagged(first, 1, 2);
    tagged(second, 3, 2);
    for (bool takes : {true, false}) {
        SCOPED_TRACE(takes ? "takes kept batches" : "copies them");
        DrawList list;
        list.TakeKeptBatchesFor(takes ? 1 : 0);
        list.AddKept(first, 11);
        tagged(list.Add(), 2, 2);
        list.AddKept(second, 12);
        list.AddKept(first, 11);
        tagged(list.Add(), 5, 1);
        ASSERT_EQ(list.Size(), 5u);
        std::vector<float> tags;
        std::vector<uint64_t> revisions;
        std::vector<bool> shared;
        list.ForEachEntry([&](const DrawBatch& batch, uint64_t revision) {
            tags.push_back(batch.clip.x);
            revisions.push_back(revision);
            shared.push_back(&batch == &first || &batch == &second);
            EXPECT_EQ(batch.vertices.size(), 4u);
            EXPECT_EQ(batch.indices.size(), 6u);
        });
        EXPECT_EQ(tags, (std::vector<float>{1, 2, 3, 1, 5}));
        if (takes) {
            EXPECT_EQ(revisions, (std::vector<uint64_t>{11, 0, 12, 11, 0}));
            EXPECT_EQ(shared, (std::vector<bool>{true, false, true, true, false}));
        } else {
            EXPECT_EQ(revisions, (std::vector<uint64_t>(5, 0)));
            EXPECT_EQ(shared, (std::vector<bool>(5, false)));
        }
        list.Sort();
        tags.clear();
        revisions.clear();
        list.ForEachEntry([&](const DrawBatch& batch, uint64_t revision) {
            tags.push_back(batch.clip.x);
            revisions.push_back(revision);
        });
        EXPECT_EQ(tags, (std::vector<float>{5, 1, 2, 3, 1}));
        EXPECT_EQ(revisions, takes ? (std::vector<uint64_t>{0, 11, 0, 12, 11}) : std::vector<uint64_t>(5, 0));
        list.Recycle();
        EXPECT_EQ(list.Size(), 0u);
    }
    EXPECT_NE(NewBatchRevision(), NewBatchRevision());
}

} // namespace
