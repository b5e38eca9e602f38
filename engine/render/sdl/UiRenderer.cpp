/*
 * Draws a frame's rectangles and labels as one batch of coloured, textured triangles. Draw walks
 * the quads in order and lets AppendTexts insert the labels due before each one, so the order in
 * the vertex array is the painting order. Solid quads sample a full texel of the same texture that
 * holds the glyphs, which lets a single draw call cover both. The vertex and glyph arrays are
 * members, cleared and refilled from call to call.
 */
#include "engine/render/sdl/UiRenderer.h"

// libGL exports the GL 3.3 entry points itself, so no loader is needed.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/sdl/GlProgram.h"

namespace engine::render {
namespace {

// x, y in screen points, u, v in the atlas, then r, g, b, a.
constexpr int32_t FLOATS_PER_VERTEX = 8;

// Maps screen points to clip space, -1 to 1 on both axes: at a width of 800, x 200 becomes -0.5. Y
// needs no flip because both spaces grow upwards.
const char* const VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

// The atlas holds coverage in its red channel.
const char* const FRAGMENT_SHADER = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_atlas;
out vec4 o_color;
void main() { o_color = vec4(v_color.rgb, v_color.a * texture(u_atlas, v_uv).r); }
)";

}  // namespace

// Needs a current OpenGL context. When the program cannot be built the atlas is released along
// with the failed call.
std::unique_ptr<UiRenderer> UiRenderer::Create(std::unique_ptr<GlyphAtlas> atlas) {
    const GLuint program = LinkGlProgram("UI", VERTEX_SHADER, FRAGMENT_SHADER);
    if (!program) {
        return nullptr;
    }
    return std::unique_ptr<UiRenderer>(new UiRenderer(program, std::move(atlas)));
}

UiRenderer::UiRenderer(uint32_t program, std::unique_ptr<GlyphAtlas> atlas)
    : m_program(program), m_atlas(std::move(atlas)) {
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    // The vertex array records the attribute layout together with the buffer bound at each
    // glVertexAttribPointer call, so the buffer is bound first and Draw only has to bind the
    // array.
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // 8 floats make 32 bytes a vertex, with position at byte 0, uv at 8 and colour at 16. The
    // offsets must match FLOATS_PER_VERTEX and the order AppendQuad writes.
    constexpr GLsizei STRIDE = FLOATS_PER_VERTEX * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, STRIDE, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, STRIDE, reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, STRIDE, reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    m_screenSizeLocation = glGetUniformLocation(program, "u_screenSize");

    // Without an atlas a single full texel stands in, so rectangles still draw.
    const uint8_t full = 255;
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (m_atlas) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, m_atlas->Width(), m_atlas->Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     m_atlas->Pixels().data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &full);
    }
    // GL's default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// The context must still be current here, so the owner destroys the renderer before the context.
UiRenderer::~UiRenderer() {
    glDeleteTextures(1, &m_texture);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteProgram(m_program);
}

void UiRenderer::AppendQuad(const math::Rect& rect, const glm::vec2& uvMin, const glm::vec2& uvMax,
                            const glm::vec4& color) {
    const glm::vec2 min = rect.Min();
    const glm::vec2 max = rect.Max();
    // Corners: lower-left, lower-right, upper-right, upper-left; uvMin sits at the upper-left.
    const float corners[4][4] = {{min.x, min.y, uvMin.x, uvMax.y},
                                 {max.x, min.y, uvMax.x, uvMax.y},
                                 {max.x, max.y, uvMax.x, uvMin.y},
                                 {min.x, max.y, uvMin.x, uvMin.y}};
    // Two triangles share the diagonal from lower-left to upper-right, so a quad adds 6 vertices,
    // or 48 floats.
    for (const int32_t corner : {0, 1, 2, 0, 2, 3}) {
        const float* c = corners[corner];
        m_vertices.insert(m_vertices.end(), {c[0], c[1], c[2], c[3], color.r, color.g, color.b, color.a});
    }
}

// Appends the labels whose `quadIndex` is at most `beforeQuad`, moving the shared cursor
// `nextText` past them. A label with index 2 is painted over quads 0 and 1 and under quad 2. This
// relies on labels sorted by `quadIndex`, since the loop stops at the first larger one.
void UiRenderer::AppendTexts(const UiDrawList& list, std::size_t& nextText, std::size_t beforeQuad) {
    const std::vector<UiText>& texts = list.Texts();
    for (; nextText < texts.size() && texts[nextText].quadIndex <= beforeQuad; ++nextText) {
        // The cursor still advances without an atlas, so labels are passed over and not retried.
        if (!m_atlas) {
            continue;
        }
        // Layout appends, so the previous label's glyphs must go first.
        m_glyphs.clear();
        m_atlas->Layout(texts[nextText], list.TextOf(texts[nextText]), m_glyphs);
        for (const GlyphQuad& glyph : m_glyphs) {
            AppendQuad(glyph.rect, glyph.uvMin, glyph.uvMax, texts[nextText].color);
        }
    }
}

void UiRenderer::Draw(const UiDrawList& list, const glm::vec2& screenSize) {
    // The shader divides by the screen size, so a size of zero must not get that far.
    if ((list.Quads().empty() && list.Texts().empty()) || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return;
    }
    m_vertices.clear();
    // The middle of the atlas's full texel, or of the single texel that replaces the atlas.
    const glm::vec2 solid = m_atlas ? m_atlas->SolidUv() : glm::vec2(0.5f);
    std::size_t nextText = 0;
    const std::vector<UiQuad>& quads = list.Quads();
    for (std::size_t i = 0; i < quads.size(); ++i) {
        AppendTexts(list, nextText, i);
        AppendQuad(quads[i].rect, solid, solid, quads[i].color);
    }
    // Picks up the labels that lie above the last quad, and all of them when there are no quads.
    AppendTexts(list, nextText, quads.size());
    // Possible when the list holds only blank labels, or labels without an atlas.
    if (m_vertices.empty()) {
        return;
    }
    const std::size_t bytes = m_vertices.size() * sizeof(float);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // The buffer grows only when a frame needs more room; otherwise its front is overwritten and
    // the draw count below leaves out any older data behind it.
    if (bytes > m_bufferCapacity) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), m_vertices.data(), GL_DYNAMIC_DRAW);
        m_bufferCapacity = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m_vertices.data());
    }
    // With no depth test, later triangles cover earlier ones, and the UI covers the world already
    // drawn.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one so the target's opacity is kept: 0.5 drawn over 1.0
    // gives 0.5 + 0.5 = 1.0, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_program);
    glUniform2f(m_screenSizeLocation, screenSize.x, screenSize.y);
    // `u_atlas` is not set anywhere here and so keeps its initial value 0, which means this
    // texture unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glBindVertexArray(m_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size() / FLOATS_PER_VERTEX));
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
}

}  // namespace engine::render
