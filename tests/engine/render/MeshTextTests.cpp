/*
 * Checks that two readers of mesh text agree: detail::ReadMeshStraight, which takes a limited form
 * of the text and returns false for the rest, and detail::ReadMeshParsed, which goes through a
 * JSON tree. Read runs one of them on a new Mesh and packs its answer, the mesh written out by
 * Describe and the logged messages into a Reading. Accepted text must give equal Readings from
 * both; declined text must leave mesh and log as if nothing had been read. The last test makes the
 * same comparison over the game's own meshes.
 */
#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Everything a mesh file sets, floats by their bits, and what was logged while it was set.
struct Reading {
    // The reader's return value. It takes part in the comparison, so text the straight reader
    // accepts must be accepted by the other as well.
    bool read = false;
    std::string mesh;
    // Message texts in the order they were logged; a different order makes two Readings unequal.
    std::vector<std::string> log;
    bool operator==(const Reading&) const = default;
};

std::string Describe(const Mesh& mesh)
{
    std::ostringstream out;
    // Writes n floats starting at f, so the components must lie one after another in memory from
    // the one passed. Bits are printed instead of decimals so that a difference in the last place,
    // or between 0 and -0, is not rounded away: 1.0f comes out as 1065353216.
    auto floats = [&](const float* f, size_t n) {
        for (size_t i = 0; i < n; ++i)
            out << std::bit_cast<uint32_t>(f[i]) << ',';
        out << ';';
    };
    out << "v:";
    for (const auto& v : mesh.Vertices())
        floats(&v.x, 3);
    out << "\nn:";
    for (const auto& v : mesh.Normals())
        floats(&v.x, 3);
    out << "\nuv:";
    for (const auto& v : mesh.Uv())
        floats(&v.x, 2);
    out << "\nuv2:";
    for (const auto& v : mesh.Uv2())
        floats(&v.x, 2);
    out << "\nc:";
    for (const auto& c : mesh.Colors())
        floats(&c.r, 4);
    out << "\nsub:" << mesh.SubMeshCount();
    for (int i = 0; i < mesh.SubMeshCount(); ++i) {
        out << "\nt" << i << ':';
        for (int index : mesh.GetTriangles(i))
            out << index << ',';
    }
    for (int i = 0; i < mesh.BlendShapeCount(); ++i) {
        out << "\nshape " << mesh.GetBlendShapeName(i) << ':';
        for (const auto& d : mesh.GetBlendShapeDeltas(i))
            floats(&d.x, 3);
    }
    // None of the sample texts below gives bounds, so this compares what the mesh itself holds
    // after its vertices are set.
    const Bounds bounds = mesh.GetBounds();
    out << "\nbounds:";
    floats(&bounds.center.x, 3);
    floats(&bounds.extents.x, 3);
    return out.str();
}

Reading Read(const std::string& text, bool straight)
{
    LogCapture capture;
    Mesh mesh;
    // Both readers get a mesh of the same name, so a message that quotes it cannot make two
    // Readings differ.
    mesh.SetName("m");
    Reading reading;
    reading.read = straight ? detail::ReadMeshStraight(text, mesh) : detail::ReadMeshParsed(text, mesh, "m.mesh");
    reading.mesh = Describe(mesh);
    for (const auto& entry : capture.Entries())
        reading.log.push_back(entry.message);
    return reading;
}

TEST(MeshText, TextReadStraightSetsTheMeshTheTreeSets)
{
    // 18446744073709551615 is the largest unsigned 64-bit value, a whole number that no signed
    // type of that size holds. In the text with "triangles" ahead of "vertices", index 0 is valid
    // only against vertices that come later in the text.
    const std::string straight[] = {
        "{}",
        R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2]})",
        // The form the dress model tool writes: doubles, sub-meshes, both uv sets, blend shapes.
        R"({"vertices": [[-0.11549999564886093, 1.399999976158142, -0.057749997824430466], [0.1, 1e-3, 2E+2]],
            "uv": [[0, 1], [0.5, 0.25]], "uv2": [[1, 1], [0, 0]], "triangles": [[0, 1, 1], [1, 0, 0]],
            "blendShapes": [{"name": "smile", "weight": 100.0, "deltas": [[0, 0.5, 0], [1, 2, 3]]}]})",
        // Two-number vectors, three- and four-number colours, negative and large numbers.
        R"({"vertices": [[1, 2], [-3, -4.5, 18446744073709551615]], "normals": [[0, 0, -1], [0, 1]],
            "colors": [[1, 0.5, 0], [0.1, 0.2, 0.3, 0.4]], "triangles": []})",
        // What the mesh itself refuses is refused the same way: indices outside the vertices,
        // offsets that do not match them.
        R"({"vertices": [[0, 0, 0]], "triangles": [0, 1, 2, 3]})",
        R"({"vertices": [[0, 0, 0]], "blendShapes": [{"deltas": [], "weight": -2147483648}]})",
        // Members it does not know are passed over, at any depth, in any order.
        R"({"bones": {"a": [1, {"b": null}]}, "triangles": [[0]], "vertices": [[0, 0, 0]],
            "blendShapes": [{"deltas": [[1, 1, 1]], "extra": "x\n\"y\""}]})",
        " \n\t{ \"vertices\" : [ [ 1 , 2 , 3 ] ] } \n",
    };
    for (const auto& text : straight) {
        const Reading fast = Read(text, true);
        EXPECT_TRUE(fast.read) << text;
        EXPECT_EQ(fast, Read(text, false)) << text;
    }

    // Some entries sit just past a limit. 2147483648 is one more than the largest 32-bit int, and
    // 1e39 is beyond the largest float, about 3.4e38. A vertex of two numbers is accepted above,
    // but a uv of three is not.
    const std::string declined[] = {
        "",
        "[]",
        "{",
        R"({"vertices": [[0, 0, 0]]} x)",
        "\xEF\xBB\xBF{}",
        // Members of another kind than the tool writes, which the tree reads its own way.
        R"({"vertices": null})",
        R"({"vertices": [[0, 0]], "uv": [[0, 0, 0]]})",
        R"({"vertices": [[0, 0, 0, 0]]})",
        R"({"vertices": [[0, "1", 0]]})",
        R"({"colors": [[1, 1]]})",
        R"({"colors": ["#FFFFFF"]})",
        R"({"triangles": [0, 1.5, 2]})",
        R"({"triangles": [0, [1], 2]})",
        R"({"triangles": [[0], 1]})",
        R"({"triangles": [2147483648]})",
        R"({"triangles": 3})",
        R"({"vertices": [[1e39, 0, 0]]})",
        R"({"blendShapes": [{"name": "a"}]})",
        R"({"blendShapes": [7]})",
        R"({"blendShapes": [{"deltas": [], "name": 1}]})",
        R"({"blendShapes": [{"deltas": [], "name": "\u00e9"}]})",
        R"({"blendShapes": {}})",
        // A repeated member, which the tree reads as its last one.
        R"({"vertices": [[0, 0, 0]], "vertices": [[1, 1, 1]]})",
        R"({"blendShapes": [{"deltas": [], "deltas": [[1, 1, 1]]}]})",
    };
    for (const auto& text : declined) {
        const Reading fast = Read(text, true);
        EXPECT_FALSE(fast.read) << text;
        // Carries the name Read gives its mesh, so that only what the reader set could tell the
        // two apart.
        Mesh untouched;
        untouched.SetName("m");
        // Some of these texts hold valid vertices before the part that is declined, such as the
        // one with a stray x after the closing brace. The mesh must not keep them.
        EXPECT_EQ(fast.mesh, Describe(untouched)) << text;
        EXPECT_TRUE(fast.log.empty()) << text;
    }
}

// Every mesh the game ships (the placeholder dress models packed into the dress bundles, and the
// meshes among the resources) takes the straight path.
TEST(MeshText, ShippedMeshesAreReadStraight)
{
    std::vector<std::pair<std::string, std::string>> meshes;
    // Binary mode keeps the bytes as they are, which the bundle offsets below depend on. A file
    // that cannot be opened reads as an empty string.
    auto readFile = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(HOUSE_SOURCE_DIR) + "/assets"))
        if (entry.path().extension() == ".mesh")
            meshes.emplace_back(entry.path().string(), readFile(entry.path()));
    const std::filesystem::path bundles =
        std::filesystem::path(HOUSE_GENERATED_ASSETS_DIR) / "StreamingAssets/_resources/google/assetbundle";
    for (const char* name : {"dress__s_h_a_r_e_", "dress_basic", "dress_wear"}) {
        const std::string bytes = readFile(bundles / name);
        // Also stops the test when a bundle is missing, since that reads as empty, and guards the
        // header bytes read next.
        ASSERT_GT(bytes.size(), 16u) << name;
        // Bytes 12 to 15 hold the manifest's length, lowest byte first: 2C 01 00 00 gives 44 + 256
        // = 300. The manifest then fills bytes 16 to 315 and the data starts at 316. The cast to
        // uint8_t comes before widening, because a char may be signed and a byte above 127 would
        // otherwise set the upper bits.
        uint32_t size = 0;
        for (int i = 0; i < 4; ++i)
            size |= uint32_t(uint8_t(bytes[12 + i])) << (8 * i);
        const auto manifest = nlohmann::json::parse(bytes.substr(16, size));
        // Asset offsets count from the end of the manifest, not from the start of the file.
        const std::string data = bytes.substr(16 + size);
        for (const auto& asset : manifest["assets"])
            if (asset["kind"] == "Mesh")
                meshes.emplace_back(asset["path"].get<std::string>(),
                                    data.substr(asset["offset"].get<size_t>(), asset["size"].get<size_t>()));
    }
    // Keeps the loop below from passing because few or no meshes were found.
    ASSERT_GT(meshes.size(), 100u);
    for (const auto& [where, text] : meshes) {
        const Reading fast = Read(text, true);
        EXPECT_TRUE(fast.read) << where;
        EXPECT_EQ(fast, Read(text, false)) << where;
    }
}

} // namespace
