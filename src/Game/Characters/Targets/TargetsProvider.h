#pragma once

#include <memory>

#include "Game/Characters/Targets/ITargetsProvider.h"
#include "engine/di/Dependencies.h"
#include "engine/di/Optional.h"

namespace GRVN::Game::Scene {
class IPlayersProviderService;
}
namespace GRVN::Game::Characters::NPC::Spawner {
class IBotsProviderService;
}
namespace GRVN::Services::GameModes::Common {
class ICarrierBotSpawner;
class ITeamGameModePlayersService;
}  // namespace GRVN::Services::GameModes::Common

namespace GRVN::Game::Characters::Targets {

// Searches, in this order, the spawned players, the street characters, the carriers and the
// guards; on equal distances the first met wins. ExcludePlayerId and ExcludeTeamId filter
// players only, the team only where a team players service is bound. A street character is
// police when its controls say so (ICharacterTypeProvider), else a civilian. Missing objects
// and characters whose ICharacterHealth is dead are skipped.
class TargetsProvider : public ITargetsProvider {
public:
    using Inject =
        engine::di::Dependencies<Scene::IPlayersProviderService, NPC::Spawner::IBotsProviderService,
                                 Services::GameModes::Common::ICarrierBotSpawner,
                                 engine::di::Optional<Services::GameModes::Common::ITeamGameModePlayersService>>;

    TargetsProvider(std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
                    std::shared_ptr<NPC::Spawner::IBotsProviderService> botsProviderService,
                    std::shared_ptr<Services::GameModes::Common::ICarrierBotSpawner> carrierBotSpawner,
                    std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> teamPlayersService);

    engine::Ref<engine::GameObject> GetClosestTarget(const glm::vec3& position,
                                                     const TargetFilterOptions& filter) const override;

private:
    std::shared_ptr<Scene::IPlayersProviderService> m_playersProviderService;
    std::shared_ptr<NPC::Spawner::IBotsProviderService> m_botsProviderService;
    std::shared_ptr<Services::GameModes::Common::ICarrierBotSpawner> m_carrierBotSpawner;
    std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> m_teamPlayersService;
};

}  // namespace GRVN::Game::Characters::Targets
