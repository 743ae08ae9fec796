#pragma once

// Rendering resources in scene, template and settings files: texture, sprite, material, mesh and
// font fields are resource paths (see engine/resources/ResourceFieldCodec.h).

#include "engine/core/Debug.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/ResourceFieldCodec.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

namespace detail {
// The resource path (relative to the resources folder, without extension) of a file in it.
std::string ResourcePathOf(const std::filesystem::path& file);
} // namespace detail

template <> struct FieldCodec<std::shared_ptr<Texture2D>> : detail::ResourcePathCodec<Texture2D, Texture2D> {
};
template <> struct FieldCodec<std::shared_ptr<Texture>> : detail::ResourcePathCodec<Texture2D, Texture> {
};
template <> struct FieldCodec<std::shared_ptr<Sprite>> : detail::ResourcePathCodec<Sprite, Sprite> {
};
template <> struct FieldCodec<std::shared_ptr<Material>> : detail::ResourcePathCodec<Material, Material> {
};
template <> struct FieldCodec<std::shared_ptr<Mesh>> : detail::ResourcePathCodec<Mesh, Mesh> {
};
template <> struct FieldCodec<std::shared_ptr<Font>> : detail::ResourcePathCodec<Font, Font> {
};

} // namespace Engine
