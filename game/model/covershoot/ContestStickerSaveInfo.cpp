/*
 * Converts a sticker's vectors to JSON text and back through two templates sized by the number of
 * axes, three for position and rotation and two for size. Reading yields either a complete vector
 * or nothing, and the setters assign only in the first case.
 */
#include "game/model/covershoot/ContestStickerSaveInfo.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>

namespace Game {
namespace {

// Index i here names component i of the arrays, so writing and reading must share this order;
// two-component vectors use just x and y.
constexpr std::array<const char*, 3> Axes = {"x", "y", "z"};

template <size_t N> std::string Write(const std::array<float, N>& values)
{
    nlohmann::json node = nlohmann::json::object();
    for (size_t i = 0; i < N; ++i)
        node[Axes[i]] = values[i];
    return node.dump();
}

// Every member must be there and be a number.
template <size_t N> std::optional<std::array<float, N>> Read(const std::string& text)
{
    // The false turns parse exceptions off: malformed text gives a discarded value, which fails
    // the object test below.
    const nlohmann::json node = nlohmann::json::parse(text, nullptr, false);
    if (!node.is_object()) {
        Engine::Debug::LogError("ContestStickerSaveInfo: [" + text + "] is no vector");
        return std::nullopt;
    }
    // Collected locally so that a partial read never reaches the sticker: {"x":1,"y":2} read with
    // N = 3 fails at z and returns nothing, while with N = 2 it gives (1, 2).
    std::array<float, N> values{};
    for (size_t i = 0; i < N; ++i) {
        const auto member = node.find(Axes[i]);
        if (member == node.end() || !member->is_number()) {
            Engine::Debug::LogError("ContestStickerSaveInfo: [" + text + "] has no number " + Axes[i]);
            return std::nullopt;
        }
        values[i] = member->get<float>();
    }
    return values;
}

void Set(Engine::Vector3& target, const std::string& text)
{
    if (const auto v = Read<3>(text))
        target = {(*v)[0], (*v)[1], (*v)[2]};
}

} // namespace

std::string ContestStickerSaveInfo::postionStr() const { return Write<3>({postion.x, postion.y, postion.z}); }

void ContestStickerSaveInfo::SetpostionStr(const std::string& text) { Set(postion, text); }

std::string ContestStickerSaveInfo::sizeStr() const { return Write<2>({size.x, size.y}); }

void ContestStickerSaveInfo::SetsizeStr(const std::string& text)
{
    if (const auto v = Read<2>(text))
        size = {(*v)[0], (*v)[1]};
}

std::string ContestStickerSaveInfo::rotationStr() const { return Write<3>({rotation.x, rotation.y, rotation.z}); }

void ContestStickerSaveInfo::SetrotationStr(const std::string& text) { Set(rotation, text); }

} // namespace Game
