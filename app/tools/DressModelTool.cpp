// Writes the placeholder character content the game ships until real art replaces them:
//   dress_model_tool <output folder>
// Under the folder: role/share (materials and the head's textures), role/basic (the skeleton
// "player", "head", the girl's "body" and "boy_body"), role/wear (one piece for each sample item
// of the asset configuration), and the textures named by path in code: Role/... (eye and brow
// textures, make-up masks) and brush/brush. Every model carries its own copy of the named bones
// it is skinned to, so that a character can bind it to its skeleton by bone name (the skeleton
// also carries the nail salon's left arm and hand, which the salon's own models bind to); meshes are
// small boxes, one sub-mesh per material slot, with the blend shapes the appearance rules set.
// The head's front, towards the scenes' cameras at +z, shows the face texture, whose nose and lips
// sit where the make-up masks paint; before it stand the eye parts the appearance and make-up code
// look up by renderer (eyeballs, brows, lashes). Hairs, glasses, earrings, beards and moustaches
// are made round the face so that it stays open to the camera. A cupid weapon that loses its
// shot when fired has the shot as its first renderer, at the bone a bullet leaves from.

#include "app/tools/ArtCanvas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

struct Bone {
    std::string name;
    std::string parent; // "" for the root
    float x, y, z;      // relative to the parent
};

// The skeleton every model shares: the spine up to the neck, the head above it, the feet, and the
// right hand with the points where a cupid weapon's shot sits.
const std::vector<Bone> Bones = {
    {"Bip001", "", 0, 0.9f, 0},
    {"Bip001 Pelvis", "Bip001", 0, 0.05f, 0},
    {"Bip001 Spine", "Bip001 Pelvis", 0, 0.15f, 0},
    {"Bip001 Spine1", "Bip001 Spine", 0, 0.05f, 0},
    {"Bip001 Spine2", "Bip001 Spine1", 0, 0.1f, 0},
    {"Bip001 Neck", "Bip001 Spine2", 0, 0.12f, 0},
    {"Bip001 Head", "Bip001 Neck", 0, 0.18f, 0},
    // The feet at the bodies' foot end: the placeholder bodies have no legs.
    {"Bip001 L Foot", "Bip001", 0, -0.25f, 0},
    {"Bip001 R Foot", "Bip001", 0, -0.25f, 0},
    // The right hand and the points where a cupid weapon's shot sits: a bow's arrow, a rocket,
    // a slingshot's stone, a dart or a stick's tip.
    {"Bip001 R Hand", "Bip001 Spine", 0, 0.05f, 0},
    {"Bone056", "Bip001 R Hand", 0, 0.12f, 0},
    {"Dummy005", "Bip001 R Hand", 0, 0.18f, 0},
    {"Bone069", "Bip001 R Hand", 0, 0.08f, 0},
    {"Bone055", "Bip001 R Hand", 0, 0.22f, 0},
};

// The left arm of the character alone, below the shared neck, which the nail salon's hand, nails,
// rings and bracelet bind to: raised in front of the chest, the hand upright facing the camera
// (-z) at (0.745, 1.274, -0.05), the fingers side by side from the thumb (towards the body) to the
// little finger, each with its nail bone near its tip, a ring bone at its root and at its middle
// joint, and the bracelet's bone at the wrist. Models carry only the shared bones.
std::vector<Bone> LeftArmBones()
{
    std::vector<Bone> bones = {
        {"Bip001 L Clavicle", "Bip001 Neck", 0.05f, -0.02f, 0},
        {"Bip001 L UpperArm", "Bip001 L Clavicle", 0.12f, 0, 0},
        {"Bip001 L Forearm", "Bip001 L UpperArm", 0.28f, -0.08f, -0.03f},
        {"Bip001 L Hand", "Bip001 L Forearm", 0.295f, 0.004f, -0.02f},
        {"bracelets_01", "Bip001 L Hand", 0, 0.005f, -0.004f},
    };
    for (int finger = 0; finger < 5; ++finger) {
        const std::string base = "Bip001 L Finger" + std::to_string(finger);
        const std::string digit = std::to_string(finger + 1);
        // 16 mm apart; the thumb sits lower on the hand.
        const float x = -0.032f + 0.016f * static_cast<float>(finger);
        bones.push_back({base, "Bip001 L Hand", x, finger == 0 ? 0.03f : 0.05f, -0.003f});
        bones.push_back({base + "1", base, 0, 0.012f, 0});
        bones.push_back({base + "2", base + "1", 0, 0.01f, 0});
        bones.push_back({"nail_00" + digit, base + "2", 0, 0.014f, -0.001f});
        bones.push_back({"ring_00" + digit, base, 0, 0, -0.001f});
        bones.push_back({(finger == 4 ? "ring_0" : "ring_00") + std::to_string(finger + 6), base + "1", 0, 0, -0.001f});
    }
    return bones;
}

// How a piece's mesh is made: one box round its bone, a hair's shell that leaves the face open, a
// pair of small boxes at both ends of its width (earrings at the ears), glasses' frames round the
// eyes, or a box standing out of the face a little (a beard, a moustache).
enum class Shape { Box, Hair, Pair, Glasses, OnFace };

struct Piece {
    const char* id;
    const char* bone;    // the bone the piece hangs on
    float width, height; // of its box
    int subMeshes;
    std::vector<const char*> blendShapes;
    const char* shotBone = nullptr; // a weapon's shot, a small box at this bone, as first renderer
    float lift = 0.0f;              // the box's centre above (below) the bone: a hat, glasses, a beard
    Shape shape = Shape::Box;
};

// The body sizes the characters are given, shared by the body and the clothes over it (tops,
// bottoms, dresses, socks): the girl's one shape, weighted for her sizes; the boy's one shape per
// size, the first for the small sizes and the second for the large one.
const std::vector<const char*> GirlBodySizes = {"body_size"};
const std::vector<const char*> BoyBodySizes = {"body_size", "body_size_large"};

const Piece Wear[] = {
    {"girl_top_001", "Bip001 Spine", 0.40f, 0.35f, 1, GirlBodySizes},
    {"girl_bottom_001", "Bip001", 0.38f, 0.45f, 1, GirlBodySizes},
    {"girl_bottom_004_001", "Bip001", 0.40f, 0.30f, 1, GirlBodySizes}, // a skirt: the body's legs and belly blanked
    {"girl_hair_001", "Bip001 Head", 0.30f, 0.30f, 1, {"hair_fit"}, nullptr, 0.0f, Shape::Hair},
    {"girl_shoes_001", "Bip001 L Foot", 0.39f, 0.08f, 1, {}},
    {"girl_dress_001", "Bip001 Spine", 0.42f, 0.75f, 1, GirlBodySizes}, // a dress down to the knees
    {"girl_necklace_001", "Bip001 Spine", 0.20f, 0.06f, 1, {"necklace_fit"}},
    {"girl_towel_001", "Bip001 Spine", 0.42f, 0.50f, 1, GirlBodySizes}, // the spa's towel, wrapped round the body
    {"boy_top_001", "Bip001 Spine", 0.44f, 0.38f, 1, BoyBodySizes},
    {"boy_top_009_001", "Bip001 Spine", 0.46f, 0.42f, 1, BoyBodySizes}, // an open coat: the body keeps both parts
    {"boy_bottom_001", "Bip001", 0.40f, 0.50f, 1, BoyBodySizes},
    {"boy_hair_001", "Bip001 Head", 0.28f, 0.20f, 1, {"hair_fit"}, nullptr, 0.0f, Shape::Hair},
    {"boy_shoes_001", "Bip001 R Foot", 0.43f, 0.08f, 1, {}},
    // The characters' further clothes, each style a shape of its own; the colour (the id's last
    // number) is the item's cloth material.
    {"girl_top_002_001", "Bip001 Spine", 0.40f, 0.26f, 1, GirlBodySizes}, // a cropped top
    {"girl_top_002_002", "Bip001 Spine", 0.40f, 0.26f, 1, GirlBodySizes},
    {"girl_top_002_004", "Bip001 Spine", 0.40f, 0.26f, 1, GirlBodySizes},
    {"girl_top_003_001", "Bip001 Spine", 0.43f, 0.44f, 1, GirlBodySizes}, // a long top
    {"girl_top_003_003", "Bip001 Spine", 0.43f, 0.44f, 1, GirlBodySizes},
    {"girl_bottom_001_001", "Bip001", 0.38f, 0.45f, 1, GirlBodySizes},
    {"girl_bottom_002_001", "Bip001", 0.39f, 0.22f, 1, GirlBodySizes},            // shorts
    {"girl_bottom_003_001", "Bip001", 0.40f, 0.55f, 1, GirlBodySizes},            // long trousers
    {"girl_shoes_003_001", "Bip001 L Foot", 0.39f, 0.16f, 1, {}, nullptr, 0.04f}, // boots
    {"girl_shoes_003_002", "Bip001 L Foot", 0.39f, 0.16f, 1, {}, nullptr, 0.04f},
    {"girl_shoes_004_001", "Bip001 L Foot", 0.40f, 0.05f, 1, {}}, // flats
    {"girl_shoes_004_003", "Bip001 L Foot", 0.40f, 0.05f, 1, {}},
    {"girl_dress_002_001", "Bip001 Spine", 0.44f, 0.58f, 1, GirlBodySizes}, // a short dress
    {"girl_dress_002_002", "Bip001 Spine", 0.44f, 0.58f, 1, GirlBodySizes},
    {"girl_dress_003_001", "Bip001 Spine", 0.46f, 0.90f, 1, GirlBodySizes, nullptr, -0.10f}, // a long gown
    {"girl_socks_001_001", "Bip001 L Foot", 0.37f, 0.30f, 1, GirlBodySizes, nullptr, 0.12f}, // knee socks
    {"girl_socks_001_002", "Bip001 L Foot", 0.37f, 0.30f, 1, GirlBodySizes, nullptr, 0.12f},
    {"boy_top_012_001", "Bip001 Spine", 0.45f, 0.34f, 1, BoyBodySizes}, // a short shirt
    {"boy_top_012_002", "Bip001 Spine", 0.45f, 0.34f, 1, BoyBodySizes},
    {"boy_top_008_001", "Bip001 Spine", 0.47f, 0.46f, 1, BoyBodySizes}, // a long jacket
    {"boy_bottom_004_001", "Bip001", 0.41f, 0.30f, 1, BoyBodySizes},    // shorts
    {"boy_bottom_004_002", "Bip001", 0.41f, 0.30f, 1, BoyBodySizes},
    {"boy_bottom_012_001", "Bip001", 0.42f, 0.56f, 1, BoyBodySizes}, // long trousers
    {"boy_shoes_001_001", "Bip001 R Foot", 0.43f, 0.08f, 1, {}},
    {"boy_shoes_001_003", "Bip001 R Foot", 0.43f, 0.08f, 1, {}},
    {"boy_shoes_005_001", "Bip001 R Foot", 0.44f, 0.16f, 1, {}, nullptr, 0.04f}, // boots
    {"boy_shoes_005_002", "Bip001 R Foot", 0.44f, 0.16f, 1, {}, nullptr, 0.04f},
    {"cupid_hair_001", "Bip001 Head", 0.30f, 0.28f, 1, {"hair_fit"}, nullptr, 0.0f, Shape::Hair},
    {"cupid_wings_001", "Bip001 Spine", 0.90f, 0.60f, 1, {}},
    {"cupid_suit_001", "Bip001 Spine", 0.42f, 0.70f, 1, {"back", "shoulder"}},
    {"cupid_ornament_001", "Bip001 Spine", 0.30f, 0.20f, 1, {}},
    {"cupid_weapon_001", "Bip001 R Hand", 0.08f, 0.50f, 1, {}, "Bone056"}, // bows
    {"cupid_weapon_002", "Bip001 R Hand", 0.08f, 0.55f, 1, {}, "Bone056"},
    {"cupid_weapon_003", "Bip001 R Hand", 0.12f, 0.40f, 1, {}, "Dummy005"}, // a rocket launcher
    {"cupid_weapon_004", "Bip001 R Hand", 0.14f, 0.22f, 1, {}, "Bone069"},  // a slingshot
    {"cupid_weapon_005", "Bip001 R Hand", 0.04f, 0.50f, 1, {}},             // a stick
    {"cupid_weapon_006", "Bip001 R Hand", 0.08f, 0.60f, 1, {}},             // a bow whose arrow stays
    {"cupid_weapon_007", "Bip001 R Hand", 0.05f, 0.15f, 1, {}, "Bone055"},  // darts
    {"cupid_weapon_008", "Bip001 R Hand", 0.05f, 0.45f, 1, {}},             // a stick
    {"cupid_weapon_telescope", "Bip001 R Hand", 0.06f, 0.30f, 1, {}},
    {"cupid_weapon_quiver", "Bip001 Spine", 0.12f, 0.40f, 1, {}},
};

// The make-up and hair salons' numbered items: each number the run's shape, a little wider for
// every other number so that two choices read apart, in the run's category colour (see the
// category files). The first items of the hairs and the girl's necklaces are in the table above.
struct Run {
    const char* prefix; // the id without its three-digit number
    int first, last;
    std::vector<int> skipped;
    Piece shape; // its id unused
};

const Run SalonRuns[] = {
    {"girl_hair_", 0, 22, {1}, {nullptr, "Bip001 Head", 0.30f, 0.30f, 1, {"hair_fit"}, nullptr, 0.0f, Shape::Hair}},
    {"boy_hair_", 2, 11, {8}, {nullptr, "Bip001 Head", 0.28f, 0.20f, 1, {"hair_fit"}, nullptr, 0.0f, Shape::Hair}},
    {"girl_hat_", 1, 6, {}, {nullptr, "Bip001 Head", 0.30f, 0.10f, 1, {}, nullptr, 0.15f}},
    {"boy_hat_", 1, 7, {}, {nullptr, "Bip001 Head", 0.30f, 0.10f, 1, {}, nullptr, 0.15f}},
    {"girl_glasses_", 1, 8, {}, {nullptr, "Bip001 Head", 0.26f, 0.05f, 1, {}, nullptr, 0.04f, Shape::Glasses}},
    // at both ears
    {"girl_earring_", 1, 5, {}, {nullptr, "Bip001 Head", 0.28f, 0.04f, 1, {}, nullptr, -0.03f, Shape::Pair}},
    {"girl_necklace_", 2, 5, {}, {nullptr, "Bip001 Spine", 0.20f, 0.06f, 1, {"necklace_fit"}}},
    {"boy_necklace_", 1, 8, {}, {nullptr, "Bip001 Spine", 0.22f, 0.06f, 1, {"necklace_fit"}}},
    {"boy_beards_", 1, 8, {}, {nullptr, "Bip001 Head", 0.22f, 0.08f, 1, {}, nullptr, -0.11f, Shape::OnFace}},
    // over the lips
    {"boy_moustache_", 1, 8, {}, {nullptr, "Bip001 Head", 0.12f, 0.014f, 1, {}, nullptr, -0.04f, Shape::OnFace}},
};

// The pieces of the table and of the runs; the runs' ids are kept in `ids`.
std::vector<Piece> AllPieces(std::deque<std::string>& ids)
{
    std::vector<Piece> pieces(std::begin(Wear), std::end(Wear));
    for (const Run& run : SalonRuns)
        for (int n = run.first; n <= run.last; ++n) {
            if (std::find(run.skipped.begin(), run.skipped.end(), n) != run.skipped.end())
                continue;
            char number[12]; // room for any int
            std::snprintf(number, sizeof(number), "%03d", n);
            Piece piece = run.shape;
            piece.id = ids.emplace_back(run.prefix + std::string(number)).c_str();
            piece.width *= 1.0f + 0.05f * static_cast<float>(n % 2);
            pieces.push_back(piece);
        }
    return pieces;
}

// Size shapes, six for each part, in the order of the parts. The head has the eye, face, nose and
// mouth sizes in the order the appearance options index them (face 6 to 11, nose 12 to 17, eye 18
// to 23); the eye parts have the eye sizes alone, from index 0.
std::vector<std::string> SizeShapes(std::initializer_list<const char*> parts)
{
    std::vector<std::string> names;
    for (const char* part : parts)
        for (int i = 1; i <= 6; ++i)
            names.push_back(std::string(part) + "_size_" + std::to_string(i));
    return names;
}

bool Write(const fs::path& file, const Json& data)
{
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file);
    out << data.dump(2) << "\n";
    return static_cast<bool>(out);
}

Json BoneTree(const std::string& parent, const std::vector<Bone>& bones = Bones)
{
    Json children = Json::array();
    for (const Bone& bone : bones)
        if (bone.parent == parent) {
            Json node = {{"name", bone.name}, {"position", {bone.x, bone.y, bone.z}}};
            Json below = BoneTree(bone.name, bones);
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
            return !bone.parent.empty() ? BonePath(bone.parent) + "/" + name : name;
    return name;
}

// The named blend shapes of a mesh, each swelling it sideways a little more than the one before.
void AddSwellShapes(Json& mesh, const Json& vertices, const std::vector<std::string>& shapes)
{
    if (shapes.empty())
        return;
    Json blendShapes = Json::array();
    for (size_t s = 0; s < shapes.size(); ++s) {
        const float grow = 0.002f * static_cast<float>(s + 1);
        Json deltas = Json::array();
        for (const auto& vertex : vertices)
            deltas.push_back({vertex[0].get<float>() < 0 ? -grow : grow, 0.0f, 0.0f});
        blendShapes.push_back({{"name", shapes[s]}, {"weight", 100.0f}, {"deltas", deltas}});
    }
    mesh["blendShapes"] = blendShapes;
}

// A box of the given size around the bone's height, split into `subMeshes` triangle lists, with
// uv and uv2 over the front and the named blend shapes (each swells the box a little more).
Json BoxMesh(float width, float height, float centerY, int subMeshes, const std::vector<std::string>& shapes = {})
{
    const float w = width / 2, h = height / 2, d = width / 4;
    Json vertices = Json::array(), uv = Json::array();
    for (float z : {-d, d})
        for (float y : {centerY - h, centerY + h})
            for (float x : {-w, w}) {
                vertices.push_back({x, y, z});
                uv.push_back({x < 0 ? 0.0f : 1.0f, y < centerY ? 0.0f : 1.0f});
            }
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
    Json mesh = {{"vertices", vertices}, {"triangles", lists}, {"uv", uv}, {"uv2", uv}};
    AddSwellShapes(mesh, vertices, shapes);
    return mesh;
}

float BoneHeight(const std::string& name)
{
    for (const Bone& bone : Bones)
        if (name == bone.name)
            return bone.y + (!bone.parent.empty() ? BoneHeight(bone.parent) : 0.0f);
    return 0.0f;
}

constexpr float HeadHeight = 0.26f;

// The head's box is HeadWidth wide; its front, the face, looks to the cameras (+z, where every
// scene's camera stands looking back at the character) at FaceFront from the head's bone, and the
// face texture spans that front: u from -x to +x, v from its bottom to its top.
constexpr float HeadWidth = 0.24f;
constexpr float FaceFront = HeadWidth / 4;

// Where the features sit in the face texture. The eye parts stand just before the face there,
// and the make-up masks paint round them: shadow over the eyes, liner round them, blush on the
// cheeks, lipstick on the lips. The right eye and cheek mirror the left ones.
constexpr float EyeU = 0.29f, EyeV = 0.56f;
constexpr float BrowV = 0.69f;
constexpr float LashV = 0.607f;
constexpr float LashPatch = 0.03f; // the lashes' colour, at the top of the forehead under the fringe
constexpr float CheekU = 0.21f, CheekV = 0.40f;
constexpr float LipsV = 0.28f;

// Metres across the face (from the head's middle) and up it (from its bone) of a texture point.
float FaceX(float u) { return (u - 0.5f) * HeadWidth; }
float FaceY(float v) { return (v - 0.5f) * HeadHeight; }

// A box at (x, y, z) of size (w, h, d) whose front shows the texture's rectangle (u0, v0)-(u1, v1).
struct Block {
    float x, y, z, w, h, d;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// One triangle list of boxes, uv and uv2 over their fronts, with the named blend shapes (each
// moves every vertex a little further out from the middle, sideways).
Json BlocksMesh(const std::vector<Block>& blocks, const std::vector<std::string>& shapes = {})
{
    Json vertices = Json::array(), uv = Json::array(), triangles = Json::array();
    const int faces[6][4] = {{0, 1, 3, 2}, {5, 4, 6, 7}, {4, 0, 2, 6}, {1, 5, 7, 3}, {2, 3, 7, 6}, {4, 5, 1, 0}};
    for (const Block& b : blocks) {
        const int first = static_cast<int>(vertices.size());
        for (float dz : {-b.d / 2, b.d / 2})
            for (float dy : {-b.h / 2, b.h / 2})
                for (float dx : {-b.w / 2, b.w / 2}) {
                    vertices.push_back({b.x + dx, b.y + dy, b.z + dz});
                    uv.push_back({dx < 0 ? b.u0 : b.u1, dy < 0 ? b.v0 : b.v1});
                }
        for (const auto& q : faces)
            for (int i : {q[0], q[1], q[2], q[0], q[2], q[3]})
                triangles.push_back(first + i);
    }
    Json mesh = {{"vertices", vertices}, {"triangles", Json::array({triangles})}, {"uv", uv}, {"uv2", uv}};
    AddSwellShapes(mesh, vertices, shapes);
    return mesh;
}

// Two blocks mirrored about the face's middle (x = 0), showing the same texture.
std::vector<Block> Mirrored(Block left)
{
    Block right = left;
    right.x = -left.x;
    return {left, right};
}

// The eye parts round a head's bone at `centerY`: the eyeballs and brows just before the face
// showing their whole texture, the lashes along each eye's top in the colour of the face's lash
// patch.
std::vector<Block> EyePart(const std::string& part, float centerY)
{
    const float z = FaceFront + 0.003f;
    if (part == "eyeball")
        return Mirrored({FaceX(EyeU), centerY + FaceY(EyeV), z, 0.044f, 0.022f, 0.004f});
    if (part == "eyebrow")
        return Mirrored({FaceX(EyeU), centerY + FaceY(BrowV), z, 0.052f, 0.010f, 0.004f});
    const float patch = 1 - (0.01f + LashPatch) / 2;
    return Mirrored(
        {FaceX(EyeU), centerY + FaceY(LashV), z + 0.001f, 0.048f, 0.004f, 0.006f, 0.5f, patch, 0.5f, patch});
}

// A hair `width` wide falling `length` from its crown, round a head's bone at `centerY`: the back,
// the top, a lock down each side beyond the face's edges and a fringe over the forehead, so that
// the brows, eyes, cheeks and lips stay open to the camera.
std::vector<Block> HairBlocks(float width, float length, float centerY)
{
    const float top = centerY + HeadHeight / 2, crown = top + 0.02f, bottom = crown - length;
    const float back = -FaceFront - 0.025f, front = FaceFront + 0.015f;
    const float inner = HeadWidth / 2 + 0.008f, outer = width / 2 + 0.008f;
    return {
        {0, (crown + bottom) / 2, -FaceFront, width, length, 0.05f},
        {0, top - 0.005f, (front + back) / 2, width, 0.05f, front - back},
        {-(inner + outer) / 2, (crown + bottom) / 2, (front + back) / 2, outer - inner, length, front - back},
        {(inner + outer) / 2, (crown + bottom) / 2, (front + back) / 2, outer - inner, length, front - back},
        {0, top - 0.025f, FaceFront + 0.007f, HeadWidth, 0.05f, 0.014f},
    };
}

// Glasses' frames round both eyes, a bridge between them and the arms back along the head's sides.
std::vector<Block> GlassesBlocks(float centerY)
{
    const float x = FaceX(EyeU), y = centerY + FaceY(EyeV), z = FaceFront + 0.008f, t = 0.004f;
    const float w = 0.054f, h = 0.034f;
    std::vector<Block> blocks;
    for (const Block& b : std::initializer_list<Block>{{x, y + h / 2, z, w + t, t, t},
                                                       {x, y - h / 2, z, w + t, t, t},
                                                       {x - w / 2, y, z, t, h, t},
                                                       {x + w / 2, y, z, t, h, t},
                                                       {-HeadWidth / 2 - t / 2, y + h / 4, 0, t, t, 2 * z}})
        for (const Block& side : Mirrored(b))
            blocks.push_back(side);
    blocks.push_back({0, y + h / 4, z, -2 * x - w, t, t});
    return blocks;
}

// A body's box from the feet (`bottom`) up to the neck, where the head's box begins: a body that
// rose into the head would stand in front of the lower face. The shoes and socks are a little
// wider than it, so that they wrap its foot end rather than hang below it or hide inside it.
// Its blend shapes are the character's body sizes.
Json TorsoMesh(float width, float bottom, int subMeshes, const std::vector<const char*>& sizes)
{
    const float neck = BoneHeight("Bip001 Head") - HeadHeight / 2;
    return BoxMesh(width, neck - bottom, (neck + bottom) / 2, subMeshes, {sizes.begin(), sizes.end()});
}

// A piece's mesh, by its shape.
Json PieceMesh(const Piece& piece)
{
    const std::vector<std::string> shapes(piece.blendShapes.begin(), piece.blendShapes.end());
    const float y = BoneHeight(piece.bone) + piece.lift;
    switch (piece.shape) {
    case Shape::Hair:
        return BlocksMesh(HairBlocks(piece.width, piece.height, BoneHeight(piece.bone)), shapes);
    case Shape::Glasses:
        return BlocksMesh(GlassesBlocks(BoneHeight(piece.bone)), shapes);
    case Shape::Pair: {
        const float side = piece.height;
        return BlocksMesh(Mirrored({-(piece.width - side) / 2, y, 0, side, side, side}), shapes);
    }
    case Shape::OnFace: {
        const float depth = piece.width / 4;
        return BlocksMesh({{0, y, FaceFront + 0.008f - depth / 2, piece.width, piece.height, depth}}, shapes);
    }
    case Shape::Box:
        break;
    }
    return BoxMesh(piece.width, piece.height, y, piece.subMeshes, shapes);
}

struct Part {
    std::string renderer, mesh, bone;
};

// A model: its bones and one skinned renderer per part, skinned to the part's bone.
Json Model(const std::string& name, const std::vector<Part>& parts)
{
    Json children = BoneTree("");
    for (const Part& part : parts)
        children.push_back({{"name", part.renderer},
                            {"components",
                             {{{"type", "SkinnedMeshRenderer"},
                               {"fields",
                                {{"sharedMesh", part.mesh},
                                 {"bones", {{{"ref", BonePath(part.bone)}}}},
                                 {"rootBone", {{"ref", "Bip001"}}}}}}}}});
    return {{"name", name}, {"children", children}};
}

// A model whose renderers all hang on one bone.
Json Model(const std::string& name, const std::vector<std::pair<std::string, std::string>>& renderers,
           const std::string& bone)
{
    std::vector<Part> parts;
    for (const auto& [rendererName, mesh] : renderers)
        parts.push_back({rendererName, mesh, bone});
    return Model(name, parts);
}

Json Material(float r, float g, float b) { return {{"shader", "Standard"}, {"colors", {{"_Color", {r, g, b, 1.0f}}}}}; }

// A square texture of `size` pixels whose colour at (x, y) in 0..1 is `paint`'s.
bool WriteTexture(const fs::path& file, int size, const std::function<Engine::Color32(float, float)>& paint)
{
    const float side = static_cast<float>(size);
    return Tools::Art::Writer("dress_model_tool").Png(file, size, size, [&paint, side](float x, float y) {
        return paint(x / side, y / side);
    });
}

uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255)); }

// Opaque white inside an ellipse around (cx, cy) with radii (rx, ry), soft at its edge;
// transparent outside: where a make-up kind may be painted.
Engine::Color32 Ellipse(float x, float y, float cx, float cy, float rx, float ry)
{
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return {255, 255, 255, Byte((1.0f - std::sqrt(dx * dx + dy * dy)) * 4.0f)};
}

struct MaskShape {
    const char* tag;
    float cx, cy, rx, ry;
    bool pair; // also mirrored on the face's right
};

// The masks of the painted make-up kinds, on the face texture: the shadow from the eyes up to the
// brows, the liner a rim round each eye beyond the eyeball, the blush on both cheeks, the lipstick
// on the lips.
const MaskShape Masks[] = {
    {"Eyeshadow", EyeU, 0.605f, 0.13f, 0.075f, true},
    {"girl_eyeline", EyeU, EyeV, 0.102f, 0.056f, true},
    {"lipstick", 0.5f, LipsV, 0.14f, 0.06f, false},
    {"cheek", CheekU, CheekV, 0.10f, 0.07f, true},
};

Engine::Color32 Mask(const MaskShape& mask, float x, float y)
{
    Engine::Color32 paint = Ellipse(x, y, mask.cx, mask.cy, mask.rx, mask.ry);
    if (mask.pair)
        paint.a = std::max(paint.a, Ellipse(x, y, 1 - mask.cx, mask.cy, mask.rx, mask.ry).a);
    return paint;
}

// The bare face: skin, a nose, and lips with the mouth's line. The eyes, brows and lashes are the
// eye parts before the face (they keep their place when a face shape widens the head); the lashes
// show the dark patch at the top of the forehead, under the fringe.
Engine::Color32 Face(float x, float y)
{
    // Below the texture's top row, which the head's top shows.
    if (std::fabs(x - 0.5f) < LashPatch && y > 1 - LashPatch && y < 0.99f)
        return {60, 40, 40, 255};
    if (Ellipse(x, y, 0.5f, LipsV, 0.10f, 0.008f).a > 128)
        return {150, 70, 80, 255};
    if (Ellipse(x, y, 0.5f, LipsV, 0.11f, 0.04f).a > 128)
        return {205, 120, 120, 255};
    if (Ellipse(x, y, 0.5f, 0.43f, 0.035f, 0.03f).a > 128)
        return {228, 184, 158, 255};
    return {245, 204, 176, 255};
}

struct EyeSet {
    const char* prefix; // resource path without the number
    int count;
    bool brow;
};

const EyeSet EyeSets[] = {
    {"Role/girl_eye/common/textures/girl_eye_", 10, false},
    {"Role/girl_eyebrow/common/textures/girl_eyebrow_", 16, true},
    {"Role/boy_eye/common/textures/boy_eye_", 8, false},
    {"Role/boy_brow/common/textures/boy_brow_", 8, true},
};

// The make-up items' patterns, one colour per number. The kinds painted through a mask fill their
// square; the face paintings and tattoos, painted without one, are a small blot each.
struct MakeupSet {
    const char* prefix; // resource path without the number
    int count;
    bool blot;
};

const MakeupSet MakeupSets[] = {
    {"Role/girl_cheek/common/textures/girl_cheek_", 10, false},
    {"Role/girl_lipstick/common/textures/girl_lipstick_", 20, false},
    {"Role/girl_eyeshadow/common/textures/girl_eyeshadow_", 10, false},
    {"Role/girl_eyeline/common/textures/girl_eyeline_", 10, false},
    {"Role/girl_eyelash/common/textures/girl_eyelash_", 12, false},
    {"Role/girl_painting/common/textures/girl_painting_", 10, true},
    {"Role/boy_tattoo/common/textures/boy_tattoo_", 8, true},
};

// The resource file of a numbered texture: the prefix, the number in three digits, ".png".
fs::path Numbered(const fs::path& root, const char* prefix, int n)
{
    char number[12]; // room for any int
    std::snprintf(number, sizeof(number), "%03d", n);
    return root / (prefix + std::string(number) + ".png");
}

bool WriteTextures(const fs::path& root)
{
    // A round brush, opaque at its centre and fading to nothing at its rim.
    bool ok = WriteTexture(root / "brush/brush.png", 64, [](float x, float y) {
        const float r = std::sqrt((x - 0.5f) * (x - 0.5f) + (y - 0.5f) * (y - 0.5f)) * 2.0f;
        return Engine::Color32(255, 255, 255, Byte(1.0f - r));
    });
    for (const MaskShape& mask : Masks)
        ok = ok && WriteTexture(root / ("Role/girl_basic/common/textures/" + std::string(mask.tag) + "_mask.png"), 128,
                                [&](float x, float y) { return Mask(mask, x, y); });
    for (const EyeSet& set : EyeSets)
        for (int n = 1; n <= set.count; ++n) {
            // Each number its own hue, so that two choices read apart on screen.
            const float hue = static_cast<float>(n) / static_cast<float>(set.count);
            // Brows in browns from dark to light; eyes from blue to amber.
            const Engine::Color32 colour =
                set.brow ? Engine::Color32(Byte(0.2f + 0.4f * hue), Byte(0.12f + 0.25f * hue), Byte(0.08f + 0.1f * hue))
                         : Engine::Color32(Byte(0.2f + 0.6f * hue), Byte(0.5f - 0.3f * hue), Byte(0.8f - 0.5f * hue));
            ok = ok && WriteTexture(Numbered(root, set.prefix, n), 32, [&](float x, float y) {
                     if (set.brow) // the brow's mesh has its shape
                         return colour;
                     Engine::Color32 iris = Ellipse(x, y, 0.5f, 0.5f, 0.3f, 0.3f);
                     return iris.a > 128 ? colour : Engine::Color32(255, 255, 255, 255);
                 });
        }
    for (const MakeupSet& set : MakeupSets)
        for (int n = 1; n <= set.count; ++n) {
            const float hue = static_cast<float>(n) / static_cast<float>(set.count);
            const Engine::Color32 colour(Byte(0.9f - 0.4f * hue), Byte(0.2f + 0.3f * hue), Byte(0.3f + 0.5f * hue),
                                         200);
            const float cx = 0.3f + 0.4f * hue;
            ok = ok && WriteTexture(Numbered(root, set.prefix, n), 32, [&](float x, float y) {
                     if (!set.blot)
                         return colour;
                     return Ellipse(x, y, cx, 0.7f, 0.12f, 0.12f).a > 128 ? colour : Engine::Color32(0, 0, 0, 0);
                 });
        }
    // The head's face, and its two paint layers, empty until make-up is painted on them.
    ok = ok && WriteTexture(root / "role/share/head_skin.png", 128, Face);
    for (const char* layer : {"role/share/head_layer1.png", "role/share/head_layer2.png"})
        ok = ok && WriteTexture(root / layer, 128, [](float, float) { return Engine::Color32(0, 0, 0, 0); });
    return ok;
}

// The head's material: its skin and the two make-up layers the paint kits draw into.
Json HeadMaterial()
{
    Json material = Material(1.0f, 1.0f, 1.0f);
    material["textures"] = {{"_MainTex", "role/share/head_skin"},
                            {"_LayerTex1", "role/share/head_layer1"},
                            {"_LayerTex2", "role/share/head_layer2"}};
    return material;
}

// Hair materials carry the colour-fix floats the eyebrows copy from them.
Json HairMaterial(float r, float g, float b)
{
    Json material = Material(r, g, b);
    material["floats"] = {{"_Hue", 0.0f},      {"_SaturMin", 1.0f},   {"_SaturRatio", 1.0f}, {"_SaturAdd", 0.0f},
                          {"_LightMax", 1.0f}, {"_LightRatio", 1.0f}, {"_LightAdd", 0.0f}};
    return material;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: dress_model_tool OUTPUT_FOLDER\n");
        return 2;
    }
    const fs::path root = argv[1];
    bool ok = WriteTextures(root);
    ok = ok && Write(root / "role/share/skin.mat", Material(0.96f, 0.80f, 0.69f)) &&
         Write(root / "role/share/cloth.mat", Material(0.55f, 0.35f, 0.75f)) &&
         Write(root / "role/share/head.mat", HeadMaterial()) &&
         Write(root / "role/share/hair_color_002.mat", HairMaterial(0.35f, 0.20f, 0.10f)) &&
         Write(root / "role/share/hair_color_004.mat", HairMaterial(0.90f, 0.80f, 0.45f));
    // The clothes' colours, by the last number of an item's id: red, blue, pink and white.
    const float clothColours[4][3] = {
        {0.80f, 0.18f, 0.22f}, {0.22f, 0.38f, 0.80f}, {0.95f, 0.55f, 0.72f}, {0.92f, 0.92f, 0.90f}};
    for (int n = 1; n <= 4; ++n) {
        const float* c = clothColours[n - 1];
        ok = ok && Write(root / ("role/share/cloth_00" + std::to_string(n) + ".mat"), Material(c[0], c[1], c[2]));
    }
    // The salons' accessories in four colours: gold, silver, red and black.
    const float accessoryColours[4][3] = {
        {0.85f, 0.70f, 0.20f}, {0.80f, 0.82f, 0.86f}, {0.75f, 0.10f, 0.15f}, {0.10f, 0.10f, 0.12f}};
    for (int n = 1; n <= 4; ++n) {
        const float* c = accessoryColours[n - 1];
        ok = ok && Write(root / ("role/share/accessory_00" + std::to_string(n) + ".mat"), Material(c[0], c[1], c[2]));
    }
    // The body's five slots: skin, then the parts clothes may blank (arms, chest, belly, legs).
    for (int slot = 1; slot <= 4; ++slot)
        ok = ok &&
             Write(root / ("role/share/body_part_" + std::to_string(slot) + ".mat"), Material(0.96f, 0.80f, 0.69f));

    // The skeleton carries the character's animator, on the dress-up scene's controller.
    std::vector<Bone> skeletonBones = Bones;
    for (const Bone& bone : LeftArmBones())
        skeletonBones.push_back(bone);
    const Json skeleton = BoneTree("", skeletonBones);
    ok = ok && Write(root / "role/basic/player.prefab",
                     Json{{"name", "player"},
                          {"components", {{{"type", "Animator"}, {"fields", {{"controller", "dressup_animator"}}}}}},
                          {"children", skeleton}});
    ok = ok && Write(root / "role/basic/head_mesh.mesh", BoxMesh(0.24f, HeadHeight, BoneHeight("Bip001 Head"), 1,
                                                                 SizeShapes({"mouth", "face", "nose", "eye"})));
    // The eye parts, renderers the body configuration names.
    std::vector<std::pair<std::string, std::string>> headRenderers = {{"head", "role/basic/head_mesh"}};
    for (const char* part : {"eyeball", "eyebrow", "eyelash"}) {
        const std::string mesh = std::string("role/basic/") + part + "_mesh";
        ok = ok &&
             Write(root / (mesh + ".mesh"), BlocksMesh(EyePart(part, BoneHeight("Bip001 Head")), SizeShapes({"eye"})));
        headRenderers.emplace_back(part, mesh);
    }
    ok = ok && Write(root / "role/basic/head.prefab", Model("head", headRenderers, "Bip001 Head"));
    // The girl's body has five material slots, and a spare renderer the configuration prunes.
    ok = ok &&
         Write(root / "role/basic/body_mesh.mesh", TorsoMesh(0.36f, BoneHeight("Bip001 L Foot"), 5, GirlBodySizes));
    ok = ok &&
         Write(root / "role/basic/body.prefab",
               Model("body", {{"body", "role/basic/body_mesh"}, {"body_lod", "role/basic/body_mesh"}}, "Bip001 Spine"));
    // The boy's body: a skin and an underwear sub-mesh, on the renderer the body unit names "body".
    ok = ok &&
         Write(root / "role/basic/boy_body_mesh.mesh", TorsoMesh(0.40f, BoneHeight("Bip001 R Foot"), 2, BoyBodySizes));
    ok = ok && Write(root / "role/basic/boy_body.prefab",
                     Model("boy_body", {{"body", "role/basic/boy_body_mesh"}}, "Bip001 Spine"));
    std::deque<std::string> runIds;
    for (const Piece& piece : AllPieces(runIds)) {
        const std::string id = piece.id;
        const std::string mesh = "role/wear/" + id + "_mesh";
        ok = ok && Write(root / (mesh + ".mesh"), PieceMesh(piece));
        std::vector<Part> parts;
        if (piece.shotBone) {
            const std::string shot = "role/wear/" + id + "_shot_mesh";
            ok = ok && Write(root / (shot + ".mesh"), BoxMesh(0.05f, 0.05f, BoneHeight(piece.shotBone), 1));
            parts.push_back({id + "_shot", shot, piece.shotBone});
        }
        parts.push_back({id, mesh, piece.bone});
        ok = ok && Write(root / ("role/wear/" + id + ".prefab"), Model(id, parts));
    }
    if (!ok) {
        std::fprintf(stderr, "dress_model_tool: could not write under %s\n", root.string().c_str());
        return 1;
    }
    return 0;
}
