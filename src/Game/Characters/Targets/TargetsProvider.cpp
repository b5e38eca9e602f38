/*
 * Finds the nearest living character by offering candidates from several services to one running
 * best. GetClosestTarget applies what depends on the filter, such as kind, player id and team,
 * before it offers a candidate. Closest then applies the tests common to all kinds: the object
 * exists, is alive and is strictly nearer. The search state is local to a query, so nothing
 * carries over between calls.
 */
#include "Game/Characters/Targets/TargetsProvider.h"

#include <limits>
#include <utility>

#include "Game/Characters/Controls/ICharacterTypeProvider.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/NPC/Spawner/IBotsProviderService.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Services/GameModes/Common/ICarrierBotSpawner.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GRVN::Game::Characters::Targets {

namespace {

// The search's best so far; a candidate wins only when strictly nearer.
struct Closest {
    glm::vec3 position;
    // Starts as the query's limit and shrinks to the distance of the best candidate so far.
    float distance;
    engine::Ref<engine::GameObject> best;

    void Consider(const engine::Ref<engine::GameObject>& object) {
        const engine::GameObject* candidate = object.Get();
        if (!candidate || candidate->IsDestroyed()) {
            return;
        }
        const auto health = candidate->GetComponent<Health::ICharacterHealth>();
        // A candidate without a health component counts as living.
        if (health && health->IsDead()) {
            return;
        }
        const float d = glm::distance(position, candidate->GetTransform().Position());
        // With a limit of 10, a candidate at exactly 10 is refused; one at 4 is taken, and a later
        // one also at 4 does not replace it.
        if (d < distance) {
            distance = d;
            best = object;
        }
    }
};

bool Includes(const TargetFilterOptions& filter, Data::CharacterType type) {
    return filter.IncludeTypes.empty() || filter.IncludeTypes.contains(type);
}

}  // namespace

TargetsProvider::TargetsProvider(
    std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
    std::shared_ptr<NPC::Spawner::IBotsProviderService> botsProviderService,
    std::shared_ptr<Services::GameModes::Common::ICarrierBotSpawner> carrierBotSpawner,
    std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> teamPlayersService)
    : m_playersProviderService(std::move(playersProviderService)),
      m_botsProviderService(std::move(botsProviderService)),
      m_carrierBotSpawner(std::move(carrierBotSpawner)),
      m_teamPlayersService(std::move(teamPlayersService)) {}

engine::Ref<engine::GameObject> TargetsProvider::GetClosestTarget(const glm::vec3& position,
                                                                  const TargetFilterOptions& filter) const {
    // The limit seeds the best distance, so no separate range check is needed and an empty result
    // means that nothing was near enough.
    Closest closest{position, filter.MaxDistance.value_or(std::numeric_limits<float>::max()), {}};

    if (Includes(filter, Data::CharacterType::Player) && m_playersProviderService) {
        for (const auto& [id, player] : m_playersProviderService->SpawnedPlayers()) {
            if (filter.ExcludePlayerId && id == *filter.ExcludePlayerId) {
                continue;
            }
            if (filter.ExcludeTeamId && m_teamPlayersService) {
                const auto& teams = m_teamPlayersService->PlayerTeamIds();
                const auto team = teams.find(id);
                // A player with no team entry stays a candidate even when a team is excluded.
                if (team != teams.end() && team->second == *filter.ExcludeTeamId) {
                    continue;
                }
            }
            closest.Consider(player);
        }
    }

    // Both kinds come from the same map, so the map is walked once and each character is sorted
    // inside the loop.
    const bool police = Includes(filter, Data::CharacterType::Police);
    const bool civilians = Includes(filter, Data::CharacterType::Civilian);
    if ((police || civilians) && m_botsProviderService) {
        for (const auto& [id, bot] : m_botsProviderService->SpawnedBots()) {
            const engine::GameObject* object = bot.Get();
            if (!object) {
                continue;
            }
            const auto kind = object->GetComponent<Controls::ICharacterTypeProvider>();
            const bool isPolice = kind && kind->CharacterType() == Data::CharacterType::Police;
            // When only Police is included, a character without a type provider is tested against
            // civilians, which is false, and is passed over.
            if (isPolice ? police : civilians) {
                closest.Consider(bot);
            }
        }
    }

    // Carriers and guards are kept in separate maps, so the map alone tells the kind and no type
    // provider is asked.
    if (m_carrierBotSpawner) {
        if (Includes(filter, Data::CharacterType::BriefcaseCarrier)) {
            for (const auto& [id, carrier] : m_carrierBotSpawner->SpawnedCarrierBots()) {
                closest.Consider(carrier);
            }
        }
        if (Includes(filter, Data::CharacterType::Guard)) {
            for (const auto& [id, guard] : m_carrierBotSpawner->SpawnedGuardBots()) {
                closest.Consider(guard);
            }
        }
    }
    return closest.best;
}

}  // namespace GRVN::Game::Characters::Targets
