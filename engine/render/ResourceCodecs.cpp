#include "engine/render/ResourceCodecs.h"

#include "engine/core/Files.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace detail {
std::string ResourcePathOf(const std::filesystem::path& file)
{
    if (auto place = Resources::detail::PlaceUnderRoot(file))
        return place->replace_extension().generic_string();
    std::error_code ec;
    std::filesystem::path relative = std::filesystem::relative(file, Resources::Root(), ec);
    if (ec || relative.empty())
        relative = file.filename();
    relative.replace_extension();
    return relative.generic_string();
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
    auto texture = Resources::Load<Texture2D>(path);
    if (!texture)
        return nullptr;
    auto sprite = Sprite::FromTexture(texture);
    sprite->SetName(file.stem().string());
    sprite->SetResourcePath(path);
    return sprite;
}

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
    std::string shaderName = data->value("shader", std::string("Standard"));
    auto shader = Shader::Find(shaderName);
    if (!shader) {
        Debug::LogWarning(file.string() + ": unknown shader '" + shaderName + "'; defined as an opaque shader");
        shader = Shader::Define(shaderName);
    }
    auto material = std::make_shared<Material>(shader);
    material->SetName(file.stem().string());
    material->SetResourcePath(detail::ResourcePathOf(file));
    FieldContext ctx;
    ctx.source = file.string();
    if (auto q = data->find("renderQueue"); q != data->end() && q->is_number_integer())
        material->SetRenderQueue(q->get<int>());
    auto each = [&](const char* key, auto&& apply) {
        auto it = data->find(key);
        if (it == data->end() || !it->is_object())
            return;
        for (auto& [name, value] : it->items())
            apply(name, value);
    };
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
        if (auto number = detail::ReadInteger<int>(v))
            material->SetInt(name, *number);
    });
    each("colors", [&](const std::string& name, const nlohmann::json& v) {
        Color c;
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
    auto data = ReadJsonObject(file);
    if (!data)
        return nullptr;
    FieldContext ctx;
    ctx.source = file.string();
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(file.stem().string());
    mesh->SetResourcePath(detail::ResourcePathOf(file));
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv, uv2;
    std::vector<Color> colors;
    if (data->contains("vertices"))
        FieldCodec<std::vector<Vector3>>::Read((*data)["vertices"], vertices, ctx);
    mesh->SetVertices(std::move(vertices));
    if (data->contains("normals") && FieldCodec<std::vector<Vector3>>::Read((*data)["normals"], normals, ctx))
        mesh->SetNormals(std::move(normals));
    if (data->contains("uv") && FieldCodec<std::vector<Vector2>>::Read((*data)["uv"], uv, ctx))
        mesh->SetUv(std::move(uv));
    if (data->contains("uv2") && FieldCodec<std::vector<Vector2>>::Read((*data)["uv2"], uv2, ctx))
        mesh->SetUv2(std::move(uv2));
    if (data->contains("colors") && FieldCodec<std::vector<Color>>::Read((*data)["colors"], colors, ctx))
        mesh->SetColors(std::move(colors));
    if (auto t = data->find("triangles"); t != data->end() && t->is_array()) {
        if (!t->empty() && (*t)[0].is_array()) {
            mesh->SetSubMeshCount(static_cast<int>(t->size()));
            for (size_t i = 0; i < t->size(); ++i) {
                std::vector<int> tris;
                FieldCodec<std::vector<int>>::Read((*t)[i], tris, ctx);
                mesh->SetTriangles(std::move(tris), static_cast<int>(i));
            }
        } else {
            std::vector<int> tris;
            FieldCodec<std::vector<int>>::Read(*t, tris, ctx);
            mesh->SetTriangles(std::move(tris));
        }
    }
    if (auto shapes = data->find("blendShapes"); shapes != data->end() && shapes->is_array())
        for (const auto& shape : *shapes) {
            std::vector<Vector3> deltas;
            if (!shape.is_object() || !shape.contains("deltas") ||
                !FieldCodec<std::vector<Vector3>>::Read(shape["deltas"], deltas, ctx)) {
                Debug::LogWarning(file.string() + ": a blend shape without offsets is skipped");
                continue;
            }
            mesh->AddBlendShapeFrame(JsonValue(shape, "name", std::string()), JsonValue(shape, "weight", 100.0f),
                                     std::move(deltas), {});
        }
    return mesh;
}

std::shared_ptr<Font> LoadFont(const std::filesystem::path& file)
{
    auto font = std::make_shared<Font>(file.stem().string());
    font->SetResourcePath(detail::ResourcePathOf(file));
    return font;
}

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
