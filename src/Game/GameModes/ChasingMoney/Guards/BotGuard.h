#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Controls/CountedCharacterControls.h"
#include "Game/Characters/Data/CharacterType.h"
#include "Game/GameModes/ChasingMoney/Guards/GuardDuty.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Injectable.h"

namespace GRVN::Services::Configs {
class Config;
}
namespace GRVN::Services::GameModes::Common {
class CharacterOutline;
class ICarrierBotSpawner;
}  // namespace GRVN::Services::GameModes::Common
namespace GRVN::Services::Weapons {
class IWeaponsConfigService;
class WeaponService;
}  // namespace GRVN::Services::Weapons
namespace GRVN::Game::Scene {
class ICamerasProvider;
class IGameSceneProviders;
class IPlayersProviderService;
}  // namespace GRVN::Game::Scene
namespace GRVN::Game::Characters::Money {
class IMoneyPoolSpawner;
class MoneyCanvasComponent;
class MoneyCanvasItem;
class MoneySpawnedEvent;
class SpawnsMoneyOnDeath;
}  // namespace GRVN::Game::Characters::Money
namespace GRVN::Game::Characters::Health {
class ICharacterHealth;
}
namespace GRVN::Game::Characters::Attacks::Events {
struct GrenadeThrownEvent;
}
namespace GRVN::Game::Characters::Attacks::Projectiles {
class IProjectilesViewLoader;
}
namespace GRVN::Game::Characters::Data {
class ShooterInformation;
}
namespace GRVN::Game::Characters::NPC::Behaviours {
class EscapeGrenades;
class PursueCrime;
}  // namespace GRVN::Game::Characters::NPC::Behaviours
namespace GRVN::Game::Characters::UI {
class CharacterCanvas;
}
namespace GRVN::Game::GameModes::ChasingMoney::Carriers::Events {
struct CarrierDiedEvent;
}
namespace GRVN::Utils::Pools {
class ISceneObjectPoolFactory;
}
namespace QModules::EventsManager {
class IEventBus;
}

namespace GRVN::Game::GameModes::ChasingMoney::Guards {

class FollowTarget;

// A briefcase carrier's guard. Bound to its carrier by SetCarrierId, it keeps its place in the
// carrier's ring (its offset from the carrier at binding) and, on its staggered turns, attacks
// the nearest living player who comes within the trigger distance while it stands near that
// place; it gives up and goes back once it has strayed too far. When the carrier dies it holds
// at the carrier's last place, then stands by the packs the carrier dropped, one after the
// other in the order they landed; once all are taken it leaves: it is destroyed as soon as no
// camera sees it. A guard whose carrier is already gone when it is bound leaves the same way.
// Its turns are skipped while it is unbound, dead, in ragdoll, escaping a grenade or leaving.
// Killed, it sends GuardDiedEvent and drops its own money (SetMoneyAmountToSpawnOnDeath) as
// packs that carry no character id, so no guard watches them; its object's destruction sends
// GuardDespawnedEvent with the object's name.
//
// Its FollowTarget, PursueCrime, EscapeGrenades, CharacterOutline, health, animation, ranged
// attack, weapon chooser and SpawnsMoneyOnDeath are on its root, its CharacterCanvas below it;
// any may be missing, which skips what needs it. Main thread only.
class BotGuard : public engine::di::Injectable<BotGuard, Characters::Controls::CountedCharacterControls<BotGuard>> {
public:
    void Construct(std::shared_ptr<Services::Configs::Config> config,
                   std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                   engine::Ref<Characters::Money::IMoneyPoolSpawner> moneyPoolSpawner,
                   engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
                   std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
                   std::shared_ptr<Services::Weapons::IWeaponsConfigService> weaponsConfigService,
                   std::shared_ptr<Characters::Attacks::Projectiles::IProjectilesViewLoader> projectilesViewLoader,
                   std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
                   std::shared_ptr<Services::GameModes::Common::ICarrierBotSpawner> carrierBotSpawner,
                   std::shared_ptr<Scene::ICamerasProvider> camerasProvider);

    Characters::Data::CharacterType CharacterType() const override { return Characters::Data::CharacterType::Guard; }

    // Binds the guard to the living carrier registered under `carrierId` and starts following it
    // at the offset it now stands from it. A carrier that is not (or no longer) registered leaves
    // the guard unbound, and leaving.
    void SetCarrierId(const std::string& carrierId);
    void SetMoneyAmountToSpawnOnDeath(int32_t amount) { m_moneyAmountToSpawnOnDeath = amount; }
    int32_t GetAmountToSpawnOnDeath() const { return m_moneyAmountToSpawnOnDeath; }

    bool IsPursuing() const;
    // Empty while unbound.
    const std::string& CarrierId() const { return m_carrierId; }
    // The packs of its carrier's money not yet taken, in the order they landed.
    const std::vector<engine::Ref<Characters::Money::MoneyCanvasItem>>& MoneyTargets() const { return m_moneyTargets; }
    // Set once it has nothing left to guard: it goes as soon as it is out of sight.
    bool IsLeaving() const { return m_leaving; }
    bool IsOnRagdollState() const { return m_onRagdollState; }
    const engine::Ref<FollowTarget>& GetFollowTarget() const { return m_followTarget; }
    const engine::Ref<Characters::NPC::Behaviours::PursueCrime>& GetPursueCrime() const { return m_pursueCrime; }

protected:
    void Update() override;
    void OnDestroy() override;
    void EnterRagdollState() override;
    void UpdateRagdollState() override {}
    void ExitRagdollState() override;

private:
    void ManageListeners(bool add);
    // Whether this turn may run the guard's duty at all.
    bool IsOnDuty() const;
    bool IsEscaping() const;
    bool IsFollowing() const;
    void StartFollowing();
    void SeekTarget();
    void ClearMoneyTargets();
    void AutoDestroyOnInvisible();

    void OnDied(bool autoDestroyWhenDead, const Characters::Data::ShooterInformation& shooterInformation);
    void OnPursueTargetGone(engine::TransformRef target);
    void OnReactingFromGrenadeChanged();
    void OnCarrierDied(Carriers::Events::CarrierDiedEvent event);
    void OnMoneySpawnedEvent(std::shared_ptr<Characters::Money::MoneySpawnedEvent> event);
    void OnGrenadeThrownEvent(Characters::Attacks::Events::GrenadeThrownEvent event);
    void OnMoneyAmountChanged(Characters::Money::MoneyCanvasComponent& component);

    engine::Ref<FollowTarget> m_followTarget;
    engine::Ref<Characters::NPC::Behaviours::PursueCrime> m_pursueCrime;
    engine::Ref<Characters::NPC::Behaviours::EscapeGrenades> m_escapeGrenades;
    engine::Ref<Services::GameModes::Common::CharacterOutline> m_outline;
    engine::Ref<Characters::UI::CharacterCanvas> m_characterCanvas;
    engine::Ref<Characters::Money::SpawnsMoneyOnDeath> m_spawnsMoneyOnDeath;

    std::shared_ptr<Services::Configs::Config> m_config;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<Scene::IPlayersProviderService> m_playersProviderService;
    std::shared_ptr<Services::GameModes::Common::ICarrierBotSpawner> m_carrierBotSpawner;
    engine::Ref<Characters::Money::IMoneyPoolSpawner> m_moneyPoolSpawner;
    std::shared_ptr<Services::Weapons::WeaponService> m_weaponService;
    engine::Ref<Characters::Health::ICharacterHealth> m_characterHealth;

    bool m_listenersAdded = false;
    bool m_onRagdollState = false;
    bool m_leaving = false;
    std::string m_carrierId;
    std::vector<engine::Ref<Characters::Money::MoneyCanvasItem>> m_moneyTargets;
    int32_t m_moneyAmountToSpawnOnDeath = 0;

    // The enemy search's buffers, kept so a turn does not allocate.
    std::vector<GuardDuty::Candidate> m_candidates;
    std::vector<engine::TransformRef> m_candidateTransforms;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
