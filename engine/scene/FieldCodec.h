#pragma once

// Conversion of component and asset fields to and from the JSON of scene, template and settings
// files. FieldCodec<T> knows numbers, booleans, texts, enums (as numbers, or as a member name when
// the enum is registered with EnumNames), the maths types, lists, nested records that describe
// their fields with a static `DescribeFields(TypeBuilder<S>&)`, and Ref<T> handles to objects of
// the same file or template. Other layers specialise FieldCodec for their own kinds (sprites,
// materials, clips), which are written as resource paths.
//
// A value of the wrong kind keeps the field's current value and is reported as a failure.

#include "engine/core/JsonRead.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// What a codec may need from the file being read or written.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // Resolves a reference once the whole tree exists. The default runs it at once.
    virtual void Defer(std::function<void()> fixup) { fixup(); }
    // The object at `path` (names separated by '/', "" for the root) of the tree being read,
    // or the component of that type on it. Null when there is none.
    virtual Object* Resolve(std::string_view /*path*/, std::string_view /*componentType*/) { return nullptr; }
    // The JSON that names `target`: its path inside the tree being written, else its id.
    virtual nlohmann::json Name(const Object* target);
    // Where the data comes from, for messages.
    std::string source;
};

template <class T, class = void> struct FieldCodec;
template <class T> class TypeBuilder;

template <class T> struct HasDescribeFields {
    template <class U> static auto Test(int) -> decltype(&U::DescribeFields, std::true_type{});
    template <class U> static std::false_type Test(...);
    static constexpr bool value = decltype(Test<T>(0))::value;
};

// Enum member names for enums that are written by name. Register once with EnumNames<E>::Set.
template <class E> struct EnumNames {
    static std::vector<std::pair<E, std::string>>& Table()
    {
        static std::vector<std::pair<E, std::string>> table;
        return table;
    }
    static void Set(std::vector<std::pair<E, std::string>> table) { Table() = std::move(table); }
    static std::optional<E> Parse(std::string_view name)
    {
        for (auto& [value, text] : Table())
            if (text == name)
                return value;
        return std::nullopt;
    }
    static std::string NameOf(E value)
    {
        for (auto& [v, text] : Table())
            if (v == value)
                return text;
        return std::to_string(static_cast<long long>(value));
    }
};

namespace detail {
// A number as an integer of type I, a fraction dropped; nothing when it does not fit.
template <class I> std::optional<I> ReadInteger(const nlohmann::json& value)
{
    if (value.is_number_float())
        return JsonAs<I>(nlohmann::json(std::trunc(value.get<double>())));
    return JsonAs<I>(value);
}

template <class S> bool ReadRecord(const nlohmann::json& value, S& out, FieldContext& ctx);
template <class S> nlohmann::json WriteRecord(const S& in, FieldContext& ctx);
} // namespace detail

template <class T> struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
    static bool Read(const nlohmann::json& value, T& out, FieldContext&)
    {
        if constexpr (std::is_same_v<T, bool>) {
            if (value.is_boolean()) {
                out = value.get<bool>();
                return true;
            }
            if (value.is_number()) {
                out = value.get<double>() != 0;
                return true;
            }
            return false;
        } else if constexpr (std::is_enum_v<T>) {
            if (value.is_number()) {
                const auto number = detail::ReadInteger<long long>(value);
                if (!number)
                    return false;
                out = static_cast<T>(*number);
                return true;
            }
            if (value.is_string())
                if (auto parsed = EnumNames<T>::Parse(value.get<std::string>())) {
                    out = *parsed;
                    return true;
                }
            return false;
        } else if constexpr (std::is_integral_v<T>) {
            const auto number = detail::ReadInteger<T>(value);
            if (!number)
                return false;
            out = *number;
            return true;
        } else {
            if (!value.is_number())
                return false;
            out = value.get<T>();
            return true;
        }
    }
    static nlohmann::json Write(const T& in, FieldContext&)
    {
        if constexpr (std::is_enum_v<T>)
            return static_cast<long long>(in);
        else
            return in;
    }
};

template <> struct FieldCodec<std::string> {
    static bool Read(const nlohmann::json& value, std::string& out, FieldContext&)
    {
        if (value.is_null()) {
            out.clear();
            return true;
        }
        if (!value.is_string())
            return false;
        out = value.get<std::string>();
        return true;
    }
    static nlohmann::json Write(const std::string& in, FieldContext&) { return in; }
};

namespace detail {
inline bool ReadFloats(const nlohmann::json& value, float* out, size_t count)
{
    if (!value.is_array() || value.size() < count)
        return false;
    for (size_t i = 0; i < count; ++i)
        if (!value[i].is_number())
            return false;
    for (size_t i = 0; i < count; ++i)
        out[i] = value[i].get<float>();
    return true;
}
} // namespace detail

// Maths types are arrays of numbers: [x, y], [x, y, z], [r, g, b, a]. A quaternion is read as
// Euler angles [x, y, z] or as [x, y, z, w].
template <> struct FieldCodec<Vector2> {
    static bool Read(const nlohmann::json& v, Vector2& out, FieldContext&) { return detail::ReadFloats(v, &out.x, 2); }
    static nlohmann::json Write(const Vector2& in, FieldContext&) { return {in.x, in.y}; }
};
template <> struct FieldCodec<Vector3> {
    static bool Read(const nlohmann::json& v, Vector3& out, FieldContext&)
    {
        if (v.is_array() && v.size() == 2)
            return detail::ReadFloats(v, &out.x, 2);
        return detail::ReadFloats(v, &out.x, 3);
    }
    static nlohmann::json Write(const Vector3& in, FieldContext&) { return {in.x, in.y, in.z}; }
};
template <> struct FieldCodec<Vector4> {
    static bool Read(const nlohmann::json& v, Vector4& out, FieldContext&) { return detail::ReadFloats(v, &out.x, 4); }
    static nlohmann::json Write(const Vector4& in, FieldContext&) { return {in.x, in.y, in.z, in.w}; }
};
template <> struct FieldCodec<Quaternion> {
    static bool Read(const nlohmann::json& v, Quaternion& out, FieldContext&)
    {
        float f[4];
        if (v.is_array() && v.size() == 4 && detail::ReadFloats(v, f, 4)) {
            out = Quaternion(f[0], f[1], f[2], f[3]).Normalized();
            return true;
        }
        if (!detail::ReadFloats(v, f, 3))
            return false;
        out = Quaternion::Euler(f[0], f[1], f[2]);
        return true;
    }
    static nlohmann::json Write(const Quaternion& in, FieldContext&) { return {in.x, in.y, in.z, in.w}; }
};
// Colours also read as "#RRGGBB" or "#RRGGBBAA".
bool ReadColorText(const nlohmann::json& v, Color& out);
template <> struct FieldCodec<Color> {
    static bool Read(const nlohmann::json& v, Color& out, FieldContext&)
    {
        if (v.is_string())
            return ReadColorText(v, out);
        if (v.is_array() && v.size() == 3) {
            out.a = 1;
            return detail::ReadFloats(v, &out.r, 3);
        }
        return detail::ReadFloats(v, &out.r, 4);
    }
    static nlohmann::json Write(const Color& in, FieldContext&) { return {in.r, in.g, in.b, in.a}; }
};
template <> struct FieldCodec<Color32> {
    static bool Read(const nlohmann::json& v, Color32& out, FieldContext& ctx)
    {
        Color c = out;
        if (v.is_array()) {
            if (v.size() < 3)
                return false;
            for (auto& e : v)
                if (!e.is_number())
                    return false;
            out = Color32(v[0].get<uint8_t>(), v[1].get<uint8_t>(), v[2].get<uint8_t>(),
                          v.size() > 3 ? v[3].get<uint8_t>() : 255);
            return true;
        }
        if (!FieldCodec<Color>::Read(v, c, ctx))
            return false;
        out = Color32(c);
        return true;
    }
    static nlohmann::json Write(const Color32& in, FieldContext&) { return {in.r, in.g, in.b, in.a}; }
};
template <> struct FieldCodec<Rect> {
    static bool Read(const nlohmann::json& v, Rect& out, FieldContext&) { return detail::ReadFloats(v, &out.x, 4); }
    static nlohmann::json Write(const Rect& in, FieldContext&) { return {in.x, in.y, in.width, in.height}; }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static bool Read(const nlohmann::json& value, std::vector<T>& out, FieldContext& ctx)
    {
        if (!value.is_array())
            return false;
        out.clear();
        out.reserve(value.size());
        bool ok = true;
        for (const auto& element : value) {
            out.emplace_back();
            ok = FieldCodec<T>::Read(element, out.back(), ctx) && ok;
        }
        return ok;
    }
    static nlohmann::json Write(const std::vector<T>& in, FieldContext& ctx)
    {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : in)
            out.push_back(FieldCodec<T>::Write(e, ctx));
        return out;
    }
};

// Records with a field table.
template <class S> struct FieldCodec<S, std::enable_if_t<HasDescribeFields<S>::value>> {
    static bool Read(const nlohmann::json& value, S& out, FieldContext& ctx)
    {
        return detail::ReadRecord(value, out, ctx);
    }
    static nlohmann::json Write(const S& in, FieldContext& ctx) { return detail::WriteRecord(in, ctx); }
};

// A handle to an object of the same file or template: {"ref": "Path/To/Child"}, with
// "component": "TypeName" to name a component on it. Resolved once the whole tree exists.
// A null reference is written as null.
template <class T> struct FieldCodec<Ref<T>> {
    static bool Read(const nlohmann::json& value, Ref<T>& out, FieldContext& ctx)
    {
        if (value.is_null()) {
            out.Reset();
            return true;
        }
        if (!value.is_object())
            return false;
        if (value.contains("id") && value["id"].is_number_integer()) {
            out = Ref<T>(dynamic_cast<T*>(Object::FindById(value["id"].get<int64_t>())));
            return true;
        }
        std::string path = value.value("ref", std::string());
        std::string component = value.value("component", std::string());
        Ref<T>* slot = &out;
        FieldContext* context = &ctx;
        ctx.Defer([slot, context, path, component]() {
            *slot = Ref<T>(dynamic_cast<T*>(context->Resolve(path, component)));
        });
        return true;
    }
    static nlohmann::json Write(const Ref<T>& in, FieldContext& ctx)
    {
        if (!in)
            return nullptr;
        return ctx.Name(in.Get());
    }
};

class Transform;
// A transform is named as its object is: {"ref": "Path/To/Child"}.
template <> struct FieldCodec<Ref<Transform>> {
    static bool Read(const nlohmann::json& value, Ref<Transform>& out, FieldContext& ctx);
    static nlohmann::json Write(const Ref<Transform>& in, FieldContext& ctx);
};

} // namespace Engine
