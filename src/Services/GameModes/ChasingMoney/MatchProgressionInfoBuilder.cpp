/*
 * Computes the level table by scaling base stats and weapon values with per-level multipliers.
 * Build first checks the level count, then looks up every multiplier list once, and only then
 * walks the levels, so a missing list is logged once and not per level. The lookups hand out
 * references and pointers into the progression tab instead of copies, so the tab and the weapons
 * must stay unchanged while Build runs. Each level is scaled from the base value, not from the
 * level before it, so multipliers do not compound.
 */
#include "Services/GameModes/ChasingMoney/MatchProgressionInfoBuilder.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Utils/Logger/GRVNLogger.h"

namespace GRVN::Services::GameModes::ChasingMoney {

namespace {

using Data::MatchProgressionInfo;
using ProgressionRow = MatchProgressionInfoBuilder::ProgressionRow;
using ProgressionTab = MatchProgressionInfoBuilder::ProgressionTab;

constexpr std::string_view WEAPON_ROW_PREFIX = "weapon_";

// Callers keep the returned reference, so the empty list has to be static; a local one would
// dangle.
const std::vector<float>& NoMultipliers() {
    static const std::vector<float> none;
    return none;
}

// A row's multiplier list; a missing one is logged and gives no multipliers (the base value).
const std::vector<float>& Multipliers(const ProgressionRow& row, const std::vector<float>& list,
                                      std::string_view listName) {
    // Only a wholly empty list is logged. A list that is merely shorter than the table passes
    // silently, and the levels past its end get the base value. The empty list itself can be
    // returned, because GetValue finds no index in it and multiplies by 1.
    if (list.empty()) {
        GRVNLogger::LogError([&] {
            return fmt::format(
                "[MatchProgressionInfoBuilder] Build: progression row {} has no {} list; its base "
                "value is kept",
                row.id, listName);
        });
    }
    return list;
}

// The multipliers of a stat row; a missing row is logged and gives no multipliers.
const std::vector<float>& StatMultipliers(const ProgressionTab& progression, const std::string& rowId) {
    const auto found = progression.find(rowId);
    if (found == progression.end()) {
        GRVNLogger::LogError([&] {
            return fmt::format(
                "[MatchProgressionInfoBuilder] Build: progression row {} not found; its base value "
                "is kept",
                rowId);
        });
        return NoMultipliers();
    }
    // The reference points into the tab's row, so it outlives this call but not the tab.
    return Multipliers(found->second, found->second.multiplierValues, "multiplierValues");
}

// The nine multiplier lists of a weapon's row, in WeaponLevelInfo's order.
struct WeaponMultipliers {
    // The pointers refer to lists inside the progression row and own nothing.
    // ReadWeaponMultipliers sets all of them from references, so they are never null and can be
    // dereferenced without a check.
    const std::vector<float>* capacity;
    const std::vector<float>* rof;
    const std::vector<float>* reloadTime;
    const std::vector<float>* damage;
    const std::vector<float>* bulletVelocity;
    const std::vector<float>* bulletLifetime;
    const std::vector<float>* explosionRadius;
    const std::vector<float>* ragdollImpulse;
    const std::vector<float>* aimingDistance;
};

// Called once per weapon before the level loop, so each empty list is logged a single time however
// many levels there are.
WeaponMultipliers ReadWeaponMultipliers(const ProgressionRow& row) {
    return WeaponMultipliers{
        .capacity = &Multipliers(row, row.weaponCapacity, "weaponCapacity"),
        .rof = &Multipliers(row, row.weaponRof, "weaponRof"),
        .reloadTime = &Multipliers(row, row.weaponReloadTime, "weaponReloadTime"),
        .damage = &Multipliers(row, row.weaponDamage, "weaponDamage"),
        .bulletVelocity = &Multipliers(row, row.weaponBulletVelocity, "weaponBulletVelocity"),
        .bulletLifetime = &Multipliers(row, row.weaponBulletLifetime, "weaponBulletLifetime"),
        .explosionRadius = &Multipliers(row, row.weaponExplosionRadius, "weaponExplosionRadius"),
        .ragdollImpulse = &Multipliers(row, row.weaponRagdollImpulse, "weaponRagdollImpulse"),
        .aimingDistance = &Multipliers(row, row.weaponAimingDistance, "weaponAimingDistance"),
    };
}

Data::WeaponLevelInfo WeaponAtLevel(const Weapons::Data::WeaponInfo& weapon, const WeaponMultipliers& multipliers,
                                    int32_t level) {
    // The type of the base value picks the GetValue overload: whole-number values are floored, the
    // others keep their fraction. A capacity of 30 with multiplier 1.25 gives 37.5 and is stored
    // as 37, while a reload time of 2 with the same multiplier stays 2.5.
    return Data::WeaponLevelInfo{
        .WeaponId = weapon.Id,
        .Capacity = MatchProgressionInfo::GetValue(weapon.Capacity, level, *multipliers.capacity),
        // The rate-of-fire multiplier scales the interval itself: below 1 it shortens it.
        .AttackInterval = MatchProgressionInfo::GetValue(weapon.AttackInterval, level, *multipliers.rof),
        .ReloadTime = MatchProgressionInfo::GetValue(weapon.ReloadTime, level, *multipliers.reloadTime),
        .Damage = MatchProgressionInfo::GetValue(weapon.Damage, level, *multipliers.damage),
        .BulletVelocity = MatchProgressionInfo::GetValue(weapon.BulletVelocity, level, *multipliers.bulletVelocity),
        .BulletLifetime = MatchProgressionInfo::GetValue(weapon.BulletLifetime, level, *multipliers.bulletLifetime),
        .ExplosionRadius = MatchProgressionInfo::GetValue(weapon.ExplosionRadius, level, *multipliers.explosionRadius),
        .RagdollImpulse = MatchProgressionInfo::GetValue(weapon.RagdollImpulse, level, *multipliers.ragdollImpulse),
        .AimingDistance = MatchProgressionInfo::GetValue(weapon.AimingDistance, level, *multipliers.aimingDistance),
    };
}

}  // namespace

Data::MatchProgressionInfo MatchProgressionInfoBuilder::Build(
    const QModules::GameConfiguration::ConfigLoader::Settings& settings,
    const Weapons::IWeaponsConfigService::WeaponsById& weapons, int32_t levelCount, const ProgressionTab& progression) {
    MatchProgressionInfo table;
    // This has to come before the reserve below, where a negative count cast to size_t would ask
    // for an enormous amount of memory. Both bounds are allowed: 0 and MAX_LEVEL_COUNT pass.
    if (levelCount < 0 || levelCount > MAX_LEVEL_COUNT) {
        GRVNLogger::LogError(fmt::format(
            "[MatchProgressionInfoBuilder] Build: maxProgressionLevel {} is outside 0 to {}; no level table is built",
            levelCount, MAX_LEVEL_COUNT));
        return table;
    }
    // Returning before the lookups keeps a configuration without kept matches from logging missing
    // progression rows that nothing would use.
    if (levelCount == 0) {
        return table;
    }

    // Each reference is bound to a list in the tab or to the static empty list, never to a
    // temporary, so all of them stay valid through the level loop.
    const std::vector<float>& playerHealth = StatMultipliers(progression, "player_health");
    const std::vector<float>& playerDodgeCooldown = StatMultipliers(progression, "player_dodge_cooldown");
    const std::vector<float>& playerRunningSpeed = StatMultipliers(progression, "player_running_speed");
    const std::vector<float>& botHealth = StatMultipliers(progression, "bot_health");
    const std::vector<float>& botShootingDistance = StatMultipliers(progression, "bot_shooting_distance");
    const std::vector<float>& botRunningSpeed = StatMultipliers(progression, "bot_running_speed");
    const std::vector<float>& botAngularSpeed = StatMultipliers(progression, "bot_angular_speed");
    const std::vector<float>& botAimingAngle = StatMultipliers(progression, "bot_aiming_angle_to_shoot");
    // This stat has no base in the settings. It is scaled from 1 below, so the result is the
    // multiplier itself, and 1 when the row or the entry is missing.
    const std::vector<float>& weightKillPlayer = StatMultipliers(progression, "weight_difficulty_kill_player");

    // Weapon id to its row's lists, in the weapons' order; none for a weapon without a row.
    std::vector<std::pair<const Weapons::Data::WeaponInfo*, std::optional<WeaponMultipliers>>> weaponRows;
    weaponRows.reserve(weapons.size());
    for (const auto& [id, weapon] : weapons) {
        // The row id is the prefix plus the weapon's key in the map: a key "pistol" would look for
        // "weapon_pistol".
        const auto row = progression.find(std::string(WEAPON_ROW_PREFIX) + id);
        // The address is that of the weapon inside the map, not of a copy; it holds as long as the
        // map is not modified. An empty optional marks a weapon without a row for the level loop.
        weaponRows.emplace_back(
            &weapon, row != progression.end() ? std::optional(ReadWeaponMultipliers(row->second)) : std::nullopt);
    }

    table.PlayerLevelInfo.reserve(static_cast<std::size_t>(levelCount));
    // i is the index into the multiplier lists, so level 1 uses element 0. With three levels, a
    // base health of 100 and multipliers 1 and 1.5, the levels get 100, 150 and, past the end of
    // the list, 100 again.
    for (int32_t i = 0; i < levelCount; ++i) {
        Data::PlayerLevelInfo level{
            .PlayersHealth = MatchProgressionInfo::GetValue(settings.playersHealth, i, playerHealth),
            .PlayerDodgeCooldown = MatchProgressionInfo::GetValue(settings.playerDodgeCooldown, i, playerDodgeCooldown),
            .PlayerRunningSpeed = MatchProgressionInfo::GetValue(settings.playerRunningSpeed, i, playerRunningSpeed),
            .BotHealth = MatchProgressionInfo::GetValue(settings.playerBotHealth, i, botHealth),
            .BotShootingDistance =
                MatchProgressionInfo::GetValue(settings.playerBotShootingDistance, i, botShootingDistance),
            .BotRunningSpeed = MatchProgressionInfo::GetValue(settings.playerBotRunningSpeed, i, botRunningSpeed),
            .BotAngularSpeed = MatchProgressionInfo::GetValue(settings.playerBotAngularSpeed, i, botAngularSpeed),
            .BotAimingAngleToShoot =
                MatchProgressionInfo::GetValue(settings.playerBotAimingAngleToShoot, i, botAimingAngle),
            .WeightDifficultyKillPlayerModifier = MatchProgressionInfo::GetValue(1.0f, i, weightKillPlayer),
            .WeaponLevelInfo = {},
        };
        // Walking weaponRows keeps the weapons' order in the level's map, since an ordered_map
        // iterates in insertion order.
        for (const auto& [weapon, multipliers] : weaponRows) {
            if (multipliers) {
                level.WeaponLevelInfo.emplace(weapon->Id, WeaponAtLevel(*weapon, *multipliers, i));
            } else {
                GRVNLogger::LogWarning("Weapon " + weapon->Id + " not found in playersProgressionChasingMoney");
            }
        }
        table.PlayerLevelInfo.push_back(std::move(level));
    }
    return table;
}

}  // namespace GRVN::Services::GameModes::ChasingMoney
