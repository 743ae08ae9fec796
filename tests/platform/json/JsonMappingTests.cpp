/*
 * Maps JSON text to C++ records and back, and checks that the different ways of reading agree. A
 * record lists its members in one Fields template, which serves both reading and writing; FromJson
 * fills a record, notes misfits in a problem list and returns false for text it cannot use at all.
 * Text may be read straight into the record, or through a value tree after its whitespace is taken
 * out, with the nesting depth limited, and several tests compare these paths on the same texts.
 * The last two tests cover date texts, parsed to ticks and written from them.
 */
#include "platform/json/DateTimeText.h"
#include "platform/json/JsonMapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Platform::Json;

namespace {

// A date-time class of the kind the framework keeps: ticks since year 1.
class Stamp {
public:
    Stamp() = default;
    explicit Stamp(int64_t ticks) : m_ticks(ticks) {}
    int64_t Ticks() const { return m_ticks; }
    bool operator==(const Stamp&) const = default;

private:
    int64_t m_ticks = 0;
};

enum class SceneId { Cover = 0, Salon = 3 };

struct Observer {
    float startTime = 0;
    int level = 1;
    // The visitor's call returns something that can be called again, so members chain; their order
    // here is their order in the text.
    template <class V> void Fields(V& v) { v("startTime", startTime)("level", level); }
};

struct Base {
    std::string id = "none";
    template <class V> void Fields(V& v) { v("id", id); }
};

struct Level : Base {
    int sceneLevel = 0;
    int64_t bigCount = 0;
    float rate = 0;
    bool isHard = false;
    SceneId scene = SceneId::Cover;
    std::optional<std::string> note;
    std::vector<std::shared_ptr<Observer>> observers;
    std::map<std::string, Observer> byName;
    Stamp when;
    Engine::Vector3 position;
    int Computed() const { return sceneLevel * 10; }

    template <class V> void Fields(V& v)
    {
        Base::Fields(v);
        v("sceneLevel", sceneLevel)("bigCount", bigCount)("rate", rate)("isHard", isHard)("scene", scene);
        v("note", note)("observers", observers)("byName", byName)("when", when)("position", position);
        // Goes out with the text but is not taken back: a sceneLevel of 7 gives "computed":70, and
        // on reading that key is skipped without a report.
        v.WriteOnly("computed", Computed());
    }
};

// Members the straight text reader hands to a value tree (a raw value) or keys by number.
struct Loose {
    Value extra;
    // JSON keys are text, so the int keys are parsed from it: "3" and "-1" become 3 and -1.
    std::unordered_map<int, float> weights;
    std::unique_ptr<Observer> owned;
    Engine::Color tint;
    template <class V> void Fields(V& v) { v("extra", extra)("weights", weights)("owned", owned)("tint", tint); }
};

// A record of more fields than a machine word has bits, as the game's own record is.
struct Wide {
    std::array<int, 100> values{};
    template <class V> void Fields(V& v)
    {
        static const std::array<std::string, 100> names = [] {
            std::array<std::string, 100> all;
            for (size_t i = 0; i < all.size(); ++i)
                all[i] = "f" + std::to_string(i);
            return all;
        }();
        for (size_t i = 0; i < values.size(); ++i)
            v(names[i], values[i]);
    }
};

struct BindingData {
    std::string Bind;
    std::string To;
    std::vector<std::string> Options;
    template <class V> void Fields(V& v) { v("Bind", Bind)("To", To)("Options", Options); }
};

} // namespace

// Stamp has no Fields, so it needs a codec of its own to appear as date text. The specialization
// must stand before the first use that would instantiate Codec<Stamp>, which the tests below do.
template <> struct Platform::Json::Codec<Stamp> : Platform::Json::TicksDateTimeCodec<Stamp> {
};

TEST(JsonMapping, WritesMembersInDeclarationOrderAndReadsThemBack)
{
    Level level;
    level.id = "L7";
    level.sceneLevel = 7;
    level.bigCount = 5000000000LL;
    level.rate = 0.4f;
    level.isHard = true;
    level.scene = SceneId::Salon;
    level.observers = {std::make_shared<Observer>(Observer{1.5f, 2}), nullptr};
    level.byName["left"] = Observer{0.25f, 3};
    level.when = Stamp(*TicksFromParts(2015, 1, 2, 13, 4, 5));
    level.position = {1.5f, -2, 0};

    const std::string text = ToJson(level);
    // A float is widened to double and written with the digits of that double: 0.4f becomes
    // 0.4000000059604645, while 1.5 is exact. Whole floats keep a point, as in -2.0, and an empty
    // optional or pointer becomes null.
    EXPECT_EQ(text, R"({"id":"L7","sceneLevel":7,"bigCount":5000000000,"rate":0.4000000059604645,"isHard":true,)"
                    R"("scene":3,"note":null,"observers":[{"startTime":1.5,"level":2},null],)"
                    R"("byName":{"left":{"startTime":0.25,"level":3}},"when":"01/02/2015 13:04:05",)"
                    R"("position":{"x":1.5,"y":-2.0,"z":0.0},"computed":70})");

    Level back;
    std::vector<std::string> problems;
    ASSERT_TRUE(FromJson(text, back, &problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(ToJson(back), text);
    EXPECT_EQ(back.observers[1], nullptr);
    EXPECT_FLOAT_EQ(back.rate, 0.4f);
    EXPECT_EQ(back.when, level.when);
}

TEST(JsonMapping, MissingKeysKeepDefaultsAndMisfitsAreReported)
{
    Level level;
    std::vector<std::string> problems;
    // Three misfits come back: sceneLevel, the level of the second observer, and when. The unknown
    // key is not reported, and 2.0 fits an integer.
    ASSERT_TRUE(FromJson(R"({"sceneLevel":"seven","isHard":true,"unknown":[1,2],"note":"hi",
                             "observers":[{"level":4},{"level":"x"}],"when":"not a date","bigCount":2.0})",
                         level, &problems));
    EXPECT_EQ(level.id, "none");
    EXPECT_EQ(level.sceneLevel, 0);
    EXPECT_TRUE(level.isHard);
    EXPECT_EQ(level.note, "hi");
    EXPECT_EQ(level.bigCount, 2); // a whole number written with a point
    ASSERT_EQ(level.observers.size(), 2u);
    EXPECT_EQ(level.observers[0]->level, 4);
    EXPECT_FLOAT_EQ(level.observers[0]->startTime, 0);
    // The misfit costs only the member: the second observer stays in the list with its default
    // level 1.
    EXPECT_EQ(level.observers[1]->level, 1);
    EXPECT_EQ(level.when, Stamp());
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], R"(sceneLevel: "seven" does not fit; default kept)");

    Level untouched;
    untouched.sceneLevel = 9;
    // Text that is not JSON, and JSON of the wrong outer shape: both return false and leave the
    // record as it was.
    EXPECT_FALSE(FromJson("{not json", untouched));
    EXPECT_FALSE(FromJson("[1]", untouched));
    EXPECT_EQ(untouched.sceneLevel, 9);
    EXPECT_FALSE(Parse("{").has_value());
}

// Numbers past a member's range do not fit (converting them would be undefined), including the
// whole numbers written with a point that sit just past the largest integer.
TEST(JsonMapping, NumbersOutsideTheMembersRangeDoNotFit)
{
    struct Case {
        const char* json;
        const char* member;
    };
    // A float ends near 3.4e38, so -3.5e38 is already outside. 9223372036854775808 is 2^63, one
    // past the largest int64_t, and 2147483648 is 2^31, one past the largest 32-bit int. For the
    // vector a bad y is reported under "position", not under the coordinate.
    const Case cases[] = {
        {R"({"rate": 1e300})", "rate"},
        {R"({"rate": -3.5e38})", "rate"},
        {R"({"bigCount": 9223372036854775808.0})", "bigCount"},
        {R"({"sceneLevel": 2147483648.0})", "sceneLevel"},
        {R"({"position": {"x": 1, "y": 1e39, "z": 0}})", "position"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Level level;
        // Values other than the defaults, so a member reset to its default is not mistaken for one
        // left alone.
        level.rate = 0.5f;
        level.bigCount = 3;
        level.sceneLevel = 4;
        level.position = {7, 7, 7};
        std::vector<std::string> problems;
        ASSERT_TRUE(FromJson(c.json, level, &problems));
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].substr(0, problems[0].find(':')), c.member);
        EXPECT_FLOAT_EQ(level.rate, 0.5f);
        EXPECT_EQ(level.bigCount, 3);
        EXPECT_EQ(level.sceneLevel, 4);
        EXPECT_FLOAT_EQ(level.position.y, 7);
    }
    // The other side of the edge: -2^63 is exactly the smallest int64_t and a double holds it
    // without rounding, so it fits.
    Level edge;
    ASSERT_TRUE(FromJson(R"({"bigCount": -9223372036854775808.0, "rate": 3.4e38})", edge));
    EXPECT_EQ(edge.bigCount, std::numeric_limits<int64_t>::min());
    EXPECT_FLOAT_EQ(edge.rate, 3.4e38f);
}

TEST(JsonMapping, BindingListIsWrittenWithItsMembersInOrder)
{
    std::vector<BindingData> list{{"ISocialService", "NullSocialProvider", {"ToSingleton", "CrossContext"}}};
    EXPECT_EQ(ToJson(list),
              R"([{"Bind":"ISocialService","To":"NullSocialProvider","Options":["ToSingleton","CrossContext"]}])");
    EXPECT_EQ(ToJson(BindingData{}, true), "{\n  \"Bind\": \"\",\n  \"To\": \"\",\n  \"Options\": []\n}");
}

// Text `depth` arrays or objects deep, around one value: [[...1...]] or {"a":{"a":...1...}}.
std::string Nested(int depth, bool objects, std::string_view inner = "1")
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += objects ? "{\"a\":" : "[";
    // The inner text may add levels of its own: Nested(MaxDepth - 1, false, "{...}") is MaxDepth
    // deep, counting the object.
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += objects ? "}" : "]";
    return text;
}

// Values nested far deeper than any table needs are refused whole, before any reader walks them
// (a member that does not fit is described, which once copied the whole value one call deeper
// per level); MaxDepth itself still reads.
TEST(JsonMapping, DeepTextAndValuesAreRefusedWithALogLine)
{
    struct Case {
        const char* name;
        std::string text;
        bool refused;
    };
    // With the limit at 512, 512 arrays plus the object inside make 513 and are refused, while 511
    // plus the object make 512 and are read. In the last text the escaped quote does not end the
    // string, so the "[" after it must not count either.
    const Case cases[] = {
        {"deep arrays in a member", "{\"sceneLevel\": " + Nested(50000, false) + "}", true},
        {"deep objects in a member", "{\"sceneLevel\": " + Nested(50000, true) + "}", true},
        {"one level past the limit", Nested(MaxDepth, false, "{\"sceneLevel\": 2}"), true},
        {"at the limit", Nested(MaxDepth - 1, false, "{\"sceneLevel\": 2}"), false},
        {"brackets inside a text do not count", "{\"note\": \"" + std::string(5000, '[') + "\\\"[\"}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        std::vector<std::string> problems;
        Level level;
        level.sceneLevel = 7;
        // A text that begins with an array does not fit a Level, so those go into a list. The
        // inner arrays misfit a Level as well, yet the read at the limit returns true: a misfit is
        // not a refusal.
        std::vector<Level> levels;
        // The text reader, the tree reader and the mapping over a parsed tree.
        const bool read = c.text.front() == '{' ? FromJson(c.text, level, &problems) : FromJson(c.text, levels);
        const std::optional<Value> parsed = Parse(c.text);
        EXPECT_EQ(read, !c.refused);
        EXPECT_EQ(parsed.has_value(), !c.refused);
        EXPECT_EQ(log.Count(Engine::LogType::Error), c.refused ? 2u : 0u);
        if (c.refused) {
            EXPECT_EQ(level.sceneLevel, 7) << "the default is kept";
            EXPECT_TRUE(
                log.Contains(Engine::LogType::Error, "JSON: the text nests deeper than 512 levels and is not read"));
        }
        if (c.text.front() == '{') {
            const bool listed = std::find(problems.begin(), problems.end(),
                                          "the text nests deeper than 512 levels and is not read") != problems.end();
            EXPECT_EQ(listed, c.refused);
        }
    }

    // A tree built in code is measured before it is read.
    Value deep = 1;
    for (int i = 0; i < 50000; ++i) {
        // Built from the inside out and moved at each turn, so the chain is not copied again for
        // every level added.
        Value outer = Value::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    Engine::LogCapture log;
    std::vector<std::string> problems;
    Level level;
    // The double braces make an object with the one key "sceneLevel", so the top has the shape a
    // Level needs and the depth sits in a member.
    EXPECT_FALSE(FromValue(Value{{"sceneLevel", std::move(deep)}}, level, &problems));
    EXPECT_EQ(problems, std::vector<std::string>{"the value nests deeper than 512 levels and is not read"});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "JSON: the value nests deeper than 512 levels and is not read"));
}

// Reading text with its whitespace taken out first gives what the parser gives for the text as
// written: the same value, and the same refusal of text that is not JSON, whitespace in strings,
// between literals and around a byte-order mark included; and so over the shipped documents.
TEST(JsonMapping, CompactedTextParsesAsTheTextAsWritten)
{
    // "1 2", "tru e" and "[- 1]" would turn into valid JSON if the space simply vanished, so their
    // refusal shows that the gap counts. \f is not JSON whitespace, a byte-order mark is accepted
    // only at the very start, and the explicit length 5 keeps the zero byte in the text.
    const std::vector<std::string> texts = {
        "",
        " \n\t\r ",
        "{}",
        "  {\n  \"a\" : [ 1 , 2.5e3 , -0 , true , false , null ] ,\r\n \"b\" : { } }  \n",
        "[\"a b\" , \"  \" , \"tab\tin\", \"\\\" q \\\\\" , \"\\\\\" , \"\\u0041 \"]",
        "\"text\"  ",
        "1 2",
        "tru e",
        "[1 2]",
        "[- 1]",
        "[1. 5]",
        "[1 e5]",
        "[1 ,]",
        "{\"a\" 1}",
        "\"a\" \"b\"",
        "[1] x",
        "[\"unterminated",
        "[\"ends in a backslash\\",
        "\xEF\xBB\xBF {\"bom\": 1}",
        " \xEF\xBB\xBF{\"late bom\": 1}",
        "[1,\f2]",
        "{\"raw\nnewline\": 1}",
        std::string("[1] \0", 5),
        "[true ,false ,null]",
        "[truefalse]",
    };
    auto same = [](const std::string& text) {
        // With exceptions off, text that is not JSON comes back as a discarded value, which is
        // then the expected answer.
        const Value expected = Value::parse(text.begin(), text.end(), nullptr, false);
        const Value compacted = detail::ParseCompacted(text);
        EXPECT_EQ(compacted.is_discarded(), expected.is_discarded());
        if (!expected.is_discarded()) {
            EXPECT_EQ(compacted.dump(), expected.dump());
        }
        // The same pass with the depth counted gives the same value.
        const std::optional<Value> checked = detail::ParseCompactedWithinDepth(text, nullptr);
        // An empty optional means too deep, which none of these texts is; text that is not JSON
        // still gives a value, a discarded one.
        ASSERT_TRUE(checked.has_value());
        EXPECT_EQ(checked->is_discarded(), expected.is_discarded());
        if (!expected.is_discarded()) {
            EXPECT_EQ(checked->dump(), expected.dump());
        }
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        same(text);
    }
    const std::filesystem::path assets = std::filesystem::path(HOUSE_SOURCE_DIR) / "assets";
    int shipped = 0;
    for (const auto& folder : {assets / "StreamingAssets", assets / "Resources" / "asset_config" / "category"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".json")
                continue;
            SCOPED_TRACE(entry.path().string());
            std::ifstream in(entry.path(), std::ios::binary);
            same(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
            ++shipped;
        }
    }
    // Without this the test would pass having compared no document if the folders held no .json
    // file.
    EXPECT_GT(shipped, 10);
}

// Text read straight into a record gives the record the tree path gives, and the reader takes
// only text that path reads with nothing to report: anything else (not JSON, too deep, a misfit,
// a member twice, an escape it leaves to the parser, a number a double cannot hold) is declined
// with the record untouched, and FromJson then gives the tree's result and problems.
template <class T> void ExpectCleanTextReadsAsTheTree(const std::string& text, bool taken)
{
    SCOPED_TRACE(::testing::PrintToString(text));
    T tree;
    std::vector<std::string> treeProblems;
    const bool treeRead = detail::ReadTextThroughTree(text, tree, &treeProblems);
    T direct;
    // `taken` says whether the direct reader accepts the text, not whether FromJson succeeds: a
    // key given twice is declined here and still read through the tree. A failed assertion ends
    // just this call, so the later texts are still tried.
    ASSERT_EQ(detail::ReadCleanText(text, direct), taken);
    if (taken) {
        EXPECT_TRUE(treeRead);
        EXPECT_TRUE(treeProblems.empty());
        EXPECT_EQ(ToJson(direct), ToJson(tree));
    } else {
        // Declined text must leave no half-filled record, even when the trouble comes after good
        // members.
        EXPECT_EQ(ToJson(direct), ToJson(T{}));
    }
    T both;
    std::vector<std::string> problems;
    EXPECT_EQ(FromJson(text, both, &problems), treeRead);
    EXPECT_EQ(problems, treeProblems);
    EXPECT_EQ(ToJson(both), ToJson(tree));
}

TEST(JsonMapping, CleanTextReadsStraightIntoTheRecordTheTreeGives)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it shows that integers do not
    // pass through one. Null is taken for a string, an optional, a list and a map alike, with no
    // report. Among the declined, the byte strings are broken UTF-8: an overlong form, a
    // surrogate, a code point past U+10FFFF and a sequence cut short. 1e400 overflows a double and
    // the tree refuses it too, while 1e-400 is read by the tree and left alone by the direct
    // reader.
    const std::pair<std::string, bool> levels[] = {
        {"{}", true},
        {" \n{ \"id\" : \"L1\" ,\t\"sceneLevel\":7, \"bigCount\": 9007199254740993, \"rate\": -2.5E+2,\r\n"
         "\"isHard\": true, \"scene\": 3, \"note\": \"hi\", \"observers\": [{\"level\": 4}, null, {}],\n"
         "\"byName\": {\"b\": {\"startTime\": 0.25}, \"a\": {\"level\": -1}}, \"when\": \"01/02/2015 13:04:05\",\n"
         "\"position\": {\"y\": 1e-3, \"w\": [1], \"x\": -0}, \"computed\": 1} \n",
         true},
        {R"({"id": null, "note": null, "observers": null, "byName": null, "sceneLevel": 5.0, "rate": -0})", true},
        {R"({"unknown": [{"a": [true, false, null, "x\"]"]}, -1.5e-7, {}], "id": "x", "also": {"id": 3}})", true},
        {R"({"id": "q\" b\\ s\/ \b\f\n\r\t", "note": "é 日本 😀"})", true},
        {R"({"bigCount": -9223372036854775808, "sceneLevel": -214748364, "rate": 3.4e38})", true},
        // Text the tree path refuses.
        {"", false},
        {"[1]", false},
        {"{\"id\": \"a\"} x", false},
        {"{\"id\": \"a\",}", false},
        {"{\"id\" \"a\"}", false},
        {"{\"sceneLevel\": 01}", false},
        {"{\"rate\": 1e400}", false},
        {"{\"id\": \"tab\tin\"}", false},
        {"{\"id\": \"\xC0\xAF\"}", false},
        {"{\"id\": \"\xED\xA0\x80\"}", false},
        {"{\"id\": \"\xF4\x90\x80\x80\"}", false},
        {"{\"id\": \"\xE2\x82\"}", false},
        {"{\"id\": \"open", false},
        {"{\"a\": " + Nested(MaxDepth, false) + "}", false},
        // Text it reads with something to report.
        {R"({"sceneLevel": "seven"})", false},
        {R"({"sceneLevel": 1.5})", false},
        {R"({"isHard": 1})", false},
        {R"({"bigCount": 18446744073709551616})", false},
        {R"({"observers": [{"level": "x"}]})", false},
        {R"({"when": "not a date"})", false},
        {R"({"position": {"x": "1"}})", false},
        {R"({"position": {"x": 1e39}})", false},
        // Text it reads without a report, but the reader leaves to the tree.
        {R"({"sceneLevel": 1, "sceneLevel": 2})", false},
        {R"({"byName": {"a": {}, "a": {"level": 3}}})", false},
        {R"({"position": {"x": 1, "x": 2}})", false},
        {R"({"id": "\u0041"})", false},
        {R"({"\u0041": 1, "id": "b"})", false},
        {"{\"\xC3\xA9\": 1}", false},
        {"\xEF\xBB\xBF{\"id\": \"bom\"}", false},
        {R"({"rate": 1e-400})", false},
    };
    for (const auto& [text, taken] : levels)
        ExpectCleanTextReadsAsTheTree<Level>(text, taken);

    // "1" and "01" differ as JSON keys but both become the int 1, so the entry appears twice and
    // the text is declined.
    const std::pair<std::string, bool> looses[] = {
        {R"({"extra": {"b": [1, {"c": null}], "a": "x"}, "weights": {"3": 0.5, "-1": 2}, "owned": {"level": 2},
            "tint": {"r": 1, "a": 0.5}})",
         true},
        {R"({"extra": null, "owned": null, "weights": {}})", true},
        {R"({"extra": {"k": 1, "k": 2}})", true}, // the raw value is the tree's, duplicate and all
        {R"({"weights": {"1": 1, "01": 2}})", false},
        {R"({"weights": {"x": 1}})", false},
        {R"({"tint": {"r": 1, "r": 1}})", false},
    };
    for (const auto& [text, taken] : looses)
        ExpectCleanTextReadsAsTheTree<Loose>(text, taken);

    // f63 and f64 sit on either side of the end of a 64-bit word, and f99 given twice with f64
    // between must still be noticed, so the note of keys seen has to cover more than one word.
    const std::pair<std::string, bool> wides[] = {
        {R"({"f0": 1, "f63": 2, "f64": 3, "f99": 4})", true},
        {R"({"f99": 4, "f64": 3, "f99": 5})", false},
    };
    for (const auto& [text, taken] : wides)
        ExpectCleanTextReadsAsTheTree<Wide>(text, taken);
}

// The depth counted while the text is compacted refuses exactly the texts that a separate count
// over the text refuses, with the same log line and problem, JSON or not: brackets in strings,
// after escaped quotes, in an unterminated string, and closings that come first.
TEST(JsonMapping, DepthCountedWhileCompactingRefusesAsTheSeparateCount)
{
    // What each text should give is not written down but asked of RefuseDeepText. "]]]" before 514
    // openings tells two ways of counting apart: a count that goes below zero ends at 511 and
    // passes, one that stops at zero reaches 514.
    const std::vector<std::string> texts = {
        Nested(MaxDepth, false),
        Nested(MaxDepth + 1, false),
        Nested(MaxDepth + 1, true),
        "[" + Nested(MaxDepth, true) + "]",
        "\"" + std::string(MaxDepth + 1, '[') + "\"",
        "[\"\\\"" + std::string(MaxDepth + 1, '{') + "\"]",
        "[\"unterminated " + std::string(MaxDepth + 1, '['),
        "[\"ends in a backslash\\",
        std::string(MaxDepth + 1, '[') + " x",
        "]]]" + std::string(MaxDepth + 2, '['),
        " \n " + Nested(MaxDepth + 1, false) + " \n",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        std::vector<std::string> expectedProblems;
        bool refused = false;
        {
            // In a block of its own, so this capture ends before the next begins and the first
            // call's line is not counted with the second's.
            Engine::LogCapture log;
            refused = detail::RefuseDeepText(text, &expectedProblems);
        }
        Engine::LogCapture log;
        std::vector<std::string> problems;
        const std::optional<Value> checked = detail::ParseCompactedWithinDepth(text, &problems);
        EXPECT_EQ(!checked.has_value(), refused);
        EXPECT_EQ(problems, expectedProblems);
        EXPECT_EQ(log.Count(Engine::LogType::Error), refused ? 1u : 0u);
        if (checked) {
            EXPECT_EQ(checked->dump(), detail::ParseCompacted(text).dump());
        }
    }
}

TEST(DateTimeText, ReadsTheAcceptedFormsAndRefusesTheRest)
{
    const int64_t noon = *TicksFromParts(2015, 1, 1, 12, 0, 0);
    struct Case {
        const char* text;
        std::optional<int64_t> ticks;
        bool utc;
    };
    // The month comes first, which is why 13/01 is refused, and 12 AM is midnight, twelve hours
    // before noon. An offset is taken off to reach UTC: 14:00 at +02:00 is 12:00, and `utc` is
    // true. Without a zone the ticks are the clock time as written and `utc` is false. 13 PM,
    // 24:00 and trailing text are refused.
    const Case cases[] = {
        {"01/01/2015 12:00:00", noon, false},
        {"1/1/2015 12:00:00 PM", noon, false},
        {"1/1/2015 12:00:00 AM", noon - 12 * 3600 * TicksPerSecond, false},
        {"1/1/0001 12:00:00 AM", 0, false},
        {"2015-01-01T12:00:00Z", noon, true},
        {"2015-01-01T12:00:00.5000000Z", noon + TicksPerSecond / 2, true},
        {"2015-01-01T14:00:00+02:00", noon, true},
        {"2015-01-01T12:00:00", noon, false},
        {"2016-02-29", *TicksFromParts(2016, 2, 29), false},
        {"13/01/2015 12:00:00", std::nullopt, false},
        {"02/30/2015 00:00:00", std::nullopt, false},
        {"2015-01-01T24:00:00Z", std::nullopt, false},
        {"1/1/2015 13:00:00 PM", std::nullopt, false},
        {"2015-01-01T12:00:00Zjunk", std::nullopt, false},
        {"", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<ParsedDateTime> parsed = ParseDateTime(c.text);
        ASSERT_EQ(parsed.has_value(), c.ticks.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->ticks, *c.ticks);
            EXPECT_EQ(parsed->utc, c.utc);
        }
    }
}

TEST(DateTimeText, WritesTheRowFormAndIsoWithTheEmptyFractionRemoved)
{
    const int64_t t = *TicksFromParts(2015, 1, 1, 0, 0, 0);
    EXPECT_EQ(FormatRowDateTime(t), "01/01/2015 00:00:00");
    EXPECT_EQ(FormatRowDateTime(0), "01/01/0001 00:00:00");
    // A zero fraction is left out and `true` adds the Z. Otherwise the fraction has seven digits,
    // one tick being the last: 1234567 ticks past the second give .1234567.
    EXPECT_EQ(FormatIsoDateTime(t, true), "2015-01-01T00:00:00Z");
    EXPECT_EQ(FormatIsoDateTime(t + 1234567, false), "2015-01-01T00:00:00.1234567");
    EXPECT_EQ(FormatRowDateTime(*TicksFromParts(9999, 12, 31, 23, 59, 59)), "12/31/9999 23:59:59");
    // The row form reads back to the same second.
    const int64_t when = *TicksFromParts(2024, 2, 29, 23, 59, 58);
    // Holds because `when` is a whole second; the row form writes no fraction, so smaller ticks
    // would be lost.
    EXPECT_EQ(ParseDateTime(FormatRowDateTime(when))->ticks, when);
}
