#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Game/Characters/Controls/CountedCharacterControls.h"
#include "Game/Characters/Controls/ICharacterMoneyProvider.h"
#include "Game/Characters/Data/CharacterType.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"

namespace GRVN::Services::Configs {
class Config;
}
namespace GRVN::Services::GameModes::Common {
class CharacterOutline;
}
namespace GRVN::Services::Levels::Data {
struct CarrierInfo;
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
class SpawnsMoneyOnDeath;
}  // namespace GRVN::Game::Characters::Money
namespace GRVN::Game::Characters::Health {
class ICharacterHealth;
}
namespace GRVN::Game::Characters::Attacks::Events {
struct GrenadeThrownEvent;
struct ProjectileFiredEvent;
}  // namespace GRVN::Game::Characters::Attacks::Events
namespace GRVN::Game::Characters::Data {
class ShooterInformation;
}
namespace GRVN::Game::Characters::NPC::Behaviours {
class EscapeGrenades;
class WalkingAround;
}  // namespace GRVN::Game::Characters::NPC::Behaviours
namespace QModules::EventsManager {
class IEventBus;
}

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {

class FreezeWhenShotNear;

// A briefcase carrier of the money chase. It never fights: it walks its carrier path; any shot
// fired within its freeze distance (whoever fired it, its own guards included) stops it dead
// for the freeze time, a later near shot starting the freeze again; it runs from grenades, and
// an escape cancels a freeze. It walks on toward its next waypoint when a freeze or an escape
// ends. Killed, it sends CarrierDiedEvent and drops all its money, announced under its id
// (SetBotId) so that its guards stand by the packs.
//
// Knocked into ragdoll it stops walking and, once up, stays where it got up: only the end of a
// freeze or of a grenade escape sets it walking again.
//
// Its WalkingAround, FreezeWhenShotNear, EscapeGrenades, CharacterOutline, SpawnsMoneyOnDeath,
// health and animation are on its root; any may be missing, which skips what needs it. Its
// walking and escapes run on the carriers' staggered turns, the freeze clock on every frame.
// Main thread only.
class BotCarrier
    : public engine::di::Injectable<BotCarrier, Characters::Controls::CountedCharacterControls<BotCarrier>>,
      public Characters::Controls::ICharacterMoneyProvider {
public:
    // The freeze distance until Construct reads the configuration's.
    static constexpr float DEFAULT_SHOT_FREEZE_DISTANCE = 15.0f;

    void Construct(std::shared_ptr<Services::Configs::Config> config,
                   std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                   engine::Ref<Characters::Money::IMoneyPoolSpawner> moneyPoolSpawner,
                   engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
                   std::shared_ptr<Scene::ICamerasProvider> camerasProvider);

    Characters::Data::CharacterType CharacterType() const override {
        return Characters::Data::CharacterType::BriefcaseCarrier;
    }

    // Takes the carrier's level and money from its record and puts the briefcase in its hand;
    // called by the carrier factory right after the carrier is made.
    void Init(const Services::Levels::Data::CarrierInfo& carrierInfo);
    // Renames the carrier's object to `botId`, the id its drop is announced under.
    void SetBotId(const std::string& botId);
    void StartWalking(engine::Ref<Level::Paths::WalkingWaypoint> waypoint);

    int32_t Level() const { return m_level; }
    void SetLevel(int32_t level) { m_level = level; }
    // All of it is dropped when the carrier is killed.
    int32_t MoneyAmount() const override { return m_moneyAmount; }
    float ShotFreezeDistance() const { return m_shotFreezeDistance; }

    const engine::Ref<Characters::NPC::Behaviours::WalkingAround>& WalkingAround() const { return m_walkingAround; }
    const engine::Ref<FreezeWhenShotNear>& Freeze() const { return m_freeze; }
    const engine::Ref<Characters::NPC::Behaviours::EscapeGrenades>& EscapeGrenades() const { return m_escapeGrenades; }

protected:
    void OnDestroy() override;
    void EnterRagdollState() override;
    void UpdateRagdollState() override {}
    void ExitRagdollState() override;

private:
    void ManageListeners(bool add);
    bool IsEscapingGrenade() const;
    void StopWalking();
    void ResumeWalking();

    void OnDied(bool autoDestroyWhenDead, const Characters::Data::ShooterInformation& shooterInformation);
    void OnFreezeEnded();
    void OnReactingFromGrenadeChanged();
    void OnProjectileFiredEvent(Characters::Attacks::Events::ProjectileFiredEvent event);
    void OnGrenadeThrownEvent(Characters::Attacks::Events::GrenadeThrownEvent event);

    engine::Ref<Characters::NPC::Behaviours::WalkingAround> m_walkingAround;
    engine::Ref<FreezeWhenShotNear> m_freeze;
    engine::Ref<Characters::NPC::Behaviours::EscapeGrenades> m_escapeGrenades;
    engine::Ref<Services::GameModes::Common::CharacterOutline> m_outline;
    engine::Ref<Characters::Money::SpawnsMoneyOnDeath> m_spawnsMoneyOnDeath;

    int32_t m_level = 0;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    engine::Ref<Characters::Health::ICharacterHealth> m_characterHealth;
    engine::Ref<Characters::Money::IMoneyPoolSpawner> m_moneyPoolSpawner;
    std::shared_ptr<Scene::ICamerasProvider> m_camerasProvider;
    bool m_listenersAdded = false;
    float m_shotFreezeDistance = DEFAULT_SHOT_FREEZE_DISTANCE;
    int32_t m_moneyAmount = 0;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
