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
#include <string_view>

namespace Engine {

namespace detail {
// The resource path (relative to the resources folder, without extension) of a file in it.
std::string ResourcePathOf(const std::filesystem::path& file);

// A mesh file's text set into `mesh` (named already, as its messages name it). Read straight,
// without a JSON tree, when it is written the way the dress model tool writes a mesh: one object
// whose known members are lists of vectors of two or three numbers (uv: two, colours: three or
// four), triangles as one list or a list per sub-mesh of whole numbers in an int's range, and blend
// shapes as objects with their offsets; members it does not know are passed over. False, with the
// mesh untouched, for any other text, which ReadMeshParsed then reads. Both readings set the same
// mesh for the same text, in the same order of calls.
bool ReadMeshStraight(std::string_view text, Mesh& mesh);
// Through the JSON tree: any text; false, with an error naming `source`, when it is not one object.
bool ReadMeshParsed(std::string_view text, Mesh& mesh, const std::string& source);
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
