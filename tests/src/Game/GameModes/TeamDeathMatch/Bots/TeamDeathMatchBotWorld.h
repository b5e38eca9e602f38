#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "Auto-generated/Layers.h"
#include "Game/Characters/BotPlayer/TemplateBotPlayerFactory.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/GameModes/TeamDeathMatch/Bots/SeekEnemyTarget.h"
#include "Game/GameModes/TeamDeathMatch/Bots/TeamDeathMatchBotPlayer.h"
#include "Game/GameModes/TeamDeathMatch/Bots/TeamDeathMatchBotTemplate.h"
#include "Game/GameModes/TeamDeathMatch/Bots/TeamDeathMatchSetDestinationTarget.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "Services/GameModes/Common/TeamCharacter.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "src/Game/Characters/Main/LocalPlayerWorld.h"

namespace GRVN::Tests {

// The team bookkeeping as the test fills it.
class ListedTeams final : public Services::GameModes::Common::ITeamGameModePlayersService {
public:
    const TeamPlayerIdsMap& TeamPlayerIds() const override { return byTeam; }
    const std::unordered_map<std::string, int32_t>& PlayerTeamIds() const override { return teams; }
    void Add(int32_t teamId, const std::string& id) {
        byTeam[teamId].push_back(id);
        teams[id] = teamId;
    }
    TeamPlayerIdsMap byTeam;
    std::unordered_map<std::string, int32_t> teams;
};

// Team-deathmatch bots of the real template set, made by the real factory in the local player's
// world with the packaged settings (bot health 100, shooting distance 13, shot detection 22,
// medkit at half health, urgent at a quarter). Bots and fighters stand in a lane along z at x = 8,
// clear of the arena's buildings and of the local player at the origin; everyone faces +z. The world has no navigation
// mesh, so nobody walks. A bot thinks on one frame in five: Turns(n) runs n of its turns.
class TeamDeathMatchBotWorld {
public:
    using BotPlayer = Game::GameModes::TeamDeathMatch::Bots::TeamDeathMatchBotPlayer;

    static constexpr float LANE_X = 8.0f;

    // `side` units to the bot's right (+x) and `ahead` units ahead (+z) of the lane's origin.
    static glm::vec3 At(float side, float ahead) { return glm::vec3(LANE_X + side, 0.0f, ahead); }

    TeamDeathMatchBotWorld() {
        auto& characters = world.arena.characters;
        Game::GameModes::TeamDeathMatch::Bots::TeamDeathMatchBotTemplate::Register(
            characters.world.App().Templates(), *characters.services->Catalog(),
            Game::Characters::Attacks::WeaponModelsBuilder::PackagedWeaponIds(*characters.services->Resources()));
        characters.container->Bind<Game::Scene::IPlayersProviderService>().FromInstance(world.players);
        characters.container->Bind<Services::GameModes::Common::ITeamGameModePlayersService>().FromInstance(teams);
        factory = std::make_shared<Game::Characters::BotPlayer::TemplateBotPlayerFactory>(
            characters.container, characters.assets,
            Game::GameModes::TeamDeathMatch::Bots::TeamDeathMatchBotTemplate::DefaultSkins(),
            std::make_shared<engine::Random>(3));
    }

    // A bot of `teamId` at At(side, 0), listed in the registry and the bookkeeping.
    engine::Ref<BotPlayer> Bot(const std::string& id, int32_t teamId, float side = 0.0f) {
        teams->Add(teamId, id);
        engine::Task<Game::Characters::BotPlayer::SpawnedBotPlayer> task =
            factory->Create(teamId == 0 ? Game::Characters::BotPlayer::PlayerSkinType::Teammate
                                        : Game::Characters::BotPlayer::PlayerSkinType::Enemy,
                            At(side, 0.0f) + glm::vec3(0.0f, 0.05f, 0.0f), engine::TransformRef(), id);
        for (int32_t frame = 0; frame < 10 && !task.IsCompleted(); ++frame) {
            world.Frames(1);
        }
        if (!task.IsCompletedSuccessfully() || !task.Result().botPlayer) {
            return {};
        }
        engine::Ref<Game::Characters::BotPlayer::BotPlayer> bot = task.Result().botPlayer;
        bot->GetGameObject().GetComponent<Services::GameModes::Common::TeamCharacter>()->SetTeamId(teamId);
        world.players->players.emplace(id, bot->GetGameObject().GetRef());
        return bot.As<BotPlayer>();
    }

    // An armed character with health at `position` on `teamId`, left standing when it dies; with an id
    // it is a listed player.
    CombatArena::Fighter Fighter(const glm::vec3& position, int32_t teamId, const std::string& id = "",
                                 float health = 100.0f) {
        // Dead ones stay, as bot players do.
        Game::Characters::Templates::CharacterBodySettings settings;
        settings.autoDestroyWhenDead = false;
        CombatArena::Fighter fighter = world.arena.SpawnFighter("Fighter" + std::to_string(m_fighters++), position,
                                                                180.0f, world.arena.Weapon("pistol"), health, settings);
        fighter.root->AddComponent<Services::GameModes::Common::TeamCharacter>()->SetTeamId(teamId);
        if (!id.empty()) {
            teams->Add(teamId, id);
            world.players->players.emplace(id, fighter.root);
        }
        return fighter;
    }

    // A medkit of the level at `position`; a tall box of the buildings' layer on it when it is to
    // be seen.
    engine::Ref<TestMedkitCrate> Medkit(const glm::vec3& position, bool seen = false) {
        engine::Ref<engine::GameObject> object = world.arena.characters.world.CreateGameObject("Medkit");
        object->GetTransform().SetPosition(position);
        if (seen) {
            object->SetLayer(k::Layers::BUILDING);
            world.arena.characters.AddPhysics<engine::physics::BoxCollider>(*object)->SetSize(
                glm::vec3(1.0f, 4.0f, 1.0f));
        }
        engine::Ref<TestMedkitCrate> medkit = object->AddComponent<TestMedkitCrate>();
        world.crates->Add(medkit);
        return medkit;
    }

    void MatchReady() { world.arena.characters.bus->Send(Game::Scene::Events::GameMatchReadyEvent{}); }
    void Turns(int32_t turns) { world.Frames(5 * turns); }

    static Game::Characters::Data::ShooterInformation Shot(Game::Characters::Data::CharacterType type,
                                                           const std::string& id, const engine::TransformRef& shooter,
                                                           int32_t damage = 10, int32_t frame = 0) {
        return Game::Characters::Data::ShooterInformation(type, id, glm::vec3(0.0f, 0.0f, 1.0f), 0.0f, 10.0f, damage,
                                                          shooter, false, frame);
    }
    static engine::TransformRef TransformOf(const CombatArena::Fighter& fighter) {
        return engine::TransformRef(&fighter.root->GetTransform());
    }
    static Game::GameModes::TeamDeathMatch::Bots::SeekEnemyTarget& Seeker(BotPlayer& bot) { return *bot.Seeker(); }

    LocalPlayerWorld world;
    std::shared_ptr<ListedTeams> teams = std::make_shared<ListedTeams>();
    std::shared_ptr<Game::Characters::BotPlayer::TemplateBotPlayerFactory> factory;

private:
    int32_t m_fighters = 0;
};

}  // namespace GRVN::Tests
