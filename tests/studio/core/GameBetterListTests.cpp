// The growable list: growth steps that keep the elements, and a clear that keeps the storage.

#include "studio/core/GameBetterList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using Quorvane::GameBetterList;

// Adding to a full list enlarges its storage from 0 to 32 slots and then doubles it, so the 33rd
// element brings 64. Size counts the elements in use and Capacity the slots, and the tests below
// rely on the two being separate.
TEST(GameBetterList, GrowsTo32ThenDoublesKeepingTheElementsInOrder)
{
    GameBetterList<int> list;
    EXPECT_EQ(list.size, 0);
    EXPECT_EQ(list.Capacity(), 0);

    list.Add(0);
    EXPECT_EQ(list.Capacity(), 32);
    for (int i = 1; i < 33; ++i)
        list.Add(i);
    EXPECT_EQ(list.size, 33);
    EXPECT_EQ(list.Capacity(), 64);
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ(list[i], i) << i;

    // Fills up to 65 elements, one more than the 64 slots hold, which forces the next doubling.
    for (int i = 33; i < 65; ++i)
        list.Add(i);
    EXPECT_EQ(list.Capacity(), 128);
}

TEST(GameBetterList, ClearKeepsTheStorageAndItsStaleSlotsUntilOverwritten)
{
    GameBetterList<std::string> list;
    for (const char* text : {"first", "second", "third", "fourth", "fifth"})
        list.Add(text);
    // The address is kept to show that neither Clear nor the Add after it reallocates.
    const std::string* storage = list.buffer.data();

    list.Clear();
    EXPECT_EQ(list.size, 0);
    // Clear only resets the size. Old elements live on in their slots, with whatever they hold,
    // until an Add overwrites them.
    EXPECT_EQ(list[0], "first");
    list.Add("new");
    EXPECT_EQ(list[0], "new");
    EXPECT_EQ(list[1], "second");
    EXPECT_EQ(list.buffer.data(), storage);
    EXPECT_EQ(list.Capacity(), 32);
}

TEST(GameBetterList, TheIndexerChecksTheStorageNotTheSize)
{
    GameBetterList<int> list;
    EXPECT_THROW(list[0], std::out_of_range);
    for (int i = 0; i < 5; ++i)
        list.Add(i);
    // Five elements occupy 32 slots, so index 10 passes the check while 40 and -1 throw. Loops
    // must be bounded by size, not by the exception.
    EXPECT_EQ(list[10], 0); // a slot past the size, inside the storage
    list[10] = 7;
    EXPECT_EQ(list[10], 7);
    EXPECT_THROW(list[40], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
}
