#pragma once

#include <memory>

#include "QModules/SafeArea/SafeAreaOffsets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/platform/Screen.h"
#include "engine/ui/DrivenRectTransformTracker.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace QModules::SafeArea {

class CanvasChangeDetector;

// A UI element kept inside the screen's safe area: its rect is inset from its parent by the
// safe-area insets converted to its canvas's units, per side with a minimum and an extra
// margin. Derived classes say how the offsets are applied (Prepare, UpdateLayoutTracker,
// UpdateAnchors).
//
// Life: on Awake it takes its rect (adding one when the object has none) and its root canvas
// (the topmost canvas on or above it) with that canvas's CanvasChangeDetector, and marks itself
// dirty. While enabled under a root canvas it follows the detector's OnChanged, and each
// enabling prepares the rect, declares what it drives and lays out at once; disabling lets go
// of the detector and of every driven property. In LateUpdate, after the frame's detectors have
// reported, a dirty component lays out once; one without a root canvas looks for it again
// every frame and, once found, takes it as on enabling. The screen comes by injection;
// without it the component stays idle.
class ASafeArea : public engine::di::Injectable<ASafeArea, engine::Behaviour> {
public:
    void Construct(std::shared_ptr<engine::platform::Screen> screen);

    // Asks for a new layout in the next LateUpdate.
    void SetDirty() { m_dirty = true; }

    // The current insets, in the units of the rect's parent; all 0 until the first layout.
    const SafeAreaOffsets& Offset() const { return m_offset; }
    const engine::Ref<engine::ui::Canvas>& RootCanvas() const { return m_rootCanvas; }

    // Settings per side. A side that does not follow the safe area gets inset 0; one that
    // does gets its extra margin plus the larger of the safe-area inset and its minimum margin.
    // Margins are at least 0 (negative and NaN values are taken as 0). Changing one marks the
    // component dirty.
    bool HasLeftSafeArea() const { return m_hasLeftSafeArea; }
    void SetHasLeftSafeArea(bool value) { SetSetting(m_hasLeftSafeArea, value); }
    float MinLeftMargin() const { return m_minLeftMargin; }
    void SetMinLeftMargin(float value) { SetMargin(m_minLeftMargin, value); }
    float AddLeftMargin() const { return m_addLeftMargin; }
    void SetAddLeftMargin(float value) { SetMargin(m_addLeftMargin, value); }
    bool HasRightSafeArea() const { return m_hasRightSafeArea; }
    void SetHasRightSafeArea(bool value) { SetSetting(m_hasRightSafeArea, value); }
    float MinRightMargin() const { return m_minRightMargin; }
    void SetMinRightMargin(float value) { SetMargin(m_minRightMargin, value); }
    float AddRightMargin() const { return m_addRightMargin; }
    void SetAddRightMargin(float value) { SetMargin(m_addRightMargin, value); }
    bool HasBottomSafeArea() const { return m_hasBottomSafeArea; }
    void SetHasBottomSafeArea(bool value) { SetSetting(m_hasBottomSafeArea, value); }
    float MinBottomMargin() const { return m_minBottomMargin; }
    void SetMinBottomMargin(float value) { SetMargin(m_minBottomMargin, value); }
    float AddBottomMargin() const { return m_addBottomMargin; }
    void SetAddBottomMargin(float value) { SetMargin(m_addBottomMargin, value); }
    bool HasTopSafeArea() const { return m_hasTopSafeArea; }
    void SetHasTopSafeArea(bool value) { SetSetting(m_hasTopSafeArea, value); }
    float MinTopMargin() const { return m_minTopMargin; }
    void SetMinTopMargin(float value) { SetMargin(m_minTopMargin, value); }
    float AddTopMargin() const { return m_addTopMargin; }
    void SetAddTopMargin(float value) { SetMargin(m_addTopMargin, value); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Sets the rect up for the offsets to apply (on each enabling, before the first layout).
    virtual void Prepare() = 0;
    // Declares, through Tracker(), what the component drives; releases what it declared before.
    virtual void UpdateLayoutTracker() = 0;
    // Applies Offset() to the rect.
    virtual void UpdateAnchors() = 0;

    // Present from Awake on.
    engine::ui::RectTransform& Rect() const { return *m_rect; }
    engine::ui::DrivenRectTransformTracker& Tracker() { return m_tracker; }

private:
    void SetSetting(bool& setting, bool value);
    void SetMargin(float& margin, float value);
    // Finds the root canvas and its detector; true when there is one.
    bool FindRootCanvas();
    void UpdateLayout();
    void CalculateOffsets();

    std::shared_ptr<engine::platform::Screen> m_screen;
    engine::Ref<engine::ui::RectTransform> m_rect;
    engine::Ref<engine::ui::Canvas> m_rootCanvas;
    engine::Ref<CanvasChangeDetector> m_detector;
    engine::ui::DrivenRectTransformTracker m_tracker;
    SafeAreaOffsets m_offset;
    bool m_dirty = false;

    bool m_hasLeftSafeArea = true;
    float m_minLeftMargin = 0.0f;
    float m_addLeftMargin = 0.0f;
    bool m_hasRightSafeArea = true;
    float m_minRightMargin = 0.0f;
    float m_addRightMargin = 0.0f;
    bool m_hasBottomSafeArea = true;
    float m_minBottomMargin = 0.0f;
    float m_addBottomMargin = 0.0f;
    bool m_hasTopSafeArea = true;
    float m_minTopMargin = 0.0f;
    float m_addTopMargin = 0.0f;
};

}  // namespace QModules::SafeArea
