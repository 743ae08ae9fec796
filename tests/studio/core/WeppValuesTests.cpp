// Optional, alternative, detectable and range values; the math helpers; JSON file saves.

#include "studio/core/WeppColor.h"
#include "studio/core/WeppData.h"
#include "studio/core/WeppMath.h"
#include "studio/core/WeppProperties.h"
#include "studio/core/WeppSignals.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

using namespace Quorvane;

namespace {

// Checks small value types and helpers that mostly need no scene. Property values pair a stored
// value with a rule about when it may be read, compared or announced, and the tests change the
// rule's state and read the value again. The math and colour tests compare results with numbers
// worked out by hand, and the data test writes real files into a temporary folder.
TEST(WeppPropertiesTest, AnUnusedOptionalReadsTheDefaultAndKeepsItsStoredValue)
{
    WeppOptionalFloatProperty scale;
    EXPECT_EQ(scale.Value(), 0);
    // A write while the property is unused is dropped: after it is switched on, the value still
    // reads 0, not 5.
    scale.SetValue(5);
    scale.SetUsed(true);
    EXPECT_EQ(scale.Value(), 0);
    scale.SetValue(5);
    EXPECT_EQ(scale.Value(), 5);
    // Switching off only hides the value; the 5 is back when the property is used again.
    scale.SetUsed(false);
    EXPECT_EQ(scale.Value(), 0);
    scale.SetUsed(true);
    EXPECT_EQ(scale.Value(), 5);
    EXPECT_THROW(WeppOptionalIntProperty().ThrowExceptionIfDisabled(), WeppFieldAccessException);
}

TEST(WeppPropertiesTest, OptionalEqualityFollowsTheUsedFlags)
{
    WeppOptionalIntProperty a(1), b(2), unusedA, unusedB;
    unusedB.SetUsed(true);
    unusedB.SetValue(7);
    // The 7 stays stored but hidden. Two unused properties are equal whatever they store, and the
    // text form shows the default 0 as well.
    unusedB.SetUsed(false);
    EXPECT_TRUE(unusedA.ValueIsEquals(&unusedB));
    EXPECT_FALSE(a.ValueIsEquals(&unusedA));
    EXPECT_FALSE(a.ValueIsEquals(&b));
    EXPECT_TRUE(a.ValueIsEquals(&a));
    // The static form accepts null on either side: two nulls are equal, a null and a property are
    // not.
    EXPECT_TRUE(WeppOptionalIntProperty::ValueIsEquals(nullptr, nullptr));
    EXPECT_FALSE(WeppOptionalIntProperty::ValueIsEquals(&a, nullptr));
    EXPECT_EQ(unusedB.ToString(), "[WeppOptionalProperty: Used=False, Value=0]");
    // Ranges compare as objects.
    WeppOptionalIntRangeProperty r1(1, 2), r2(1, 2);
    EXPECT_FALSE(r1.ValueIsEquals(&r2));
    WeppOptionalFloatProperty nan1(std::nanf("")), nan2(std::nanf(""));
    // Two NaN values count as equal here, although the == operator of floats says they differ.
    EXPECT_TRUE(nan1.ValueIsEquals(&nan2));
}

TEST(WeppPropertiesTest, AnAlternativeHidesTheFormNotInForceAndComparesByForm)
{
    // The type of the constructor argument decides which form is in force; the other form then
    // reads as its empty value, None or an empty string.
    WeppUIButtonIDProperty id(Game::WeppUIButtonID::Common_Back);
    WeppUIButtonIDProperty key(std::string("start"));
    EXPECT_EQ(key.First(), Game::WeppUIButtonID::None);
    EXPECT_EQ(id.Second(), "");
    EXPECT_FALSE(id.ValueIsEquals(&key));
    EXPECT_TRUE(key.ValueIsEquals(std::make_unique<WeppUIButtonIDProperty>(std::string("start")).get()));
    try {
        // Passing true demands the first form, but this property was made from a string.
        key.ThrowExceptionIfUnused(true);
        FAIL();
    } catch (const WeppFieldAccessException& e) {
        EXPECT_NE(std::string(e.what()).find(": first is NOT used!"), std::string::npos);
    }
    EXPECT_EQ(key.ToString(), "[WeppAlternativeProperty: FirstUsed=False, Second=start]");
}

TEST(WeppPropertiesTest, ADetectableValueNotifiesAgainstTheLastNotifiedValue)
{
    // A negative error range is taken by its size, so -0.1 works as 0.1.
    WeppDetectableFloatValue value(1.0f, -0.1f);
    EXPECT_FLOAT_EQ(value.ErrorRange(), 0.1f);
    std::vector<float> heard;
    value.onValueChanged = [&heard](const float& v) { heard.push_back(v); };
    // 1.05 is within 0.1 of the initial 1.0 and stays silent; 1.12 is outside and is announced.
    // 1.2 is then only 0.08 from 1.12, though it is 0.2 from the start.
    for (float write : {1.05f, 1.12f, 1.2f})
        value.SetValue(write);
    EXPECT_EQ(heard, (std::vector<float>{1.12f}));
    // A difference with NaN is neither above nor below the range, yet the change must still be
    // announced.
    value.SetValue(std::nanf(""));
    EXPECT_EQ(heard.size(), 2u);

    WeppDetectableIntValue count(3);
    int calls = 0;
    // A listener writing the same value back does not notify twice.
    count.onValueChanged = [&](const int& v) {
        ++calls;
        count.SetValue(v);
    };
    count.SetValue(3);
    EXPECT_FALSE(count.DetectChange());
    // The new value has to count as notified before the listener runs, or the listener's own write
    // would call it again.
    count.SetValue(4);
    EXPECT_EQ(calls, 1);
}

TEST(WeppPropertiesTest, EnumerationValuesCompareByMemberAndShowTheMemberName)
{
    WeppOptionalLanguage none, french(Game::WeppLanguage::French), other(Game::WeppLanguage::French);
    EXPECT_EQ(none.Value(), Game::WeppLanguage::English);
    EXPECT_TRUE(french.ValueIsEquals(&other));
    other.SetValue(Game::WeppLanguage::German);
    EXPECT_FALSE(french.ValueIsEquals(&other));
    EXPECT_EQ(french.ToString(), "[WeppOptionalProperty: Used=True, Value=French]");

    WeppDetectableEnumValue style(Game::GameFontStyle::None);
    std::vector<Game::GameFontStyle> heard;
    style.onValueChanged = [&heard](const Game::GameFontStyle& s) { heard.push_back(s); };
    // The first None equals the initial value and the second Title repeats the last one, so four
    // writes give two calls.
    for (auto write : {Game::GameFontStyle::None, Game::GameFontStyle::Title, Game::GameFontStyle::Title,
                       Game::GameFontStyle::PhotoText})
        style.SetValue(write);
    EXPECT_EQ(heard, (std::vector{Game::GameFontStyle::Title, Game::GameFontStyle::PhotoText}));
}

TEST(WeppMathTest, AnglesRandomRangesAndRounding)
{
    struct Case {
        float in, out;
    };
    // Whole turns are removed: 540 - 360 = 180 and -190 + 360 = 170. Both 180 and -180 are kept as
    // they are.
    for (const Case& c : {Case{540, 180}, Case{-190, 170}, Case{180, 180}, Case{-180, -180}})
        EXPECT_FLOAT_EQ(WeppMath::WrapAngle(c.in), c.out) << c.in;
    EXPECT_EQ(WeppMath::RandomInRange(5, 5), 5);
    // The upper end of an integer range is excluded, so 3 is the only possible result.
    EXPECT_EQ(WeppMath::RandomInRange(3, 4), 3);
    // A float range with its ends reversed gives the first argument, while the vector form below
    // draws between them in either order.
    EXPECT_FLOAT_EQ(WeppMath::RandomInRange(2.0f, 1.0f), 2.0f);
    const Engine::Vector3 v = WeppMath::RandomInRange(Engine::Vector3(2, 2, 2), Engine::Vector3(1, 1, 1));
    EXPECT_TRUE(v.x >= 1 && v.x <= 2);
    // A difference exactly as large as the tolerance still counts as approximately equal.
    EXPECT_TRUE(WeppMath::Approximately(1.0f, 1.5f, 0.5f));
    // Halves go to the even neighbour, so 0.5 becomes 0 while 1.5 becomes 2.
    const Engine::Vector3 rounded = WeppMath::Round(Engine::Vector3(0.5f, 1.5f, -1.5f));
    EXPECT_EQ(rounded.x, 0);
    EXPECT_EQ(rounded.y, 2);
    EXPECT_EQ(rounded.z, -2);
}

TEST(WeppMathTest, TheIdGeneratorNeverRepeatsAnIdAtOnce)
{
    WeppRandomIdGenerator generator(3);
    std::set<int> firstRun;
    for (int i = 0; i < 3; ++i)
        firstRun.insert(generator.RandomId());
    // The first three calls hand out each of the three ids once.
    EXPECT_EQ(firstRun.size(), 3u);
    // -1 is never an id, so the first comparison in the loop cannot fail.
    int last = -1;
    for (int i = 0; i < 60; ++i) {
        const int id = generator.RandomId();
        EXPECT_NE(id, last);
        EXPECT_TRUE(id >= 0 && id < 3);
        last = id;
    }
    // With no ids to choose from, the generator answers -1.
    EXPECT_EQ(WeppRandomIdGenerator(0).RandomId(), -1);
}

TEST(WeppColorTest, HslRoundTripsAndHueReplacement)
{
    // Hue, saturation and lightness all run from 0 to 1. For pure red the lightness is (1 + 0) / 2
    // = 0.5.
    const Engine::Vector3 red = WeppColorConvert::Rgb2Hsl(Engine::Color(1, 0, 0, 0.3f));
    EXPECT_FLOAT_EQ(red.x, 0);
    EXPECT_FLOAT_EQ(red.y, 1);
    EXPECT_FLOAT_EQ(red.z, 0.5f);
    const Engine::Color back = WeppColorConvert::Hsl2Rgb(red);
    EXPECT_NEAR(back.r, 1, 1e-5);
    EXPECT_NEAR(back.g, 0, 1e-5);
    EXPECT_NEAR(back.b, 0, 1e-5);
    // The three HSL numbers carry no alpha, so the 0.3 is lost and the way back gives 1.
    EXPECT_EQ(back.a, 1);
    // A grey has no hue of its own; it is reported as 0 together with saturation 0.
    const Engine::Vector3 grey = WeppColorConvert::Rgb2Hsl(Engine::Color(0.4f, 0.4f, 0.4f));
    EXPECT_EQ(grey.x, 0);
    EXPECT_EQ(grey.y, 0);
    // Red turned to a third of the circle is green, at full alpha.
    const Engine::Color green = WeppColorBlend::ReplaceHue(Engine::Color(1, 0, 0, 0.5f), 1.0f / 3.0f);
    EXPECT_NEAR(green.g, 1, 1e-5);
    EXPECT_NEAR(green.r, 0, 1e-5);
    EXPECT_EQ(green.a, 1);
}

TEST(WeppColorTest, TexturesOfOneColourAndBlending)
{
    // This test has no engine fixture, so it captures the log itself.
    Engine::LogCapture log;
    EXPECT_EQ(WeppTexture::CreateColorTexture(2, 2, false, Engine::TextureFormat::RGBA32, Engine::Color(1, 1, 1)),
              nullptr);
    EXPECT_TRUE(log.ContainsAny("WeppTexture->CreateColorTexture: texture format ["));
    auto texture =
        WeppTexture::CreateColorTexture(2, 2, false, Engine::TextureFormat::ARGB32, Engine::Color(1, 0.5f, 1, 1));
    ASSERT_NE(texture, nullptr);
    // Multiplying (1, 0.5, 1) by (1, 1, 0) gives (1, 0.5, 0); the expected pixel holds half of
    // that, at alpha 0.5.
    WeppTexture::BlendTextureColor(*texture, Engine::Color(1, 1, 0, 0.5f), WeppColorBlend::Multiply, 0.5f);
    const Engine::Color p = texture->GetPixels().front();
    EXPECT_NEAR(p.r, 0.5f, 0.01f);
    EXPECT_NEAR(p.g, 0.25f, 0.01f);
    EXPECT_NEAR(p.b, 0, 0.01f);
    EXPECT_NEAR(p.a, 0.5f, 0.01f);
}

struct Saved {
    int a = 0;
    std::string b;
    // One member list serves both saving and loading, so the keys cannot drift apart.
    template <class V> void Fields(V& v) { v("a", a)("b", b); }
};

TEST(WeppDataTest, SavingMakesTheFolderAndReplacesTheFileWhole)
{
    Testing::TempFolder folder;
    const std::string path = (folder.Path() / "deep" / "er" / "save.json").string();
    // A missing file gives a default-made value and no exception.
    EXPECT_EQ(WeppData::LoadFromJsonFile<Saved>(path).a, 0);
    ASSERT_TRUE(WeppData::SaveToJsonFile(Saved{1, "first"}, path, true));
    // The folders exist by now, so this save need not be allowed to make them.
    ASSERT_TRUE(WeppData::SaveToJsonFile(Saved{2, "second"}, path, false));
    const Saved loaded = WeppData::LoadFromJsonFile<Saved>(path);
    EXPECT_EQ(loaded.a, 2);
    EXPECT_EQ(loaded.b, "second");
    // Only the target remains: the temporary file was renamed over it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "deep" / "er"),
                            std::filesystem::directory_iterator()),
              1);

    const std::vector<std::string> values{"ax", "bx", "ay"};
    // The key is the first letter. "ax" and "ay" share it, and the earlier one is kept.
    auto dictionary = WeppData::CreateDictionary<char, std::string>(&values, [](const std::string& s) { return s[0]; });
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(dictionary->size(), 2u);
    EXPECT_EQ(dictionary->at('a'), "ax");
    EXPECT_FALSE(
        QzJsonExtensions::ContainsKey(std::make_unique<nlohmann::json>(nlohmann::json::array({"k"})).get(), "k"));
}

} // namespace
