// Writes the placeholder dress models the game ships until real art replaces them:
//   dress_model_tool <output folder>
// Under the folder: role/share (materials), role/basic (the skeleton "player", "head" and "body")
// and role/wear (one piece for each sample item of the asset configuration). Every model carries
// its own copy of the named bones it is skinned to, so that a character can bind it to its
// skeleton by bone name; meshes are small boxes, one sub-mesh per material slot.

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

struct Bone {
    const char* name;
    const char* parent; // "" for the root
    float y;
};

// The skeleton every model shares.
const Bone Bones[] = {
    {"Bip01", "", 0.9f},
    {"Bip01_Spine", "Bip01", 0.2f},
    {"Bip01_Head", "Bip01_Spine", 0.45f},
    {"Bip01_L_Foot", "Bip01", -0.85f},
    {"Bip01_R_Foot", "Bip01", -0.85f},
};

struct Piece {
    const char* id;
    const char* bone;    // the bone the piece hangs on
    float width, height; // of its box
    int subMeshes;
};

const Piece Wear[] = {
    {"girl_top_001", "Bip01_Spine", 0.40f, 0.35f, 1},  {"girl_bottom_001", "Bip01", 0.38f, 0.45f, 1},
    {"girl_hair_001", "Bip01_Head", 0.30f, 0.30f, 1},  {"girl_shoes_001", "Bip01_L_Foot", 0.12f, 0.08f, 1},
    {"boy_top_001", "Bip01_Spine", 0.44f, 0.38f, 1},   {"boy_bottom_001", "Bip01", 0.40f, 0.50f, 1},
    {"boy_hair_001", "Bip01_Head", 0.28f, 0.20f, 1},   {"boy_shoes_001", "Bip01_R_Foot", 0.13f, 0.08f, 1},
    {"cupid_hair_001", "Bip01_Head", 0.30f, 0.28f, 1}, {"cupid_wings_001", "Bip01_Spine", 0.90f, 0.60f, 1},
};

bool Write(const fs::path& file, const Json& data)
{
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file);
    out << data.dump(2) << "\n";
    return static_cast<bool>(out);
}

Json BoneTree(const char* parent)
{
    Json children = Json::array();
    for (const Bone& bone : Bones)
        if (std::string(bone.parent) == parent) {
            Json node = {{"name", bone.name}, {"position", {0.0f, bone.y, 0.0f}}};
            Json below = BoneTree(bone.name);
            if (!below.empty())
                node["children"] = below;
            children.push_back(node);
        }
    return children;
}

std::string BonePath(const std::string& name)
{
    for (const Bone& bone : Bones)
        if (name == bone.name)
            return *bone.parent ? BonePath(bone.parent) + "/" + name : name;
    return name;
}

// A box of the given size around the bone's height, split into `subMeshes` triangle lists.
Json BoxMesh(float width, float height, float centerY, int subMeshes)
{
    const float w = width / 2, h = height / 2, d = width / 4;
    Json vertices = Json::array();
    for (float z : {-d, d})
        for (float y : {centerY - h, centerY + h})
            for (float x : {-w, w})
                vertices.push_back({x, y, z});
    const int faces[6][4] = {{0, 1, 3, 2}, {5, 4, 6, 7}, {4, 0, 2, 6}, {1, 5, 7, 3}, {2, 3, 7, 6}, {4, 5, 1, 0}};
    Json lists = Json::array();
    for (int s = 0; s < subMeshes; ++s)
        lists.push_back(Json::array());
    for (int f = 0; f < 6; ++f) {
        Json& list = lists[static_cast<size_t>(f * subMeshes / 6)];
        const int* q = faces[f];
        for (int i : {q[0], q[1], q[2], q[0], q[2], q[3]})
            list.push_back(i);
    }
    return {{"vertices", vertices}, {"triangles", lists}};
}

float BoneHeight(const std::string& name)
{
    for (const Bone& bone : Bones)
        if (name == bone.name)
            return bone.y + (*bone.parent ? BoneHeight(bone.parent) : 0.0f);
    return 0.0f;
}

// A model: its bones and one skinned renderer per entry of `renderers` (name, mesh path).
Json Model(const std::string& name, const std::vector<std::pair<std::string, std::string>>& renderers,
           const std::string& bone)
{
    Json children = BoneTree("");
    for (const auto& [rendererName, mesh] : renderers)
        children.push_back(
            {{"name", rendererName},
             {"components",
              {{{"type", "SkinnedMeshRenderer"},
                {"fields",
                 {{"sharedMesh", mesh}, {"bones", {{{"ref", BonePath(bone)}}}}, {"rootBone", {{"ref", "Bip01"}}}}}}}}});
    return {{"name", name}, {"children", children}};
}

Json Material(float r, float g, float b) { return {{"shader", "Standard"}, {"colors", {{"_Color", {r, g, b, 1.0f}}}}}; }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: dress_model_tool OUTPUT_FOLDER\n");
        return 2;
    }
    const fs::path root = argv[1];
    bool ok = Write(root / "role/share/skin.mat", Material(0.96f, 0.80f, 0.69f)) &&
              Write(root / "role/share/cloth.mat", Material(0.55f, 0.35f, 0.75f));

    ok = ok && Write(root / "role/basic/player.prefab", Json{{"name", "player"}, {"children", BoneTree("")}});
    ok = ok && Write(root / "role/basic/head_mesh.mesh", BoxMesh(0.24f, 0.26f, BoneHeight("Bip01_Head"), 1));
    ok = ok && Write(root / "role/basic/head.prefab", Model("head", {{"head", "role/basic/head_mesh"}}, "Bip01_Head"));
    // The body has a top and a bottom material slot, and a spare renderer the configuration prunes.
    ok = ok && Write(root / "role/basic/body_mesh.mesh", BoxMesh(0.36f, 0.9f, BoneHeight("Bip01_Spine"), 2));
    ok = ok &&
         Write(root / "role/basic/body.prefab",
               Model("body", {{"body", "role/basic/body_mesh"}, {"body_lod", "role/basic/body_mesh"}}, "Bip01_Spine"));
    for (const Piece& piece : Wear) {
        const std::string id = piece.id;
        const std::string mesh = "role/wear/" + id + "_mesh";
        ok = ok && Write(root / (mesh + ".mesh"),
                         BoxMesh(piece.width, piece.height, BoneHeight(piece.bone), piece.subMeshes));
        ok = ok && Write(root / ("role/wear/" + id + ".prefab"), Model(id, {{id, mesh}}, piece.bone));
    }
    if (!ok) {
        std::fprintf(stderr, "dress_model_tool: could not write under %s\n", root.string().c_str());
        return 1;
    }
    return 0;
}
