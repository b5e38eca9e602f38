/*
 * Holds the transforms under which a game scene's spawned objects go, and follows the local
 * player's transform, for code that reads them through IGameSceneProviders. The parent handles
 * arrive through the setters when the scene is built, the event bus through Construct. Construct
 * has to come before Initialize, because without a bus no subscription is made. Initialize,
 * Dispose and OnDestroy share one guarded method, so the two ways of stopping can both run, in
 * either order.
 */
#pragma once

#include <memory>
#include <tuple>
#include <utility>

#include "Game/Characters/Main/Events/MainCharacterSpawnedEvent.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "QModules/EventsManager/IEventBus.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injectable.h"

namespace GRVN::Game::Scene {

// The game scene's parents of spawned objects, set with the scene, and the local player's
// transform, kept from the latest MainCharacterSpawnedEvent while it listens (from Initialize
// until Dispose or its destruction).
class GameSceneProviders : public engine::di::Injectable<GameSceneProviders, engine::Behaviour>,
                           public IGameSceneProviders,
                           public engine::di::IInitializable,
                           public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<IGameSceneProviders, engine::di::IInitializable, engine::di::IDisposable>;

    // Stores the bus without subscribing. The bus should not be exchanged while the component
    // listens, since the removal goes to whichever bus is held at that moment.
    void Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus);
    void Initialize() override;
    void Dispose() override;

    engine::TransformRef Players() const override { return m_players; }
    engine::TransformRef Civilians() const override { return m_civilians; }
    engine::TransformRef Police() const override { return m_police; }
    engine::TransformRef Carriers() const override { return m_carriers; }
    engine::TransformRef Guards() const override { return m_guards; }
    engine::TransformRef Projectiles() const override { return m_projectiles; }
    engine::TransformRef Effects() const override { return m_effects; }
    engine::TransformRef Vehicles() const override { return m_vehicles; }
    engine::TransformRef Crates() const override { return m_crates; }
    // Still returns the last stored handle after Dispose, which stops the updates but does not
    // clear it.
    engine::TransformRef MainCharacterTransform() const override { return m_mainCharacterTransform; }

    // The setters only replace the stored handle. The getters return copies, so a reader that took
    // a handle earlier keeps the former parent.
    void SetPlayers(engine::TransformRef players) { m_players = std::move(players); }
    void SetCivilians(engine::TransformRef civilians) { m_civilians = std::move(civilians); }
    void SetPolice(engine::TransformRef police) { m_police = std::move(police); }
    void SetCarriers(engine::TransformRef carriers) { m_carriers = std::move(carriers); }
    void SetGuards(engine::TransformRef guards) { m_guards = std::move(guards); }
    void SetProjectiles(engine::TransformRef projectiles) { m_projectiles = std::move(projectiles); }
    void SetEffects(engine::TransformRef effects) { m_effects = std::move(effects); }
    void SetVehicles(engine::TransformRef vehicles) { m_vehicles = std::move(vehicles); }
    void SetCrates(engine::TransformRef crates) { m_crates = std::move(crates); }

protected:
    // The bus holds this component: it must not outlive its subscription.
    void OnDestroy() override { ManageListeners(false); }

private:
    // Adds the callback for true and removes it for false, and does nothing when that state is
    // already reached or no bus is set.
    void ManageListeners(bool add);
    void OnMainCharacterSpawned(const Characters::Main::Events::MainCharacterSpawnedEvent& spawned);

    engine::TransformRef m_players;
    engine::TransformRef m_civilians;
    engine::TransformRef m_police;
    engine::TransformRef m_carriers;
    engine::TransformRef m_guards;
    engine::TransformRef m_projectiles;
    engine::TransformRef m_effects;
    engine::TransformRef m_vehicles;
    engine::TransformRef m_crates;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    engine::TransformRef m_mainCharacterTransform;
    // True while the callback is on the bus. It is left unchanged when there is no bus, so an
    // Initialize that came too early can be repeated after Construct.
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Game::Scene
