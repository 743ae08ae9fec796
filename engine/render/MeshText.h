#pragma once

// Mesh files ({"vertices": [...], "triangles": [...], ...}, see the mesh loader in
// ResourceCodecs.cpp) read into a mesh.

#include "engine/render/Mesh.h"

#include <string>
#include <string_view>

namespace Engine::detail {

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

} // namespace Engine::detail
