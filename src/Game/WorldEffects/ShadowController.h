#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Injectable.h"

namespace engine::physics {
class PhysicsWorld;
}

namespace GRVN::Game::WorldEffects {

// A blob shadow under a moving object, on the shadow's own object. Each Update it casts a ray
// straight down from the target, at most `rayDistance` long, against the ground layers, and
// lies flat at the ground point (lifted by `heightOffset`), scaled by the target's height above
// it (ShadowScale). Without a target, a physics world or a ground below, it stays as it is.
// The ray starts RAY_LIFT above the target and reaches as much further, so a target standing
// exactly on the ground (a ray from a collider's surface does not hit it) still finds it.
class ShadowController : public engine::di::Injectable<ShadowController, engine::Behaviour> {
public:
    static constexpr float RAY_LIFT = 0.1f;

    struct Settings {
        // Layers the shadow may lie on; none by default.
        uint32_t groundLayer = 0;
        float rayDistance = 100.0f;
        // The scale at zero height, and what each unit of height adds to it.
        float baseScale = 1.0f;
        float scaleFactor = 0.1f;
        float minScale = 0.1f;
        float heightOffset = 0.01f;
    };

    // The uniform scale of a shadow `height` units below its target.
    static float ShadowScale(const Settings& settings, float height);

    void Construct(std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld);

    void SetTargetObject(engine::TransformRef target) { m_targetObject = std::move(target); }
    const engine::TransformRef& TargetObject() const { return m_targetObject; }
    void SetSettings(const Settings& settings) { m_settings = settings; }
    const Settings& GetSettings() const { return m_settings; }

protected:
    void Update() override;

private:
    engine::TransformRef m_targetObject;
    Settings m_settings;
    std::shared_ptr<engine::physics::PhysicsWorld> m_physicsWorld;
};

}  // namespace GRVN::Game::WorldEffects
