#pragma once

#include "QModules/SafeArea/ASafeArea.h"

namespace QModules::SafeArea {

// Stretches its rect over its parent and insets it by the current offsets: the lower-left
// corner by (left, bottom), the upper-right one by (right, top). It drives the rect's size,
// anchors, rotation, anchored position and pivot.
class SafeAreaContainer : public ASafeArea {
protected:
    void Prepare() override;
    void UpdateLayoutTracker() override;
    void UpdateAnchors() override;
};

}  // namespace QModules::SafeArea
