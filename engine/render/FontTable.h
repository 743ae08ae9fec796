#pragma once

// Which files a font draws with. Templates and code name fonts ("Arial", "Chewy-Regular"); one
// table maps each name to a TrueType file of the system's fonts, in a regular and a bold cut,
// and every font falls back to the faces for Chinese, Japanese and Korean. The files come from
// the Debian packages fonts-dejavu-core and fonts-droid-fallback, found at run time under the
// font folder; none ships with the game. A name the table lacks draws as the default font.
//
// A missing or unreadable file is logged once: when the first face is missing the font draws
// with the built-in bitmap glyphs, when the fallback is missing its characters draw as boxes.

#include "engine/render/GlyphAtlas.h"

#include <filesystem>
#include <string_view>

namespace Engine::FontTable {

// "/usr/share" unless set; the table's paths are under it ("fonts/truetype/dejavu/...").
const std::filesystem::path& Folder();
// Another folder (tests use one without the files); forgets every face, glyph and page loaded.
void SetFolder(std::filesystem::path folder);

// The faces of the named font, bold or not.
const FontChain& Resolve(std::string_view name, bool bold);

// The default font's name.
constexpr const char* DefaultFont = "Arial";

} // namespace Engine::FontTable
