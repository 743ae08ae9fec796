#include "framework/core/NumberScanner.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Vostrel::Data;

namespace {

TEST(NumberScanner, ScansIntegersIntoTheirRange)
{
    struct Case {
        const char* text;
        ScanError error;
        int32_t value;
    };
    const Case cases[] = {
        {" -42 ", ScanError::None, -42},
        {"+7", ScanError::None, 7},
        {"-2147483648", ScanError::None, INT32_MIN},
        {"2147483648", ScanError::OutOfRange, 0},
        {"99999999999999999999999999999999999", ScanError::OutOfRange, 0},
        {"9999999999999999999999999999999999x", ScanError::BadFormat, 0},
        {"", ScanError::BadFormat, 0},
        {"-", ScanError::BadFormat, 0},
        {"1,000", ScanError::BadFormat, 0},
        {"5.0", ScanError::BadFormat, 0},
        {"- 1", ScanError::BadFormat, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Scanned<int32_t> scanned = ScanInteger<int32_t>(c.text);
        EXPECT_EQ(scanned.error, c.error);
        EXPECT_EQ(scanned.value, c.value);
    }
    EXPECT_EQ(ScanInteger<uint8_t>("-1").error, ScanError::OutOfRange);
    EXPECT_EQ(ScanInteger<uint64_t>("18446744073709551615").value, UINT64_MAX);
}

TEST(NumberScanner, ScansRealsWithGroupsPointAndExponent)
{
    struct Case {
        const char* text;
        ScanError error;
        double value;
    };
    const Case cases[] = {
        {"1,234.5", ScanError::None, 1234.5}, {" -2e3 ", ScanError::None, -2000.0},
        {"+.5", ScanError::None, 0.5},        {"1E+2", ScanError::None, 100.0},
        {"1e-400", ScanError::None, 0.0},     {"1e309", ScanError::OutOfRange, 0.0},
        {",5", ScanError::BadFormat, 0.0},    {"1.2.3", ScanError::BadFormat, 0.0},
        {"e5", ScanError::BadFormat, 0.0},    {"1e", ScanError::BadFormat, 0.0},
        {"NaN", ScanError::BadFormat, 0.0},   {"1,5 x", ScanError::BadFormat, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Scanned<double> scanned = ScanDouble(c.text);
        EXPECT_EQ(scanned.error, c.error);
        EXPECT_EQ(scanned.value, c.value);
    }
}

TEST(NumberScanner, SingleRangeAndNamedReals)
{
    EXPECT_EQ(ScanFloat("3e38").value, 3e38f);
    EXPECT_EQ(ScanFloat("1e39").error, ScanError::OutOfRange);
    // Rounded once to single precision, not through a double.
    EXPECT_EQ(ScanFloat("16777217.000000001").value, 16777218.0f);

    EXPECT_TRUE(std::isnan(ScanDouble("NaN", NamedReals::Accept).value));
    EXPECT_EQ(ScanFloat(" -Infinity", NamedReals::Accept).value, -INFINITY);
    EXPECT_EQ(ScanDouble("Infinity").error, ScanError::BadFormat);
}

TEST(NumberScanner, ScansBooleansInAnyCase)
{
    EXPECT_TRUE(ScanBoolean(" TRUE ").value);
    EXPECT_TRUE(ScanBoolean("fAlse").Ok());
    EXPECT_FALSE(ScanBoolean("fAlse").value);
    for (const char* bad : {"1", "", "yes", "truee"})
        EXPECT_EQ(ScanBoolean(bad).error, ScanError::BadFormat) << bad;
}

} // namespace
