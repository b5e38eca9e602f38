#pragma once

#include <string>

namespace engine::ui {

// A UI image's picture as the asset catalog hands it out, known by the id an Image shows
// (Image::SetSpriteId). The window draws images as panels in their colour, so a sprite carries
// no pixels: a catalog entry of this type is what makes an id loadable.
struct Sprite {
    std::string id;

    bool operator==(const Sprite&) const = default;
};

}  // namespace engine::ui
