/*
 * Turns the screen's safe area into four insets and leaves it to the derived class to apply them.
 * The setters and the canvas's change detector only raise the dirty flag. LateUpdate answers it
 * with one UpdateLayout, which calculates the offsets and then calls UpdateAnchors. Construct has
 * to run before the canvas search can succeed, because FindRootCanvas gives up without a screen.
 */
#include "QModules/SafeArea/ASafeArea.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "QModules/SafeArea/CanvasChangeDetector.h"
#include "QModules/SafeArea/Utils.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace QModules::SafeArea {
namespace {

// The inset of one side, or the scaled inset itself when it is no number to place a rect by,
// so that the record comes out invalid and is refused.
float SideInset(bool follows, float scaled, float minMargin, float addMargin) {
    if (!follows) {
        return 0.0f;
    }
    // Tested before std::max, which would turn a negative infinity into minMargin and let it pass
    // as valid.
    if (!std::isfinite(scaled)) {
        return scaled;
    }
    // The minimum is applied before the extra margin: with minimum 20 and extra 5, a scaled inset
    // of 10 gives 25 and one of 30 gives 35.
    return addMargin + std::max(scaled, minMargin);
}

}  // namespace

void ASafeArea::Construct(std::shared_ptr<engine::platform::Screen> screen) {
    m_screen = std::move(screen);
}

void ASafeArea::SetSetting(bool& setting, bool value) {
    setting = value;
    SetDirty();
}

void ASafeArea::SetMargin(float& margin, float value) {
    // std::max keeps its first argument against a NaN.
    margin = std::max(0.0f, value);
    SetDirty();
}

void ASafeArea::Awake() {
    m_rect = GetGameObject().GetComponent<engine::ui::RectTransform>();
    if (!m_rect) {
        m_rect = GetGameObject().AddComponent<engine::ui::RectTransform>();
    }
    if (FindRootCanvas()) {
        SetDirty();
    }
}

bool ASafeArea::FindRootCanvas() {
    if (!m_screen) {
        return false;
    }
    m_rootCanvas = engine::ui::Canvas::RootCanvasOf(GetGameObject());
    if (!m_rootCanvas) {
        return false;
    }
    m_detector = CanvasChangeDetector::GetDetector(*m_rootCanvas, m_screen);
    return true;
}

void ASafeArea::OnEnable() {
    if (!m_rootCanvas || !m_rect) {
        return;
    }
    if (m_detector) {
        m_detector->OnChanged().Add(engine::MakeDelegate(this, &ASafeArea::SetDirty));
    }
    Prepare();
    UpdateLayoutTracker();
    UpdateLayout();
}

void ASafeArea::OnDisable() {
    if (m_detector) {
        m_detector->OnChanged().Remove(engine::MakeDelegate(this, &ASafeArea::SetDirty));
    }
    m_tracker.Clear();
}

void ASafeArea::LateUpdate() {
    if (m_dirty) {
        UpdateLayout();
        m_dirty = false;
    }
    // OnEnable does nothing while there is no root canvas, so it is called by hand once one turns
    // up, to subscribe to the detector and lay out.
    if (!m_rootCanvas && FindRootCanvas()) {
        SetDirty();
        OnEnable();
    }
}

void ASafeArea::UpdateLayout() {
    // m_rootCanvas is set only after FindRootCanvas has seen a screen, which is why
    // CalculateOffsets dereferences m_screen untested.
    if (!IsActiveAndEnabled() || !m_rootCanvas || !m_rect) {
        return;
    }
    CalculateOffsets();
    UpdateAnchors();
}

void ASafeArea::CalculateOffsets() {
    const SafeAreaOffsets scaled = Utils::GetScaledSafeAreaOffsets(*m_rootCanvas, GetTransform(), *m_screen);
    const SafeAreaOffsets next{SideInset(m_hasLeftSafeArea, scaled.left, m_minLeftMargin, m_addLeftMargin),
                               SideInset(m_hasRightSafeArea, scaled.right, m_minRightMargin, m_addRightMargin),
                               SideInset(m_hasBottomSafeArea, scaled.bottom, m_minBottomMargin, m_addBottomMargin),
                               SideInset(m_hasTopSafeArea, scaled.top, m_minTopMargin, m_addTopMargin)};
    // An invalid result is dropped whole: one bad side keeps all four earlier insets, and
    // UpdateAnchors applies those again.
    if (next.IsValid()) {
        m_offset = next;
    }
}

}  // namespace QModules::SafeArea
