/*
 * Scales, shows and fades a ground circle by the distance between this object and the main
 * character. Init stores what it needs, sizes the circle and hides it; UpdateVisibility then
 * chooses on each call between hiding and fading. SetCircle belongs before Init, because SetRadius
 * does the scaling and can scale only a circle that is already set.
 */
#include "Game/Characters/NPC/Police/PoliceAggressionRadius.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

#include "Game/Characters/NPC/Behaviours/PursueCrime.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::Characters::NPC::Police {

void PoliceAggressionRadius::SetCircle(engine::Ref<engine::render::Renderer> circle) {
    m_circle = std::move(circle);
    const engine::render::Renderer* renderer = m_circle.Get();
    // Taken from the object's real state, since Show does nothing when the flag already matches.
    m_isVisible = renderer != nullptr && renderer->GetGameObject().ActiveSelf();
}

void PoliceAggressionRadius::Init(engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
                                  engine::Ref<Behaviours::PursueCrime> pursueCrime, float radius) {
    m_gameSceneProviders = std::move(gameSceneProviders);
    m_pursueCrime = std::move(pursueCrime);
    SetRadius(radius);
    Show(false);
}

void PoliceAggressionRadius::SetRadius(float radius) {
    m_radius = radius;
    engine::render::Renderer* renderer = m_circle.Get();
    if (renderer == nullptr) {
        return;
    }
    const glm::vec3 half = renderer->LocalBounds().Extents();
    // A circle without size is left unscaled rather than blown up.
    if (half.x <= 0.0f || half.y <= 0.0f) {
        return;
    }
    // Half the size maps to the radius: extents of 0.5 and a radius of 10 give a scale of 20.
    renderer->GetTransform().SetLocalScale(glm::vec3(radius / half.x, radius / half.y, 1.0f));
}

void PoliceAggressionRadius::UpdateVisibility() {
    const Scene::IGameSceneProviders* providers = m_gameSceneProviders.Get();
    const engine::TransformRef player =
        providers != nullptr ? providers->MainCharacterTransform() : engine::TransformRef();
    if ((m_pursueCrime && m_pursueCrime->IsPursuing()) || !player) {
        Show(false);
        return;
    }
    m_distance = glm::distance(player->Position(), GetTransform().Position());
    const float outer = m_radius * m_activationDistanceRatio;
    if (m_distance >= outer) {
        Show(false);
        return;
    }
    // With radius 10 and ratio 1.4 the outer edge is 14: a distance of 12 gives (12 - 14) / (10 -
    // 14) = 0.5, and 10 or less gives 1. Equal edges would divide by zero, so they give 0.
    SetAlpha(outer == m_radius ? 0.0f : std::clamp((m_distance - outer) / (m_radius - outer), 0.0f, 1.0f));
    Show(true);
}

void PoliceAggressionRadius::Show(bool show) {
    if (show == m_isVisible) {
        return;
    }
    m_isVisible = show;
    if (engine::render::Renderer* renderer = m_circle.Get()) {
        renderer->GetGameObject().SetActive(show);
    }
}

void PoliceAggressionRadius::SetAlpha(float alpha) {
    m_alpha = alpha;
    if (engine::render::Renderer* renderer = m_circle.Get()) {
        m_block.SetFloat(ALPHA_ID, alpha);
        renderer->SetPropertyBlock(m_block);
    }
}

}  // namespace GRVN::Game::Characters::NPC::Police
