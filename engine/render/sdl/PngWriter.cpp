/*
 * Checks the pixel buffer against the picture's size, then encodes it row by row through libpng,
 * releasing the file and the encoder on each way out.
 */
#include "engine/render/sdl/PngWriter.h"

#include <fmt/format.h>
#include <png.h>

#include <cstdio>
#include <memory>

#include "engine/core/Log.h"

namespace engine::render {

bool WritePng(const std::string& path, int32_t width, int32_t height, const std::vector<uint8_t>& rgb) {
    // Guards the reads below, which take `width` * 3 bytes a row straight from `rgb`. The cast
    // comes first so the product is computed in std::size_t. A 2 by 2 picture needs exactly 12
    // bytes.
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<std::size_t>(width) * height * 3) {
        Log::Error(fmt::format("Screenshot not written to {}: no pixels", path));
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        Log::Error(fmt::format("Screenshot not written: cannot open {}", path));
        return false;
    }
    // With no handlers given, libpng uses its own, whose error handler makes the jump to the
    // setjmp below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // `info` is null when either step failed; with a null `png` the destroy call does nothing.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        Log::Error(fmt::format("Screenshot not written to {}: no PNG encoder", path));
        return false;
    }
    // libpng reports failures by jumping back here; nothing with a destructor is made below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        Log::Error(fmt::format("Screenshot not written to {}: the PNG encoder failed", path));
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int32_t row = 0; row < height; ++row) {
        // Row 1 of a picture 2 pixels wide starts at byte 6.
        png_write_row(png, rgb.data() + static_cast<std::size_t>(row) * width * 3);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace engine::render
