#pragma once

// Rendering resources in scene, template and settings files: a texture, sprite, material, mesh
// or font field is written as its resource path ("UI/Icons/star") and read back through
// Resources::Load. Null and "" read as none; a path that finds nothing reads as none with a
// warning naming the file being read.

#include "engine/core/Debug.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FieldCodec.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

namespace detail {
template <class Loaded, class Field>
struct ResourcePathCodec {
    static bool Read(const nlohmann::json& value, std::shared_ptr<Field>& out, FieldContext& ctx)
    {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        if (!value.is_string())
            return false;
        std::string path = value.get<std::string>();
        if (path.empty()) {
            out.reset();
            return true;
        }
        out = Resources::Load<Loaded>(path);
        if (!out)
            Debug::LogWarning(ctx.source + ": no resource '" + path + "'");
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<Field>& in, FieldContext&)
    {
        if (!in || in->ResourcePath().empty())
            return nullptr;
        return in->ResourcePath();
    }
};

// The resource path (relative to the resources folder, without extension) of a file in it.
std::string ResourcePathOf(const std::filesystem::path& file);
} // namespace detail

template <>
struct FieldCodec<std::shared_ptr<Texture2D>> : detail::ResourcePathCodec<Texture2D, Texture2D> {};
template <>
struct FieldCodec<std::shared_ptr<Texture>> : detail::ResourcePathCodec<Texture2D, Texture> {};
template <>
struct FieldCodec<std::shared_ptr<Sprite>> : detail::ResourcePathCodec<Sprite, Sprite> {};
template <>
struct FieldCodec<std::shared_ptr<Material>> : detail::ResourcePathCodec<Material, Material> {};
template <>
struct FieldCodec<std::shared_ptr<Mesh>> : detail::ResourcePathCodec<Mesh, Mesh> {};
template <>
struct FieldCodec<std::shared_ptr<Font>> : detail::ResourcePathCodec<Font, Font> {};

} // namespace Engine
