#include "engine/render/sdl/UiRenderer.h"

// libGL exports the GL 3.3 entry points itself, so no loader is needed.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>
#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace engine::render {
namespace {

// x, y in screen points, then r, g, b, a.
constexpr int32_t FLOATS_PER_VERTEX = 6;
constexpr int32_t VERTICES_PER_QUAD = 6;

const char* const VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec4 a_color;
uniform vec2 u_screenSize;
out vec4 v_color;
void main() {
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
    v_color = a_color;
}
)";

const char* const FRAGMENT_SHADER = R"(#version 330 core
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

std::string ShaderLog(GLuint shader) {
    std::array<char, 1024> text{};
    GLsizei length = 0;
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), &length, text.data());
    return std::string(text.data(), static_cast<std::size_t>(length));
}

// 0 (logged) when it does not compile.
GLuint CompileShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        Log::Error(fmt::format("UI shader did not compile: {}", ShaderLog(shader)));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkProgram() {
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, VERTEX_SHADER);
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    if (!vertex || !fragment) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        Log::Error("UI shader did not link");
        glDeleteProgram(program);
        program = 0;
    }
    return program;
}

void AppendVertex(std::vector<float>& vertices, float x, float y, const glm::vec4& color) {
    vertices.insert(vertices.end(), {x, y, color.r, color.g, color.b, color.a});
}

}  // namespace

std::unique_ptr<UiRenderer> UiRenderer::Create() {
    const GLuint program = LinkProgram();
    if (!program) {
        return nullptr;
    }
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    constexpr GLsizei STRIDE = FLOATS_PER_VERTEX * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, STRIDE, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, STRIDE, reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    const GLint screenSizeLocation = glGetUniformLocation(program, "u_screenSize");
    return std::unique_ptr<UiRenderer>(new UiRenderer(program, screenSizeLocation, vertexArray, vertexBuffer));
}

UiRenderer::UiRenderer(uint32_t program, int32_t screenSizeLocation, uint32_t vertexArray, uint32_t vertexBuffer)
    : m_program(program),
      m_screenSizeLocation(screenSizeLocation),
      m_vertexArray(vertexArray),
      m_vertexBuffer(vertexBuffer) {}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteProgram(m_program);
}

void UiRenderer::Draw(const std::vector<UiQuad>& quads, const glm::vec2& screenSize) {
    if (quads.empty() || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return;
    }
    m_vertices.clear();
    for (const UiQuad& quad : quads) {
        const glm::vec2 min = quad.rect.Min();
        const glm::vec2 max = quad.rect.Max();
        AppendVertex(m_vertices, min.x, min.y, quad.color);
        AppendVertex(m_vertices, max.x, min.y, quad.color);
        AppendVertex(m_vertices, max.x, max.y, quad.color);
        AppendVertex(m_vertices, min.x, min.y, quad.color);
        AppendVertex(m_vertices, max.x, max.y, quad.color);
        AppendVertex(m_vertices, min.x, max.y, quad.color);
    }
    const std::size_t bytes = m_vertices.size() * sizeof(float);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    if (bytes > m_bufferCapacity) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), m_vertices.data(), GL_DYNAMIC_DRAW);
        m_bufferCapacity = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m_vertices.data());
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_program);
    glUniform2f(m_screenSizeLocation, screenSize.x, screenSize.y);
    glBindVertexArray(m_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads.size() * VERTICES_PER_QUAD));
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace engine::render
