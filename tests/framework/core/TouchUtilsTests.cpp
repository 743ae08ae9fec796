// Touch helpers, angle folding and translated positions.

#include "framework/core/TouchUtils.h"
#include "tests/framework/core/FrameworkTest.h"

using namespace Vostrel;

namespace {

class TouchTest : public Testing::FrameworkTest {};

TEST_F(TouchTest, WithoutAnEventSystemNothingIsTouchedAndTheFailureIsLogged)
{
    EXPECT_FALSE(TouchUtils::IsTouchingUGUI());
    EXPECT_EQ(logger.Matching("error|Default|").size(), 1u);
}

TEST(GeomUtils, FoldsAnglesIntoOneTurnEachWay)
{
    const std::pair<float, float> cases[] = {{725, 5},     {-725, -5}, {360, 360},  {720, 360},
                                             {-360, -360}, {0, 0},     {-720, -360}};
    for (auto [angle, folded] : cases)
        EXPECT_FLOAT_EQ(GeomUtils::ClampDegrees(angle), folded) << angle;
}

TEST(TranslatedPosition, AddsTheTranslationComponentwise)
{
    TranslatedPosition p(Engine::Vector3(1, 2, 3), Engine::Vector3(0.5f, -2, 0));
    EXPECT_EQ(p.FinalPosition(), Engine::Vector3(1.5f, 0, 3));
    EXPECT_EQ(p.Position(), Engine::Vector3(1, 2, 3));
}

} // namespace
