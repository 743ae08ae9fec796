#include "engine/render/FontTable.h"

#include "engine/core/Debug.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Engine::FontTable {

namespace {

struct FontFiles {
    std::string_view name;
    std::string_view regular;
    std::string_view bold;
};

// The names templates and code use. Chewy is a heavy rounded display face; the bold sans is the
// nearest of the packaged ones.
constexpr FontFiles Fonts[] = {
    {"Arial", "fonts/truetype/dejavu/DejaVuSans.ttf", "fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"Chewy-Regular", "fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
};
// Chinese and Japanese from the full fallback face, Korean syllables (which it lacks) from the
// other face of the same package.
constexpr std::string_view FallbackFiles[] = {
    "fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "fonts-droid-fallback/truetype/DroidSansFallback.ttf",
};

struct State {
    std::filesystem::path folder = "/usr/share";
    // Null for a file that could not be read, so that it is tried and logged once.
    std::map<std::string, std::unique_ptr<FontFace>, std::less<>> faces;
    std::map<std::string, std::unique_ptr<FontChain>, std::less<>> chains;
    std::set<std::string, std::less<>> unknownNames;
};

State& S()
{
    static State state;
    return state;
}

const FontFace* Face(std::string_view file)
{
    State& s = S();
    if (auto found = s.faces.find(file); found != s.faces.end())
        return found->second.get();
    std::filesystem::path path = s.folder / std::filesystem::path(file);
    auto face = LoadTrueTypeFace(path);
    if (!face)
        Debug::LogWarning("Font file " + path.string() +
                          " is missing or unreadable (install fonts-dejavu-core and fonts-droid-fallback)");
    return s.faces.emplace(std::string(file), std::move(face)).first->second.get();
}

const FontFiles& Row(std::string_view name)
{
    for (const FontFiles& row : Fonts)
        if (row.name == name)
            return row;
    if (S().unknownNames.emplace(name).second)
        Debug::Log("Font \"" + std::string(name) + "\" is not in the font table; it draws as " + DefaultFont);
    return Fonts[0];
}

} // namespace

const std::filesystem::path& Folder() { return S().folder; }

void SetFolder(std::filesystem::path folder)
{
    State& s = S();
    s.chains.clear();
    s.faces.clear();
    s.folder = std::move(folder);
}

const FontChain& Resolve(std::string_view name, bool bold)
{
    State& s = S();
    const FontFiles& row = Row(name);
    std::string key = std::string(row.name) + (bold ? "/bold" : "/regular");
    if (auto found = s.chains.find(key); found != s.chains.end())
        return *found->second;
    std::vector<const FontFace*> faces;
    const FontFace* first = Face(bold ? row.bold : row.regular);
    if (first) {
        faces.push_back(first);
        for (std::string_view file : FallbackFiles)
            if (const FontFace* fallback = Face(file))
                faces.push_back(fallback);
    } else {
        faces.push_back(&BitmapFace());
    }
    return *s.chains.emplace(std::move(key), std::make_unique<FontChain>(std::move(faces))).first->second;
}

} // namespace Engine::FontTable
