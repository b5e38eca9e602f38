/*
 * Registers the team deathmatch's bot templates by handing the shared bot template a set name and
 * a callback that adds this mode's components to a bot's root object. The callback builds from the
 * bottom up: the agent, then the components that steer and seek, then the controls that receive
 * them. Register and DefaultSkins both pass SET, so the skins and the registered set share one
 * prefix.
 */
#include "Game/GameModes/TeamDeathMatch/Bots/TeamDeathMatchBotTemplate.h"

#include <utility>

#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/BotPlayer/BotPlayerTemplate.h"
#include "Game/Characters/Templates/CharacterBodyBuilder.h"
#include "Game/Crates/ICrateSpawner.h"
#include "Game/GameModes/TeamDeathMatch/Bots/SeekEnemyTarget.h"
#include "Game/GameModes/TeamDeathMatch/Bots/TeamDeathMatchBotPlayer.h"
#include "Game/GameModes/TeamDeathMatch/Bots/TeamDeathMatchSetDestinationTarget.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/Common/ICharactersSpawner.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "Services/Vibrations/IVibrationService.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"

namespace GRVN::Game::GameModes::TeamDeathMatch::Bots {

using Characters::BotPlayer::BotPlayerParts;
using Characters::BotPlayer::BotPlayerTemplate;

void TeamDeathMatchBotTemplate::Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog,
                                         std::vector<std::string> weaponIds) {
    // The callback captures nothing, so it depends on no local of this call and can run after
    // Register has returned.
    BotPlayerTemplate::RegisterSet(
        templates, catalog, std::move(weaponIds), SET, [](engine::GameObject& root, const BotPlayerParts& parts) {
            engine::Ref<engine::navigation::NavMeshAgent> agent = root.AddComponent<engine::navigation::NavMeshAgent>();
            agent->SetRadius(AGENT_RADIUS);
            // Taken from the body builder's constant so the agent follows the body's height if
            // that changes; the radius is this set's own value.
            agent->SetHeight(Characters::Templates::CharacterBodyBuilder::HEIGHT);
            engine::Ref<SeekEnemyTarget> seeker = root.AddComponent<SeekEnemyTarget>();
            engine::Ref<TeamDeathMatchSetDestinationTarget> steering =
                root.AddComponent<TeamDeathMatchSetDestinationTarget>();
            // The steering gets the very agent added above, so the agent has to be added first.
            steering->SetNavMeshAgent(agent);
            engine::Ref<TeamDeathMatchBotPlayer> controls = root.AddComponent<TeamDeathMatchBotPlayer>();
            controls->SetParts(parts);
            // The controls come last because they need both behaviours to exist already.
            controls->SetBehaviours(seeker, steering);
        });
}

Characters::BotPlayer::PlayerBotSkinsSettings TeamDeathMatchBotTemplate::DefaultSkins() {
    return BotPlayerTemplate::DefaultSkins(SET);
}

}  // namespace GRVN::Game::GameModes::TeamDeathMatch::Bots
