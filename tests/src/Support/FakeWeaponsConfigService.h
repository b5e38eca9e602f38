/*
 * Serves weapon configurations from a plain map that the test fills, so code under test can look
 * weapons up without loading a configuration.
 */
#pragma once

#include <optional>
#include <string_view>

#include "Services/Weapons/IWeaponsConfigService.h"

namespace GRVN::Tests {

// The weapons configuration as the test sets it.
class FakeWeaponsConfigService : public Services::Weapons::IWeaponsConfigService {
public:
    const WeaponsById& Weapons() const override { return weapons; }
    std::optional<Services::Weapons::Data::WeaponInfo> GetWeaponById(std::string_view id) const override {
        const auto found = weapons.find(std::string(id));
        return found == weapons.end() ? std::nullopt : std::optional(found->second);
    }

    // Adding a second weapon with the same Id replaces the first one.
    void Add(const Services::Weapons::Data::WeaponInfo& weapon) { weapons[weapon.Id] = weapon; }

    WeaponsById weapons;
};

}  // namespace GRVN::Tests
