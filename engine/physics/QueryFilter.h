#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

namespace engine::physics {

// What a query may hit, besides the rules every query follows (see PhysicsWorld).
struct QueryFilter {
    static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;

    // Bit n lets colliders on layer n be hit; tested against the collider's own layer only,
    // never against the world's collision matrix.
    uint32_t layerMask = ALL_LAYERS;
    // Trigger colliders are skipped unless this is set.
    bool hitTriggers = false;
    // When set, colliders on this object and its descendants are skipped. Read during the call
    // only.
    const GameObject* ignoreHierarchy = nullptr;
};

}  // namespace engine::physics
