#include "Game/Characters/UI/ProgressBar.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/math/MathUtils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Characters::UI {

namespace {

constexpr std::size_t GROUP_SIZE = 3;
constexpr std::size_t DECIMALS = 2;

// Puts a comma between each group of three digits, counted from the right.
std::string GroupThousands(const std::string& digits) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / GROUP_SIZE);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % GROUP_SIZE == 0) {
            grouped.push_back(',');
        }
        grouped.push_back(digits[i]);
    }
    return grouped;
}

}  // namespace

ProgressBar::ProgressBar(engine::Ref<engine::ui::Image> progress, engine::Ref<engine::ui::Image> highlight,
                         engine::Ref<engine::ui::Text> valueText, float animationSpeed)
    : m_progress(std::move(progress)),
      m_highlight(std::move(highlight)),
      m_valueText(std::move(valueText)),
      m_animationSpeed(animationSpeed) {}

void ProgressBar::SetProgress(float progressValue, bool animateProgress) {
    if (!animateProgress) {
        m_value = progressValue;
        SetValue(progressValue);
        return;
    }
    if (auto* highlight = m_highlight.Get()) {
        highlight->SetEnabled(true);
    }
    if (progressValue < m_value) {
        if (auto* progress = m_progress.Get()) {
            progress->SetFillAmount(progressValue);
        }
    } else if (auto* highlight = m_highlight.Get()) {
        highlight->SetFillAmount(progressValue);
    }
    m_targetValue = progressValue;
}

void ProgressBar::SetProgressColor(const glm::vec4& color) {
    if (auto* progress = m_progress.Get()) {
        progress->SetColor(color);
    }
}

void ProgressBar::SetHighlightColor(const glm::vec4& color) {
    if (auto* highlight = m_highlight.Get()) {
        highlight->SetColor(color);
    }
}

void ProgressBar::Update() {
    if (!m_targetValue) {
        return;
    }
    const float target = *m_targetValue;
    const float step = GetTime().DeltaTime() * m_animationSpeed;
    const float next = engine::math::MoveTowards(m_value, target, step);
    if (engine::math::Approximately(next, target)) {
        // The value shown is the target from now on, so that the next change starts from it.
        m_value = target;
        SetValue(target);
        return;
    }
    AnimateValue(next);
}

void ProgressBar::SetValue(float value) {
    SetText(value);
    if (auto* progress = m_progress.Get()) {
        progress->SetFillAmount(value);
    }
    if (auto* highlight = m_highlight.Get()) {
        highlight->SetEnabled(false);
    }
    m_targetValue.reset();
}

void ProgressBar::AnimateValue(float value) {
    m_value = value;
    SetText(value);
    // Below the target the fill is catching up with the highlight (a gain); above it the
    // highlight is shrinking toward the fill (a loss).
    auto& image = value < *m_targetValue ? m_progress : m_highlight;
    if (auto* shown = image.Get()) {
        shown->SetFillAmount(value);
    }
}

void ProgressBar::SetText(float value) {
    if (auto* text = m_valueText.Get()) {
        text->SetText(FormatValue(value));
    }
}

std::string ProgressBar::FormatValue(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0.0f ? "Infinity" : "-Infinity";
    }
    // A float times 10000 is exact in double, so the rounding sees the true hundredths of a
    // percent; halves round away from zero.
    const double hundredths = std::round(std::fabs(static_cast<double>(value)) * 10000.0);
    std::string digits = fmt::format("{:.0f}", hundredths);
    if (digits.size() <= DECIMALS) {
        digits.insert(0, DECIMALS + 1 - digits.size(), '0');
    }
    const std::string whole = GroupThousands(digits.substr(0, digits.size() - DECIMALS));
    const std::string sign = value < 0.0f && hundredths != 0.0 ? "-" : "";
    return sign + whole + "." + digits.substr(digits.size() - DECIMALS) + " %";
}

}  // namespace GRVN::Game::Characters::UI
