#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/UiQuad.h"

namespace engine::render {

// Fills the UI's rectangles with alpha blending, first drawn lowest, through one small shader
// and one vertex buffer that grows to the largest frame seen and is reused after that.
// Needs the window's OpenGL 3.3 context current while it is made, used and destroyed.
class UiRenderer {
public:
    // Null (logged) when the shader cannot be built.
    static std::unique_ptr<UiRenderer> Create();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // `screenSize` is the size in screen points that the viewport shows.
    void Draw(const std::vector<UiQuad>& quads, const glm::vec2& screenSize);

private:
    UiRenderer(uint32_t program, int32_t screenSizeLocation, uint32_t vertexArray, uint32_t vertexBuffer);

    uint32_t m_program;
    int32_t m_screenSizeLocation;
    uint32_t m_vertexArray;
    uint32_t m_vertexBuffer;
    std::size_t m_bufferCapacity = 0;
    std::vector<float> m_vertices;
};

}  // namespace engine::render
