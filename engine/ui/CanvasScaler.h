#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/platform/Screen.h"

namespace engine::ui {

enum class CanvasScaleMode : int32_t {
    // One canvas unit is ScaleFactor() screen points, whatever the screen.
    ConstantPixelSize = 0,
    // The canvas is laid out for ReferenceResolution and scaled to the screen (see CanvasScreenMatch).
    ScaleWithScreenSize = 1,
};

constexpr auto EnumEntries(CanvasScaleMode) {
    return std::array{EnumEntry{CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                      EnumEntry{CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
}

// How a screen of another shape than the reference one is met. With the two ratios
// w = screen width / reference width and h = screen height / reference height:
enum class CanvasScreenMatch : int32_t {
    // exp(lerp(log w, log h, MatchWidthOrHeight())): 0 keeps the reference width across the
    // screen, 1 the reference height, values between lean toward one or the other evenly in
    // ratio (0.5 is the geometric mean).
    MatchWidthOrHeight = 0,
    // min(w, h): the canvas is never smaller than the reference in either direction, so a
    // layout made for the reference fits whole.
    Expand = 1,
    // max(w, h): the canvas is never larger than the reference in either direction.
    Shrink = 2,
};

constexpr auto EnumEntries(CanvasScreenMatch) {
    return std::array{EnumEntry{CanvasScreenMatch::MatchWidthOrHeight, "MatchWidthOrHeight"},
                      EnumEntry{CanvasScreenMatch::Expand, "Expand"}, EnumEntry{CanvasScreenMatch::Shrink, "Shrink"}};
}

// Scales the root canvas on its object to the screen. The canvas asks the scaler whenever it is
// placed on a screen (layout, pointers, drawing), so the scale always fits the screen of the
// moment; the stored ScaleFactor, which some layout code reads, is set from the screen given to
// Construct when enabled and then every Update. On an object without a root canvas it does
// nothing.
class CanvasScaler : public di::Injectable<CanvasScaler, Behaviour> {
public:
    static constexpr glm::vec2 DEFAULT_REFERENCE_RESOLUTION{800.0f, 600.0f};

    struct Settings {
        CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
        float scaleFactor = 1.0f;
        glm::vec2 referenceResolution = DEFAULT_REFERENCE_RESOLUTION;
        CanvasScreenMatch screenMatch = CanvasScreenMatch::MatchWidthOrHeight;
        // 0 (width) to 1 (height); values outside are taken as the nearer end.
        float matchWidthOrHeight = 0.0f;
    };

    // The canvas scale for a screen of that size; 1 for a screen or a reference of no area.
    static float ScaleFor(const Settings& settings, const glm::vec2& screenSize);

    // Without a screen the stored factor is left alone; the canvas still places itself by the
    // scaler's answer for whatever screen it is placed on (Canvas::ScaleFactorOn).
    void Construct(di::Optional<platform::Screen> screen);

    const Settings& GetSettings() const { return m_settings; }
    // Applied at once when the scaler is active and has its screen.
    void SetSettings(const Settings& settings);

    // Applies the settings now.
    void Refresh();

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::shared_ptr<platform::Screen> m_screen;
    Settings m_settings;
};

}  // namespace engine::ui
