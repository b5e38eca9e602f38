/*
 * Checks glyph measuring and text layout against a real font file, in builds that are not
 * headless. One atlas is loaded for the whole fixture and shared by its tests, which either
 * measure lines or lay out a label in a fixed rect and inspect the glyph quads. Quads follow the
 * order of the characters, and y grows upwards, so a later line has a smaller y.
 */
#ifndef GRVN_HEADLESS

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/sdl/GlyphAtlas.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::render::GlyphAtlas;
using engine::render::GlyphQuad;
using engine::render::UiText;
using engine::ui::TextAnchor;

// The font the window draws with; install-deps.sh installs it.
const char* const FONT = GRVN_TEST_FONT_FILE;

class GlyphAtlasTest : public ::testing::Test {
protected:
    // The atlas is loaded once for all tests here. The raw pointer takes over ownership from the
    // unique_ptr, so the teardown has to delete it.
    static void SetUpTestSuite() { atlas = GlyphAtlas::Load(FONT).release(); }
    static void TearDownTestSuite() {
        delete atlas;
        atlas = nullptr;
    }

    // The label's rect spans x from 100 to 500 and y from 100 to 300; the limits in the tests
    // follow from these. The atlas must have loaded.
    static std::vector<GlyphQuad> Layout(std::string_view text, TextAnchor alignment) {
        UiText label;
        label.rect = {100, 100, 400, 200};
        label.fontSize = 40.0f;
        label.alignment = alignment;
        std::vector<GlyphQuad> quads;
        atlas->Layout(label, text, quads);
        return quads;
    }

    static inline GlyphAtlas* atlas = nullptr;
};

TEST_F(GlyphAtlasTest, MeasuresByTheFontAndFallsBackToAQuestionMark) {
    // Loading gives null on failure, and the assertion stops the test before the pointer is used.
    ASSERT_NE(atlas, nullptr);
    EXPECT_GT(atlas->LineWidth("WW", 40), atlas->LineWidth("ii", 40));
    EXPECT_FLOAT_EQ(atlas->LineWidth("WW", 80), 2.0f * atlas->LineWidth("WW", 40));
    EXPECT_FLOAT_EQ(atlas->LineWidth("\xe2\x82\xac", 40), atlas->LineWidth("?", 40)) << "U+20AC is not in the atlas";
    EXPECT_FLOAT_EQ(atlas->LineWidth("\xc3\xa9", 40), atlas->LineWidth("e", 40)) << "Latin-1 is";
    // The byte ff can't occur in valid UTF-8, so it is measured as the fallback character.
    EXPECT_FLOAT_EQ(atlas->LineWidth("\xff", 40), atlas->LineWidth("?", 40)) << "a broken sequence";
    EXPECT_EQ(atlas->Pixels()[0], 255) << "the solid quads' texel";
}

TEST_F(GlyphAtlasTest, LinesArePlacedInTheRectByTheAlignment) {
    ASSERT_NE(atlas, nullptr);
    // The helpers read the first or last quad, so they need a layout with at least one glyph.
    auto left = [](const std::vector<GlyphQuad>& quads) { return quads.front().rect.x; };
    auto right = [](const std::vector<GlyphQuad>& quads) { return quads.back().rect.Max().x; };
    auto top = [](const std::vector<GlyphQuad>& quads) {
        float y = quads.front().rect.Max().y;
        for (const GlyphQuad& quad : quads) {
            y = std::max(y, quad.rect.Max().y);
        }
        return y;
    };

    const std::vector<GlyphQuad> upperLeft = Layout("Ab", TextAnchor::UpperLeft);
    ASSERT_EQ(upperLeft.size(), 2u);
    // The tolerance of 4 points leaves room for the gap between a glyph's outline and its line's
    // edge.
    EXPECT_NEAR(left(upperLeft), 100.0f, 4.0f);
    EXPECT_LE(top(upperLeft), 300.0f);
    EXPECT_GT(top(upperLeft), 280.0f);

    const std::vector<GlyphQuad> lowerRight = Layout("Ab", TextAnchor::LowerRight);
    EXPECT_NEAR(right(lowerRight), 500.0f, 4.0f);
    // The rect's bottom is at 100, so one line of 40 points placed there stays below 150.
    EXPECT_LT(top(lowerRight), 150.0f);

    const std::vector<GlyphQuad> centred = Layout("Ab", TextAnchor::MiddleCenter);
    // Centred text leaves equal margins on both sides, whatever the font's widths are.
    EXPECT_NEAR(left(centred) - 100.0f, 500.0f - right(centred), 4.0f);

    const std::vector<GlyphQuad> twoLines = Layout("A\nA", TextAnchor::UpperLeft);
    ASSERT_EQ(twoLines.size(), 2u) << "blanks and line breaks give no quad";
    EXPECT_LT(twoLines[1].rect.y, twoLines[0].rect.y - 30.0f);
    EXPECT_EQ(Layout(" ", TextAnchor::UpperLeft).size(), 0u);

    // Words wrap at spaces to the rect's 400 points; a single long word runs over.
    const std::vector<GlyphQuad> wrapped = Layout("aaaa bbbb cccc dddd eeee ffff gggg", TextAnchor::UpperLeft);
    EXPECT_LE(right(wrapped), 500.0f);
    EXPECT_LT(wrapped.back().rect.y, wrapped.front().rect.y - 30.0f) << "the last word is on a later line";
    // Seven words of four letters give 28 quads; the spaces add none.
    EXPECT_EQ(wrapped.size(), 28u);
    const std::vector<GlyphQuad> longWord = Layout(std::string(40, 'W'), TextAnchor::UpperLeft);
    EXPECT_GT(right(longWord), 500.0f);
    // Equal y values at both ends show that the word was not broken.
    EXPECT_FLOAT_EQ(longWord.front().rect.y, longWord.back().rect.y);
}

TEST(GlyphAtlasLoadTest, AMissingFontIsLogged) {
    engine::testing::LogCapture log;
    EXPECT_EQ(GlyphAtlas::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Font could not be read: /nonexistent/font.ttf"));
}

}  // namespace

#endif
