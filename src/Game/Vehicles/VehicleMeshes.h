#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

namespace engine::render {
class Mesh;
}

namespace GRVN::Game::Vehicles {

// The flat-shaded shapes vehicles are drawn with, centred on their object's origin, with
// normals. Made once and shared by every vehicle of a template.
class VehicleMeshes {
public:
    static constexpr int32_t WHEEL_SEGMENTS = 12;

    // A box of `size`, each face with its own four corners.
    static std::shared_ptr<engine::render::Mesh> Box(const glm::vec3& size);
    // A wheel: a cylinder about the x axis, `width` across, with both caps.
    static std::shared_ptr<engine::render::Mesh> Wheel(float radius, float width);
};

}  // namespace GRVN::Game::Vehicles
