/*
 * Turns a pair of GLSL sources into one linked OpenGL program, reporting a failure to the log and
 * to the caller as 0.
 */
#include "engine/render/sdl/GlProgram.h"

// libGL exports the GL 3.3 entry points itself, so no loader is needed.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>
#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace engine::render {
namespace {

// The driver writes at most 1024 bytes here, terminator included, so a longer log is cut; `length`
// leaves the terminator out.
std::string ShaderLog(GLuint shader) {
    std::array<char, 1024> text{};
    GLsizei length = 0;
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), &length, text.data());
    return std::string(text.data(), static_cast<std::size_t>(length));
}

// The caller owns the shader object it gets; one that fails is deleted here and becomes 0.
GLuint CompileShader(std::string_view name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        Log::Error(fmt::format("{} shader did not compile: {}", name, ShaderLog(shader)));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

uint32_t LinkGlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = CompileShader(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = CompileShader(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one run logs the errors of both.
    // glDeleteShader ignores 0, so the failed stage needs no check.
    if (!vertex || !fragment) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A linked program no longer needs its shaders: while attached they are only marked, and they
    // go with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        Log::Error(fmt::format("{} shader did not link", name));
        glDeleteProgram(program);
        program = 0;
    }
    return program;
}

}  // namespace engine::render
