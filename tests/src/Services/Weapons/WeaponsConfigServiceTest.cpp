/*
 * Checks how configuration rows become weapon infos, how the service stores and finds them, and
 * how an upgraded copy of an info is made. One test converts single rows directly, without a
 * service. Another loads two rows through a configuration, initialises the service, looks weapons
 * up and disposes it. The last needs no configuration, since upgrading works on a plain value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Services/Weapons/WeaponsConfigService.h"
#include "src/Support/ConfigRows.h"
#include "src/Support/LoadedConfig.h"

namespace GRVN::Services::Weapons {
namespace {

using Data::WeaponInfo;
using Data::WeaponType;
using WeaponsRow = QModules::GameConfiguration::ConfigLoader::Weapons;

TEST(WeaponsConfigServiceTest, TheAttackIntervalIsOneOverTheRateOfFireAndInfiniteForARateOfZero) {
    struct Case {
        float rof;
        float attackInterval;
    };
    // A negative rate goes through the same division without clamping: 1 / -2 = -0.5.
    for (const Case& c :
         std::vector<Case>{{4, 0.25f}, {2.5f, 0.4f}, {0, std::numeric_limits<float>::infinity()}, {-2, -0.5f}}) {
        WeaponsRow row;
        row.id = "gun";
        row.rof = c.rof;
        // Compares without tolerance. This works because 2.5 is exact in binary, so 1 / 2.5 rounds
        // to the same float as the literal 0.4f.
        EXPECT_EQ(WeaponsConfigService::ToWeaponInfo(row).AttackInterval, c.attackInterval) << "rof " << c.rof;
    }
}

TEST(WeaponsConfigServiceTest, BuildsEveryFieldOfEachRowInTabOrder) {
    auto data = Tests::MinimalConfigData();
    // A reference into the rows. Its fields are all set before the next AddRow, since growing a
    // container may move its elements.
    WeaponsRow& rocket = Tests::AddRow(data.weapons, "rocket");
    rocket.capacity = 3;
    rocket.bulletsPerShot = 1;
    // The one field that is converted and not copied: 0.5 shots a second become an AttackInterval
    // of 1 / 0.5 = 2 s.
    rocket.rof = 0.5f;
    rocket.burstCount = 2;
    rocket.burstCooldown = 0.75f;
    rocket.reloadTime = 2.5f;
    rocket.staySpread = 1.5f;
    rocket.damage = 80;
    rocket.bulletVelocity = 22;
    rocket.bulletLifetime = 1.4f;
    rocket.ammoInfinite = true;
    rocket.impactOnCollision = true;
    rocket.spawnHeightAngle = 5;
    rocket.secondsToActivate = 0.2f;
    rocket.explosionRadius = 4.5f;
    rocket.explosionMinPercentDamage = 0.25f;
    rocket.buttonIcon = "Rocket";
    rocket.weaponType = WeaponType::WithRifle;
    rocket.crateModel = "crate_rocket";
    rocket.crateCooldown = 45;
    rocket.ragdollImpulse = 22;
    rocket.projectileViewSettings = "rocket_view";
    rocket.shootAudibleRadius = 32;
    rocket.aimingDistance = 20;
    // Added second although "grenade" sorts before "rocket", so a table ordered by id would fail
    // the begin() check below.
    Tests::AddRow(data.weapons, "grenade");
    // The rows move into the configuration here, so `rocket` must not be used after this line.
    const Tests::LoadedConfig config(std::move(data));
    WeaponsConfigService service(config.Config(), config.bus);
    service.Initialize();

    ASSERT_EQ(service.Weapons().size(), 2U);
    EXPECT_EQ(service.Weapons().begin()->first, "rocket");
    // Designated initialisers have to follow the order in which WeaponInfo declares its fields. A
    // field left out is compared with its default value, so a new field that the service fills
    // needs an entry here and a value in the row above.
    EXPECT_EQ(service.Weapons().at("rocket"), (WeaponInfo{.Id = "rocket",
                                                          .AttackInterval = 2.0f,
                                                          .Capacity = 3,
                                                          .BulletsPerShot = 1,
                                                          .BurstCount = 2,
                                                          .BurstCooldown = 0.75f,
                                                          .ReloadTime = 2.5f,
                                                          .StaySpread = 1.5f,
                                                          .Damage = 80,
                                                          .BulletVelocity = 22,
                                                          .BulletLifetime = 1.4f,
                                                          .AmmoInfinite = true,
                                                          .ImpactOnCollision = true,
                                                          .SpawnHeightAngle = 5,
                                                          .SecondsToActivate = 0.2f,
                                                          .ExplosionRadius = 4.5f,
                                                          .ExplosionMinPercentDamage = 0.25f,
                                                          .ButtonIcon = "Rocket",
                                                          .WeaponType = WeaponType::WithRifle,
                                                          .CrateModel = "crate_rocket",
                                                          .CrateCooldown = 45,
                                                          .RagdollImpulse = 22,
                                                          .ProjectileViewSettings = "rocket_view",
                                                          .ShootAudibleRadius = 32,
                                                          .AimingDistance = 20}));
    EXPECT_EQ(service.GetWeaponById("rocket"), service.Weapons().at("rocket"));
    // An id without a row gives an empty optional and not an exception.
    EXPECT_FALSE(service.GetWeaponById("").has_value());
    EXPECT_FALSE(service.GetWeaponById("laser").has_value());

    // Dispose empties the table, so lookups belong between Initialize and Dispose.
    service.Dispose();
    EXPECT_TRUE(service.Weapons().empty());
}

TEST(WeaponInfoTest, CopyWithUpgradesReplacesTheNineLevelValuesAndKeepsTheRest) {
    WeaponInfo rifle;
    rifle.Id = "rifle";
    rifle.AttackInterval = 0.2f;
    rifle.Capacity = 24;
    rifle.BurstCount = 3;
    rifle.Damage = 14;
    rifle.ButtonIcon = "Rifle";
    rifle.WeaponType = WeaponType::WithRifle;
    // Most of the nine arguments are floats in a row, so two swapped ones would still compile. The
    // values all differ, which makes such a swap show up in the comparison.
    const WeaponInfo upgraded = rifle.CopyWithUpgrades(30, 0.15f, 1.5f, 18, 60, 0.7f, 1.0f, 9.0f, 21.0f);

    // Starting from the original means that fields not overwritten below, such as BurstCount and
    // ButtonIcon, must come through unchanged.
    WeaponInfo expected = rifle;
    expected.Capacity = 30;
    expected.AttackInterval = 0.15f;
    expected.ReloadTime = 1.5f;
    expected.Damage = 18;
    expected.BulletVelocity = 60;
    expected.BulletLifetime = 0.7f;
    expected.ExplosionRadius = 1.0f;
    expected.RagdollImpulse = 9.0f;
    expected.AimingDistance = 21.0f;
    EXPECT_EQ(upgraded, expected);
    // The upgrade returns a new value and leaves the weapon it was called on as it was.
    EXPECT_EQ(rifle.Capacity, 24);
}

}  // namespace
}  // namespace GRVN::Services::Weapons
