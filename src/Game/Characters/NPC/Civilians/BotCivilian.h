#pragma once

#include <cstdint>
#include <memory>

#include "Game/Characters/Controls/CountedCharacterControls.h"
#include "Game/Characters/Controls/ICharacterMoneyProvider.h"
#include "Game/Characters/Data/CharacterType.h"
#include "QModules/EventsManager/EventTraits.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Injectable.h"

namespace GRVN::Services::Configs {
class Config;
}
namespace GRVN::Game::Level {
class IGameLevel;
}
namespace GRVN::Game::Level::Paths {
class WalkingWaypoint;
}
namespace GRVN::Game::Scene {
class ICamerasProvider;
}
namespace GRVN::Game::Characters::Money {
class IMoneyPoolSpawner;
}
namespace GRVN::Game::Characters::Health {
class ICharacterHealth;
}
namespace GRVN::Game::Characters::Attacks::Events {
struct ProjectileFiredEvent;
}
namespace GRVN::Game::Characters::Data {
class ShooterInformation;
}
namespace QModules::EventsManager {
class IEventBus;
}

namespace GRVN::Game::Characters::NPC::Behaviours {
class WalkingAround;
class RunningInPanic;
}  // namespace GRVN::Game::Characters::NPC::Behaviours

namespace GRVN::Game::Characters::NPC::Civilians {

// A civilian's controls: it walks its path, panics away from a shooter that is not a police
// when the shot is within the configuration's panic distance, walks again when the panic is
// over, and drops its money when it dies (CivilianDiedEvent). Its WalkingAround, RunningInPanic,
// health and animation are on its root; a SpawnsMoneyOnDeath there, if any, drops the money.
// The whole set-up is done by Construct, when the container makes it.
class BotCivilian : public engine::di::Injectable<BotCivilian, Controls::CountedCharacterControls<BotCivilian>>,
                    public Controls::ICharacterMoneyProvider {
public:
    void Construct(std::shared_ptr<Services::Configs::Config> config, engine::Ref<Level::IGameLevel> gameLevel,
                   std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                   engine::Ref<Money::IMoneyPoolSpawner> moneyPoolSpawner,
                   std::shared_ptr<Scene::ICamerasProvider> camerasProvider);

    Data::CharacterType CharacterType() const override { return Data::CharacterType::Civilian; }

    // Stops panicking and walks from `waypoint`.
    void StartWalking(engine::Ref<Level::Paths::WalkingWaypoint> waypoint);
    bool IsRunningInPanic() const;
    void ListenProjectiles(bool listen);
    void SetMoneyAmountToSpawnOnDeath(int32_t amount) { m_moneyAmountToSpawnOnDeath = amount; }
    // The money it will drop.
    int32_t MoneyAmount() const override { return m_moneyAmountToSpawnOnDeath; }
    // Walks again from the waypoint of its path nearest to it.
    void WalkFromClosestWaypoint();

    const engine::Ref<Behaviours::WalkingAround>& WalkingAround() const { return m_walkingAround; }
    const engine::Ref<Behaviours::RunningInPanic>& RunningInPanic() const { return m_runningInPanic; }
    float ShotPanicDistance() const { return m_shotPanicDistance; }

protected:
    void OnDestroy() override;
    void EnterRagdollState() override;
    void UpdateRagdollState() override {}
    void ExitRagdollState() override;

private:
    void ManageListeners(bool add);
    void OnProjectileFired(Attacks::Events::ProjectileFiredEvent event);
    void OnPanicGone();
    void OnDied(bool autoDestroyWhenDead, const Data::ShooterInformation& shooterInformation);

    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    engine::Ref<Level::IGameLevel> m_gameLevel;
    engine::Ref<Health::ICharacterHealth> m_characterHealth;
    engine::Ref<Behaviours::WalkingAround> m_walkingAround;
    engine::Ref<Behaviours::RunningInPanic> m_runningInPanic;
    float m_shotPanicDistance = 0.0f;
    int32_t m_moneyAmountToSpawnOnDeath = 0;
    bool m_listenersAdded = false;
    bool m_projectilesFiredListenerAdded = false;
};

}  // namespace GRVN::Game::Characters::NPC::Civilians
