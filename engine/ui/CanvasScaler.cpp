/*
 * Computes a canvas scale from settings and a screen size, and stores it on the root canvas beside
 * the scaler. ScaleFor is the pure calculation; Construct, SetSettings, OnEnable and Update all go
 * through Refresh, which writes the result once a screen is there.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

float CanvasScaler::ScaleFor(const Settings& settings, const glm::vec2& screenSize) {
    if (settings.scaleMode == CanvasScaleMode::ConstantPixelSize) {
        return settings.scaleFactor;
    }
    const glm::vec2& reference = settings.referenceResolution;
    // Keeps the divisions and logarithms below finite. Constant pixel size has returned already,
    // so its factor holds even on an empty screen.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) {
        return 1.0f;
    }
    const float widthRatio = screenSize.x / reference.x;
    const float heightRatio = screenSize.y / reference.y;
    switch (settings.screenMatch) {
        case CanvasScreenMatch::Expand:
            // A 1600x600 screen against 800x600 has ratios 2 and 1: Expand gives 1, Shrink 2.
            return std::min(widthRatio, heightRatio);
        case CanvasScreenMatch::Shrink:
            return std::max(widthRatio, heightRatio);
        case CanvasScreenMatch::MatchWidthOrHeight:
            break;
    }
    // Lerped in log space, so that a screen twice as wide and half as high as the reference
    // scales by 1 at 0.5 rather than by the arithmetic mean of 2 and 0.5.
    const float match = std::clamp(settings.matchWidthOrHeight, 0.0f, 1.0f);
    // Ratios 4 and 1 at match 0.5: the logs 2 and 0 meet at 1, giving a scale of 2.
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Construct(di::Optional<platform::Screen> screen) {
    m_screen = std::move(screen);
    // If OnEnable ran before the screen arrived, its Refresh changed nothing; this one catches up.
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

void CanvasScaler::SetSettings(const Settings& settings) {
    m_settings = settings;
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

void CanvasScaler::Refresh() {
    if (!m_screen) {
        return;
    }
    auto canvas = GetGameObject().GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas()) {
        return;
    }
    const float scale = ScaleFor(m_settings, m_screen->Size());
    if (canvas->ScaleFactor() != scale) {
        canvas->SetScaleFactor(scale);
    }
}

void CanvasScaler::OnEnable() {
    Refresh();
}

void CanvasScaler::Update() {
    Refresh();
}

}  // namespace engine::ui
