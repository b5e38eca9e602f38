/*
 * Holds the variant name in two outward forms: Populate gives the reported property, Fields the
 * stored JSON.
 */
#pragma once

#include <string>
#include <tuple>

#include "QModules/Analytics/AUserData.h"
#include "engine/json/Field.h"
#include "engine/json/Record.h"

namespace QModules::GameConfiguration {

// The configuration variant last loaded, reported as the user property "config".
class GameConfigurationUserData final : public Analytics::AUserData {
public:
    void InitializeUserData() override {}
    // A fresh record is valid, since "UNDEFINED" is not empty.
    bool IsValid() const override { return !config.empty(); }
    // Adds "config" -> config.
    void Populate(Analytics::PropertyMap& dictionary) const override;
    std::string ToJson() const override { return engine::json::ToText(*this); }

    std::string config = "UNDEFINED";

    static constexpr auto Fields() {
        using engine::json::Field;
        // These names are the JSON keys, so renaming one stops records already stored from
        // matching it.
        return std::tuple{Field{"storedSettingsKey", &GameConfigurationUserData::storedSettingsKey},
                          Field{"config", &GameConfigurationUserData::config}};
    }
};

}  // namespace QModules::GameConfiguration
