// The shared list of button keys released for the moment.

#include "studio/ui/ButtonStateData.h"

#include <gtest/gtest.h>

using namespace Quorvane;

namespace {

// Works on the one shared instance, so it clears the list before the first add and again at the
// end; a key added twice must be gone after a single remove.
TEST(ButtonStateDataTest, AKeyIsReleasedOnceUntilRemovedOrCleared)
{
    ButtonStateData& data = ButtonStateData::Instance();
    EXPECT_EQ(&data, &ButtonStateData::Instance());
    data.Clear();
    data.AddRelease("veil");
    data.AddRelease("veil");
    data.AddRelease("crown");
    data.RemoveRelease("veil");
    EXPECT_FALSE(data.IsReleased("veil")) << "a key added twice is held once";
    EXPECT_TRUE(data.IsReleased("crown"));
    data.Clear();
    EXPECT_FALSE(data.IsReleased("crown"));
}

} // namespace
