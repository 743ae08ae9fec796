/*
 * Pins down how the JSON element tree parses, prints, converts and edits. Most tests parse or
 * build a root, read or change it through the common element interface, then compare the text from
 * ToString, which may be cached, or the bytes from Save, which go through a stream. A key that is
 * absent answers a Null element, so chains of Get need no checks, whereas a JSON null stored under
 * a key reads back as a null pointer. Several tests change the root just to force a fresh print,
 * because an untouched root repeats the text it was parsed from.
 */
#include "framework/core/DataTree.h"

#include "framework/core/Exceptions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <sstream>

using namespace Vostrel;
using namespace Vostrel::Data;

namespace {

// Takes the Save path instead of ToString, so the two printers can be compared. The element must
// not be null.
std::string Bytes(const DataElementPtr& element)
{
    std::ostringstream stream;
    element->Save(stream);
    return stream.str();
}

// Gives a null pointer when the element is not an object, and callers dereference it unchecked.
std::shared_ptr<DataObject> Obj(const DataElementPtr& element)
{
    return std::dynamic_pointer_cast<DataObject>(element);
}
std::shared_ptr<DataArray> Arr(const DataElementPtr& element) { return std::dynamic_pointer_cast<DataArray>(element); }
// The reference is good only while the tree still holds the element, since the pointer made by the
// cast is gone on return. The element must be a primitive, as the cast result is not checked.
const PrimitiveValue& ValueOf(const DataElementPtr& element)
{
    return std::dynamic_pointer_cast<DataPrimitve>(element)->Value();
}

TEST(DataTree, ParsesAndPrintsBackTheSameText)
{
    const std::string text = R"({"a": [1, null, 2.5], "b": null})";
    DataElementPtr root = DataElement::Parse(text);
    ASSERT_EQ(root->DataType(), DataType::Object);
    DataElementPtr a = root->Get("a");
    // Null entries are dropped when an array is read: [1, null, 2.5] keeps two elements, and 2.5
    // moves to index 1. Under an object key a null stays, as "b" shows below.
    ASSERT_EQ(a->Count(), 2);
    EXPECT_TRUE(std::holds_alternative<int64_t>(ValueOf(a->Get(0))));
    EXPECT_TRUE(std::holds_alternative<double>(ValueOf(a->Get(1))));
    EXPECT_TRUE(root->ContainsKey("b"));
    EXPECT_EQ(root->Get("b"), nullptr);
    EXPECT_EQ(ToText(root->Get("b")), "");
    // The dropped array entry still shows here, because the root answers with the text it was
    // parsed from.
    EXPECT_EQ(root->ToString(), text);

    // Changing the root discards that text, so the next print is built from the elements and the
    // null in "a" is gone.
    root->Set("c", DataElement::From(3));
    EXPECT_EQ(root->ToString(), R"({"a": [1, 2.5], "b": null, "c": 3})");
}

TEST(DataTree, NumberKindsFollowTheirWrittenForm)
{
    // A fraction or exponent makes a double, even for 5.0. Whole numbers take the first kind that
    // fits: 9223372036854775808 is 2^63, one more than int64_t holds, so it becomes uint64_t, and
    // the last value is beyond uint64_t and becomes a Decimal with its digits intact.
    DataElementPtr root = DataElement::Parse(R"([5, 5.0, -7, 1e2, 9223372036854775808, 99999999999999999999999])");
    const auto& items = root->Items();
    EXPECT_TRUE(std::holds_alternative<int64_t>(ValueOf(items[0])));
    EXPECT_TRUE(std::holds_alternative<double>(ValueOf(items[1])));
    EXPECT_TRUE(std::holds_alternative<int64_t>(ValueOf(items[2])));
    EXPECT_TRUE(std::holds_alternative<double>(ValueOf(items[3])));
    EXPECT_TRUE(std::holds_alternative<uint64_t>(ValueOf(items[4])));
    ASSERT_TRUE(std::holds_alternative<Decimal>(ValueOf(items[5])));
    EXPECT_EQ(std::get<Decimal>(ValueOf(items[5])).ToString(), "99999999999999999999999");
}

TEST(DataTree, RepeatedKeyReplacesAndKeepsFirstPosition)
{
    DataElementPtr root = DataElement::Parse(R"({"x": 1, "y": 2, "x": 3})");
    // The added key makes the root print from its elements. Without it the original text, with "x"
    // twice, would come back and prove nothing about the repeat.
    root->Set("z", DataElement::From(true));
    EXPECT_EQ(root->ToString(), R"({"x": 3, "y": 2, "z": true})");
}

TEST(DataTree, TopLevelNullEmptyTextAndMalformedText)
{
    EXPECT_TRUE(DataElement::Parse("null")->IsNull());
    // Blank text counts as null and is not an error, unlike the cut-off object and the trailing
    // comma below.
    EXPECT_TRUE(DataElement::Parse("  ")->IsNull());
    EXPECT_THROW(DataElement::Parse(R"({"a": )"), JsonReaderError);
    EXPECT_THROW(DataElement::Parse("[1,]"), JsonReaderError);
}

TEST(DataTree, NestingIsLimitedWhenReading)
{
    // Repeats open, then places inner once, then repeats close: depth 2 with "[", "1" and "]"
    // gives [[1]].
    auto nested = [](int depth, const char* open, const char* inner, const char* close) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += open;
        text += inner;
        for (int i = 0; i < depth; ++i)
            text += close;
        return text;
    };
    // Exactly MaxDepth levels must pass for reading and for writing, so a tree that can be read
    // can also be saved.
    const DataElementPtr deepest = DataElement::Parse(nested(DataElement::MaxDepth, "[", "1", "]"));
    EXPECT_EQ(Bytes(deepest), nested(DataElement::MaxDepth, "[", "1", "]"));
    EXPECT_EQ(Bytes(DataElement::Parse(nested(DataElement::MaxDepth, "{\"a\": ", "1", "}"))).size(),
              nested(DataElement::MaxDepth, "{\"a\": ", "1", "}").size());

    // The first two are one level over the limit. The unclosed run of 50000 brackets must be
    // refused for its depth, not for its missing ends, and the last one nests an array and an
    // object per repeat, which makes 50000 levels.
    const std::string refused[] = {
        nested(DataElement::MaxDepth + 1, "[", "", "]"),
        nested(DataElement::MaxDepth + 1, "{\"a\": ", "1", "}"),
        std::string(50000, '['),
        nested(50000, "[", "", "]"),
        nested(25000, "[{\"k\": ", "", "}]"),
    };
    for (const std::string& text : refused) {
        // Only the first 12 characters and the length go into the trace, so a failure does not
        // dump 50000 characters.
        SCOPED_TRACE(text.substr(0, 12) + "... of " + std::to_string(text.size()));
        // The message is checked as well as the type, since malformed text raises the same
        // JsonReaderError.
        try {
            DataElement::Parse(text);
            ADD_FAILURE() << "accepted";
        } catch (const JsonReaderError& error) {
            EXPECT_NE(std::string(error.what()).find("deeper than 512"), std::string::npos) << error.what();
        }
    }
}

// Builds a chain of 200,000 containers under the root, objects for even steps and arrays for odd
// ones. A destructor that went down level by level on the call stack could exhaust it, and so
// could a printer without a depth check.
TEST(DataTree, DeepTreesBuiltInCodeFreeWithoutRecursionAndRefuseToPrint)
{
    auto root = std::make_shared<DataArray>();
    DataElementPtr innermost = root;
    for (int i = 0; i < 200000; ++i) {
        DataElementPtr next;
        if (i % 2)
            next = std::make_shared<DataArray>();
        else
            next = std::make_shared<DataObject>();
        // Arrays take the next level by position and objects under a key, so the way to attach
        // depends on the current innermost container.
        if (auto* array = dynamic_cast<DataArray*>(innermost.get()))
            array->Add(next);
        else
            innermost->Set("k", next);
        innermost = next;
    }
    // Lets go of the extra reference to the bottom, so the root alone keeps the chain alive and
    // its reset at the end frees every level.
    innermost.reset();
    EXPECT_THROW((void)root->ToString(), InvalidOperationError);
    EXPECT_THROW((void)Bytes(root), InvalidOperationError);

    // A container inside itself is refused the same way instead of writing forever.
    auto loop = std::make_shared<DataArray>();
    // The array now owns itself, so the Clear below also breaks the reference cycle that would
    // keep it from being freed.
    loop->Add(loop);
    EXPECT_THROW((void)loop->ToString(), InvalidOperationError);
    loop->Clear();
    EXPECT_EQ(loop->ToString(), "[]") << "the depth count recovers after a refusal";

    root.reset(); // 200,000 levels freed here
}

// Each container caches its own text, and a change marks only the container it was made on. A
// parent therefore goes on printing the old text of a changed child until the parent itself is
// changed.
TEST(DataTree, CacheStaysUntilTheElementItselfChanges)
{
    DataElementPtr root = DataElement::Parse(R"({"list": [1.0]})");
    auto list = Arr(root->Get("list"));
    list->Add(DataElement::From(2));
    // The added 2 is missing and 1.0 keeps its written form, because the root still answers with
    // its parsed text.
    EXPECT_EQ(root->ToString(), R"({"list": [1.0]})");
    root->Set("k", DataElement::From("v"));
    // Set on the root brings both changes out at once: the 2 appears, and 1.0 is printed from its
    // double as 1.
    EXPECT_EQ(root->ToString(), R"({"list": [1, 2], "k": "v"})");
    list->Add(DataElement::From(3));
    EXPECT_EQ(root->ToString(), R"({"list": [1, 2], "k": "v"})");
    // Remove marks even when nothing goes.
    Obj(root)->Remove("absent");
    EXPECT_EQ(root->ToString(), R"({"list": [1, 2, 3], "k": "v"})");
}

TEST(DataTree, WalkingMissingKeysNeverFails)
{
    DataElementPtr root = DataElement::Parse(R"({"a": 1})");
    DataElementPtr missing = root->Get("nope");
    DataElementPtr deeper = missing->Get("x");
    EXPECT_TRUE(missing->IsNull());
    // The Null element answers itself for any key or index, which is why a chain of reads can go
    // on past a missing key.
    EXPECT_EQ(deeper, missing);
    EXPECT_EQ(missing->Get(3), missing);
    EXPECT_EQ(missing->Count(), 0);
    EXPECT_FALSE(missing->ContainsKey("x"));
    EXPECT_EQ(ToText(missing), "");
    EXPECT_EQ(As<int32_t>(missing), 0);
    // Null converts to 0 as an integer but has no boolean reading.
    EXPECT_THROW(As<bool>(missing), InvalidCastError);
    // Reads into a primitive answer the Null element; writes into it are ignored.
    EXPECT_TRUE(root->Get("a")->Get("b")->IsNull());
    root->Get("a")->Set("b", DataElement::From(1));
    EXPECT_EQ(root->Get("a")->Count(), 0);
    // An array is read by position; its keys answer the Null element.
    DataElementPtr array = DataElement::Parse("[1]");
    EXPECT_TRUE(array->Get("x")->IsNull());
    // Index 1 is just past the single entry. A bad position in an array throws, while a key asked
    // of an array does not.
    EXPECT_THROW(array->Get(1), IndexOutOfRangeError);
    // A primitive without value is not the Null element.
    auto empty = std::make_shared<DataPrimitve>();
    EXPECT_FALSE(empty->IsNull());
    // A DataType of Null alone therefore does not identify the Null element; IsNull has to be
    // asked.
    EXPECT_EQ(empty->DataType(), DataType::Null);
}

TEST(DataTree, BooleanTextFormAndJsonForm)
{
    auto object = std::make_shared<DataObject>();
    object->Set("t", DataElement::From(true));
    // ToText capitalises booleans, while JSON requires the lower-case literal.
    EXPECT_EQ(ToText(object->Get("t")), "True");
    EXPECT_EQ(object->ToString(), R"({"t": true})");
}

TEST(DataTree, EscapesQuotesBackslashesAndControlCharacters)
{
    EXPECT_EQ(DataElement::EscapeString("a\"b\\c"), "a\\\"b\\\\c");
    EXPECT_EQ(DataElement::EscapeString("plain"), "plain");
    EXPECT_EQ(DataElement::EscapeString("line\nbreak\ttab\x01"), "line\\nbreak\\ttab\\u0001");
    auto array = std::make_shared<DataArray>();
    array->Add(DataElement::From("a\"b\\c"));
    array->Add(DataElement::From("one\ntwo"));
    // The two bytes C3 A9 are one UTF-8 character and must come out unescaped and unsplit.
    array->Add(DataElement::From("h\xC3\xA9llo"));
    const std::string text = array->ToString();
    EXPECT_EQ(text, "[\"a\\\"b\\\\c\", \"one\\ntwo\", \"h\xC3\xA9llo\"]");
    // The printed text is strict JSON and reads back to the same texts.
    auto strict = nlohmann::json::parse(text, nullptr, false);
    // Exceptions were turned off in the call above, so a parse failure shows up as a discarded
    // value.
    ASSERT_FALSE(strict.is_discarded());
    EXPECT_EQ(strict[1], "one\ntwo");
    EXPECT_EQ(ToText(DataElement::Parse(text)->Get(1)), "one\ntwo");
}

TEST(DataTree, FloatsTakeTheRoundTripForm)
{
    struct Case {
        DataElementPtr value;
        std::string json;
    };
    // JSON has no literal for NaN or infinity, so they print as quoted strings. Floats print with
    // float precision, hence 0.1 for 0.1f, and doubles use up to 17 digits where fewer would not
    // read back the same. 16777217 is 2^24 + 1, which a float cannot hold, so the literal is
    // already 16777216. Decimal(150, 2, false) is 150 moved two places, and its trailing zero is
    // kept.
    const Case cases[] = {
        {DataElement::From(std::numeric_limits<double>::quiet_NaN()), "\"NaN\""},
        {DataElement::From(-std::numeric_limits<double>::infinity()), "\"-Infinity\""},
        {DataElement::From(0.1f), "0.1"},
        {DataElement::From(1e20), "1E+20"},
        {DataElement::From(1e-5), "1E-05"},
        {DataElement::From(0.1), "0.1"},
        {DataElement::From(1.0 / 3.0), "0.33333333333333331"},
        {DataElement::From(16777217.0f), "16777216"},
        {DataElement::From(3.4028235e38f), "3.40282347E+38"},
        {DataElement::From(Decimal(150, 2, false)), "1.50"},
        {DataElement::From(static_cast<int8_t>(-5)), "-5"},
        {DataElement::From(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
    };
    for (const auto& c : cases) {
        // AppendJson adds to the string it is given, so each case starts with an empty one.
        std::string out;
        c.value->AppendJson(out);
        EXPECT_EQ(out, c.json);
    }
    DataElementPtr reparsed = DataElement::Parse(R"({"v": 1.0})");
    reparsed->Set("w", DataElement::From(2));
    // Only the value survives a fresh print, not the written kind: 1.0 is held as a double but
    // prints as 1, which would read back as an integer.
    EXPECT_EQ(reparsed->ToString(), R"({"v": 1, "w": 2})");
}

TEST(DataTree, IntegerConversionRoundsHalfToEvenAndChecksRange)
{
    EXPECT_EQ(As<int32_t>(DataElement::From(int64_t{7})), 7);
    // Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. The Decimal 2.50
    // further down follows the same rule.
    EXPECT_EQ(As<int32_t>(DataElement::From(2.5)), 2);
    EXPECT_EQ(As<int32_t>(DataElement::From(3.5)), 4);
    EXPECT_EQ(As<int32_t>(DataElement::From(-2.5)), -2);
    EXPECT_EQ(As<int32_t>(DataElement::From("12")), 12);
    EXPECT_EQ(As<int32_t>(DataElement::From(" -12 ")), -12);
    // A container converts to 0 without an error, as does a null pointer.
    EXPECT_EQ(As<int32_t>(DataElement::Parse("[1]")), 0);
    EXPECT_EQ(As<int32_t>(nullptr), 0);
    EXPECT_THROW(As<int32_t>(DataElement::From(std::numeric_limits<uint64_t>::max())), OverflowError);
    // 256 is one above the largest uint8_t; the value is refused and does not wrap to 0.
    EXPECT_THROW(As<uint8_t>(DataElement::From(256)), OverflowError);
    // Text has to be a whole number already. It is not rounded the way the double 2.5 is.
    EXPECT_THROW(As<int32_t>(DataElement::From("12.5")), FormatError);
    EXPECT_THROW(As<int64_t>(DataElement::From(std::nan(""))), OverflowError);
    EXPECT_EQ(As<int32_t>(DataElement::From(Decimal(250, 2, false))), 2);
    EXPECT_EQ(As<int32_t>(DataElement::From(u'A')), 65);
}

TEST(DataTree, OtherConversions)
{
    // Boolean text is trimmed and compared without regard to case, but only the words true and
    // false are shown to pass; "yes" is a format error.
    EXPECT_TRUE(As<bool>(DataElement::From(" TRUE ")));
    EXPECT_FALSE(As<bool>(DataElement::From("false")));
    EXPECT_THROW(As<bool>(DataElement::From("yes")), FormatError);
    EXPECT_TRUE(As<bool>(DataElement::From(2)));
    // Group commas and an exponent are both accepted: 1,234.5e1 is 1234.5 times 10.
    EXPECT_DOUBLE_EQ(As<double>(DataElement::From("1,234.5e1")), 12345.0);
    EXPECT_DOUBLE_EQ(As<double>(DataElement::From(true)), 1.0);
    EXPECT_FLOAT_EQ(As<float>(DataElement::From(int64_t{3})), 3.0f);
    // A character converts to an integer by its code, as u'A' gave 65 above, but not to a floating
    // type.
    EXPECT_THROW(As<double>(DataElement::From(u'x')), InvalidCastError);
    EXPECT_THROW(As<double>(DataElement::From(DateTime(2020, 1, 2))), InvalidCastError);
    EXPECT_THROW(As<char16_t>(DataElement::From(true)), InvalidCastError);
    EXPECT_EQ(As<char16_t>(DataElement::From("x")), u'x');
    EXPECT_THROW(As<char16_t>(DataElement::From("xy")), FormatError);
    EXPECT_EQ(As<Decimal>(DataElement::From("1.50")).ToString(), "1.50");
    EXPECT_EQ(As<DateTime>(nullptr), DateTime::MinValue());
    EXPECT_EQ(As<DateTime>(DataElement::From(DateTime(2020, 1, 2))), DateTime(2020, 1, 2));
    // Text is not parsed into a date; only a primitive that already holds a DateTime converts.
    EXPECT_THROW(As<DateTime>(DataElement::From("1/2/2020")), InvalidCastError);
    EXPECT_EQ(As<Guid>(nullptr), Guid::Empty());
    // A null pointer and a primitive without value differ for this type: the first gives ErrorUri,
    // the second an empty optional.
    EXPECT_EQ(As<std::optional<Uri>>(nullptr), DataElement::ErrorUri());
    EXPECT_EQ(As<std::optional<Uri>>(std::make_shared<DataPrimitve>()), std::nullopt);
    EXPECT_EQ(As<std::string>(DataElement::From(0.5f)), "0.5");
    EXPECT_EQ(As<int64_t>(std::make_shared<DataPrimitve>()), 0);
}

TEST(DataTree, MergeIsTopLevelOnlyAndShares)
{
    DataElementPtr target = DataElement::Parse(R"({"a": 0, "n": {"x": 1}})");
    DataElementPtr other = DataElement::Parse(R"({"a": 1, "b": 2, "n": {"y": 2}})");
    // Merge only adds keys the target lacks. Here "a" keeps 0, "n" is present and so does not gain
    // "y", and "b" is appended last.
    target->Merge(other);
    EXPECT_EQ(target->ToString(), R"({"a": 0, "n": {"x": 1}, "b": 2})");
    // The pointers are equal because the element is shared between the two trees and not copied.
    EXPECT_EQ(target->Get("b"), other->Get("b"));
    // Arrays and primitives ignore it; merging a non-object changes nothing.
    DataElementPtr array = DataElement::Parse("[1]");
    array->Merge(other);
    EXPECT_EQ(array->Count(), 1);
    target->Merge(array);
    EXPECT_EQ(target->Count(), 3);
}

TEST(DataTree, ArrayMembershipIsByIdentityAndAbsentEntriesPrintAsNull)
{
    auto array = std::make_shared<DataArray>();
    // Add ignores a null pointer, but AddRange keeps it as an entry, so only the second call
    // raises the count.
    array->Add(nullptr);
    EXPECT_EQ(array->Count(), 0);
    array->AddRange({nullptr});
    EXPECT_EQ(array->Count(), 1);
    DataElementPtr one = DataElement::From(1);
    array->Add(one);
    // A new element with an equal value is not found, since membership compares pointers.
    EXPECT_FALSE(array->Contains(DataElement::From(1)));
    EXPECT_TRUE(array->Contains(one));
    EXPECT_EQ(array->IndexOf(one), 1);
    EXPECT_EQ(array->ToString(), "[null, 1]");
    EXPECT_THROW(array->Insert(5, one), IndexOutOfRangeError);
}

TEST(DataTree, ConvertingValuesAndRanges)
{
    enum class Colour { Red };
    auto holder = std::make_shared<DataObject>();
    // An enum value has no data form and turns into the Null element, so the key is still there
    // and prints as null.
    holder->Set("e", DataElement::ToDataPrimitive(Colour::Red));
    EXPECT_TRUE(holder->Get("e")->IsNull());
    EXPECT_EQ(holder->ToString(), R"({"e": null})");
    EXPECT_EQ(DataElement::ToDataElement(nullptr), nullptr);

    // A range of pairs with string keys becomes an object and any other range shown here an array,
    // applied again to the nested vectors. The empty vector gives [] and not null.
    std::vector<std::pair<std::string, std::vector<int>>> pairs = {{"a", {1, 2}}, {"b", {}}};
    EXPECT_EQ(DataElement::ToDataElement(pairs)->ToString(), R"({"a": [1, 2], "b": []})");
    std::map<std::string, std::string> names = {{"k", "v"}};
    EXPECT_EQ(DataElement::ToDataElement(names)->ToString(), R"({"k": "v"})");
    // A string is also a range of characters, but it must become one primitive.
    EXPECT_EQ(DataElement::ToDataElement(std::string("text"))->DataType(), DataType::String);
    std::vector<std::pair<std::string, int>> repeated = {{"a", 1}, {"a", 2}};
    // Converting refuses a repeated key, whereas Parse lets the later value replace the earlier
    // one.
    EXPECT_THROW(DataElement::ToDataElement(repeated), ArgumentError);

    std::vector<int> numbers = {1, 2};
    int walked = 0;
    for (const DataElementPtr& element : DataElement::ToDataElementEnumerable(numbers)) {
        EXPECT_EQ(element->DataType(), DataType::Number);
        ++walked;
    }
    EXPECT_EQ(walked, 2);
}

TEST(DataTree, TextOnlyValuesFailTheTextFormButNotTheByteStream)
{
    auto object = std::make_shared<DataObject>();
    object->Set("when", DataElement::From(DateTime(2021, 3, 4, 13, 5, 6)));
    // A date has no form in ToString, which throws, while Save writes it as quoted text with a
    // 12-hour clock, so 13:05:06 becomes 1:05:06 PM.
    EXPECT_THROW(object->ToString(), NotImplementedError);
    EXPECT_EQ(Bytes(object), R"({"when": "3/4/2021 1:05:06 PM"})");

    auto mixed = std::make_shared<DataObject>();
    mixed->Set("a", DataElement::From(1));
    // The constructor takes the vector as it is, so the null pointer stays as an entry, which Add
    // would have skipped.
    mixed->Set("b", std::make_shared<DataArray>(std::vector<DataElementPtr>{DataElement::From(true), nullptr}));
    EXPECT_EQ(mixed->ToString(), R"({"a": 1, "b": [true, null]})");
    EXPECT_EQ(Bytes(mixed), mixed->ToString());
    EXPECT_EQ(Bytes(DataElement::Null()), "null");
}

TEST(DataTree, ObjectPairOperations)
{
    auto object = std::make_shared<DataObject>();
    DataElementPtr value = DataElement::From(1);
    object->Add("a", value);
    // Add refuses a key that is present, even with the very same value; Set is the call that
    // replaces.
    EXPECT_THROW(object->Add("a", value), ArgumentError);
    // Removing a pair needs the stored element itself. A new element holding 1 does not match, so
    // the entry stays for the next checks.
    EXPECT_FALSE(object->Remove(DataPair("a", DataElement::From(1))));
    EXPECT_TRUE(object->Contains(DataPair("a", value)));
    EXPECT_TRUE(object->Remove(DataPair("a", value)));
    DataElementPtr out;
    EXPECT_FALSE(object->TryGetValue("a", out));
}

} // namespace
