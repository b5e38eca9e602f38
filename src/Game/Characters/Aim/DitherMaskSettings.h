#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::render {
class Material;
}

namespace GRVN::Game::Characters::Aim {

// What the dither mask works with, as a designer sets it.
struct DitherMaskSettings {
    // The materials whose renderers take part, compared by identity.
    std::vector<std::shared_ptr<const engine::render::Material>> DitherMaterials;
    // The physics layers of buildings; none by default.
    uint32_t BuildingLayerMask = 0;
    float RaycastMaxDistance = 20.0f;
    // "_Size" while something blocks the view, and while nothing does.
    float SizeWithRaycastHit = 4.0f;
    float SizeWithoutRaycastHit = 0.0f;
};

}  // namespace GRVN::Game::Characters::Aim
