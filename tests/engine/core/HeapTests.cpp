#include "engine/core/Heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The flags of the mapping holding `address`, from the process's own map.
std::string FlagsOfMappingAt(uintptr_t address)
{
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-') {
            inside = from <= address && address < to;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0)
            return line;
    }
    return {};
}

TEST(HeapTest, TheStartUpHeapIsMarkedForLargePagesOrSaysWhyNot)
{
    std::string reason;
    if (!Engine::Heap::InLargePages(&reason)) {
        EXPECT_FALSE(reason.empty());
        return;
    }
    EXPECT_TRUE(reason.empty());
    // A small block made now comes from the marked range, a few megabytes past the heap's start.
    auto block = std::make_unique<char[]>(64);
    const std::string flags = FlagsOfMappingAt(reinterpret_cast<uintptr_t>(block.get()));
    EXPECT_NE(flags.find(" hg"), std::string::npos) << flags;
}

} // namespace
