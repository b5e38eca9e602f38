#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "Game/UI/HUD/Markers/MarkerType.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::UI::HUD::Markers {

// One marker at the screen's edge, pointing at a target in the world.
class IMarker {
public:
    virtual ~IMarker() = default;

    // Hides the marker until the first placement shows it.
    virtual void Init(engine::TransformRef target, MarkerType markerType) = 0;
    // Where the marker points: the target as it is now, or, for a shot, where it was heard.
    virtual glm::vec3 GetTargetWorldPosition() const = 0;
    virtual void SetVisible(bool visible) = 0;
    // In the markers HUD's rect, relative to its pivot; only x and y count.
    virtual void SetAnchoredPosition(const glm::vec3& position) = 0;
    // Restarts the lifetime with this length.
    virtual void SetLifetime(float lifetime) = 0;
    // Shows the first `level` level icons and hides the others.
    virtual void SetLevel(int32_t level) = 0;
    // Restarts the lifetime and its fade, and takes the target's position again.
    virtual void ResetLifetime() = 0;
    virtual MarkerType GetMarkerType() const = 0;
    // 0 at the start of the lifetime, 1 once it is over; always 0 without a lifetime.
    virtual float GetLifetimeProgress() const = 0;
    virtual void Destroy() = 0;
    // The marker rect's width and height.
    virtual glm::vec2 GetSize() const = 0;
};

}  // namespace GRVN::Game::UI::HUD::Markers
