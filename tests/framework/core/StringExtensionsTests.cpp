#include "framework/core/StringExtensions.h"

#include "framework/core/Decimal.h"
#include "framework/core/Exceptions.h"
#include "framework/core/NumberFormat.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>

using namespace Vostrel;

namespace {

TEST(StringExtensions, KiloFormat)
{
    const std::pair<int32_t, const char*> cases[] = {
        {999, "999"},           {-5000, "-5000"},
        {1234, "1.234K"},       {9999, "9.999K"},
        {10000, "10.0K"},       {12345, "12.3K"},
        {12250, "12.3K"},       {999999, "1000.0K"},
        {1000500, "1.001M"},    {1234567, "1.235M"},
        {12345678, "12.3M"},    {1234567890, "1.235G"},
        {2147483647, "2.147G"}, {0, "0"},
    };
    for (const auto& [num, text] : cases)
        EXPECT_EQ(StringExtensions::KiloFormat(num), text) << num;
    EXPECT_EQ(StringExtensions::KiloFormat(1234.9f), "1.234K");
    EXPECT_EQ(StringExtensions::KiloFormat(-0.5f), "-1");
}

TEST(StringExtensions, SSubstringCountsTextUnits)
{
    EXPECT_EQ(StringExtensions::SSubstring("abcdef", 3), "abc... TRUNCATED");
    EXPECT_EQ(StringExtensions::SSubstring("abcdef", 6), "abcdef");
    EXPECT_EQ(StringExtensions::SSubstring("abcdef", 60), "abcdef");
    EXPECT_EQ(StringExtensions::SSubstring("abcdef", 0), "... TRUNCATED");
    EXPECT_EQ(StringExtensions::SSubstring("h\xC3\xA9llo", 2), "h\xC3\xA9... TRUNCATED");
    EXPECT_THROW(StringExtensions::SSubstring("abc", -1), IndexOutOfRangeError);
}

TEST(StringExtensions, ToTitleAndBytes)
{
    EXPECT_EQ(StringExtensions::ToTitle("hELLO wORLD"), "Hello World");
    EXPECT_EQ(StringExtensions::ToTitle("dress-up 2nd"), "Dress-Up 2nd");
    EXPECT_EQ(StringExtensions::ToByteArray("a\xC3\xA9z"), (std::vector<uint8_t>{'a', 63, 'z'}));
    EXPECT_EQ(StringExtensions::ToByteArray("a\xC3\xA9", StringExtensions::Encoding::Utf8).size(), 3u);
}

TEST(StringExtensions, StringPairHashesByContentButEqualsByIdentity)
{
    StringPair a("menu", "MainMenu");
    StringPair b("menu", "MainMenu");
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_NE(&a, &b);
    EXPECT_NE(StringPair("x", "y").GetHashCode(), a.GetHashCode());
}

TEST(DoubleExtensions, PopulationStandardDeviation)
{
    EXPECT_DOUBLE_EQ(DoubleExtensions::StandardDeviation({2, 4, 4, 4, 5, 5, 7, 9}), 2.0);
    EXPECT_EQ(DoubleExtensions::StandardDeviation({}), 0.0);
}

TEST(ObjectExtensions, IsNumber)
{
    EXPECT_TRUE(ObjectExtensions::IsNumber(std::any(3)));
    EXPECT_TRUE(ObjectExtensions::IsNumber(std::any(2.5f)));
    EXPECT_TRUE(ObjectExtensions::IsNumber(std::any(Decimal(1))));
    EXPECT_TRUE(ObjectExtensions::IsNumber(std::any(std::optional<int>(4))));
    EXPECT_FALSE(ObjectExtensions::IsNumber(std::any(std::optional<int>())));
    EXPECT_FALSE(ObjectExtensions::IsNumber(std::any(true)));
    EXPECT_FALSE(ObjectExtensions::IsNumber(std::any(u'3')));
    EXPECT_FALSE(ObjectExtensions::IsNumber(std::any(std::string("3"))));
    EXPECT_FALSE(ObjectExtensions::IsNumber(std::any()));
}

TEST(NumberFormat, GeneralAndFixedForms)
{
    EXPECT_EQ(NumberFormat::ToText(12.5f), "12.5");
    EXPECT_EQ(NumberFormat::ToText(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::ToText(0.0001), "0.0001");
    EXPECT_EQ(NumberFormat::ToText(0.00001), "1E-05");
    EXPECT_EQ(NumberFormat::ToText(123456789.0f), "1.234568E+08");
    EXPECT_EQ(NumberFormat::ToText(1234567.0f), "1234567");
    EXPECT_EQ(NumberFormat::ToText(-0.0), "0");
    EXPECT_EQ(NumberFormat::RoundTrip(0.1), "0.1");
    EXPECT_EQ(NumberFormat::Fixed(2.5, 0), "3");
    EXPECT_EQ(NumberFormat::Fixed(0.0006, 3), "0.001");
    EXPECT_EQ(NumberFormat::Fixed(-0.0001, 3), "0.000");
    EXPECT_EQ(NumberFormat::Fixed(1.25f, 1), "1.3");
    EXPECT_EQ(NumberFormat::Fixed(123.0, 2), "123.00");
    EXPECT_EQ(NumberFormat::RoundHalfToEven(2.5), 2.0);
    EXPECT_EQ(NumberFormat::RoundHalfToEven(-3.5), -4.0);
}

} // namespace
