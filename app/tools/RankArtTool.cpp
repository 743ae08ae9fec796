// Writes the placeholder ranking art the game ships until real art replaces it:
//   rank_art_tool <country list json> <output folder>
// Under the folder: a striped flag "Flags/<code>" for every country of the list (and Andorra's,
// the rows' default), the rivals' heads "50head/01" to "50head/50" and "50head/role_1", and the
// medals of the leaderboard, the country list and the simple popup. Colours follow from the names,
// so every build writes the same pictures.

#include "app/tools/ArtCanvas.h"
#include "engine/core/Files.h"
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::Color;

// A colour of its own for each text and salt.
Color ColorOf(const std::string& text, unsigned salt)
{
    unsigned h = 2166136261u ^ salt;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    auto channel = [&h](int shift) { return 0.25f + 0.7f * static_cast<float>((h >> shift) & 0xFF) / 255.0f; };
    return {channel(0), channel(8), channel(16), 1.0f};
}

bool Save(const fs::path& file, const Engine::Texture2D& texture)
{
    return Tools::Art::Writer("rank_art_tool").Bytes(file, texture.EncodeToPNG());
}

// Three horizontal stripes.
bool Flag(const fs::path& root, const std::string& code)
{
    constexpr int W = 48, H = 32;
    Engine::Texture2D flag(W, H, Engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            flag.SetPixel(x, y, ColorOf(code, static_cast<unsigned>(y * 3 / H)));
    flag.Apply();
    return Save(root / "Flags" / (code + ".png"), flag);
}

// A filled disc on a clear square, with a lighter inner disc.
bool Disc(const fs::path& file, int size, Color outer, Color inner)
{
    Engine::Texture2D disc(size, size, Engine::TextureFormat::RGBA32, false);
    const float c = (size - 1) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x - c, y - c);
            disc.SetPixel(x, y, d > c ? Color(0, 0, 0, 0) : d > c * 0.6f ? outer : inner);
        }
    disc.Apply();
    return Save(file, disc);
}

std::string Lower(std::string text)
{
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: rank_art_tool <country list json> <output folder>\n");
        return 2;
    }
    auto text = Engine::Files::ReadAllText(argv[1]);
    auto list = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
    if (!list.is_array()) {
        std::fprintf(stderr, "rank_art_tool: %s is not a JSON array\n", argv[1]);
        return 1;
    }
    const fs::path root = argv[2];
    bool ok = Flag(root, "ad");
    for (const auto& entry : list)
        if (entry.is_object() && entry.contains("code") && entry["code"].is_string())
            ok = Flag(root, Lower(entry["code"].get<std::string>())) && ok;

    char name[16];
    for (int n = 1; n <= 50; ++n) {
        std::snprintf(name, sizeof name, "%02d", n);
        ok = Disc(root / "50head" / (std::string(name) + ".png"), 64, ColorOf(name, 7), ColorOf(name, 8)) && ok;
    }
    ok = Disc(root / "50head" / "role_1.png", 64, ColorOf("role_1", 7), ColorOf("role_1", 8)) && ok;

    const Color medals[] = {{1.0f, 0.8f, 0.2f, 1}, {0.8f, 0.8f, 0.85f, 1}, {0.8f, 0.5f, 0.25f, 1}};
    const Color shine{1, 1, 0.9f, 1};
    const char* const names[][3] = {{"ranking_1st", "ranking_2st", "ranking_3st"},
                                    {"ranking_1st", "ranking_2nd", "ranking_3rd"},
                                    {"ico_top1", "ico_top2", "ico_top3"}};
    for (const auto& set : names)
        for (int i = 0; i < 3; ++i)
            ok = Disc(root / (std::string(set[i]) + ".png"), 48, medals[i], shine) && ok;
    return ok ? 0 : 1;
}
