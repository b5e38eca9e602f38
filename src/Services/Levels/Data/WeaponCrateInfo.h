#pragma once

#include <glm/vec3.hpp>
#include <string>

namespace GRVN::Services::Levels::Data {

// A weapon crate placed on a level.
struct WeaponCrateInfo {
    // The id of the weapon the crate gives (a weapons row id, or "grenade").
    std::string Id;
    glm::vec3 Position{0.0f};

    bool operator==(const WeaponCrateInfo&) const = default;
};

}  // namespace GRVN::Services::Levels::Data
