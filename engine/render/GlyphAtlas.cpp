/*
 * Chooses a face for each character and collects the drawn glyphs on texture pages. A chain
 * remembers which face serves a character and creates one atlas per pixel size on demand. An atlas
 * rasterises a glyph on first use, and PageFor finds or makes a page for a whole text: one that
 * has everything, else the last page if the rest fits, else a new one. Slot only looks up, so
 * PageFor has to run first for the same text.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/core/Debug.h"
#include "engine/core/Utf8.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Engine {

namespace {

// An outlined rectangle standing on the baseline, the size of a capital.
GlyphBitmap BoxBitmap(int pixelsPerEm)
{
    GlyphBitmap box;
    const float em = static_cast<float>(pixelsPerEm);
    // At least 3 pixels each way leaves a hollow centre inside a 1-pixel outline. At 32 pixels to
    // the em the box is 14 x 22 with a stroke of 2.
    box.width = std::max(3, static_cast<int>(std::lround(em * 0.45f)));
    box.height = std::max(3, static_cast<int>(std::lround(em * 0.7f)));
    // Centres the box in the advance that Metrics gives to characters without a face.
    box.left = static_cast<int>(std::lround(em * (FontChain::BoxAdvance - 0.45f) / 2));
    box.top = -box.height;
    const int stroke = std::max(1, static_cast<int>(std::lround(em / 16)));
    box.coverage.assign(static_cast<size_t>(box.width) * static_cast<size_t>(box.height), 0);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            if (x < stroke || y < stroke || x >= box.width - stroke || y >= box.height - stroke)
                box.coverage[static_cast<size_t>(y) * static_cast<size_t>(box.width) + static_cast<size_t>(x)] = 255;
    return box;
}

// Shelves from the top left, one texel apart and from the edges, so that filtering never reads
// a neighbour.
struct Packer {
    // x and y are the next free corner; `shelf` is the height of the tallest glyph on the current
    // shelf.
    int size = 0;
    int x = 1;
    int y = 1;
    int shelf = 0;

    // Where a glyph of w x h goes, top-down rows; false when the page is full.
    bool Place(int w, int h, RectInt& at)
    {
        // Too large even for an empty page of this size, margins included; refused before the
        // cursor moves.
        if (w + 2 > size || h + 2 > size)
            return false;
        // On a page of 64, glyphs of 30 x 20 land at x 1 and 32; a third would need 63 + 30 + 1,
        // so it opens a shelf at y = 1 + 20 + 1 = 22.
        if (x + w + 1 > size) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        // The cursor may already have moved to a new shelf when this fails, so a caller that wants
        // to undo must work on a copy.
        if (y + h + 1 > size)
            return false;
        at = {x, y, w, h};
        x += w + 1;
        shelf = std::max(shelf, h);
        return true;
    }
};

} // namespace

struct GlyphAtlas::Page {
    std::unique_ptr<Texture> texture;
    Packer packer;
    // Rectangles in texture rows, counted from the bottom, unlike the packer's; looked up by Key.
    std::unordered_map<char32_t, RectInt> slots;
};

FontChain::FontChain(std::vector<const FontFace*> faces) : m_faces(std::move(faces)) {}

FontChain::~FontChain() = default;

const FontChain::GlyphMetrics& FontChain::Metrics(char32_t code) const
{
    if (auto found = m_metrics.find(code); found != m_metrics.end())
        return found->second;
    GlyphMetrics metrics{nullptr, BoxAdvance};
    // Order is priority: the first face that has the character wins. A character no face has keeps
    // the null face and the box advance, and that answer is cached too.
    for (const FontFace* face : m_faces)
        if (face->HasGlyph(code)) {
            metrics = {face, face->Advance(code)};
            break;
        }
    return m_metrics.emplace(code, metrics).first->second;
}

GlyphAtlas& FontChain::Atlas(int pixelsPerEm) const
{
    auto& atlas = m_atlases[pixelsPerEm];
    if (!atlas)
        atlas = std::make_unique<GlyphAtlas>(*this, pixelsPerEm);
    return *atlas;
}

GlyphAtlas::GlyphAtlas(const FontChain& chain, int pixelsPerEm) : m_chain(chain), m_pixelsPerEm(pixelsPerEm) {}

// Defined here, where Page is complete, because destroying the owned pages needs its full type.
GlyphAtlas::~GlyphAtlas() = default;

// Characters no face has share one key, so a page stores a single glyph for them. Applying it to a
// key again changes nothing, which lets Bitmap and Slot accept either.
char32_t GlyphAtlas::Key(char32_t code) const { return m_chain.Metrics(code).face ? code : Utf8::InvalidByte; }

const GlyphBitmap& GlyphAtlas::Bitmap(char32_t code)
{
    code = Key(code);
    if (auto found = m_bitmaps.find(code); found != m_bitmaps.end())
        return found->second;
    const FontChain::GlyphMetrics& metrics = m_chain.Metrics(code);
    GlyphBitmap bitmap =
        metrics.face ? metrics.face->Rasterize(code, static_cast<float>(m_pixelsPerEm)) : BoxBitmap(m_pixelsPerEm);
    return m_bitmaps.emplace(code, std::move(bitmap)).first->second;
}

const Texture& GlyphAtlas::PageFor(const std::u32string& codes)
{
    std::vector<char32_t> glyphs;
    std::unordered_set<char32_t> seen;
    // Repeats and glyphs without ink are left out, as neither needs a slot of its own.
    for (char32_t code : codes)
        if (seen.insert(Key(code)).second && !Bitmap(code).Empty())
            glyphs.push_back(Key(code));
    // True for an empty list, so a text of spaces takes the first page there is.
    auto holdsAll = [&](const Page& page) {
        return std::all_of(glyphs.begin(), glyphs.end(), [&](char32_t c) { return page.slots.count(c) > 0; });
    };
    for (const auto& page : m_pages)
        if (holdsAll(*page))
            return *page->texture;
    if (!m_pages.empty()) {
        // The last page takes the missing glyphs when all of them fit.
        Page& last = *m_pages.back();
        // Placement runs on a copy and is kept only when everything fits; otherwise a failed
        // attempt would use up room on the page without drawing anything there.
        Packer trial = last.packer;
        std::vector<std::pair<char32_t, RectInt>> placed;
        bool fits = true;
        for (char32_t code : glyphs) {
            if (last.slots.count(code))
                continue;
            const GlyphBitmap& b = Bitmap(code);
            RectInt at;
            if (!trial.Place(b.width, b.height, at)) {
                fits = false;
                break;
            }
            placed.emplace_back(code, at);
        }
        if (fits) {
            last.packer = trial;
            for (const auto& [code, at] : placed)
                Write(last, code, at);
            return *last.texture;
        }
    }
    // The new page gets the full list, including glyphs that older pages already hold, since a
    // text draws from one page.
    return *NewPage(glyphs).texture;
}

GlyphAtlas::Page& GlyphAtlas::NewPage(const std::vector<char32_t>& glyphs)
{
    // Room for the glyphs twice over, so that later texts find space too.
    size_t area = 0;
    for (char32_t code : glyphs) {
        const GlyphBitmap& b = Bitmap(code);
        area += static_cast<size_t>(b.width + 1) * static_cast<size_t>(b.height + 1);
    }
    int size = SmallestPage;
    // For 100 glyphs of 19 x 19 the area with gaps is 40,000, doubled 80,000: a page of 256
    // (65,536 texels) is too small, one of 512 is enough.
    while (size < LargestPage && static_cast<size_t>(size) * static_cast<size_t>(size) < area * 2)
        size *= 2;
    auto page = std::make_unique<Page>();
    std::vector<std::pair<char32_t, RectInt>> placed;
    // Shelves waste some space, so the area is only an estimate. Each round packs afresh and
    // doubles the page until everything fits or the largest size is reached, where the glyphs that
    // fit are kept.
    while (true) {
        page->packer = Packer{size};
        placed.clear();
        bool all = true;
        for (char32_t code : glyphs) {
            const GlyphBitmap& b = Bitmap(code);
            RectInt at;
            if (page->packer.Place(b.width, b.height, at))
                placed.emplace_back(code, at);
            else
                all = false;
        }
        if (all || size >= LargestPage)
            break;
        size *= 2;
    }
    if (placed.size() < glyphs.size())
        Debug::LogWarning("Text: " + std::to_string(glyphs.size() - placed.size()) +
                          " glyphs do not fit on one glyph page of " + std::to_string(size) + " texels at " +
                          std::to_string(m_pixelsPerEm) + " pixels to the em, and are left out");
    page->texture = std::make_unique<Texture>();
    page->texture->SetName("Glyphs " + std::to_string(m_pixelsPerEm) + "px #" + std::to_string(m_pages.size() + 1));
    page->texture->SetFilterMode(FilterMode::Bilinear);
    page->texture->SetWrapMode(TextureWrapMode::Clamp);
    // Clear texels are white too, so bilinear filtering at a glyph's edge blends alpha without
    // darkening the colour. The pixels must exist before Write fills them.
    page->texture->MutablePixels().Reset(size, size, PixelBuffer::Storage::Bytes, Color(1, 1, 1, 0));
    for (const auto& [code, at] : placed)
        Write(*page, code, at);
    // Pages are held by pointer, so textures handed out earlier stay put when the list grows.
    m_pages.push_back(std::move(page));
    return *m_pages.back();
}

// `at` counts rows from the top of the page; the texture's row 0 is at the bottom.
void GlyphAtlas::Write(Page& page, char32_t code, RectInt at)
{
    const GlyphBitmap& b = Bitmap(code);
    PixelBuffer& pixels = page.texture->MutablePixels();
    // Pages are square, so the height also serves as the row stride below.
    const int size = pixels.Height();
    // On a page of 256, a glyph of height 10 at y 1 from the top gets y 256 - 1 - 10 = 245, and
    // its top row goes to row 254.
    RectInt slot{at.x, size - at.y - at.height, at.width, at.height};
    Color32* bytes = pixels.Bytes();
    for (int r = 0; r < b.height; ++r) {
        const uint8_t* from = b.coverage.data() + static_cast<size_t>(r) * static_cast<size_t>(b.width);
        Color32* to = bytes + static_cast<size_t>(slot.y + slot.height - 1 - r) * static_cast<size_t>(size) +
                      static_cast<size_t>(slot.x);
        for (int c = 0; c < b.width; ++c)
            to[c] = {255, 255, 255, from[c]};
    }
    page.slots[code] = slot;
}

std::optional<RectInt> GlyphAtlas::Slot(const Texture& page, char32_t code) const
{
    for (const auto& p : m_pages) {
        // Pages are matched by the texture's address, so a texture from another atlas finds
        // nothing.
        if (p->texture.get() != &page)
            continue;
        if (auto found = p->slots.find(Key(code)); found != p->slots.end())
            return found->second;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace Engine
