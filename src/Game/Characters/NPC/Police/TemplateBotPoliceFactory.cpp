/*
 * Chooses a police skin for a level and has the character made from it. Create filters the
 * settings' skins by the level's row, draws one with the shared random source and returns the task
 * of StreetCharacterInstantiator directly. The settings are the factory's own copy and Create does
 * not change them, so it can work with pointers into them.
 */
#include "Game/Characters/NPC/Police/TemplateBotPoliceFactory.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Game/Characters/NPC/Templates/StreetCharacterInstantiator.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"

namespace GRVN::Game::Characters::NPC::Police {

TemplateBotPoliceFactory::TemplateBotPoliceFactory(std::weak_ptr<engine::di::Container> container,
                                                   std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                                                   PoliceSkinsSettings skins, std::shared_ptr<engine::Random> random)
    : m_container(std::move(container)),
      m_assets(std::move(assets)),
      m_skins(std::move(skins)),
      m_random(std::move(random)) {}

engine::Task<Spawner::SpawnedStreetCharacter> TemplateBotPoliceFactory::Create(int32_t policeLevel, glm::vec3 position,
                                                                               engine::TransformRef parent) {
    // If the table lists a level twice, the first row counts.
    const auto levelSkins =
        std::find_if(m_skins.LevelSkins.begin(), m_skins.LevelSkins.end(),
                     [policeLevel](const PoliceLevelSkins& entry) { return entry.level == policeLevel; });
    std::vector<const PoliceSkinData*> allowed;
    for (const PoliceSkinData& data : m_skins.Skins) {
        // The end test has to come first, as it keeps levelSkins from being dereferenced when the
        // level has no row.
        if (levelSkins == m_skins.LevelSkins.end() ||
            std::find(levelSkins->skins.begin(), levelSkins->skins.end(), data.SkinType) != levelSkins->skins.end()) {
            // A skin entered twice in Skins is also kept twice, which doubles its chance.
            allowed.push_back(&data);
        }
    }
    if (allowed.empty()) {
        GRVNLogger::LogError("[GameInstaller] CreateBotPolice: no template reference for police level " +
                             std::to_string(policeLevel));
        // The task is already finished and holds no character, which the spawner takes as nothing
        // to register.
        return engine::Task<Spawner::SpawnedStreetCharacter>::FromResult({});
    }
    // The upper bound is exclusive: three allowed skins give an index from 0 to 2.
    const PoliceSkinData& chosen =
        *allowed[static_cast<std::size_t>(m_random->Range(0, static_cast<int32_t>(allowed.size())))];
    return Templates::StreetCharacterInstantiator::Instantiate(
        m_container, m_assets, chosen.AssetReference, position, std::move(parent),
        "[GameInstaller] CreateBotPolice: task.Result is null for policeSkinType: " +
            std::string(engine::EnumToString(chosen.SkinType)));
}

}  // namespace GRVN::Game::Characters::NPC::Police
