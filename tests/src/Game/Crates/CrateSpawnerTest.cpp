#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Crates/DisposeNotVisibleWeaponCrate.h"
#include "Game/Characters/Crates/DroppedWeaponEvent.h"
#include "Game/Crates/MedkitCrate.h"
#include "Game/Crates/WeaponCrate.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "src/Game/Crates/CrateSceneWorld.h"
#include "src/Support/GlmPrinters.h"

namespace GRVN::Game::Crates {
namespace {

using Services::Levels::Data::WeaponCrateInfo;
using Tests::CrateSceneWorld;

const glm::vec3 RIFLE_AT(4.0f, 0.0f, 0.0f);
const glm::vec3 GRENADE_AT(0.0f, 0.0f, 4.0f);
const glm::vec3 MEDKIT_AT(-4.0f, 0.0f, 0.0f);

// Counts the spawner's announcements.
class CrateSpawnerTest : public ::testing::Test {
protected:
    CrateSpawnerTest() {
        m_scene.spawner->UpdateCratesSpawnedEvent().Add(
            ICrateSpawner::Callback::From(this, &CrateSpawnerTest::OnUpdated));
    }
    ~CrateSpawnerTest() override {
        m_scene.spawner->UpdateCratesSpawnedEvent().Remove(
            ICrateSpawner::Callback::From(this, &CrateSpawnerTest::OnUpdated));
    }

    void Start(std::vector<WeaponCrateInfo> weapons, std::vector<glm::vec3> medkits) {
        m_scene.levels->level.WeaponCrateSpawnPositions = std::move(weapons);
        m_scene.levels->level.MedkitSpawnPositions = std::move(medkits);
        m_scene.spawner->Initialize();
        m_scene.Frames(5);
    }

    template <typename T>
    engine::Ref<T> Listed(std::size_t index) const {
        return m_scene.spawner->SpawnedCrates().at(index).As<T>();
    }

    void OnUpdated() { ++m_updates; }

    CrateSceneWorld m_scene;
    int32_t m_updates = 0;
};

// The level's weapon crates come first, then its medkits, each set up from its own source:
// the weapon's record and camera for a weapon crate, the settings for a medkit.
TEST_F(CrateSpawnerTest, PlacesTheLevelsWeaponCratesThenItsMedkitsAndAnnouncesThemOnce) {
    const auto before = m_scene.SpawnCollector(glm::vec3(20.0f, 0.0f, 20.0f));
    Start({{"rifle", RIFLE_AT}, {"grenade", GRENADE_AT}}, {MEDKIT_AT});
    const auto after = m_scene.SpawnCollector(glm::vec3(20.0f, 0.0f, 20.0f));

    ASSERT_TRUE(m_scene.spawner->InitialCratesSpawned());
    EXPECT_EQ(m_updates, 1);
    ASSERT_EQ(m_scene.spawner->SpawnedCrates().size(), 3u);
    const engine::Ref<WeaponCrate> rifle = Listed<WeaponCrate>(0);
    const engine::Ref<WeaponCrate> grenade = Listed<WeaponCrate>(1);
    const engine::Ref<MedkitCrate> medkit = Listed<MedkitCrate>(2);
    ASSERT_TRUE(rifle && grenade && medkit);
    EXPECT_EQ(rifle->Position(), RIFLE_AT);
    EXPECT_EQ(medkit->Position(), MEDKIT_AT);
    EXPECT_EQ(rifle->GetTransform().Parent(), &m_scene.cratesParent->GetTransform());
    EXPECT_EQ(rifle->WeaponInfo().Id, "rifle");
    EXPECT_EQ(rifle->GetGameObject().GetComponentInChildren<engine::ui::Text>(true)->GetText(), "rifle");
    EXPECT_FLOAT_EQ(rifle->CollectCooldown(), CrateSceneWorld::RIFLE_COOLDOWN);
    EXPECT_FLOAT_EQ(grenade->CollectCooldown(), 0.0f);
    EXPECT_FLOAT_EQ(medkit->CollectCooldown(), 25.0f);
    for (const engine::Ref<ICrate>& crate : m_scene.spawner->SpawnedCrates()) {
        EXPECT_FALSE(crate->IsOnCooldown());
    }
    EXPECT_EQ(m_scene.spawner->LoadedAssetReferences().size(), 3u);
    // A collector made before the placing heard it; one made after read the list at once.
    EXPECT_EQ(before.collector->CratesToCollect().size(), 3u);
    EXPECT_EQ(after.collector->CratesToCollect().size(), 3u);
}

TEST_F(CrateSpawnerTest, ALevelWithoutCratesIsReadyAtOnceWithOneAnnouncement) {
    Start({}, {});
    EXPECT_TRUE(m_scene.spawner->InitialCratesSpawned());
    EXPECT_EQ(m_updates, 1);
    EXPECT_TRUE(m_scene.spawner->SpawnedCrates().empty());
}

// The idle bob runs while a renderer of the crate is seen and pauses while none is.
TEST_F(CrateSpawnerTest, TheIdleAnimationPlaysOnlyWhileTheCrateIsSeen) {
    Start({}, {MEDKIT_AT});
    const engine::Ref<MedkitCrate> medkit = Listed<MedkitCrate>(0);
    EXPECT_TRUE(medkit->PlayingTweens());
    std::vector<engine::Ref<engine::render::Renderer>> renderers;
    medkit->GetGameObject().GetComponentsInChildren<engine::render::Renderer>(renderers, true);
    ASSERT_FALSE(renderers.empty());
    for (const auto& renderer : renderers) {
        renderer->SetVisibilityOverride(false);
    }
    m_scene.Frames(2);
    EXPECT_FALSE(medkit->PlayingTweens());
}

// A crate with a cooldown hides, stays listed and cannot be taken until it shows again after
// its cooldown in real time, at any time scale: at 3x its game-time cooldown is long over
// before it shows, at 0.3x it shows before its game-time cooldown is over.
TEST(CrateCooldownTest, ACrateOnCooldownIsHiddenAndUntouchableUntilItShowsAgainAtAnyTimeScale) {
    for (const float timeScale : {1.0f, 3.0f, 0.3f}) {
        SCOPED_TRACE(timeScale);
        CrateSceneWorld scene;
        scene.levels->level.WeaponCrateSpawnPositions = {{"rifle", RIFLE_AT}};
        scene.spawner->Initialize();
        scene.Frames(5);
        auto collector = scene.SpawnCollector(RIFLE_AT);
        scene.characters.world.App().GetTime().SetTimeScale(timeScale);
        collector.Check();
        const engine::Ref<WeaponCrate> rifle = scene.spawner->SpawnedCrates().at(0).As<WeaponCrate>();
        EXPECT_EQ(collector.weapons->CurrentWeapon()->Id(), "rifle");
        EXPECT_FALSE(rifle->IsShown());
        EXPECT_TRUE(rifle->IsOnCooldown());

        // Another weapon in the hand, so that a second collection would show.
        collector.weapons->AddWeapon(scene.weapons->weapons["shotgun"]);
        scene.Seconds(CrateSceneWorld::RIFLE_COOLDOWN - 0.1);
        collector.Check();
        EXPECT_EQ(collector.weapons->CurrentWeapon()->Id(), "shotgun");
        EXPECT_FALSE(rifle->IsShown());
        EXPECT_TRUE(rifle->IsOnCooldown());
        EXPECT_EQ(scene.spawner->SpawnedCrates().size(), 1u);

        scene.Seconds(0.2);
        EXPECT_TRUE(rifle->IsShown());
        EXPECT_FALSE(rifle->IsOnCooldown());
        collector.Check();
        EXPECT_EQ(collector.weapons->CurrentWeapon()->Id(), "rifle");
        // The shotgun it dropped finishes loading before the scene goes.
        scene.Frames(2);
    }
}

// Without a cooldown a crate is used up: unlisted and announced while it still exists, then
// destroyed; its template stays held until the spawner goes.
TEST_F(CrateSpawnerTest, ACrateWithoutCooldownIsUnlistedAnnouncedAndThenDestroyed) {
    Start({{"grenade", GRENADE_AT}}, {});
    const engine::Ref<WeaponCrate> grenade = Listed<WeaponCrate>(0);
    bool aliveWhenAnnounced = false;
    const auto collector = m_scene.SpawnCollector(GRENADE_AT);
    m_scene.spawner->UpdateCratesSpawnedEvent().Add(
        ICrateSpawner::Callback([&] { aliveWhenAnnounced = grenade && !grenade->GetGameObject().IsDestroyed(); }));
    collector.collector->CheckCrates(collector.root->GetTransform(), nullptr);
    EXPECT_EQ(collector.grenades->Amount(), 1);
    EXPECT_TRUE(m_scene.spawner->SpawnedCrates().empty());
    EXPECT_TRUE(aliveWhenAnnounced);
    EXPECT_EQ(m_updates, 2);
    m_scene.Frames(1);
    EXPECT_FALSE(grenade);
    EXPECT_EQ(m_scene.References("crate_grenade"), 1);
}

// A dropped weapon flies out as a crate of that weapon from where the collector is once the
// template has loaded, 2 along the configured direction and 0.2 up; it is listed only when it
// has landed, grown to full size, with its weapon's own cooldown.
TEST_F(CrateSpawnerTest, ADroppedWeaponFliesOutAsACrateAndIsListedOnceItHasLanded) {
    Start({{"rifle", RIFLE_AT}}, {});
    const auto collector = m_scene.SpawnCollector(GRENADE_AT);
    Characters::Crates::DroppedWeaponEvent dropped;
    dropped.weaponData = std::make_shared<Services::Weapons::Data::WeaponData>(m_scene.weapons->weapons["shotgun"]);
    dropped.playerCollector = engine::TransformRef(&collector.root->GetTransform());
    m_scene.characters.bus->Send(dropped);
    // The collector walks on while the template loads, and again during the flight.
    const glm::vec3 thrownFrom(1.0f, 0.0f, 6.0f);
    collector.root->GetTransform().SetPosition(thrownFrom);
    m_scene.Frames(2);
    ASSERT_EQ(m_scene.CrateObjects(), 2u);
    collector.root->GetTransform().SetPosition(glm::vec3(-9.0f, 0.0f, -9.0f));
    EXPECT_EQ(m_scene.spawner->SpawnedCrates().size(), 1u);
    EXPECT_EQ(m_updates, 1);

    m_scene.Seconds(1.1);
    ASSERT_EQ(m_scene.spawner->SpawnedCrates().size(), 2u);
    EXPECT_EQ(m_updates, 2);
    const engine::Ref<WeaponCrate> crate = Listed<WeaponCrate>(1);
    EXPECT_EQ(crate->WeaponInfo().Id, "shotgun");
    EXPECT_FLOAT_EQ(crate->CollectCooldown(), CrateSceneWorld::RIFLE_COOLDOWN);
    const glm::vec3 landing = thrownFrom + glm::vec3(2.0f, 0.2f, 0.0f);
    EXPECT_NEAR(glm::distance(crate->Position(), landing), 0.0f, 1e-4f) << ::testing::PrintToString(crate->Position());
    EXPECT_EQ(crate->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(crate->GetGameObject().GetComponent<Characters::Crates::DisposeNotVisibleWeaponCrate>());
}

// With several directions one of them is drawn for each drop.
TEST(CrateSpawnerDirectionsTest, ADroppedWeaponGoesAlongOneOfTheConfiguredDirections) {
    auto settings = Tests::CrateSettings();
    settings.dropWeaponDirections = {glm::vec3(1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(-1, 0, -1)};
    CrateSceneWorld scene(settings);
    scene.spawner->Initialize();
    scene.Frames(2);
    const auto collector = scene.SpawnCollector(glm::vec3(0.0f));
    Characters::Crates::DroppedWeaponEvent dropped;
    dropped.weaponData = std::make_shared<Services::Weapons::Data::WeaponData>(scene.weapons->weapons["rifle"]);
    dropped.playerCollector = engine::TransformRef(&collector.root->GetTransform());
    for (int32_t i = 0; i < 6; ++i) {
        scene.characters.bus->Send(dropped);
    }
    scene.Seconds(1.2);
    ASSERT_EQ(scene.spawner->SpawnedCrates().size(), 6u);
    for (const engine::Ref<ICrate>& crate : scene.spawner->SpawnedCrates()) {
        const glm::vec3 offset = (crate->Position() - glm::vec3(0.0f, 0.2f, 0.0f)) / 2.0f;
        const bool configured = glm::distance(offset, glm::vec3(1, 0, 0)) < 1e-4f ||
                                glm::distance(offset, glm::vec3(0, 0, 1)) < 1e-4f ||
                                glm::distance(offset, glm::vec3(-1, 0, -1)) < 1e-4f;
        EXPECT_TRUE(configured) << ::testing::PrintToString(crate->Position());
    }
}

// With dropWeaponDisappear on, a dropped crate that is collected while it has a cooldown is
// hidden, so no renderer of it is seen, and it is removed and destroyed like one out of view.
TEST(CrateSpawnerDisappearTest, ADroppedCrateHiddenByItsCollectionIsRemovedAsOneOutOfView) {
    auto settings = Tests::CrateSettings();
    settings.dropWeaponDisappear = true;
    CrateSceneWorld scene(settings);
    scene.levels->level.WeaponCrateSpawnPositions = {{"rifle", RIFLE_AT}, {"shotgun", GRENADE_AT}};
    scene.spawner->Initialize();
    scene.Frames(3);
    auto collector = scene.SpawnCollector(RIFLE_AT);
    collector.Check();
    collector.root->GetTransform().SetPosition(GRENADE_AT);
    collector.Check();
    scene.Seconds(1.2);
    ASSERT_EQ(scene.spawner->SpawnedCrates().size(), 3u);
    const engine::Ref<WeaponCrate> dropped = scene.spawner->SpawnedCrates().at(2).As<WeaponCrate>();
    ASSERT_TRUE(dropped->GetGameObject().GetComponent<Characters::Crates::DisposeNotVisibleWeaponCrate>());
    scene.Frames(5);
    EXPECT_TRUE(dropped) << "seen from the camera above, it stays";

    collector.root->GetTransform().SetPosition(dropped->Position());
    collector.Check();
    EXPECT_EQ(collector.weapons->CurrentWeapon()->Id(), "rifle");
    scene.Frames(3);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(scene.spawner->SpawnedCrates().size(), 2u);
}

// Dispose takes the listed crates with it, a crate cooling down included, and releases every
// template the factory loaded.
TEST_F(CrateSpawnerTest, DisposeDestroysTheListedCratesAndReleasesTheirTemplates) {
    Start({{"rifle", RIFLE_AT}, {"rifle", GRENADE_AT}}, {MEDKIT_AT});
    auto collector = m_scene.SpawnCollector(RIFLE_AT);
    collector.Check();
    ASSERT_EQ(m_scene.References("crate_rifle"), 1);
    m_scene.spawner->Dispose();
    EXPECT_TRUE(m_scene.spawner->SpawnedCrates().empty());
    EXPECT_TRUE(m_scene.spawner->LoadedAssetReferences().empty());
    EXPECT_EQ(m_scene.References("crate_rifle"), 0);
    EXPECT_EQ(m_scene.References("crate_medkit"), 0);
    m_scene.Seconds(CrateSceneWorld::RIFLE_COOLDOWN + 1.0);
    EXPECT_EQ(m_scene.CrateObjects(), 0u);
}

// A crate whose template finishes loading after Dispose is destroyed with its template
// released, and the spawner neither lists nor announces anything.
TEST_F(CrateSpawnerTest, ACrateMadeAfterDisposeIsDestroyedAndItsTemplateReleased) {
    m_scene.levels->level.WeaponCrateSpawnPositions = {{"rifle", RIFLE_AT}};
    m_scene.levels->level.MedkitSpawnPositions = {MEDKIT_AT};
    m_scene.spawner->Initialize();
    m_scene.spawner->Dispose();
    m_scene.Frames(5);
    EXPECT_EQ(m_scene.CrateObjects(), 0u);
    EXPECT_EQ(m_scene.References("crate_rifle"), 0);
    EXPECT_EQ(m_scene.References("crate_medkit"), 0);
    EXPECT_FALSE(m_scene.spawner->InitialCratesSpawned());
    EXPECT_TRUE(m_scene.spawner->SpawnedCrates().empty());
    EXPECT_EQ(m_updates, 0);
}

// A dropped crate still flying at Dispose is destroyed when it lands, and is never listed.
TEST_F(CrateSpawnerTest, AFlyingCrateThatLandsAfterDisposeIsDestroyedAndNotListed) {
    Start({{"rifle", RIFLE_AT}, {"shotgun", GRENADE_AT}}, {});
    auto collector = m_scene.SpawnCollector(RIFLE_AT);
    collector.Check();
    collector.root->GetTransform().SetPosition(GRENADE_AT);
    collector.Check();
    m_scene.Frames(2);
    ASSERT_EQ(m_scene.CrateObjects(), 3u);
    m_scene.spawner->Dispose();
    m_scene.Frames(1);
    EXPECT_EQ(m_scene.CrateObjects(), 1u);
    m_scene.Seconds(1.2);
    EXPECT_EQ(m_scene.CrateObjects(), 0u);
    EXPECT_TRUE(m_scene.spawner->SpawnedCrates().empty());
    EXPECT_EQ(m_updates, 1);
}

}  // namespace
}  // namespace GRVN::Game::Crates
