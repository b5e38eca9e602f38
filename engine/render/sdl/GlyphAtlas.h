#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/UiText.h"

namespace engine::render {

// One glyph of a laid-out label: where it goes in screen points and which part of the atlas
// it shows, uvMin at the rect's upper-left corner and uvMax at its lower-right one (v grows
// down the atlas's rows while screen points grow up).
struct GlyphQuad {
    math::Rect rect;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
};

// The glyphs of one font rasterised once, at one pixel size, into a single-channel bitmap
// (coverage 0..255), with the texel at (0, 0) always full so solid quads can share the
// texture with text. Holds printable ASCII and Latin-1; any other character is drawn as '?'.
// Labels of other sizes scale the glyphs. Knows nothing of OpenGL: the renderer uploads the
// bitmap.
class GlyphAtlas {
public:
    static constexpr int32_t PIXEL_SIZE = 48;
    static constexpr int32_t ATLAS_SIZE = 1024;

    // Null (logged) when the font file cannot be read or its glyphs do not fit.
    static std::unique_ptr<GlyphAtlas> Load(const std::string& fontPath);

    int32_t Width() const { return ATLAS_SIZE; }
    int32_t Height() const { return ATLAS_SIZE; }
    // Row after row, Width() bytes each, the first row at v = 0.
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }
    // The middle of the full texel, for solid quads.
    glm::vec2 SolidUv() const { return {0.5f / ATLAS_SIZE, 0.5f / ATLAS_SIZE}; }

    // The width of one line (no '\n' in it) at a font size of `fontSize` screen points.
    float LineWidth(std::string_view line, float fontSize) const;
    // Appends the glyphs of `text` laid out in `label`'s rect by its alignment and font size:
    // lines broken at '\n' and wrapped at spaces to the rect's width (a single word wider than
    // the rect runs over it), stacked and each placed on its own; blanks give no quad.
    void Layout(const UiText& label, std::string_view text, std::vector<GlyphQuad>& quads) const;

private:
    struct Glyph {
        // In atlas pixels.
        int32_t x = 0;
        int32_t y = 0;
        int32_t width = 0;
        int32_t height = 0;
        // From the pen on the baseline to the bitmap's left edge and top edge, in pixels.
        int32_t left = 0;
        int32_t top = 0;
        float advance = 0.0f;
        bool present = false;
    };

    static constexpr char32_t LAST_CODE_POINT = 0xFF;
    static constexpr char32_t FALLBACK = U'?';

    GlyphAtlas() = default;
    const Glyph& Find(char32_t codePoint) const;
    // Calls `onLine` with each line of `text` as Layout breaks it.
    template <typename OnLine>
    void ForEachLine(std::string_view text, float width, float fontSize, OnLine&& onLine) const;

    std::vector<uint8_t> m_pixels;
    std::vector<Glyph> m_glyphs;
    // In pixels at PIXEL_SIZE: the baseline's depth below a line's top, and the distance from
    // one line to the next.
    float m_ascender = 0.0f;
    float m_lineHeight = 0.0f;
};

}  // namespace engine::render
