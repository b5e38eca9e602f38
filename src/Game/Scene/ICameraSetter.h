#pragma once

#include "engine/core/Ref.h"

namespace engine::cameras {
class VirtualCamera;
}

namespace GRVN::Game::Scene {

// Where the camera switcher records the character camera it made live.
class ICameraSetter {
public:
    virtual ~ICameraSetter() = default;

    virtual engine::Ref<engine::cameras::VirtualCamera> CharacterCamera() const = 0;
    virtual void SetCharacterCamera(engine::Ref<engine::cameras::VirtualCamera> camera) = 0;
};

}  // namespace GRVN::Game::Scene
