#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "QModules/GameConfiguration/ConfigLoader/ABaseConfigClass.h"
#include "engine/json/Field.h"

namespace QModules::GameConfiguration::ConfigLoader {

// One row of the "version" tab; the row "main" is the configuration's version, and a loaded
// configuration is replaced only by one whose `patch` is greater.
class Version : public ABaseConfigClass {
public:
    int32_t patch = 0;
    std::string name;
    int32_t weight = 0;

    void OnAfterDeserialize() override;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{Field{"id", &Version::id}, Field{"patch", &Version::patch}, Field{"name", &Version::name},
                          Field{"weight", &Version::weight}};
    }
};

}  // namespace QModules::GameConfiguration::ConfigLoader
