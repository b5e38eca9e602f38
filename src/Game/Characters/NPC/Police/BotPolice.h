#pragma once

#include <cstdint>
#include <memory>

#include "Game/Characters/Controls/CountedCharacterControls.h"
#include "Game/Characters/Data/CharacterType.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Injectable.h"

namespace GRVN::Game::Level {
class IGameLevel;
}
namespace GRVN::Game::Level::Paths {
class WalkingWaypoint;
}
namespace GRVN::Game::Scene {
class ICamerasProvider;
class IGameSceneProviders;
}  // namespace GRVN::Game::Scene
namespace GRVN::Game::Characters::Money {
class IMoneyPoolSpawner;
}
namespace GRVN::Game::Characters::Health {
class ICharacterHealth;
}
namespace GRVN::Game::Characters::Attacks::Events {
struct ProjectileFiredEvent;
}
namespace GRVN::Game::Characters::Attacks::Projectiles {
class IProjectilesViewLoader;
}
namespace GRVN::Game::Characters::Data {
class ShooterInformation;
}
namespace GRVN::Services::Police {
class IPoliceConfigService;
}
namespace GRVN::Services::Weapons {
class IWeaponsConfigService;
class WeaponService;
}  // namespace GRVN::Services::Weapons
namespace GRVN::Utils::Pools {
class ISceneObjectPoolFactory;
}
namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Game::Characters::UI {
class CharacterCanvas;
}
namespace GRVN::Game::Characters::NPC::Behaviours {
class WalkingAround;
class PursueCrime;
}  // namespace GRVN::Game::Characters::NPC::Behaviours

namespace GRVN::Game::Characters::NPC::Police {

class PoliceAggressionRadius;

// A street police's controls. It walks its path; it pursues and shoots a player whose shot it
// hears within its shot-detection distance and, from police level 2, seeks the local player
// inside its aggression radius on its staggered turns. It walks again from its path's nearest
// waypoint when the target is gone, and sends PoliceDiedEvent when it dies. Its numbers come
// from the police row of its level (Setup); without a row it stays unarmed and deaf. Its
// WalkingAround, PursueCrime, health, animation, ranged attack and weapon chooser are on its
// root; a SpawnsMoneyOnDeath there, if any, drops its money. A character canvas below the root,
// if any, shows the danger mark while the police pursues the local player; a
// PoliceAggressionRadius on the root, if any, shows its radius to the approaching local player
// from the seeking level on.
class BotPolice : public engine::di::Injectable<BotPolice, Controls::CountedCharacterControls<BotPolice>> {
public:
    // The level from which police seek players by themselves.
    static constexpr int32_t SEEKING_LEVEL = 2;

    void Construct(engine::Ref<Level::IGameLevel> gameLevel,
                   std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                   engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
                   std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
                   std::shared_ptr<Services::Weapons::IWeaponsConfigService> weaponsConfigService,
                   std::shared_ptr<Attacks::Projectiles::IProjectilesViewLoader> projectilesViewLoader,
                   std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
                   std::shared_ptr<Services::Police::IPoliceConfigService> policeConfigService,
                   engine::Ref<Money::IMoneyPoolSpawner> moneyPoolSpawner);

    Data::CharacterType CharacterType() const override { return Data::CharacterType::Police; }

    // Arms and tunes the police for `level`. False, with a log, when the level has no police row
    // or the row's weapon is not in the configuration: the police then has no weapon, no health
    // set-up and hears nothing.
    bool Setup(int32_t level);
    // Takes the aggression radius and shot distance of `level`'s row; the other values stay.
    void UpdateAggressionLevel(int32_t level);
    // Ends a pursuit (reported) and walks from `waypoint`.
    void StartWalking(engine::Ref<Level::Paths::WalkingWaypoint> waypoint);
    void WalkFromClosestWaypoint();
    bool IsPursuing() const;
    void ListenProjectiles(bool listen);
    void SetMoneyAmountToSpawnOnDeath(int32_t amount) { m_moneyAmountToSpawnOnDeath = amount; }
    int32_t MoneyAmount() const { return m_moneyAmountToSpawnOnDeath; }

    int32_t AggressionLevel() const { return m_aggressionLevel; }
    float AggressionRadius() const { return m_aggressionRadius; }
    float ShotDetectionDistance() const { return m_shotDetectionDistance; }
    const engine::Ref<Behaviours::WalkingAround>& WalkingAround() const { return m_walkingAround; }
    const engine::Ref<Behaviours::PursueCrime>& PursueCrime() const { return m_pursueCrime; }
    const engine::Ref<UI::CharacterCanvas>& CharacterCanvas() const { return m_characterCanvas; }
    const engine::Ref<PoliceAggressionRadius>& AggressionRadiusVisual() const { return m_aggressionRadiusVisual; }

protected:
    void Update() override;
    void OnDestroy() override;
    void EnterRagdollState() override;
    void UpdateRagdollState() override {}
    void ExitRagdollState() override;

private:
    void ManageListeners(bool add);
    void StartPursuing(engine::TransformRef target);
    void ReportPursueEnd(const engine::TransformRef& target);
    void OnProjectileFired(Attacks::Events::ProjectileFiredEvent event);
    void OnPursueTargetGone(engine::TransformRef target);
    void OnDied(bool autoDestroyWhenDead, const Data::ShooterInformation& shooterInformation);
    void SeekTarget();
    void SetDangerMark(bool show);

    engine::Ref<Level::IGameLevel> m_gameLevel;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    engine::Ref<Scene::IGameSceneProviders> m_gameSceneProviders;
    std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> m_poolFactory;
    std::shared_ptr<Services::Weapons::IWeaponsConfigService> m_weaponsConfigService;
    std::shared_ptr<Attacks::Projectiles::IProjectilesViewLoader> m_projectilesViewLoader;
    std::shared_ptr<Scene::ICamerasProvider> m_camerasProvider;
    std::shared_ptr<Services::Police::IPoliceConfigService> m_policeConfigService;
    engine::Ref<Money::IMoneyPoolSpawner> m_moneyPoolSpawner;
    std::shared_ptr<Services::Weapons::WeaponService> m_weaponService;

    engine::Ref<Behaviours::WalkingAround> m_walkingAround;
    engine::Ref<Behaviours::PursueCrime> m_pursueCrime;
    engine::Ref<UI::CharacterCanvas> m_characterCanvas;
    engine::Ref<PoliceAggressionRadius> m_aggressionRadiusVisual;
    engine::Ref<Health::ICharacterHealth> m_characterHealth;
    float m_shotDetectionDistance = 0.0f;
    float m_aggressionRadius = 0.0f;
    int32_t m_aggressionLevel = 1;
    bool m_onRagdollState = false;
    bool m_listenersAdded = false;
    bool m_projectilesFiredListenerAdded = false;
    int32_t m_moneyAmountToSpawnOnDeath = 0;
};

}  // namespace GRVN::Game::Characters::NPC::Police
