/*
 * Passes a fill value on to the timer's image, if there is one.
 */
#include "Game/Characters/UI/RespawnTimer.h"

#include "engine/ui/Image.h"

namespace GRVN::Game::Characters::UI {

void RespawnTimer::SetFillAmount(float fill) {
    if (engine::ui::Image* image = m_image.Get()) {
        image->SetFillAmount(fill);
    }
}

}  // namespace GRVN::Game::Characters::UI
