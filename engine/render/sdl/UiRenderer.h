#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/sdl/GlyphAtlas.h"

namespace engine::render {

class UiDrawList;

// Draws the UI over what is on screen: its rectangles and its labels' glyphs in the draw list's
// order, with alpha blending, through one shader, one texture (the glyph atlas, whose full
// texel the rectangles use) and one vertex buffer that grows to the largest frame seen and is
// reused after that: one draw call a frame. Without an atlas the labels are left out.
// Needs the window's OpenGL 3.3 context current while it is made, used and destroyed.
class UiRenderer {
public:
    // Null (logged) when the shader cannot be built.
    static std::unique_ptr<UiRenderer> Create(std::unique_ptr<GlyphAtlas> atlas);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // `screenSize` is the size in screen points that the viewport shows.
    void Draw(const UiDrawList& list, const glm::vec2& screenSize);

private:
    UiRenderer(uint32_t program, std::unique_ptr<GlyphAtlas> atlas);
    void AppendQuad(const math::Rect& rect, const glm::vec2& uvMin, const glm::vec2& uvMax, const glm::vec4& color);
    void AppendTexts(const UiDrawList& list, std::size_t& nextText, std::size_t beforeQuad);

    uint32_t m_program;
    int32_t m_screenSizeLocation = -1;
    uint32_t m_vertexArray = 0;
    uint32_t m_vertexBuffer = 0;
    uint32_t m_texture = 0;
    std::unique_ptr<GlyphAtlas> m_atlas;
    std::size_t m_bufferCapacity = 0;
    std::vector<float> m_vertices;
    std::vector<GlyphQuad> m_glyphs;
};

}  // namespace engine::render
