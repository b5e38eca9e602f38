/*
 * Turns the packaged weapon configuration into the lists a character template needs, and builds
 * the hand models with their muzzles for one instance. The ids from PackagedWeaponIds are meant to
 * be passed to AddWeaponModels, which hands the finished entries to the root's weapon chooser. No
 * state is kept between calls, so each list request loads and parses the configuration again.
 */
#include "Game/Characters/Attacks/WeaponModelsBuilder.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "Auto-generated/Resources.h"
#include "Game/Characters/Attacks/WeaponChooser.h"
#include "QModules/GameConfiguration/ConfigLoader/ConfigData.h"
#include "Services/Weapons/WeaponConstants.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/json/Record.h"

namespace GRVN::Game::Characters::Attacks {
namespace {

using QModules::GameConfiguration::ConfigLoader::ConfigData;

void LogUnreadConfig(std::string_view reason) {
    GRVNLogger::LogError("[WeaponModelsBuilder] PackagedWeaponIds: " + std::string(reason));
}

// A missing text, a failed parse and an exception all end in an empty result with one logged
// error, so callers have a single failure case to handle.
std::optional<ConfigData> ReadPackagedConfig(const engine::assets::Resources& resources) {
    const std::optional<std::string> text = resources.LoadText(k::Resources::GAME_CONFIG_A);
    if (!text) {
        LogUnreadConfig("no configuration at " + std::string(k::Resources::GAME_CONFIG_A));
        return std::nullopt;
    }
    try {
        std::string error;
        std::optional<ConfigData> config = engine::json::FromText<ConfigData>(*text, &error);
        if (!config) {
            LogUnreadConfig(error);
        }
        return config;
    } catch (const std::exception& exception) {
        LogUnreadConfig(exception.what());
        return std::nullopt;
    }
}

}  // namespace

std::vector<std::string> WeaponModelsBuilder::PackagedWeaponIds(const engine::assets::Resources& resources) {
    std::vector<std::string> weaponIds;
    if (const std::optional<ConfigData> config = ReadPackagedConfig(resources)) {
        for (const auto& [key, row] : config->weapons) {
            // Rows without an id are dropped and repeats keep their first place: "a", "", "b", "a"
            // gives "a", "b". The search is linear, which keeps the order without a second
            // container.
            if (!row.id.empty() && std::find(weaponIds.begin(), weaponIds.end(), row.id) == weaponIds.end()) {
                weaponIds.push_back(row.id);
            }
        }
    }
    // Runs even when the configuration did not read, so the result has at least this one id.
    const std::string grenade(Services::Weapons::WeaponConstants::GRENADE);
    if (std::find(weaponIds.begin(), weaponIds.end(), grenade) == weaponIds.end()) {
        weaponIds.push_back(grenade);
    }
    return weaponIds;
}

std::vector<std::string> WeaponModelsBuilder::PackagedButtonIcons(const engine::assets::Resources& resources) {
    std::vector<std::string> icons;
    if (const std::optional<ConfigData> config = ReadPackagedConfig(resources)) {
        for (const auto& [key, row] : config->weapons) {
            if (!row.buttonIcon.empty() && std::find(icons.begin(), icons.end(), row.buttonIcon) == icons.end()) {
                icons.push_back(row.buttonIcon);
            }
        }
    }
    return icons;
}

engine::Ref<WeaponChooser> WeaponModelsBuilder::AddWeaponModels(engine::GameObject& root, engine::Transform& hand,
                                                                const std::vector<std::string>& weaponIds,
                                                                const glm::vec3& muzzleOffset) {
    // A chooser already on the root is reused, so references to it stay good.
    engine::Ref<WeaponChooser> chooser = root.GetComponent<WeaponChooser>();
    if (!chooser) {
        chooser = root.AddComponent<WeaponChooser>();
    }
    engine::Scene& scene = root.GetScene();
    std::vector<WeaponChooser::WeaponContext> contexts;
    contexts.reserve(weaponIds.size());
    for (const std::string& weaponId : weaponIds) {
        engine::Ref<engine::GameObject> model = scene.CreateGameObject(weaponId, &hand);
        // An id whose object could not be created gets no entry; the chooser then treats it like
        // an unknown weapon.
        if (!model) {
            continue;
        }
        engine::Ref<engine::GameObject> muzzle = scene.CreateGameObject(std::string(MUZZLE), &model->GetTransform());
        if (!muzzle) {
            continue;
        }
        const bool isGrenade = weaponId == Services::Weapons::WeaponConstants::GRENADE;
        // The offset is local to the model, so the muzzle follows the hand as it moves and turns.
        muzzle->GetTransform().SetLocalPosition(isGrenade ? glm::vec3(0.0f) : muzzleOffset);
        // Models start hidden; the chooser shows the right one when it applies a weapon.
        model->SetActive(false);
        contexts.push_back({weaponId, model, &muzzle->GetTransform()});
    }
    // Has to happen before the chooser's Init, which looks up the current weapon among these
    // entries at once.
    chooser->SetWeaponContexts(std::move(contexts));
    return chooser;
}

}  // namespace GRVN::Game::Characters::Attacks
