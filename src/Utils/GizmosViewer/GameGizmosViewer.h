#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/di/Injectable.h"

namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Game::Characters::Attacks::Projectiles {
struct ProjectileExplodedEvent;
}

namespace GRVN::Game::Utils::GizmosViewer {

// A developer's view of recent explosions: each one (centre, radius) is kept for
// `m_secondsExplosionLifeTime` seconds of real time, for a scene view to draw as a wire sphere
// in `GizmoExplosionColor`. It listens from Construct until it is destroyed.
class GameGizmosViewer : public engine::di::Injectable<GameGizmosViewer, engine::Behaviour> {
public:
    static constexpr int32_t DEFAULT_SECONDS_EXPLOSION_LIFE_TIME = 10;
    using Explosion = std::pair<glm::vec3, float>;

    void Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus);

    const std::vector<Explosion>& Explosions() const { return m_explosions; }
    const glm::vec4& GizmoExplosionColor() const { return m_gizmoExplosionColor; }
    void SetSecondsExplosionLifeTime(int32_t seconds) { m_secondsExplosionLifeTime = seconds; }

    void OnProjectileExploded(Characters::Attacks::Projectiles::ProjectileExplodedEvent event);

protected:
    void OnDestroy() override;

private:
    void ManageListeners(bool add);
    engine::Task<> Forget(Explosion explosion);

    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::vector<Explosion> m_explosions;
    int32_t m_secondsExplosionLifeTime = DEFAULT_SECONDS_EXPLOSION_LIFE_TIME;
    glm::vec4 m_gizmoExplosionColor{1.0f, 0.0f, 0.0f, 1.0f};
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Game::Utils::GizmosViewer
