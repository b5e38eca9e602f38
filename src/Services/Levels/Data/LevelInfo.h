#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Services/Levels/Data/CarrierWaveInfo.h"
#include "Services/Levels/Data/SpawnPointLists.h"
#include "Services/Levels/Data/WalkableAreaInfo.h"
#include "Services/Levels/Data/WeaponCrateInfo.h"

namespace GRVN::Services::Levels::Data {

// One level (game scene) as the levels configuration describes it. A value: the services hand
// out copies and never change a record once built. A default-constructed record is the empty
// level: no id, no lists, zeros.
struct LevelInfo {
    std::optional<std::string> Id;
    // The name of the game scene that is this level.
    std::string Scene;
    // The first list is the local player's team's.
    SpawnPointLists PlayerSpawnPosition;
    std::vector<WalkableAreaInfo> CiviliansWalkableAreas;
    int32_t CiviliansRespawnAmount = 0;
    std::vector<WalkableAreaInfo> PoliceWalkableAreas;
    // Police level (from 1) to the police quotas at that level.
    tsl::ordered_map<int32_t, std::vector<WalkableAreaInfo>> PoliceWalkableAreasByLevel;
    int32_t PoliceRespawnAmount = 0;
    std::vector<WeaponCrateInfo> WeaponCrateSpawnPositions;
    std::vector<glm::vec3> MedkitSpawnPositions;
    int32_t VehiclesAmount = 0;
    // Vehicle kind ids; each vehicle picks one at random when the list is not empty.
    std::vector<std::string> VehiclesAvailable;
    std::vector<CarrierWaveInfo> CarrierWaves;

    bool operator==(const LevelInfo&) const = default;
};

}  // namespace GRVN::Services::Levels::Data
