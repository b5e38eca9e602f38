#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

// Writes 8-bit RGB pixels, `width` * 3 bytes a row, the first row the image's top, to a PNG
// file. False (logged) when the file cannot be written or the pixels do not match the size.
bool WritePng(const std::string& path, int32_t width, int32_t height, const std::vector<uint8_t>& rgb);

}  // namespace engine::render
