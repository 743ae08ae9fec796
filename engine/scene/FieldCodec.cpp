#include "engine/scene/FieldCodec.h"

#include <cstdlib>

namespace Engine {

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
    auto channel = [&](size_t i) { return std::strtol(text.substr(i, 2).c_str(), nullptr, 16) / 255.0f; };
    out = Color(channel(0), channel(2), channel(4), text.size() == 8 ? channel(6) : 1.0f);
    return true;
}

} // namespace Engine
