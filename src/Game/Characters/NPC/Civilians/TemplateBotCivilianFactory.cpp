/*
 * Turns a requested skin into a spawned civilian in two steps: it picks a row of the skins table,
 * at random for Unknown and by matching type otherwise, then hands that row's asset reference to
 * StreetCharacterInstantiator, which makes the character.
 */
#include "Game/Characters/NPC/Civilians/TemplateBotCivilianFactory.h"

#include <string>
#include <utility>

#include "Game/Characters/NPC/Templates/StreetCharacterInstantiator.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"

namespace GRVN::Game::Characters::NPC::Civilians {

TemplateBotCivilianFactory::TemplateBotCivilianFactory(std::weak_ptr<engine::di::Container> container,
                                                       std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                                                       CivilianSkinsSettings skins,
                                                       std::shared_ptr<engine::Random> random)
    : m_container(std::move(container)),
      m_assets(std::move(assets)),
      m_skins(std::move(skins)),
      m_random(std::move(random)) {}

engine::Task<Spawner::SpawnedStreetCharacter> TemplateBotCivilianFactory::Create(CivilianSkinType skin,
                                                                                 glm::vec3 position,
                                                                                 engine::TransformRef parent) {
    const CivilianSkinData* chosen = nullptr;
    // An empty table skips the random pick, so Unknown falls through to the missing-skin error
    // below instead of indexing nothing.
    if (skin == CivilianSkinType::Unknown && !m_skins.Skins.empty()) {
        chosen =
            &m_skins.Skins[static_cast<std::size_t>(m_random->Range(0, static_cast<int32_t>(m_skins.Skins.size())))];
    }
    // The null check keeps a random pick from being replaced and lets the first row win when a
    // skin is listed twice.
    for (const CivilianSkinData& data : m_skins.Skins) {
        if (chosen == nullptr && data.SkinType == skin) {
            chosen = &data;
        }
    }
    if (chosen == nullptr) {
        GRVNLogger::LogError("[GameInstaller] CreateBotCivilian: no template reference for civilianSkinType: " +
                             std::string(engine::EnumToString(skin)));
        // The failure comes back as a task with a default result, so the caller has to check the
        // result.
        return engine::Task<Spawner::SpawnedStreetCharacter>::FromResult({});
    }
    // The error text names the picked row's skin, not the requested one, so a request for Unknown
    // logs the actual skin.
    return Templates::StreetCharacterInstantiator::Instantiate(
        m_container, m_assets, chosen->AssetReference, position, std::move(parent),
        "[GameInstaller] CreateBotCivilian: task.Result is null for civilianSkinType: " +
            std::string(engine::EnumToString(chosen->SkinType)));
}

}  // namespace GRVN::Game::Characters::NPC::Civilians
