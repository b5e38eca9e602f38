#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::assets {
class Resources;
}

namespace GRVN::Game::Characters::Attacks {

class WeaponChooser;

// What an armed character's template uses to hold its weapons: a model per weapon id in the hand
// and the weapon chooser's entries for them. Read the ids once where the template is registered
// and build with them on every instance.
class WeaponModelsBuilder {
public:
    // The name of the muzzle under each model.
    static constexpr std::string_view MUZZLE = "Muzzle";

    // The ids of the packaged configuration's weapon rows in the file's order, then "grenade"
    // unless one of them is it. Only "grenade" when the configuration is missing or does not read
    // (logged as an error).
    static std::vector<std::string> PackagedWeaponIds(const engine::assets::Resources& resources);
    // The distinct button icons of the packaged configuration's weapon rows, in the file's order;
    // none when it is missing or does not read (logged as an error).
    static std::vector<std::string> PackagedButtonIcons(const engine::assets::Resources& resources);

    // Under `hand`, one hidden model per id, named after it, with a child MUZZLE `muzzleOffset`
    // ahead of the model (at the model itself for "grenade", where the grenade leaves the hand);
    // the root's weapon chooser, added when it has none, gets one entry per model in the ids'
    // order in place of those it had.
    static engine::Ref<WeaponChooser> AddWeaponModels(engine::GameObject& root, engine::Transform& hand,
                                                      const std::vector<std::string>& weaponIds,
                                                      const glm::vec3& muzzleOffset);
};

}  // namespace GRVN::Game::Characters::Attacks
