/*
 * Loads textures, sprites, materials, meshes and fonts from files, through loaders registered with
 * Resources during static initialisation. Meshes have two readers: ReadMeshStraight goes through
 * the text once without building a JSON tree and gives up on anything unusual, and ReadMeshParsed
 * then builds the tree, reports what is wrong and keeps what it can. The straight reader touches
 * the mesh only after the whole text was read, so the second one starts from an unchanged mesh.
 * Both have to give the same mesh for text that both accept.
 */
#include "engine/render/ResourceCodecs.h"

#include "engine/core/Files.h"
#include "engine/core/JsonTextItems.h"
#include "engine/core/JsonTextReader.h"
#include "engine/render/MeshText.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {
// The path a resource is known by: relative to the resource root, with forward slashes and no
// extension, so "ui/icon.png" under the root becomes "ui/icon".
std::string ResourcePathOf(const std::filesystem::path& file)
{
    if (auto place = Resources::detail::PlaceUnderRoot(file))
        return place->replace_extension().generic_string();
    // With the error code, a failing path lookup does not throw; the bare file name is used in its
    // place.
    std::error_code ec;
    std::filesystem::path relative = std::filesystem::relative(file, Resources::Root(), ec);
    if (ec || relative.empty())
        relative = file.filename();
    relative.replace_extension();
    return relative.generic_string();
}

namespace {

using JsonText::Number;
using JsonText::ReadElements;
using JsonText::ReadMembers;
using JsonText::TextReader;

// A number as the tree gives it as a float: converted from the kind it was read as. A double out
// of a float's range is left to the tree.
bool ReadFloat(TextReader& reader, float& out)
{
    Number n;
    if (!reader.ReadNumber(n))
        return false;
    switch (n.kind) {
    case Number::Kind::Unsigned:
        out = static_cast<float>(n.u);
        return true;
    case Number::Kind::Signed:
        out = static_cast<float>(n.s);
        return true;
    case Number::Kind::Float:
        // Written as a negated <= so that NaN is refused along with values such as 1e39, which is
        // beyond the largest float (about 3.4e38).
        if (!(std::fabs(n.d) <= static_cast<double>(std::numeric_limits<float>::max())))
            return false;
        out = static_cast<float>(n.d);
        return true;
    }
    return false;
}

// A list of `low` to `high` numbers into out[0..]; `count` is how many there were.
bool ReadFloats(TextReader& reader, float* out, size_t low, size_t high, size_t& count)
{
    count = 0;
    // The count is tested before each read, so out needs room for no more than `high` floats. With
    // limits 3 and 4, a list of five numbers stops at the fifth without writing it, and a list of
    // two fails the final test.
    return ReadElements(reader, [&] { return count < high && ReadFloat(reader, out[count++]); }) && count >= low;
}

// A list of T, each element read by `one`, which is false for an element it does not take.
template <class T, class One> bool ReadList(TextReader& reader, std::vector<T>& out, One&& one)
{
    // The element is added before it is read, so a failed read leaves a partly filled last entry.
    // The caller has to drop the whole list then, as ReadMeshStraight does.
    return ReadElements(reader, [&] { return one(out.emplace_back()); });
}

bool ReadVector3s(TextReader& reader, std::vector<Vector3>& out)
{
    size_t count = 0;
    // Numbers are written through a pointer to x, so x, y and z must stay consecutive floats. An
    // entry of two numbers leaves z as the new element had it.
    return ReadList(reader, out, [&](Vector3& v) { return ReadFloats(reader, &v.x, 2, 3, count); });
}

bool ReadVector2s(TextReader& reader, std::vector<Vector2>& out)
{
    size_t count = 0;
    return ReadList(reader, out, [&](Vector2& v) { return ReadFloats(reader, &v.x, 2, 2, count); });
}

bool ReadColors(TextReader& reader, std::vector<Color>& out)
{
    size_t count = 0;
    return ReadList(reader, out, [&](Color& c) {
        if (!ReadFloats(reader, &c.r, 3, 4, count))
            return false;
        // [1, 0, 0] is opaque red: without a fourth number, alpha is set here and does not depend
        // on Color's default.
        if (count == 3)
            c.a = 1;
        return true;
    });
}

bool ReadIndex(TextReader& reader, int& out)
{
    Number n;
    if (!reader.ReadNumber(n))
        return false;
    // 2147483647 is the largest index taken; 2147483648 is refused, not wrapped to a negative
    // number. A number read as a float is refused too, since neither branch matches its kind.
    if (n.kind == Number::Kind::Unsigned && n.u <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
        out = static_cast<int>(n.u);
        return true;
    }
    if (n.kind == Number::Kind::Signed && n.s >= std::numeric_limits<int>::min()) {
        out = static_cast<int>(n.s);
        return true;
    }
    return false;
}

bool ReadIndices(TextReader& reader, std::vector<int>& out)
{
    return ReadList(reader, out, [&](int& i) { return ReadIndex(reader, i); });
}

// One list of indices, or a list of them per sub-mesh, as the first element shows.
bool ReadTriangles(TextReader& reader, std::vector<int>& flat, std::optional<std::vector<std::vector<int>>>& subMeshes)
{
    bool first = true;
    return ReadElements(reader, [&] {
        // Only the first element is looked at. [[0, 1, 2], [2, 3, 0]] starts the sub-mesh lists
        // and gives two of them, while [0, 1, 2] goes into `flat`. A later element of the other
        // form is read as the form chosen here, and so fails.
        if (std::exchange(first, false) && reader.Peek() == '[')
            subMeshes.emplace();
        return subMeshes ? ReadIndices(reader, subMeshes->emplace_back()) : ReadIndex(reader, flat.emplace_back());
    });
}

struct BlendShapeText {
    std::string name;
    // Used when the shape names no weight. ReadMeshParsed falls back to the same 100, and the two
    // must stay equal.
    float weight = 100;
    // Optional so that a shape without offsets can be told from one with an empty list.
    std::optional<std::vector<Vector3>> deltas;
};

bool ReadBlendShape(TextReader& reader, BlendShapeText& out)
{
    bool named = false, weighed = false;
    // True only for a shape that has "deltas". A missing list fails the whole straight read, and
    // ReadMeshParsed then warns and skips just that shape.
    return ReadMembers(reader,
                       [&](std::string_view key) {
                           // The exchange returns the old flag, so the first "name" is read and a
                           // second one ends the read.
                           if (key == "name")
                               return !std::exchange(named, true) && reader.ReadString(out.name);
                           if (key == "weight")
                               return !std::exchange(weighed, true) && ReadFloat(reader, out.weight);
                           if (key == "deltas")
                               return !out.deltas && ReadVector3s(reader, out.deltas.emplace());
                           // Unknown members are stepped over, so extra data in a file does not
                           // force the slower reader.
                           return reader.SkipValue();
                       }) &&
           out.deltas.has_value();
}

// A mesh file's members, each kept once it was read whole.
struct MeshText {
    // An empty optional means the file lacks the member, and ReadMeshStraight then makes no call
    // for it, vertices aside.
    std::optional<std::vector<Vector3>> vertices, normals;
    std::optional<std::vector<Vector2>> uv, uv2;
    std::optional<std::vector<Color>> colors;
    std::optional<std::vector<int>> triangles;
    std::optional<std::vector<std::vector<int>>> subMeshes;
    std::optional<std::vector<BlendShapeText>> blendShapes;
};

bool ReadMeshText(std::string_view text, MeshText& out)
{
    TextReader reader(text);
    // A member read twice is left to the tree, whichever of the two it keeps.
    return ReadMembers(reader,
                       [&](std::string_view key) {
                           // The test has to come before emplace(), which would throw away the
                           // list already read.
                           if (key == "vertices")
                               return !out.vertices && ReadVector3s(reader, out.vertices.emplace());
                           if (key == "normals")
                               return !out.normals && ReadVector3s(reader, out.normals.emplace());
                           if (key == "uv")
                               return !out.uv && ReadVector2s(reader, out.uv.emplace());
                           if (key == "uv2")
                               return !out.uv2 && ReadVector2s(reader, out.uv2.emplace());
                           if (key == "colors")
                               return !out.colors && ReadColors(reader, out.colors.emplace());
                           // `triangles` is set even when the file lists sub-meshes; it then stays
                           // empty and the indices are in `subMeshes`.
                           if (key == "triangles")
                               return !out.triangles && ReadTriangles(reader, out.triangles.emplace(), out.subMeshes);
                           if (key == "blendShapes")
                               return !out.blendShapes &&
                                      ReadList(reader, out.blendShapes.emplace(),
                                               [&](BlendShapeText& shape) { return ReadBlendShape(reader, shape); });
                           return reader.SkipValue();
                       }) &&
           reader.AtEnd();
}

} // namespace

// Returns false with the mesh unchanged, and without logging, when the text is not in the plain
// form read here. That is no error yet: the caller goes on to ReadMeshParsed.
bool ReadMeshStraight(std::string_view text, Mesh& mesh)
{
    MeshText read;
    if (!ReadMeshText(text, read))
        return false;
    // The calls the tree path makes for the same text, in its order.
    mesh.SetVertices(read.vertices ? std::move(*read.vertices) : std::vector<Vector3>());
    if (read.normals)
        mesh.SetNormals(std::move(*read.normals));
    if (read.uv)
        mesh.SetUv(std::move(*read.uv));
    if (read.uv2)
        mesh.SetUv2(std::move(*read.uv2));
    if (read.colors)
        mesh.SetColors(std::move(*read.colors));
    // Tested before `triangles`, which is also set in this case but empty; the other order would
    // lose every sub-mesh.
    if (read.subMeshes) {
        // The count is set first so that each index passed to SetTriangles below names an existing
        // sub-mesh.
        mesh.SetSubMeshCount(static_cast<int>(read.subMeshes->size()));
        for (size_t i = 0; i < read.subMeshes->size(); ++i)
            mesh.SetTriangles(std::move((*read.subMeshes)[i]), static_cast<int>(i));
    } else if (read.triangles) {
        mesh.SetTriangles(std::move(*read.triangles));
    }
    if (read.blendShapes)
        for (auto& shape : *read.blendShapes)
            mesh.AddBlendShapeFrame(std::move(shape.name), shape.weight, std::move(*shape.deltas), {});
    return true;
}

// The tolerant reader. It returns false only when the text is not one JSON object; a bad member
// costs a warning, and the rest of the mesh still loads.
bool ReadMeshParsed(std::string_view text, Mesh& mesh, const std::string& source)
{
    // The last argument turns exceptions off, so bad text gives a discarded value, which the next
    // line tests.
    auto data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        Debug::LogError(source + ": expected one JSON object");
        return false;
    }
    FieldContext ctx;
    ctx.source = source;
    // A member that does not hold what its name says is told and left out (the vertices keep
    // what was read of them).
    const auto tell = [&source](const char* member) {
        Debug::LogWarning(source + ": \"" + member + "\" does not hold what a mesh's " + member +
                          " hold; it is left out");
    };
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv, uv2;
    std::vector<Color> colors;
    if (data.contains("vertices") && !FieldCodec<std::vector<Vector3>>::Read(data["vertices"], vertices, ctx))
        tell("vertices");
    // Called even when the file has no vertices, as ReadMeshStraight does, and before the blend
    // shapes, whose offsets the mesh checks against the vertices.
    mesh.SetVertices(std::move(vertices));
    // Reads one optional member into `list`, whose type picks the codec. The setter runs only if
    // the codec took the member, so a bad list of normals never reaches the mesh.
    const auto readInto = [&](const char* member, auto& list, auto set) {
        if (!data.contains(member))
            return;
        if (FieldCodec<std::decay_t<decltype(list)>>::Read(data[member], list, ctx))
            set(std::move(list));
        else
            tell(member);
    };
    readInto("normals", normals, [&](std::vector<Vector3> list) { mesh.SetNormals(std::move(list)); });
    readInto("uv", uv, [&](std::vector<Vector2> list) { mesh.SetUv(std::move(list)); });
    readInto("uv2", uv2, [&](std::vector<Vector2> list) { mesh.SetUv2(std::move(list)); });
    readInto("colors", colors, [&](std::vector<Color> list) { mesh.SetColors(std::move(list)); });
    if (auto t = data.find("triangles"); t != data.end()) {
        if (!t->is_array()) {
            tell("triangles");
        } else if (!t->empty() && (*t)[0].is_array()) {
            mesh.SetSubMeshCount(static_cast<int>(t->size()));
            for (size_t i = 0; i < t->size(); ++i) {
                std::vector<int> tris;
                if (!FieldCodec<std::vector<int>>::Read((*t)[i], tris, ctx))
                    tell("triangles");
                mesh.SetTriangles(std::move(tris), static_cast<int>(i));
            }
        } else {
            std::vector<int> tris;
            if (!FieldCodec<std::vector<int>>::Read(*t, tris, ctx))
                tell("triangles");
            mesh.SetTriangles(std::move(tris));
        }
    }
    if (auto shapes = data.find("blendShapes"); shapes != data.end() && shapes->is_array())
        for (const auto& shape : *shapes) {
            std::vector<Vector3> deltas;
            if (!shape.is_object() || !shape.contains("deltas") ||
                !FieldCodec<std::vector<Vector3>>::Read(shape["deltas"], deltas, ctx)) {
                Debug::LogWarning(source + ": a blend shape without offsets is skipped");
                // Only this shape is dropped; the ones after it are still added, and so move up
                // one place.
                continue;
            }
            mesh.AddBlendShapeFrame(JsonValue(shape, "name", std::string()), JsonValue(shape, "weight", 100.0f),
                                    std::move(deltas), {});
        }
    return true;
}
} // namespace detail

namespace {

std::shared_ptr<Texture2D> LoadTexture(const std::filesystem::path& file)
{
    auto texture = Texture2D::LoadFromFile(file);
    if (texture)
        texture->SetResourcePath(detail::ResourcePathOf(file));
    return texture;
}

// A sprite over the whole image; the texture is the shared one of the same path.
std::shared_ptr<Sprite> LoadSprite(const std::filesystem::path& file)
{
    std::string path = detail::ResourcePathOf(file);
    // The path has no extension, and the type asked for selects the texture loader, so this does
    // not come back to LoadSprite for the same file.
    auto texture = Resources::Load<Texture2D>(path);
    if (!texture)
        return nullptr;
    auto sprite = Sprite::FromTexture(texture);
    sprite->SetName(file.stem().string());
    sprite->SetResourcePath(path);
    return sprite;
}

// Empty when the file cannot be read or does not hold a JSON object. Only the second case is
// logged here.
std::optional<nlohmann::json> ReadJsonObject(const std::filesystem::path& file)
{
    auto text = Files::ReadAllText(file);
    if (!text)
        return std::nullopt;
    auto data = nlohmann::json::parse(*text, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        Debug::LogError(file.string() + ": expected one JSON object");
        return std::nullopt;
    }
    return data;
}

// {"shader": "UI/Default", "renderQueue": 3000, "textures": {"_MainTex": "path"},
//  "floats": {"_Cutoff": 0.5}, "ints": {...}, "colors": {"_Color": [1, 1, 1, 1]},
//  "vectors": {...}, "keywords": ["A"], "tags": {"RenderType": "Opaque"}}
std::shared_ptr<Material> LoadMaterial(const std::filesystem::path& file)
{
    auto data = ReadJsonObject(file);
    if (!data)
        return nullptr;
    // A material that names no shader gets "Standard".
    std::string shaderName = data->value("shader", std::string("Standard"));
    auto shader = Shader::Find(shaderName);
    if (!shader) {
        Debug::LogWarning(file.string() + ": unknown shader '" + shaderName + "'; defined as an opaque shader");
        // An unknown shader does not fail the load: the name is defined on the spot, and the
        // material keeps its other settings.
        shader = Shader::Define(shaderName);
    }
    auto material = std::make_shared<Material>(shader);
    material->SetName(file.stem().string());
    material->SetResourcePath(detail::ResourcePathOf(file));
    FieldContext ctx;
    ctx.source = file.string();
    // Only a JSON integer is taken. For 3000.5, or without the member, no call is made and the
    // material keeps the queue it has.
    if (auto q = data->find("renderQueue"); q != data->end() && q->is_number_integer())
        material->SetRenderQueue(q->get<int>());
    // Calls `apply` for each entry of the object under `key`. A section that is missing or is not
    // an object is passed over, which makes every section optional.
    auto each = [&](const char* key, auto&& apply) {
        auto it = data->find(key);
        if (it == data->end() || !it->is_object())
            return;
        for (auto& [name, value] : it->items())
            apply(name, value);
    };
    // The result of the read is not tested, so each name listed is set on the material, to null
    // when no texture came back.
    each("textures", [&](const std::string& name, const nlohmann::json& v) {
        std::shared_ptr<Texture> texture;
        FieldCodec<std::shared_ptr<Texture>>::Read(v, texture, ctx);
        material->SetTexture(name, texture);
    });
    each("floats", [&](const std::string& name, const nlohmann::json& v) {
        if (v.is_number())
            material->SetFloat(name, v.get<float>());
    });
    each("ints", [&](const std::string& name, const nlohmann::json& v) {
        // A value that does not give an int leaves the property unset.
        if (auto number = detail::ReadInteger<int>(v))
            material->SetInt(name, *number);
    });
    each("colors", [&](const std::string& name, const nlohmann::json& v) {
        Color c;
        // A colour the codec refuses is skipped, so the material keeps whatever it had under that
        // name.
        if (FieldCodec<Color>::Read(v, c, ctx))
            material->SetColor(name, c);
    });
    each("vectors", [&](const std::string& name, const nlohmann::json& v) {
        Vector4 vec;
        if (FieldCodec<Vector4>::Read(v, vec, ctx))
            material->SetVector(name, vec);
    });
    each("tags", [&](const std::string& name, const nlohmann::json& v) {
        if (v.is_string())
            material->SetOverrideTag(name, v.get<std::string>());
    });
    // Entries that are not strings are skipped, and the other keywords are still enabled.
    if (auto k = data->find("keywords"); k != data->end() && k->is_array())
        for (const auto& word : *k)
            if (word.is_string())
                material->EnableKeyword(word.get<std::string>());
    return material;
}

// {"vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...] or [[...], [...]] per sub-mesh,
//  "uv": [[u, v], ...], "uv2": [...], "normals": [...], "colors": [...],
//  "blendShapes": [{"name": "smile", "weight": 100, "deltas": [[dx, dy, dz], ...]}, ...]}
// A blend shape whose offsets do not match the vertices is refused by the mesh.
std::shared_ptr<Mesh> LoadMesh(const std::filesystem::path& file)
{
    auto text = Files::ReadAllText(file);
    if (!text)
        return nullptr;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(file.stem().string());
    mesh->SetResourcePath(detail::ResourcePathOf(file));
    // The order matters: the straight reader is tried first and leaves the mesh alone if it fails,
    // so the second can fill the same object. Null is returned only when both fail.
    if (!detail::ReadMeshStraight(*text, *mesh) && !detail::ReadMeshParsed(*text, *mesh, file.string()))
        return nullptr;
    return mesh;
}

std::shared_ptr<Font> LoadFont(const std::filesystem::path& file)
{
    // The file's contents are not read here: the font is made from the file name alone, so
    // "title.ttf" gives a font named "title".
    auto font = std::make_shared<Font>(file.stem().string());
    font->SetResourcePath(detail::ResourcePathOf(file));
    return font;
}

// The constant exists so that the lambda runs during static initialisation, before any code asks
// for a resource by these types. Texture2D and Sprite list the same image extensions, so the type
// asked for decides which loader a .png goes to.
const bool s_loaders = [] {
    Resources::RegisterLoader<Texture2D>({".png", ".jpg", ".jpeg"}, LoadTexture);
    Resources::RegisterLoader<Sprite>({".png", ".jpg", ".jpeg"}, LoadSprite);
    Resources::RegisterLoader<Material>({".mat"}, LoadMaterial);
    Resources::RegisterLoader<Mesh>({".mesh"}, LoadMesh);
    Resources::RegisterLoader<Font>({".ttf", ".otf", ".font", ".fontsettings"}, LoadFont);
    return true;
}();

} // namespace

} // namespace Engine
