/*
 * Checks that a curve accepts keys in any order, interpolates linearly between them, holds its end
 * values beyond them and survives a trip through JSON.
 */
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(AnimationCurve, SamplesLinearlyBetweenKeysAndHoldsBeyondThem)
{
    const AnimationCurve curve({{1, 0}, {0, 1}, {0.5f, 0.5f}}); // keys in any order
    const std::pair<float, float> cases[] = {{-1, 1}, {0, 1}, {0.25f, 0.75f}, {0.75f, 0.25f}, {1, 0}, {2, 0}};
    // For example, 0.25 lies halfway between the keys (0, 1) and (0.5, 0.5), which gives 0.75.
    for (auto [time, value] : cases)
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurve, ReadsAndWritesAListOfPairs)
{
    FieldContext ctx;
    AnimationCurve curve;
    ASSERT_TRUE(FieldCodec<AnimationCurve>::Read(nlohmann::json::parse("[[0, 0], [0.5, 1], [1, 0]]"), curve, ctx));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    EXPECT_EQ(FieldCodec<AnimationCurve>::Write(curve, ctx), nlohmann::json::parse("[[0, 0], [0.5, 1], [1, 0]]"));
    // The second pair has no value, so the whole read fails.
    EXPECT_FALSE(FieldCodec<AnimationCurve>::Read(nlohmann::json::parse("[[0, 0], [1]]"), curve, ctx));
    EXPECT_EQ(curve.Length(), 3) << "a bad value keeps the curve";
}

} // namespace
