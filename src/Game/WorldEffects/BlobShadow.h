#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "Game/WorldEffects/ShadowController.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::render {
class Mesh;
}

namespace GRVN::Game::WorldEffects {

// The look of a blob shadow: a dark, see-through disc of diameter 1 that its controller lays on
// the ground under the target and scales.
class BlobShadow {
public:
    static constexpr const char* OBJECT_NAME = "BlobShadow";
    static constexpr const char* MATERIAL_NAME = "BlobShadow";
    static constexpr glm::vec4 COLOR{0.0f, 0.0f, 0.0f, 0.45f};
    static constexpr int32_t DISC_SEGMENTS = 24;

    // A disc of radius 0.5 in its local x-y plane, facing -z: the side that faces up once the
    // controller has turned it 90 degrees about x.
    static std::shared_ptr<engine::render::Mesh> DiscMesh();

    // Adds the shadow object under `target` (on the ignore-raycast layer), with its mesh, renderer
    // and a controller that lays it on the ground and building layers; they take their systems
    // when the target comes through the container.
    static engine::Ref<ShadowController> AddTo(engine::GameObject& target);
    static ShadowController::Settings DefaultSettings();
};

}  // namespace GRVN::Game::WorldEffects
