#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "Game/Characters/UI/IProgressBar.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace GRVN::Game::Characters::UI {

// A fill bar whose highlight image shows the difference while it animates: a loss drops the
// fill at once and the highlight shrinks after it; a gain puts the highlight at the new value at
// once and the fill grows after it. The animation runs in Update, by the frame's scaled time,
// at m_animationSpeed fill units per second; a new value during an animation continues from
// the value shown. The value text is optional.
class ProgressBar : public engine::Behaviour, public IProgressBar {
public:
    static constexpr float DEFAULT_ANIMATION_SPEED = 0.1f;

    ProgressBar(engine::Ref<engine::ui::Image> progress, engine::Ref<engine::ui::Image> highlight,
                engine::Ref<engine::ui::Text> valueText = {}, float animationSpeed = DEFAULT_ANIMATION_SPEED);

    void SetProgress(float progressValue, bool animateProgress) override;
    void SetProgressColor(const glm::vec4& color);
    void SetHighlightColor(const glm::vec4& color);

    // The value shown, and the one the bar moves toward while it animates.
    float Value() const { return m_value; }
    const std::optional<float>& TargetValue() const { return m_targetValue; }

    // The text form of the value: a percentage with two decimals and a blank before the sign,
    // "45.67 %" for 0.4567.
    static std::string FormatValue(float value);

protected:
    void Update() override;

private:
    void SetValue(float value);
    void AnimateValue(float value);
    void SetText(float value);

    engine::Ref<engine::ui::Image> m_progress;
    engine::Ref<engine::ui::Image> m_highlight;
    engine::Ref<engine::ui::Text> m_valueText;
    float m_animationSpeed;
    float m_value = 0.0f;
    std::optional<float> m_targetValue;
};

}  // namespace GRVN::Game::Characters::UI
