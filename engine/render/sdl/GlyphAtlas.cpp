/*
 * Rasterises one font into a shared bitmap with FreeType and turns strings into textured
 * rectangles cut from it. Load packs the glyphs in rows and records where each one landed; after
 * that the atlas is only read. Layout and LineWidth decode UTF-8 and look glyphs up through Find,
 * which puts the fallback in place of characters without an entry. ForEachLine holds the
 * line-breaking rule, and Layout runs it twice: first to count lines for the vertical placement,
 * then to place the glyphs.
 */
#include "engine/render/sdl/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::render {
namespace {

// Empty texels kept around each glyph so linear filtering never reads a neighbour.
constexpr int32_t PADDING = 2;

// The next code point of UTF-8 text, advancing `at`; a malformed sequence gives U+FFFD and
// skips one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<uint8_t>(text[at]);
    // The lead byte's top bits give the sequence's length; a stray continuation byte or another
    // unknown pattern gives 0.
    const int32_t length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
    // The size test keeps the loop below from reading past the end when the text stops in the
    // middle of a sequence.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask drops the length bits from the lead byte, and each later byte adds six bits. For C3
    // A9 the length is 2: 0xC3 & 0x1F is 3, then (3 << 6) | 0x29 gives 0xE9.
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int32_t i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[at + i]);
        if ((next >> 6) != 0x2) {
            ++at;
            return 0xFFFD;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    at += length;
    return codePoint;
}

// Releases whatever part of the FreeType setup succeeded, whichever way Load returns. The face
// goes first because it belongs to the library, and FT_Done_FreeType would free it as well.
struct FontLibrary {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FontLibrary() {
        if (face) {
            FT_Done_Face(face);
        }
        if (library) {
            FT_Done_FreeType(library);
        }
    }
};

}  // namespace

std::unique_ptr<GlyphAtlas> GlyphAtlas::Load(const std::string& fontPath) {
    FontLibrary font;
    if (FT_Init_FreeType(&font.library) != 0 || FT_New_Face(font.library, fontPath.c_str(), 0, &font.face) != 0 ||
        FT_Set_Pixel_Sizes(font.face, 0, PIXEL_SIZE) != 0) {
        Log::Error(fmt::format("Font could not be read: {}", fontPath));
        return nullptr;
    }
    std::unique_ptr<GlyphAtlas> atlas(new GlyphAtlas());
    atlas->m_pixels.assign(static_cast<std::size_t>(ATLAS_SIZE) * ATLAS_SIZE, 0);
    atlas->m_glyphs.resize(LAST_CODE_POINT + 1);
    // FreeType gives these metrics in 1/64 pixel, so 2880 becomes 45.
    atlas->m_ascender = static_cast<float>(font.face->size->metrics.ascender) / 64.0f;
    atlas->m_lineHeight = static_cast<float>(font.face->size->metrics.height) / 64.0f;
    // The full texel for solid quads takes the first cell of the first row.
    int32_t penX = 2 * PADDING;
    int32_t penY = 0;
    int32_t rowHeight = 2 * PADDING;
    atlas->m_pixels[0] = 255;
    for (char32_t codePoint = 0x20; codePoint <= LAST_CODE_POINT; ++codePoint) {
        // These are control characters. Their entries stay not present, so Find answers them with
        // the fallback.
        if (codePoint >= 0x7F && codePoint < 0xA0) {
            continue;
        }
        if (FT_Load_Char(font.face, codePoint, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot slot = font.face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        const auto width = static_cast<int32_t>(bitmap.width);
        const auto height = static_cast<int32_t>(bitmap.rows);
        // A glyph that would cross the right edge starts a new row below the tallest glyph of this
        // one; `rowHeight` already includes the padding.
        if (penX + width + PADDING > ATLAS_SIZE) {
            penX = PADDING;
            penY += rowHeight;
            rowHeight = 0;
        }
        if (penY + height + PADDING > ATLAS_SIZE) {
            Log::Error(fmt::format("Font's glyphs do not fit the atlas: {}", fontPath));
            return nullptr;
        }
        for (int32_t row = 0; row < height; ++row) {
            // Bitmap rows lie `pitch` bytes apart, which may differ from `width`, so each row is
            // located and copied by itself.
            const uint8_t* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            std::copy(source, source + width,
                      atlas->m_pixels.begin() + static_cast<std::ptrdiff_t>(penY + row) * ATLAS_SIZE + penX);
        }
        Glyph& glyph = atlas->m_glyphs[codePoint];
        glyph = {
            penX, penY, width, height, slot->bitmap_left, slot->bitmap_top, static_cast<float>(slot->advance.x) / 64.0f,
            true};
        penX += width + PADDING;
        rowHeight = std::max(rowHeight, height + PADDING);
    }
    // Find returns this entry without testing it, so an atlas lacking it is refused here.
    if (!atlas->m_glyphs[FALLBACK].present) {
        Log::Error(fmt::format("Font has no '?': {}", fontPath));
        return nullptr;
    }
    return atlas;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t codePoint) const {
    if (codePoint <= LAST_CODE_POINT && m_glyphs[codePoint].present) {
        return m_glyphs[codePoint];
    }
    return m_glyphs[FALLBACK];
}

// Sums the advances at PIXEL_SIZE and scales once at the end: a sum of 96 at font size 24 gives
// 48.
float GlyphAtlas::LineWidth(std::string_view line, float fontSize) const {
    float width = 0.0f;
    for (std::size_t at = 0; at < line.size();) {
        width += Find(NextCodePoint(line, at)).advance;
    }
    return width * fontSize / static_cast<float>(PIXEL_SIZE);
}

template <typename OnLine>
void GlyphAtlas::ForEachLine(std::string_view text, float width, float fontSize, OnLine&& onLine) const {
    // With `<=`, empty text still gives one empty line and a closing '\n' gives an empty last one;
    // Layout counts both in the block's height.
    for (std::size_t lineStart = 0; lineStart <= text.size();) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) {
            lineEnd = text.size();
        }
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        // Greedy wrapping: as many words as fit, and at least one, so a word longer than the
        // rect is not split.
        do {
            std::size_t cut = line.size();
            if (LineWidth(line, fontSize) > width) {
                cut = std::string_view::npos;
                // The search starts at 1, so a cut is never 0 and each pass consumes something.
                // The first space is taken even if the word before it is too wide, later ones only
                // while the text before them fits. For "aa bb cc" with room for five equally wide
                // characters, the spaces at 2 and 5 are taken and "cc" is left for the next line.
                for (std::size_t space = line.find(' ', 1); space != std::string_view::npos;
                     space = line.find(' ', space + 1)) {
                    if (cut != std::string_view::npos && LineWidth(line.substr(0, space), fontSize) > width) {
                        break;
                    }
                    cut = space;
                }
                if (cut == std::string_view::npos) {
                    cut = line.size();
                }
            }
            onLine(line.substr(0, cut));
            line.remove_prefix(cut);
            // Spaces at a break belong to neither line; kept, they would shift the next line's
            // start and width.
            while (!line.empty() && line.front() == ' ') {
                line.remove_prefix(1);
            }
        } while (!line.empty());
        lineStart = lineEnd + 1;
    }
}

void GlyphAtlas::Layout(const UiText& label, std::string_view text, std::vector<GlyphQuad>& quads) const {
    const float scale = label.fontSize / static_cast<float>(PIXEL_SIZE);
    const float lineHeight = m_lineHeight * scale;
    int32_t lineCount = 0;
    ForEachLine(text, label.rect.width, label.fontSize, [&lineCount](std::string_view) { ++lineCount; });
    const float blockHeight = static_cast<float>(lineCount) * lineHeight;
    // Screen points grow up, so this is the block's upper edge: fraction 0 rests the block on the
    // rect's bottom, 1 aligns their tops. With y 100, height 100, a block of 40 and fraction 0.5
    // it is 100 + 40 + 30 = 170.
    const float blockTop =
        label.rect.y + blockHeight + ui::VerticalFraction(label.alignment) * (label.rect.height - blockHeight);
    const float horizontal = ui::HorizontalFraction(label.alignment);
    constexpr float TEXEL = 1.0f / static_cast<float>(ATLAS_SIZE);
    float baseline = blockTop - m_ascender * scale;
    ForEachLine(text, label.rect.width, label.fontSize, [&](std::string_view line) {
        float pen = label.rect.x + horizontal * (label.rect.width - LineWidth(line, label.fontSize));
        for (std::size_t at = 0; at < line.size();) {
            const Glyph& glyph = Find(NextCodePoint(line, at));
            if (glyph.width > 0 && glyph.height > 0) {
                const float top = baseline + static_cast<float>(glyph.top) * scale;
                const float height = static_cast<float>(glyph.height) * scale;
                quads.push_back({{pen + static_cast<float>(glyph.left) * scale, top - height,
                                  static_cast<float>(glyph.width) * scale, height},
                                 {static_cast<float>(glyph.x) * TEXEL, static_cast<float>(glyph.y) * TEXEL},
                                 {static_cast<float>(glyph.x + glyph.width) * TEXEL,
                                  static_cast<float>(glyph.y + glyph.height) * TEXEL}});
            }
            // Glyphs without a quad move the pen too, which is what leaves the gap between words.
            pen += glyph.advance * scale;
        }
        baseline -= lineHeight;
    });
}

}  // namespace engine::render
