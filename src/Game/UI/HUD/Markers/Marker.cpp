/*
 * Holds one marker's target, visibility, arrow and lifetime. Init binds the target and hides the
 * visual; the placing code then reads the target position and sets visibility and anchored
 * position. A lifetime starts only through SetLifetime or ResetLifetime, which also start the
 * fade; the marker does not remove itself when it ends, it only reports its progress.
 */
#include "Game/UI/HUD/Markers/Marker.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace GRVN::Game::UI::HUD::Markers {

void Marker::Awake() {
    // A template that sets no canvas group fades the marker's own.
    if (!m_canvasGroup) {
        m_canvasGroup = GetGameObject().GetComponent<engine::ui::CanvasGroup>();
    }
}

void Marker::Init(engine::TransformRef target, MarkerType markerType) {
    m_target = std::move(target);
    m_markerType = markerType;
    RecordTargetPosition();
    // A shot marker keeps the recorded position even if the shooter walks on; the other types
    // follow their target.
    m_trackPosition = markerType != MarkerType::Shooting;
    m_rect = GetGameObject().GetComponent<engine::ui::RectTransform>();
    // m_visible starts true, so on a new marker this call gets past the equality check and really
    // switches the visual off.
    SetVisible(false);
}

void Marker::RecordTargetPosition() {
    // With the target gone, the last recorded position stays in use.
    if (const engine::Transform* target = m_target.Get()) {
        m_targetWorldPosition = target->Position();
    }
}

glm::vec3 Marker::GetTargetWorldPosition() const {
    if (m_trackPosition) {
        if (const engine::Transform* target = m_target.Get()) {
            return target->Position();
        }
    }
    return m_targetWorldPosition;
}

void Marker::SetVisible(bool visible) {
    if (visible == m_visible) {
        return;
    }
    m_visible = visible;
    if (engine::GameObject* visual = m_visual.Get()) {
        visual->SetActive(visible);
    }
}

void Marker::SetAnchoredPosition(const glm::vec3& position) {
    if (engine::ui::RectTransform* rect = m_rect.Get()) {
        rect->SetAnchoredPosition(glm::vec2(position.x, position.y));
    }
    if (engine::GameObject* arrow = m_rotatingVisual.Get()) {
        // For a position to the lower left, (-1, -1), atan2 gives -135 degrees and the sum is
        // -360, so the graphic is not turned at all.
        const float degrees = glm::degrees(std::atan2(position.y, position.x)) + ARROW_ANGLE_OFFSET;
        arrow->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
}

void Marker::SetLifetime(float lifetime) {
    // Stored before the reset, because the fade takes its length from m_lifetime.
    m_lifetime = lifetime;
    ResetLifetime();
}

void Marker::SetLevel(int32_t level) {
    for (std::size_t i = 0; i < m_levelIcons.size(); ++i) {
        engine::GameObject* icon = m_levelIcons[i].Get();
        if (!icon) {
            break;
        }
        icon->SetActive(static_cast<int64_t>(i) < level);
    }
}

void Marker::ResetLifetime() {
    m_triggeredTime = GetTime().TimeSinceStart();
    RecordTargetPosition();
    // The old fade must end first, or two tweens would write the same alpha.
    m_fadeTween.Kill();
    engine::ui::CanvasGroup* group = m_canvasGroup.Get();
    if (!group) {
        return;
    }
    group->SetAlpha(1.0f);
    if (m_tweens) {
        engine::Ref<engine::ui::CanvasGroup> handle = m_canvasGroup;
        m_fadeTween = m_tweens->Value(1.0f, 0.0f, m_lifetime, [handle](float alpha) {
            if (engine::ui::CanvasGroup* faded = handle.Get()) {
                faded->SetAlpha(alpha);
            }
        });
        m_fadeTween.BindTo(GetRef());
    }
}

float Marker::GetLifetimeProgress() const {
    if (!m_triggeredTime) {
        return 0.0f;
    }
    // A started lifetime of zero or less is over at once, which also avoids dividing by zero.
    // Otherwise 0.75 seconds into a lifetime of 3 gives 0.25.
    if (m_lifetime <= 0.0f) {
        return 1.0f;
    }
    const double progress = (GetTime().TimeSinceStart() - *m_triggeredTime) / static_cast<double>(m_lifetime);
    return static_cast<float>(std::clamp(progress, 0.0, 1.0));
}

void Marker::Destroy() {
    m_fadeTween.Kill();
    App().Scenes().Destroy(GetGameObject());
}

glm::vec2 Marker::GetSize() const {
    if (const engine::ui::RectTransform* rect = m_rect.Get()) {
        return rect->SizeDelta();
    }
    return glm::vec2(0.0f);
}

}  // namespace GRVN::Game::UI::HUD::Markers
