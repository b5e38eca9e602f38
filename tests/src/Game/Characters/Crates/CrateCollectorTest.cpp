/*
 * Tests how a crate collector chooses crates from a spawner's list and applies them to a
 * character's health, weapons and grenades. The crates and the spawner are fakes steered by plain
 * fields, while the health, the weapon and grenade services and the event bus are the real ones. A
 * collector is built from the spawner and a reach, is told which crate types to take, and then
 * takes at most one crate per CheckCrates call. It works on its own list, so a crate added after
 * the setup has to be followed by the spawner's update event before the collector can see it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/Grenades/CharacterGrenadeService.h"
#include "Game/Characters/Crates/CrateCollector.h"
#include "Game/Characters/Crates/DroppedWeaponEvent.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "Game/Crates/ICrateSpawner.h"
#include "Game/Crates/IMedkitCrate.h"
#include "Game/Crates/IWeaponCrate.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Analytics/Events/HpKitUsedEvent.h"
#include "Services/Weapons/WeaponConstants.h"
#include "Services/Weapons/WeaponService.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"

namespace GRVN::Game::Characters::Crates {
namespace {

using Game::Crates::CrateType;
using Game::Crates::ICrate;
using Services::Weapons::Data::WeaponInfo;

// A crate that counts its collections and is on cooldown while told so.
class FakeCrate : public engine::Behaviour {
public:
    glm::vec3 CratePosition() const { return GetTransform().Position(); }
    // Collect does not set this. A taken crate stays available until the test raises the flag,
    // which lets the medkit test use one crate twice.
    bool onCooldown = false;
    int32_t collected = 0;
    int32_t resolved = 0;
};

class FakeMedkit : public FakeCrate, public Game::Crates::IMedkitCrate {
public:
    // The return type is written with its namespace because the method has the same name as the
    // type. In the body the short name works, since a lookup before :: skips functions.
    Game::Crates::CrateType CrateType() const override { return CrateType::Medkit; }
    glm::vec3 Position() const override { return CratePosition(); }
    // A const method has to hand out a reference to a transform that callers may change, hence the
    // cast.
    engine::TransformRef CrateTransform() const override { return &const_cast<FakeMedkit*>(this)->GetTransform(); }
    bool IsOnCooldown() const override { return onCooldown; }
    // The co_return makes this a coroutine that has nothing to wait for, so the count can be read
    // right after CheckCrates.
    engine::Task<> Collect() override {
        ++collected;
        co_return;
    }
    void Dispose() override {}
    // Restores without looking at the current value, so a medkit is used up at full health too.
    // The false leaves out the heal effect.
    void Resolve(Health::ICharacterHealth& characterHealth) override {
        ++resolved;
        characterHealth.Restore(false);
    }
};

// Resolves as a weapon crate does: the grenade id adds a grenade, any other weapon goes to the
// weapon service.
class FakeWeaponCrate : public FakeCrate, public Game::Crates::IWeaponCrate {
public:
    Game::Crates::CrateType CrateType() const override { return CrateType::Weapon; }
    glm::vec3 Position() const override { return CratePosition(); }
    engine::TransformRef CrateTransform() const override { return &const_cast<FakeWeaponCrate*>(this)->GetTransform(); }
    bool IsOnCooldown() const override { return onCooldown; }
    engine::Task<> Collect() override {
        ++collected;
        co_return;
    }
    void Dispose() override {}
    const Services::Weapons::Data::WeaponInfo& WeaponInfo() const override { return info; }
    void UpdateWeaponInfo(const Services::Weapons::Data::WeaponInfo& weaponInfo) override { info = weaponInfo; }
    // A grenade returns null and leaves the weapon service alone, so no held weapon can be
    // replaced by it. For other ids the result of AddWeapon is passed on.
    std::shared_ptr<Services::Weapons::Data::WeaponData> Resolve(
        Services::Weapons::IWeaponService& weaponService,
        Attacks::Grenades::ICharacterGrenadeService& characterGrenadeService) override {
        ++resolved;
        if (info.Id == Services::Weapons::WeaponConstants::GRENADE) {
            characterGrenadeService.Increase(1);
            return nullptr;
        }
        return weaponService.AddWeapon(info);
    }

    Services::Weapons::Data::WeaponInfo info;
};

class FakeSpawner : public Game::Crates::ICrateSpawner {
public:
    const std::vector<engine::Ref<ICrate>>& SpawnedCrates() const override { return crates; }
    bool InitialCratesSpawned() const override { return initialSpawned; }
    // Wraps the event below, so that Invoke on updated reaches the collectors that subscribed
    // through this notification.
    Notification UpdateCratesSpawnedEvent() override { return Notification(updated); }

    std::vector<engine::Ref<ICrate>> crates;
    // True lets a collector fill its list during setup. With false the list stays empty until the
    // update event.
    bool initialSpawned = true;
    engine::Event<> updated;
};

// The level test relies on these defaults being different from its table: damage 10 and capacity 5
// here against 25 and 9 there.
WeaponInfo Weapon(const std::string& id, int32_t damage = 10) {
    WeaponInfo info;
    info.Id = id;
    info.Damage = damage;
    info.Capacity = 5;
    info.AmmoInfinite = true;
    return info;
}

class CrateCollectorTest : public ::testing::Test {
protected:
    // The crates of the reach test lie on both sides of this value, at 1.9 and at 2.1.
    static constexpr float DISTANCE = 2.0f;

    CrateCollectorTest() {
        health = character->AddComponent<Health::CharacterHealth>();
        health->Setup(100.0f);
        weapons->Initialize();
        // The pistol plays the default weapon: replacing it must not send a drop event, while
        // replacing a rifle from a crate must.
        weapons->SetCurrentWeapon(std::make_shared<Services::Weapons::Data::WeaponData>(Weapon("pistol")), true);
        bus->AddListener<DroppedWeaponEvent>([this](DroppedWeaponEvent event) { dropped.push_back(event); });
        bus->AddListener<Services::Analytics::Events::HpKitUsedEvent>(
            [this](const std::shared_ptr<Services::Analytics::Events::HpKitUsedEvent>&) { ++hpKitsUsed; });
    }

    // Appends to the spawner's list without raising the update event. The order of the calls is
    // the order in which CheckCrates tries the crates.
    template <typename T>
    engine::Ref<T> AddCrate(const glm::vec3& position) {
        engine::Ref<engine::GameObject> object = world.CreateGameObject("Crate");
        object->GetTransform().SetPosition(position);
        engine::Ref<T> crate = object->AddComponent<T>();
        spawner->crates.push_back(crate);
        return crate;
    }

    // A player's collector takes both crate types and is marked as the main character, which is
    // what makes it announce used medkits. The bots in these tests are built by hand with
    // SetupMedkits alone.
    std::unique_ptr<CrateCollector> PlayersCollector() {
        auto collector = std::make_unique<CrateCollector>(spawner, DISTANCE);
        collector->SetupMedkits(health);
        collector->SetupWeapons(weapons, grenades, bus);
        collector->SetIsMainCharacter();
        return collector;
    }

    // Has to stay the first member: the character and both services below are initialised from it,
    // and members are initialised in the order of their declaration.
    engine::testing::World world;
    std::shared_ptr<FakeSpawner> spawner = std::make_shared<FakeSpawner>();
    engine::Ref<engine::GameObject> character = world.CreateGameObject("Character");
    engine::Ref<Health::CharacterHealth> health;
    std::shared_ptr<Services::Weapons::WeaponService> weapons =
        std::make_shared<Services::Weapons::WeaponService>(world.App().GetTime());
    std::shared_ptr<Attacks::Grenades::CharacterGrenadeService> grenades =
        std::make_shared<Attacks::Grenades::CharacterGrenadeService>(world.App().GetTime());
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::vector<DroppedWeaponEvent> dropped;
    int32_t hpKitsUsed = 0;
};

TEST_F(CrateCollectorTest, TakesTheFirstCrateInListOrderWithinReachNotTheNearest) {
    engine::Ref<FakeMedkit> far = AddCrate<FakeMedkit>({1.9f, 0.0f, 0.0f});
    engine::Ref<FakeMedkit> near = AddCrate<FakeMedkit>({0.5f, 0.0f, 0.0f});
    engine::Ref<FakeMedkit> outOfReach = AddCrate<FakeMedkit>({2.1f, 0.0f, 0.0f});
    auto collector = PlayersCollector();

    collector->CheckCrates(character->GetTransform(), nullptr);
    EXPECT_EQ(far->collected, 1);
    EXPECT_EQ(near->collected, 0) << "one crate per check";

    far->onCooldown = true;
    collector->CheckCrates(character->GetTransform(), nullptr);
    EXPECT_EQ(near->collected, 1) << "a crate on cooldown is passed over";
    near->onCooldown = true;
    // Both crates within reach are on cooldown now, and the one at 2.1 still must not be taken in
    // their place.
    collector->CheckCrates(character->GetTransform(), nullptr);
    EXPECT_EQ(outOfReach->collected, 0);
}

TEST_F(CrateCollectorTest, AMedkitIsUsedEvenAtFullHealthAndAnnouncedOnlyForThePlayer) {
    engine::Ref<FakeMedkit> medkit = AddCrate<FakeMedkit>({0.0f, 0.0f, 1.0f});
    auto player = PlayersCollector();
    player->CheckCrates(character->GetTransform(), nullptr);
    EXPECT_EQ(medkit->resolved, 1);
    EXPECT_EQ(hpKitsUsed, 1);

    // The medkit was never put on cooldown, so the bot can take the same crate. The resolve count
    // goes from 1 to 2 while the count of announced kits stays at 1.
    CrateCollector bot(spawner, DISTANCE);
    bot.SetupMedkits(health);
    bot.CheckCrates(character->GetTransform(), nullptr);
    EXPECT_EQ(medkit->resolved, 2);
    EXPECT_EQ(hpKitsUsed, 1) << "a bot's medkit is not the player's";
}

TEST_F(CrateCollectorTest, AMedkitOnlyCollectorNeverTakesWeaponCrates) {
    // The weapon crate comes first in the list and is nearer than the medkit, so order or distance
    // alone would choose it.
    engine::Ref<FakeWeaponCrate> weapon = AddCrate<FakeWeaponCrate>({0.0f, 0.0f, 0.5f});
    weapon->info = Weapon("rifle");
    engine::Ref<FakeMedkit> medkit = AddCrate<FakeMedkit>({0.0f, 0.0f, 1.5f});
    CrateCollector bot(spawner, DISTANCE);
    bot.SetupMedkits(health);
    // Crates of other types are left out when the list is built, not skipped later during the
    // check.
    ASSERT_EQ(bot.CratesToCollect().size(), 1u);
    bot.CheckCrates(character->GetTransform(), nullptr);
    EXPECT_EQ(weapon->collected, 0);
    EXPECT_EQ(medkit->collected, 1);
}

// Three pickups in a row: the grenade raises the amount and drops nothing, the rifle replaces the
// default pistol and drops nothing, and the shotgun replaces the rifle and drops it.
TEST_F(CrateCollectorTest, WeaponCratesAddGrenadesOrWeaponsAndDropTheWeaponTheyReplace) {
    engine::Ref<FakeWeaponCrate> grenade = AddCrate<FakeWeaponCrate>({0.0f, 0.0f, 0.5f});
    grenade->info = Weapon(std::string(Services::Weapons::WeaponConstants::GRENADE));
    auto collector = PlayersCollector();

    collector->CheckCrates(character->GetTransform(), nullptr);
    EXPECT_EQ(grenades->Amount(), 1);
    EXPECT_TRUE(dropped.empty());

    // The grenade crate stays in the list ahead of the rifle and would be taken again without the
    // cooldown.
    grenade->onCooldown = true;
    engine::Ref<FakeWeaponCrate> rifle = AddCrate<FakeWeaponCrate>({0.0f, 0.0f, 0.5f});
    rifle->info = Weapon("rifle");
    // The collector already has its list, so the new crate becomes visible to it with this event.
    spawner->updated.Invoke();
    collector->CheckCrates(character->GetTransform(), nullptr);
    EXPECT_EQ(weapons->CurrentWeapon()->Info().Id, "rifle");
    EXPECT_TRUE(dropped.empty()) << "only the default weapon was held";

    rifle->onCooldown = true;
    engine::Ref<FakeWeaponCrate> shotgun = AddCrate<FakeWeaponCrate>({0.0f, 0.0f, -0.5f});
    shotgun->info = Weapon("shotgun");
    spawner->updated.Invoke();
    collector->CheckCrates(character->GetTransform(), nullptr);
    ASSERT_EQ(dropped.size(), 1u);
    // The event carries the weapon that was given up, not the one just taken.
    EXPECT_EQ(dropped[0].weaponData->Info().Id, "rifle");
    // The collector named in the event is the transform that was passed to CheckCrates.
    EXPECT_EQ(dropped[0].playerCollector.Get(), &character->GetTransform());
}

TEST_F(CrateCollectorTest, TheLevelTableUpgradesACratesWeaponOnlyWhenItHasAnEntryForIt) {
    engine::Ref<FakeWeaponCrate> rifle = AddCrate<FakeWeaponCrate>({0.0f, 0.0f, 0.5f});
    rifle->info = Weapon("rifle", 10);
    engine::Ref<FakeWeaponCrate> shotgun = AddCrate<FakeWeaponCrate>({0.0f, 0.0f, 0.5f});
    shotgun->info = Weapon("shotgun", 30);
    CrateCollector::WeaponLevelTable table;
    Services::GameModes::ChasingMoney::Data::WeaponLevelInfo level;
    level.WeaponId = "rifle";
    level.Capacity = 9;
    level.Damage = 25;
    // The table is keyed by weapon id. The rifle's damage goes from 10 to 25 and its capacity from
    // 5 to 9, while the shotgun has no entry and keeps its damage of 30.
    table["rifle"] = level;
    auto collector = PlayersCollector();

    collector->CheckCrates(character->GetTransform(), &table);
    EXPECT_EQ(weapons->CurrentWeapon()->Info().Damage, 25);
    EXPECT_EQ(weapons->CurrentWeapon()->Info().Capacity, 9);
    rifle->onCooldown = true;
    collector->CheckCrates(character->GetTransform(), &table);
    EXPECT_EQ(weapons->CurrentWeapon()->Info().Damage, 30) << "no entry: the crate's own values";
}

TEST_F(CrateCollectorTest, TheListFollowsTheSpawnerOnlyOnceItsInitialCratesExist) {
    spawner->initialSpawned = false;
    AddCrate<FakeMedkit>({0.0f, 0.0f, 1.0f});
    auto collector = PlayersCollector();
    EXPECT_TRUE(collector->CratesToCollect().empty());
    // The flag is still false at this point: the event by itself makes the collector read the
    // spawner's list.
    spawner->updated.Invoke();
    EXPECT_EQ(collector->CratesToCollect().size(), 1u);

    // Dispose empties the list and ends the subscription, so the event after the next crate leaves
    // the list empty.
    collector->Dispose();
    AddCrate<FakeMedkit>({0.0f, 0.0f, 1.0f});
    spawner->updated.Invoke();
    EXPECT_TRUE(collector->CratesToCollect().empty()) << "a disposed collector no longer listens";
}

TEST_F(CrateCollectorTest, ACollectorWithoutTypesLogsEachTimeItsListIsBuilt) {
    AddCrate<FakeMedkit>({0.0f, 0.0f, 1.0f});
    CrateCollector collector(spawner, DISTANCE);
    // Drops whatever was logged up to here, so that the count below covers the two events alone.
    world.Logs().Clear();
    spawner->updated.Invoke();
    spawner->updated.Invoke();
    const std::string message =
        "[CrateCollector] SetupCrateTypesToCollect: No crate types to collect were set. Please call InitMedkits "
        "and/or InitWeapons before calling Init.";
    int32_t seen = 0;
    for (const std::string& line : world.Logs().Lines()) {
        // Looks for the message inside the line, so a line may hold other text around it.
        seen += line.find(message) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(collector.CratesToCollect().empty());
}

// Two crates tie at distance 3 and one lies at 1. Distance 3 is beyond the reach of 2, yet such a
// crate is still returned: the reach limits CheckCrates, not this query.
TEST_F(CrateCollectorTest, TheClosestCrateIsTheNearestOffCooldownAndTheFirstOnATie) {
    engine::Ref<FakeMedkit> a = AddCrate<FakeMedkit>({3.0f, 0.0f, 0.0f});
    engine::Ref<FakeMedkit> b = AddCrate<FakeMedkit>({-3.0f, 0.0f, 0.0f});
    engine::Ref<FakeMedkit> nearest = AddCrate<FakeMedkit>({0.0f, 0.0f, 1.0f});
    auto collector = PlayersCollector();
    EXPECT_EQ(collector->GetClosestCrate(glm::vec3(0.0f)).Get(), &nearest->GetTransform());
    nearest->onCooldown = true;
    // The cooldown is read at the time of the query, so no update event is needed after the flag
    // changes.
    EXPECT_EQ(collector->GetClosestCrate(glm::vec3(0.0f)).Get(), &a->GetTransform());
    a->onCooldown = true;
    b->onCooldown = true;
    // With all crates on cooldown the result is an empty reference.
    EXPECT_FALSE(collector->GetClosestCrate(glm::vec3(0.0f)));
}

}  // namespace
}  // namespace GRVN::Game::Characters::Crates
