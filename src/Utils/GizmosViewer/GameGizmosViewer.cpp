/*
 * Records projectile explosions arriving over the event bus and drops each after a delay.
 * Construct subscribes and OnDestroy unsubscribes, both through ManageListeners; each event
 * appends an entry and starts a Forget coroutine that later removes it.
 */
#include "Utils/GizmosViewer/GameGizmosViewer.h"

#include <algorithm>
#include <utility>

#include "Game/Characters/Attacks/Projectiles/ProjectileExplodedEvent.h"
#include "QModules/EventsManager/IEventBus.h"
#include "engine/async/Awaitables.h"

namespace GRVN::Game::Utils::GizmosViewer {

using Characters::Attacks::Projectiles::ProjectileExplodedEvent;
using QModules::EventsManager::IEventBus;

void GameGizmosViewer::Construct(std::shared_ptr<IEventBus> eventBus) {
    m_eventBus = std::move(eventBus);
    ManageListeners(true);
}

void GameGizmosViewer::OnDestroy() {
    ManageListeners(false);
}

void GameGizmosViewer::ManageListeners(bool add) {
    // Repeated calls change nothing, and without a bus the flag stays false, so destruction before
    // Construct is harmless.
    if (add == m_listenersAdded || !m_eventBus) {
        return;
    }
    m_listenersAdded = add;
    const auto exploded =
        IEventBus::Callback<ProjectileExplodedEvent>::From(this, &GameGizmosViewer::OnProjectileExploded);
    if (add) {
        m_eventBus->AddListener<ProjectileExplodedEvent>(exploded);
    } else {
        m_eventBus->RemoveListener<ProjectileExplodedEvent>(exploded);
    }
}

void GameGizmosViewer::OnProjectileExploded(ProjectileExplodedEvent event) {
    const Explosion explosion{event.position, event.explosionRadius};
    m_explosions.push_back(explosion);
    Forget(explosion);
}

engine::Task<> GameGizmosViewer::Forget(Explosion explosion) {
    // The lifetime is read before the wait, so later changes do not affect waits under way.
    // Widening to 64 bits before multiplying avoids integer overflow.
    co_await engine::WaitRealMilliseconds(static_cast<int64_t>(m_secondsExplosionLifeTime) * 1000);
    // Searches by value because indices may shift during the wait; among equal entries the
    // earliest added goes first.
    const auto found = std::find(m_explosions.begin(), m_explosions.end(), explosion);
    if (found != m_explosions.end()) {
        m_explosions.erase(found);
    }
}

}  // namespace GRVN::Game::Utils::GizmosViewer
