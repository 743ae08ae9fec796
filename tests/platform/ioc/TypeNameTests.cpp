/*
 * Checks the readable names got from type_info, where SimpleTypeName drops the namespaces of the
 * outermost name and FullTypeName keeps them, and that threads asking at the same time get the
 * same answer.
 */
#include "platform/ioc/Signal.h"
#include "platform/ioc/TypeName.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

namespace {

namespace Outer::Inner {
struct Leaf {};
} // namespace Outer::Inner

TEST(TypeNameTest, NamesKeepOrDropTheNamespacesOfTheOutermostName)
{
    using Platform::Ioc::FullTypeName;
    using Platform::Ioc::SimpleTypeName;
    EXPECT_EQ(FullTypeName(typeid(Platform::Ioc::Signal<int>)), "Platform::Ioc::Signal<int>");
    EXPECT_EQ(SimpleTypeName(typeid(Platform::Ioc::Signal<int>)), "Signal<int>");
    EXPECT_EQ(SimpleTypeName(typeid(Outer::Inner::Leaf)), "Leaf");
    // Only the leading std:: goes; the names inside the angle brackets keep theirs, and the map's
    // default arguments are spelled out.
    EXPECT_EQ(SimpleTypeName(typeid(std::map<int, Outer::Inner::Leaf>)),
              "map<int, (anonymous namespace)::Outer::Inner::Leaf, std::less<int>, "
              "std::allocator<std::pair<int const, (anonymous namespace)::Outer::Inner::Leaf> > >");
    EXPECT_EQ(SimpleTypeName(typeid(int)), "int");
    // The second answer, from what the first worked out, is the same.
    EXPECT_EQ(SimpleTypeName(std::type_index(typeid(Outer::Inner::Leaf))), "Leaf");
    EXPECT_EQ(FullTypeName(std::type_index(typeid(Outer::Inner::Leaf))), "(anonymous namespace)::Outer::Inner::Leaf");
}

TEST(TypeNameTest, ThreadsAskingAtOnceGetTheSameNames)
{
    std::vector<std::thread> threads;
    // Sized before the threads start, so each one writes its own element without a lock, and read
    // only after every join.
    std::vector<std::string> names(8);
    for (size_t i = 0; i < names.size(); ++i)
        threads.emplace_back([&names, i] { names[i] = Platform::Ioc::SimpleTypeName<Platform::Ioc::Signal<float>>(); });
    for (auto& thread : threads)
        thread.join();
    for (const auto& name : names)
        EXPECT_EQ(name, "Signal<float>");
}

} // namespace
