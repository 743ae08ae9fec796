/*
 * Reads and writes transform references through the object that holds the transform, names objects
 * by id by default, and parses hex colours. A reference given by id is looked up at once, while
 * one given by path waits for the context's deferred step.
 */
#include "engine/scene/FieldCodec.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cstdlib>

namespace Engine {

namespace {
Ref<Transform> TransformOf(Object* object)
{
    auto* owner = dynamic_cast<SceneObject*>(object);
    return owner ? Ref<Transform>(&owner->GetTransform()) : Ref<Transform>();
}
} // namespace

bool FieldCodec<Ref<Transform>>::Read(const nlohmann::json& value, Ref<Transform>& out, FieldContext& ctx)
{
    if (value.is_null()) {
        out.Reset();
        return true;
    }
    if (!value.is_object())
        return false;
    if (value.contains("id") && value["id"].is_number_integer()) {
        // An id that finds no scene object empties the handle, yet the read still succeeds.
        out = TransformOf(Object::FindById(value["id"].get<int64_t>()));
        return true;
    }
    // Resolved once the whole tree exists.
    std::string path = value.value("ref", std::string());
    // The fixup keeps addresses, so the field and the context must stay in place until it runs;
    // the list codec reserves its full size first for this reason.
    Ref<Transform>* slot = &out;
    FieldContext* context = &ctx;
    ctx.Defer([slot, context, path]() { *slot = TransformOf(context->Resolve(path, {})); });
    return true;
}

nlohmann::json FieldCodec<Ref<Transform>>::Write(const Ref<Transform>& in, FieldContext& ctx)
{
    if (!in)
        return nullptr;
    return ctx.Name(&in->GetSceneObject());
}

nlohmann::json FieldContext::Name(const Object* target)
{
    if (!target)
        return nullptr;
    return nlohmann::json{{"id", target->InstanceId()}};
}

bool ReadColorText(const nlohmann::json& v, Color& out)
{
    if (!v.is_string())
        return false;
    std::string text = v.get<std::string>();
    if (!text.empty() && text[0] == '#')
        text.erase(0, 1);
    if (text.size() != 6 && text.size() != 8)
        return false;
    for (char ch : text)
        if (!std::isxdigit(static_cast<unsigned char>(ch)))
            return false;
    // Two hex digits give one channel: "#FF8000" reads as 255, 128, 0, so about (1, 0.502, 0) with
    // alpha 1.
    auto channel = [&](size_t i) { return std::strtol(text.substr(i, 2).c_str(), nullptr, 16) / 255.0f; };
    out = Color(channel(0), channel(2), channel(4), text.size() == 8 ? channel(6) : 1.0f);
    return true;
}

} // namespace Engine
