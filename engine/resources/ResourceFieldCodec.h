#pragma once

// Resource fields in scene, template and settings files (textures, sprites, clips, mixers,
// controllers, ...) are written as their resource path ("UI/Icons/star") and read back through
// Resources::Load. Null and "" read as none; a path that finds nothing reads as none with a
// warning naming the file being read. A kind opts in with
//   template <> struct FieldCodec<std::shared_ptr<Kind>> : detail::ResourcePathCodec<Kind, Kind> {};
// where Kind has ResourcePath().

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FieldCodec.h"

#include <memory>
#include <string>

namespace Engine::detail {

template <class Loaded, class Field> struct ResourcePathCodec {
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

} // namespace Engine::detail
