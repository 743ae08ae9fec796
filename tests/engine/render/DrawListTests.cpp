#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstring>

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

} // namespace
