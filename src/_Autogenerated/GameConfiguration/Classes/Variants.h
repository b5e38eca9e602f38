#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "QModules/GameConfiguration/ConfigLoader/ABaseConfigClass.h"
#include "engine/json/Field.h"

namespace QModules::GameConfiguration::ConfigLoader {

// A named configuration variant with its weight in the random choice among variants. No tab of
// the game's configuration holds it.
class Variants : public ABaseConfigClass {
public:
    std::string variant;
    float weight = 0.0f;

    void OnAfterDeserialize() override;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{Field{"id", &Variants::id}, Field{"variant", &Variants::variant},
                          Field{"weight", &Variants::weight}};
    }
};

}  // namespace QModules::GameConfiguration::ConfigLoader
