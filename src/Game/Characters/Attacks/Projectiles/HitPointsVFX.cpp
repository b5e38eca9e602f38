/*
 * Drives a floating damage number: its text, its visibility and the camera it faces, each skipped
 * when the part it needs is gone.
 */
#include "Game/Characters/Attacks/Projectiles/HitPointsVFX.h"

#include <string>

#include "Utils/Billboards/Billboard.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Characters::Attacks::Projectiles {

void HitPointsVFX::SetHitPoints(int32_t hitPoints) {
    m_tweens.Play(m_tweenManager.lock().get(), GetRef());
    if (engine::ui::Text* text = m_text.Get()) {
        text->SetText(std::to_string(hitPoints));
    }
}

void HitPointsVFX::ShowHitPoints(bool show) {
    // Switches the number's object alone, so the rest of the effect, such as the blood splash,
    // stays as it is.
    if (engine::GameObject* number = m_hitPointsObject.Get()) {
        number->SetActive(show);
    }
}

void HitPointsVFX::SetCameraTransform(engine::Transform* cameraTransform) {
    if (Utils::Billboard* billboard = m_billboard.Get()) {
        billboard->SetCameraTransform(cameraTransform);
    }
}

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
