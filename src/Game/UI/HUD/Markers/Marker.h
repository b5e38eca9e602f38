#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "Game/UI/HUD/Markers/IMarker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}
namespace engine::tween {
class TweenManager;
}
namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace GRVN::Game::UI::HUD::Markers {

// A marker made from one of the markers HUD's templates, on an object with a RectTransform. Its
// visual shows while it is visible; its arrow, when it has one, turns toward the target; its
// canvas group fades out over a lifetime, when it is given one. The template sets the parts
// before the object wakes; the markers HUD gives the tweens (without them nothing fades). Markers
// are anchored at a point of the HUD's rect, so their size is their size delta.
class Marker : public engine::Behaviour, public IMarker {
public:
    static constexpr float DEFAULT_LIFETIME = 3.0f;
    // The arrow graphic points down and to the left.
    static constexpr float ARROW_ANGLE_OFFSET = -225.0f;

    void SetTweens(std::shared_ptr<engine::tween::TweenManager> tweens) { m_tweens = std::move(tweens); }
    void SetCanvasGroup(engine::Ref<engine::ui::CanvasGroup> canvasGroup) { m_canvasGroup = std::move(canvasGroup); }
    void SetVisual(engine::Ref<engine::GameObject> visual) { m_visual = std::move(visual); }
    void SetRotatingVisual(engine::Ref<engine::GameObject> rotatingVisual) {
        m_rotatingVisual = std::move(rotatingVisual);
    }
    void SetLevelIcons(std::vector<engine::Ref<engine::GameObject>> levelIcons) {
        m_levelIcons = std::move(levelIcons);
    }

    void Init(engine::TransformRef target, MarkerType markerType) override;
    glm::vec3 GetTargetWorldPosition() const override;
    void SetVisible(bool visible) override;
    void SetAnchoredPosition(const glm::vec3& position) override;
    void SetLifetime(float lifetime) override;
    void SetLevel(int32_t level) override;
    void ResetLifetime() override;
    MarkerType GetMarkerType() const override { return m_markerType; }
    float GetLifetimeProgress() const override;
    void Destroy() override;
    glm::vec2 GetSize() const override;

    bool IsVisible() const { return m_visible; }
    float Lifetime() const { return m_lifetime; }
    const engine::TransformRef& Target() const { return m_target; }
    const engine::Ref<engine::ui::CanvasGroup>& CanvasGroup() const { return m_canvasGroup; }
    const engine::Ref<engine::GameObject>& Visual() const { return m_visual; }
    const engine::Ref<engine::GameObject>& RotatingVisual() const { return m_rotatingVisual; }
    const std::vector<engine::Ref<engine::GameObject>>& LevelIcons() const { return m_levelIcons; }

protected:
    void Awake() override;

private:
    void RecordTargetPosition();

    engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
    float m_lifetime = DEFAULT_LIFETIME;
    engine::Ref<engine::GameObject> m_visual;
    engine::Ref<engine::GameObject> m_rotatingVisual;
    std::vector<engine::Ref<engine::GameObject>> m_levelIcons;

    engine::TransformRef m_target;
    glm::vec3 m_targetWorldPosition{0.0f};
    MarkerType m_markerType = MarkerType::Shooting;
    engine::Ref<engine::ui::RectTransform> m_rect;
    bool m_visible = true;
    bool m_trackPosition = false;
    // Scaled game time of the last lifetime start; empty for markers without a lifetime.
    std::optional<double> m_triggeredTime;
    std::shared_ptr<engine::tween::TweenManager> m_tweens;
    engine::tween::Tween m_fadeTween;
};

}  // namespace GRVN::Game::UI::HUD::Markers
