#include "engine/resources/ManifestText.h"

#include "engine/core/JsonTextReader.h"
#include "engine/resources/AssetBundle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

using namespace Engine;

namespace {

// The manifest of a bundle as the builder writes it.
std::string BuiltManifest()
{
    AssetBundleBuilder::Plan plan;
    plan.name = "gifts";
    plan.version = 3;
    plan.dependencies = {"common", "ui"};
    const auto bytes = AssetBundleBuilder::Build(plan).value();
    uint32_t size = 0;
    for (int i = 0; i < 4; ++i)
        size |= uint32_t(bytes[12 + i]) << (8 * i);
    return std::string(reinterpret_cast<const char*>(bytes.data()) + 16, size);
}

std::string Nested(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

// A manifest read straight gives the members the parser's reading gives, and the straight reader
// takes only text it reads the same way: anything else (not JSON, a member of another kind than
// the builder writes, an escape or a depth it leaves to the parser) is declined, and the parser's
// reading is the result.
TEST(ManifestText, TextReadStraightGivesTheMembersTheParserGives)
{
    const std::string entry = R"({"kind":"Texture2D","name":"UI/a","offset":0,"path":"UI/a.png","size":17})";
    const std::pair<std::string, bool> texts[] = {
        {BuiltManifest(), true},
        {R"({"assets":[)" + entry + "," + entry +
             R"(],"dependencies":[],"hash":"ab12","name":"art","scenes":[{"path":"Scenes/R.json","offset":17,)"
             R"("size":18446744073709551615}],"version":1})",
         true},
        {" \r\n{ \"name\" :\t\"m\" , \"hash\":\"h\" ,\"version\": -0 } \n", true},
        {"{}", true},
        {R"({"name": "first", "name": "m", "hash": "0", "hash": "h", "assets": [{"path": "x.txt", "offset": 0,
             "size": 1}], "assets": [{"path": "a.txt", "path": "b.txt", "offset": 0, "size": 1, "offset": 2}],
             "version": 2, "version": -2147483648, "dependencies": ["a"], "dependencies": []})",
         true},
        {R"({"name": "m", "hash": "h", "extra": {"assets": [1], "name": 5, "deep": [[{"a": [{}]}]]}, "x": -1.5e-7,
             "assets": [{"path": "a.txt", "offset": 1, "size": 2, "note": {"x": [1, {"path": 2}], "y": null}}]})",
         true},
        {R"({"name": "m", "hash": "h", "assets": null, "scenes": null, "version": 2147483647})", true},
        {R"({"name": "q\" b\\ s\/ \n", "hash": "h", "assets": [{"path": "é/日本 😀.png", "offset": 0, "size": 1}]})",
         true},
        // Not JSON, or JSON the parser reads as no manifest: declined, and the parser says so.
        {"", false},
        {"[]", false},
        {R"({"name": "m"} {})", false},
        {R"({"name": "m",})", false},
        {R"({"name": "m", "assets": [)", false},
        {"{\"name\": \"tab\tin\"}", false},
        {"{\"name\": \"\xC0\xAF\"}", false},
        {"{\"name\": \"m\", \"assets\": [{\"path\": \"\xED\xA0\x80\"}]}", false},
        {R"({"offset": 01})", false},
        // Members of other kinds than the builder writes.
        {R"({"name": null, "hash": "h"})", false},
        {R"({"name": 1, "hash": "h"})", false},
        {R"({"name": "m", "hash": "h", "checksum": 5})", false},
        {R"({"name": "m", "version": 4.0})", false},
        {R"({"name": "m", "version": "7"})", false},
        {R"({"name": "m", "version": 2147483648})", false},
        {R"({"name": "m", "version": -2147483649})", false},
        {R"({"name": "m", "dependencies": "a"})", false},
        {R"({"name": "m", "dependencies": ["a", 1, {"b": 2}, "c"]})", false},
        {R"({"name": "m", "assets": {}})", false},
        {R"({"name": "m", "scenes": "x"})", false},
        {R"({"name": "m", "assets": [)" + entry + ", 3]}", false},
        {R"({"name": "m", "scenes": [[]]})", false},
        {R"({"assets": [{"path": "a", "offset": -1, "size": 1}]})", false},
        {R"({"assets": [{"path": "a", "offset": 0, "size": 1.0}]})", false},
        {R"({"assets": [{"path": "a", "offset": 18446744073709551616, "size": 1}]})", false},
        {R"({"assets": [{"path": 1, "offset": 0, "size": 1}]})", false},
        {R"({"assets": [{"path": "d/a.txt", "offset": 0, "size": 3, "kind": 4, "name": ["n"]}]})", false},
        // What the straight reader leaves to the parser.
        {R"({"name": "\u0041", "hash": "h"})", false},
        {R"({"n\u0061me": "m", "hash": "h"})", false},
        {"{\"\xC3\xA9\": 1, \"name\": \"m\"}", false},
        {"\xEF\xBB\xBF{\"name\": \"m\", \"hash\": \"h\"}", false},
        {R"({"name": "m", "hash": "h", "extra": )" + Nested(JsonText::MaxDepth) + "}", false},
    };
    for (const auto& [text, taken] : texts) {
        SCOPED_TRACE(text);
        ManifestText parsed;
        const bool parsedRead = detail::ReadManifestParsed(text, parsed);
        ManifestText straight;
        ASSERT_EQ(detail::ReadManifestStraight(text, straight), taken);
        if (taken) {
            EXPECT_TRUE(parsedRead);
            EXPECT_TRUE(straight == parsed);
        }
        ManifestText either;
        EXPECT_EQ(ReadManifestText(text, either), parsedRead);
        EXPECT_TRUE(either == parsed);
    }
}

} // namespace
