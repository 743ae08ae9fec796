/*
 * Tests the list, collection and dictionary helpers on small literal inputs, including null and
 * empty ones. A tiny class family with a virtual Clone supplies objects whose copies can be told
 * apart by type. Random helpers are checked by seeding generators alike and comparing results, so
 * no test depends on a particular shuffled order.
 */
#include "framework/core/CollectionExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace Vostrel;
using ::testing::ElementsAre;

namespace {

struct Shape {
    virtual ~Shape() = default;
    // Each override copies its own class; a Circle cloned through a Shape pointer would otherwise
    // be sliced to a Shape.
    virtual std::shared_ptr<Shape> Clone() const { return std::make_shared<Shape>(*this); }
    std::string ToString() const { return "shape"; }
};
struct Circle : Shape {
    std::shared_ptr<Shape> Clone() const override { return std::make_shared<Circle>(*this); }
};
// Stands for an object that refuses to be cloned, so that a null result can be told from a null
// element.
struct Odd : Shape {
    std::shared_ptr<Shape> Clone() const override { return nullptr; }
};

TEST(ICollectionExtensions, ArrayString)
{
    const std::vector<int>* none = nullptr;
    EXPECT_EQ(ICollectionExtensions::ArrayString(none), "null");
    EXPECT_EQ(ICollectionExtensions::ArrayString(std::vector<int>{}), "[]");
    EXPECT_EQ(ICollectionExtensions::ArrayString(std::vector<int>{1, 2, 3}), "[1,2,3]");
    // Booleans are written with a capital letter, not as 1 and 0.
    EXPECT_EQ(ICollectionExtensions::ArrayString(std::vector<bool>{true, false}), "[True,False]");
    std::vector<std::shared_ptr<Shape>> shapes = {std::make_shared<Shape>(), nullptr};
    // A null collection prints as "null", but a null element throws, because its text has to be
    // asked of the object.
    EXPECT_THROW(ICollectionExtensions::ArrayString(shapes), NullReferenceError);
}

TEST(ICollectionExtensions, CloneSelectAndOfType)
{
    std::vector<std::shared_ptr<Shape>> shapes = {std::make_shared<Circle>(), std::make_shared<Odd>()};
    auto copies = ICollectionExtensions::Clone(shapes);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], shapes[0]);
    EXPECT_NE(std::dynamic_pointer_cast<Circle>(copies[0]), nullptr);
    // A null returned by Clone is kept in its place, so the indices of copies and originals still
    // match.
    EXPECT_EQ(copies[1], nullptr);
    shapes.push_back(nullptr);
    // A null element has no object to clone, so the whole call fails rather than skipping it.
    EXPECT_THROW(ICollectionExtensions::Clone(shapes), NullReferenceError);

    EXPECT_THAT(ICollectionExtensions::Select(std::vector<int>{1, 2}, [](int v) { return v * 10; }),
                ElementsAre(10, 20));
    std::vector<std::shared_ptr<Shape>> mixed = {nullptr, std::make_shared<Circle>(), std::make_shared<Shape>()};
    // The null and the plain Shape are both passed over, leaving the one Circle.
    EXPECT_EQ(ICollectionExtensions::OfType<Circle>(mixed).size(), 1u);
}

TEST(IListExtensions, RemoveAllWalksFromTheBack)
{
    std::vector<int> list = {1, 2, 2, 3};
    std::vector<int> seen;
    // The predicate records its calls. Going from the back, a removal shifts only items already
    // visited, so each item is tested once: 3, 2, 2, 1.
    IListExtensions::RemoveAll(list, [&seen](int v) {
        seen.push_back(v);
        return v == 2;
    });
    EXPECT_THAT(list, ElementsAre(1, 3));
    EXPECT_THAT(seen, ElementsAre(3, 2, 2, 1));
}

TEST(IListExtensions, ShuffledCopyKeepsTheItemsAndTheOriginal)
{
    const std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> copy = IListExtensions::Shuffle(list);
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // Sorting compares content only. The shuffled order itself is not checked, since a shuffle may
    // return the original order.
    std::sort(copy.begin(), copy.end());
    EXPECT_EQ(copy, list);
}

TEST(ListUtils, ShuffleOfOneItemDrawsNothing)
{
    Engine::SystemRandom generator(42);
    // A twin with the same seed serves as the control: if the shuffle had drawn a number, the next
    // values would differ.
    Engine::SystemRandom untouched(42);
    std::vector<int> one = {9};
    ListUtils::Shuffle(one, generator);
    EXPECT_THAT(one, ElementsAre(9));
    EXPECT_EQ(generator.NextUInt64(), untouched.NextUInt64());
    // Same seed, same permutation.
    std::vector<int> a = {1, 2, 3, 4, 5}, b = a;
    Engine::SystemRandom g1(7), g2(7);
    ListUtils::Shuffle(a, g1);
    ListUtils::Shuffle(b, g2);
    EXPECT_EQ(a, b);
}

TEST(IListExtensions, GetRandomItemUsesTheSharedGenerator)
{
    const std::vector<std::string> list = {"a", "b", "c"};
    Engine::Random::InitState(5);
    const std::string& first = IListExtensions::GetRandomItem(list);
    // Seeding the shared generator again replays the same draw, so both calls must pick the same
    // item.
    Engine::Random::InitState(5);
    EXPECT_EQ(IListExtensions::GetRandomItem(list), first);
    EXPECT_THROW(IListExtensions::GetRandomItem(std::vector<int>{}), IndexOutOfRangeError);
}

TEST(DictionaryExtensions, MinusDropsTheOtherKeys)
{
    Dictionary<std::string, int> a = {{"a", 1}, {"b", 2}, {"c", 3}};
    // The other side may be a different map type, and only its keys count: "b" is dropped although
    // 9 differs from 2.
    std::map<std::string, int> b = {{"b", 9}};
    auto result = DictionaryExtensions::Minus(a, b);
    EXPECT_EQ(result.Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(result.At("c"), 3);
}

} // namespace
