#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

namespace GRVN::Game::Characters::UI {

// A fill that shows how much of a respawn wait is left. Nothing of the game sets it up yet.
class RespawnTimer : public engine::Behaviour {
public:
    void SetImage(engine::Ref<engine::ui::Image> image) { m_image = std::move(image); }
    void SetFillAmount(float fill);

private:
    engine::Ref<engine::ui::Image> m_image;
};

}  // namespace GRVN::Game::Characters::UI
