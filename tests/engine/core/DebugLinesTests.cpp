// Lines for the debug view: how long they are shown, and that a new runtime starts without any.

#include "engine/core/Debug.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class DebugLinesTest : public Testing::EngineTest {};

TEST_F(DebugLinesTest, LinesLastTheirDurationAndANewRuntimeStartsWithNone)
{
    Debug::DrawLine({0, 0, 0}, {1, 0, 0}, Color::Green());
    Debug::DrawRay({0, 1, 0}, {0, 2, 0}, Color::Blue(), 0.1f);
    ASSERT_EQ(Debug::Lines().size(), 2u);
    EXPECT_EQ(Debug::Lines()[1].end, Vector3(0, 3, 0));
    Step();
    ASSERT_EQ(Debug::Lines().size(), 1u) << "a line without a duration is shown for its frame only";
    EXPECT_EQ(Debug::Lines()[0].color, Color::Blue());

    Restart();
    EXPECT_TRUE(Debug::Lines().empty());
}

} // namespace
