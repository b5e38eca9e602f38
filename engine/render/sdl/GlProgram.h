#pragma once

#include <cstdint>
#include <string_view>

namespace engine::render {

// Compiles and links a vertex and a fragment shader into an OpenGL program. 0 (with the driver's
// log, naming `name`) when either does not compile or they do not link. Needs a current context.
uint32_t LinkGlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);

}  // namespace engine::render
