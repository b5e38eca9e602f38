#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine::render {
class Renderer;
}
namespace GRVN::Game::Scene {
class IGameSceneProviders;
}
namespace GRVN::Game::Characters::NPC::Behaviours {
class PursueCrime;
}

namespace GRVN::Game::Characters::NPC::Police {

// The circle on the ground that shows a police's aggression radius to the local player as the
// player comes near: hidden beyond radius x activation ratio, fading in from there to fully
// opaque at the radius and inside it, and hidden while the police pursues. The circle is a
// renderer on a child object, scaled so that it is 2 x radius across. Main thread only.
class PoliceAggressionRadius : public engine::Behaviour {
public:
    static constexpr float DEFAULT_ACTIVATION_DISTANCE_RATIO = 1.4f;
    static constexpr int32_t ALPHA_ID = engine::render::Material::PropertyToID("_Alpha");

    // The circle's renderer; its object is the one shown, hidden and scaled.
    void SetCircle(engine::Ref<engine::render::Renderer> circle);
    void SetActivationDistanceRatio(float ratio) { m_activationDistanceRatio = ratio; }

    // Sizes the circle to `radius` and hides it.
    void Init(engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
              engine::Ref<Behaviours::PursueCrime> pursueCrime, float radius);
    void SetRadius(float radius);
    // On the police's turns: shows and fades the circle from the local player's distance.
    void UpdateVisibility();
    // Acts only on a change.
    void Show(bool show);
    void SetAlpha(float alpha);

    bool IsVisible() const { return m_isVisible; }
    float Alpha() const { return m_alpha; }
    float Radius() const { return m_radius; }
    // The local player's distance at the last UpdateVisibility that measured it.
    float Distance() const { return m_distance; }

private:
    engine::Ref<engine::render::Renderer> m_circle;
    engine::Ref<Scene::IGameSceneProviders> m_gameSceneProviders;
    engine::Ref<Behaviours::PursueCrime> m_pursueCrime;
    engine::render::MaterialPropertyBlock m_block;
    float m_activationDistanceRatio = DEFAULT_ACTIVATION_DISTANCE_RATIO;
    float m_radius = 0.0f;
    float m_distance = 0.0f;
    float m_alpha = 1.0f;
    bool m_isVisible = false;
};

}  // namespace GRVN::Game::Characters::NPC::Police
