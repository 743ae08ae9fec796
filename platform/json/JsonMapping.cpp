#include "platform/json/JsonMapping.h"

namespace Platform::Json {

std::optional<Value> Parse(std::string_view text)
{
    Value json = Value::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

namespace {
// Reads the named float members of an object; all must be numbers.
template <size_t N> bool ReadFloats(const Value& in, const char* const (&names)[N], float* (&&targets)[N])
{
    if (!in.is_object())
        return false;
    float read[N];
    for (size_t i = 0; i < N; ++i) {
        auto it = in.find(names[i]);
        if (it == in.end()) {
            read[i] = *targets[i]; // a missing component keeps its value
            continue;
        }
        if (!it->is_number())
            return false;
        read[i] = static_cast<float>(it->template get<double>());
    }
    for (size_t i = 0; i < N; ++i)
        *targets[i] = read[i];
    return true;
}
} // namespace

void Codec<Engine::Vector2>::Write(Value& out, const Engine::Vector2& v)
{
    out = Value{{"x", double(v.x)}, {"y", double(v.y)}};
}
bool Codec<Engine::Vector2>::Read(const Value& in, Engine::Vector2& v)
{
    return ReadFloats(in, {"x", "y"}, {&v.x, &v.y});
}

void Codec<Engine::Vector3>::Write(Value& out, const Engine::Vector3& v)
{
    out = Value{{"x", double(v.x)}, {"y", double(v.y)}, {"z", double(v.z)}};
}
bool Codec<Engine::Vector3>::Read(const Value& in, Engine::Vector3& v)
{
    return ReadFloats(in, {"x", "y", "z"}, {&v.x, &v.y, &v.z});
}

void Codec<Engine::Vector4>::Write(Value& out, const Engine::Vector4& v)
{
    out = Value{{"x", double(v.x)}, {"y", double(v.y)}, {"z", double(v.z)}, {"w", double(v.w)}};
}
bool Codec<Engine::Vector4>::Read(const Value& in, Engine::Vector4& v)
{
    return ReadFloats(in, {"x", "y", "z", "w"}, {&v.x, &v.y, &v.z, &v.w});
}

void Codec<Engine::Quaternion>::Write(Value& out, const Engine::Quaternion& v)
{
    out = Value{{"x", double(v.x)}, {"y", double(v.y)}, {"z", double(v.z)}, {"w", double(v.w)}};
}
bool Codec<Engine::Quaternion>::Read(const Value& in, Engine::Quaternion& v)
{
    return ReadFloats(in, {"x", "y", "z", "w"}, {&v.x, &v.y, &v.z, &v.w});
}

void Codec<Engine::Color>::Write(Value& out, const Engine::Color& v)
{
    out = Value{{"r", double(v.r)}, {"g", double(v.g)}, {"b", double(v.b)}, {"a", double(v.a)}};
}
bool Codec<Engine::Color>::Read(const Value& in, Engine::Color& v)
{
    return ReadFloats(in, {"r", "g", "b", "a"}, {&v.r, &v.g, &v.b, &v.a});
}

} // namespace Platform::Json
