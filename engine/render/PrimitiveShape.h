#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::render {

// What a Renderer draws in a window, in its local box (Renderer::LocalBounds) carried by its
// object's transform. A box is the box itself; a sphere is the ellipsoid touching the box's six
// faces; a capsule stands along the box's y, touching its top and bottom, its round caps as
// wide as the smaller of the box's width and depth (an upright pill for a character's box; a
// box no taller than wide gives a squashed sphere). A line runs along the box's local z through
// its centre, from the back face to the front face (a projectile's trail behind it). A mesh is
// the MeshFilter's on the same object, in the object's local space, not fitted to the box. None
// draws nothing: the renderer only takes part in visibility.
enum class PrimitiveShape : int32_t {
    None = 0,
    Box = 1,
    Sphere = 2,
    Capsule = 3,
    Line = 4,
    Mesh = 5,
};

constexpr auto EnumEntries(PrimitiveShape) {
    return std::array{EnumEntry{PrimitiveShape::None, "None"},     EnumEntry{PrimitiveShape::Box, "Box"},
                      EnumEntry{PrimitiveShape::Sphere, "Sphere"}, EnumEntry{PrimitiveShape::Capsule, "Capsule"},
                      EnumEntry{PrimitiveShape::Line, "Line"},     EnumEntry{PrimitiveShape::Mesh, "Mesh"}};
}

}  // namespace engine::render
