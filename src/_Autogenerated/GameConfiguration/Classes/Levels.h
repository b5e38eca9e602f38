/*
 * Describes one level as plain members plus a compile-time table that ties JSON keys to them.
 * Several settings stay as raw text at this stage, so reading a row does not check what is inside
 * them; that falls to whoever reads the text later. Fields() and the member list have to be kept
 * in step.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "QModules/GameConfiguration/ConfigLoader/ABaseConfigClass.h"
#include "engine/json/Field.h"

namespace QModules::GameConfiguration::ConfigLoader {

// One row of the "levels" tab: one level (game scene). The JSON text fields hold JSON of their
// own, read by the levels configuration.
class Levels : public ABaseConfigClass {
public:
    std::string scene;
    std::string playerSpawnPosition;
    // Text, although the respawn amount below is an integer, so it cannot be used as a number
    // directly. The police amounts differ in the same way.
    std::string civiliansAmount;
    int32_t civiliansRespawnAmount = 0;
    std::string policeAmount;
    std::string policeByLevel;
    int32_t policeRespawnAmount = 0;
    std::string weaponCrates;
    std::string medkits;
    int32_t vehiclesAmount = 0;
    std::vector<std::string> vehiclesAvailable;
    std::string carrierWaves;

    void OnAfterDeserialize() override;

    // The member pointers carry the types, so changing a member's type here also changes what its
    // entry accepts from JSON.
    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{Field{"id", &Levels::id},
                          Field{"scene", &Levels::scene},
                          Field{"playerSpawnPosition", &Levels::playerSpawnPosition},
                          Field{"civiliansAmount", &Levels::civiliansAmount},
                          Field{"civiliansRespawnAmount", &Levels::civiliansRespawnAmount},
                          Field{"policeAmount", &Levels::policeAmount},
                          Field{"policeByLevel", &Levels::policeByLevel},
                          Field{"policeRespawnAmount", &Levels::policeRespawnAmount},
                          Field{"weaponCrates", &Levels::weaponCrates},
                          Field{"medkits", &Levels::medkits},
                          Field{"vehiclesAmount", &Levels::vehiclesAmount},
                          Field{"vehiclesAvailable", &Levels::vehiclesAvailable},
                          Field{"carrierWaves", &Levels::carrierWaves}};
    }
};

}  // namespace QModules::GameConfiguration::ConfigLoader
