/*
 * Builds the scene a local player needs and leaves its parts open for tests to drive and read. The
 * listed registries, test crates and level table stand in for the game's services, with contents
 * that a test sets directly. LocalPlayerWorld binds them in the arena's container, creates the
 * player from its template and counts shots and grenades heard on the bus. The order is strict:
 * templates, HUD, mode, money pool, bindings and listeners must be in place before the player is
 * instantiated. Afterwards a test changes the shared objects, calls Frames and reads the result.
 */
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/Events/GrenadeThrownEvent.h"
#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/Crates/CrateCollector.h"
#include "Game/Characters/InputHandler/InputControlModeService.h"
#include "Game/Characters/Main/LocalCharacterControls.h"
#include "Game/Characters/Main/LocalPlayerTemplate.h"
#include "Game/Characters/Money/MoneyPoolSpawner.h"
#include "Game/Characters/Money/MoneyTemplates.h"
#include "Game/Characters/NPC/Spawner/IBotsProviderService.h"
#include "Game/Characters/Targets/TargetsProvider.h"
#include "Game/Characters/UI/CharacterCanvasTemplate.h"
#include "Game/Crates/ICrateSpawner.h"
#include "Game/Crates/IMedkitCrate.h"
#include "Game/Crates/IWeaponCrate.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Game/UI/HUD/GameHUD.h"
#include "Game/UI/HUD/IChasingMoneyHUD.h"
#include "Game/UI/HUD/MovementJoystick.h"
#include "Game/UI/HUD/QuorvelAimingJoystick.h"
#include "Game/UI/HUD/StormglintAimingJoystick.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "Services/GameModes/Common/ICarrierBotSpawner.h"
#include "Services/GameModes/Common/ICharactersSpawner.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "Services/GameModes/GameModeProviderService.h"
#include "Services/Vibrations/IVibrationService.h"
#include "Services/Weapons/Data/WeaponData.h"
#include "Services/Weapons/IWeaponService.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "engine/di/ContractBinder.h"
#include "src/Support/CombatArena.h"

namespace GRVN::Tests {

// Where the local player comes back.
class FixedCharactersSpawner final : public Services::GameModes::Common::ICharactersSpawner {
public:
    const SpawnPositionsMap& SpawnPositions() const override { return spawnPositions; }
    // Ignores who is asking, so a test can compare the player's position with respawnPosition
    // directly.
    glm::vec3 GetRespawnPosition(const std::string&, int32_t) override { return respawnPosition; }
    // Spawns nothing and is complete at once: the world creates its player itself.
    engine::Task<> Spawn() override { return engine::Task<>::CompletedTask(); }
    SpawnPositionsMap spawnPositions;
    // Away from the arena's middle, where the player starts, so a respawn that forgot to move the
    // player would be noticed.
    glm::vec3 respawnPosition{5.0f, 0.0f, -5.0f};
};

// Registries the test fills by hand.
class ListedPlayers final : public Game::Scene::IPlayersProviderService {
public:
    const Players& SpawnedPlayers() const override { return players; }
    void SetRespawnEnabled(bool) override {}
    Players players;
};
// Holds the bots a test lists. Add takes the current size as the key, so the first is \"0\" and
// the second \"1\"; erasing entries in between could produce a key that is already in use.
class ListedBots final : public Game::Characters::NPC::Spawner::IBotsProviderService {
public:
    const SpawnedBotsMap& SpawnedBots() const override { return bots; }
    // Registered under its place in the list, as the spawner registers bots under their ids.
    void Add(engine::Ref<engine::GameObject> bot) { bots.emplace(std::to_string(bots.size()), std::move(bot)); }
    SpawnedBotsMap bots;
};
// Keeps carriers and guards as two separate lists, both empty until a test fills them. The money
// range for guards is ignored.
class ListedCarriers final : public Services::GameModes::Common::ICarrierBotSpawner {
public:
    const Bots& SpawnedCarrierBots() const override { return carriers; }
    const Bots& SpawnedGuardBots() const override { return guards; }
    void SetGuardsMoneyAmountToSpawnOnDeath(int32_t /*minAmount*/, int32_t /*maxAmount*/) override {}
    Bots carriers;
    Bots guards;
};

// A crate of the level that is collected once: a medkit heals fully, a weapon crate hands its
// weapon over as the real ones do.
template <typename Crate>
class TestCrate : public engine::Behaviour, public Crate {
public:
    Game::Crates::CrateType CrateType() const override { return type; }
    glm::vec3 Position() const override { return this->GetTransform().Position(); }
    engine::TransformRef CrateTransform() const override { return engine::TransformRef(&this->GetTransform()); }
    // A collected crate stays on cooldown for good, since nothing here clears the flag. That is
    // what keeps it from being collected again while the player stands beside it.
    bool IsOnCooldown() const override { return collected; }
    // A coroutine without a wait inside: once it runs, it sets the flag and finishes in the same
    // go.
    engine::Task<> Collect() override {
        collected = true;
        co_return;
    }
    void Dispose() override {}

    // Medkit is the default for both kinds of crate, so a crate of another type has to overwrite
    // it, as TestWeaponCrate does in its constructor.
    Game::Crates::CrateType type = Game::Crates::CrateType::Medkit;
    bool collected = false;
};

class TestMedkitCrate final : public TestCrate<Game::Crates::IMedkitCrate> {
public:
    void Resolve(Game::Characters::Health::ICharacterHealth& characterHealth) override {
        characterHealth.Restore(true);
    }
};

class TestWeaponCrate final : public TestCrate<Game::Crates::IWeaponCrate> {
public:
    TestWeaponCrate() { type = Game::Crates::CrateType::Weapon; }
    const Services::Weapons::Data::WeaponInfo& WeaponInfo() const override { return weapon; }
    void UpdateWeaponInfo(const Services::Weapons::Data::WeaponInfo& weaponInfo) override { weapon = weaponInfo; }
    // Adds the weapon to the service it is given and returns that service's result. The grenade
    // service is part of the interface but plays no role for this crate.
    std::shared_ptr<Services::Weapons::Data::WeaponData> Resolve(
        Services::Weapons::IWeaponService& weaponService,
        Game::Characters::Attacks::Grenades::ICharacterGrenadeService&) override {
        return weaponService.AddWeapon(weapon);
    }

    // Has to be set before the crate is resolved, because Resolve passes on whatever it holds at
    // that moment.
    Services::Weapons::Data::WeaponInfo weapon;
};

// A crate list that reports changes. Crates should go in through Add: pushing into the public
// vector directly would leave subscribers unaware of them.
class ListedCrates final : public Game::Crates::ICrateSpawner {
public:
    const std::vector<engine::Ref<Game::Crates::ICrate>>& SpawnedCrates() const override { return crates; }
    // True from the start, so code that waits for the first crates has nothing to wait for, even
    // with an empty list.
    bool InitialCratesSpawned() const override { return true; }
    Notification UpdateCratesSpawnedEvent() override { return Notification(m_updated); }
    void Add(engine::Ref<Game::Crates::ICrate> crate) {
        // The crate is stored before the event is raised, so a listener that reads SpawnedCrates
        // during the call already finds it.
        crates.push_back(std::move(crate));
        m_updated.Invoke();
    }
    std::vector<engine::Ref<Game::Crates::ICrate>> crates;

private:
    engine::Event<> m_updated;
};

// A money chase whose levels open at 10 and 20 money: 100, 150 and 200 health, the pistol's
// damage rising with the level.
class TwoLevelMoneyChase final : public Services::GameModes::ChasingMoney::IChasingMoneyConfigService {
public:
    // Three rows but two thresholds, because the first row applies from the start. The row at
    // index 1, for example, is level 2 with 100 + 50 * 1 = 150 health and a pistol damage of 10 +
    // 1 = 11, and it opens at 10 money.
    TwoLevelMoneyChase() {
        for (int32_t level = 0; level < 3; ++level) {
            Services::GameModes::ChasingMoney::Data::PlayerLevelInfo row;
            row.PlayersHealth = 100 + 50 * level;
            row.PlayerDodgeCooldown = 3.0f;
            row.PlayerRunningSpeed = 5.5f;
            Services::GameModes::ChasingMoney::Data::WeaponLevelInfo pistol;
            pistol.WeaponId = "pistol";
            pistol.Capacity = 12;
            pistol.AttackInterval = 0.25f;
            pistol.Damage = 10 + level;
            pistol.BulletVelocity = 40;
            pistol.BulletLifetime = 1.0f;
            pistol.AimingDistance = 14.0f;
            // The key repeats the WeaponId and has to match the id of the pistol the player
            // carries, or the level's values would not be found for it.
            row.WeaponLevelInfo.emplace("pistol", pistol);
            m_progression.PlayerLevelInfo.push_back(row);
        }
        // One entry for each step up, so this list must stay one shorter than the rows above.
        m_match.MoneyProgressionLevels = {10, 20};
    }

    const MatchesById& Matches() const override { return m_matches; }
    const Services::GameModes::ChasingMoney::Data::MatchProgressionInfo& MatchProgressionInfo() const override {
        return m_progression;
    }
    // Returns a copy, unlike the two getters above, so a caller that changes it leaves this table
    // as it was.
    Services::GameModes::ChasingMoney::Data::MatchInfo CurrentMatch() const override { return m_match; }

private:
    MatchesById m_matches;
    Services::GameModes::ChasingMoney::Data::MatchProgressionInfo m_progression;
    Services::GameModes::ChasingMoney::Data::MatchInfo m_match;
};

// The combat arena with the game scene's services of the local player bound as the game scene
// would bind them, the HUD as plain parts, and the local player made from its template through
// the container at the arena's middle. Shots of the player ("0"), grenades and the bus events
// the tests look at are recorded.
class LocalPlayerWorld {
public:
    // Takes the mode as an argument so that a test can begin in either scheme, without the switch
    // itself being part of what it observes.
    explicit LocalPlayerWorld(Services::GameModes::GameType gameType = Services::GameModes::GameType::District,
                              Game::Characters::InputHandler::InputControlMode mode =
                                  Game::Characters::InputHandler::InputControlMode::Quorvel) {
        engine::TemplateRegistry& templates = arena.characters.world.App().Templates();
        Game::Characters::Money::MoneyTemplates::Register(templates);
        Game::Characters::UI::CharacterCanvasTemplate::Register(templates);
        Game::Characters::Main::LocalPlayerTemplate::Register(templates, *arena.characters.services->Resources());
        hud = std::make_shared<Game::UI::HUD::GameHUD>(arena.ConfigService());
        // Set before the player exists, so the player is created in this scheme and does not go
        // through a change.
        modes->SetMode(mode);
        // The pool has to be in the scene before the player is made, because its binding looks the
        // component up in the hierarchy.
        BuildMoneyPool();
        Bind(gameType);
        // Listening starts before the player is instantiated, so events sent during its creation
        // are counted as well.
        RecordEvents();
        // The container creates the player so that its components get the services bound above.
        // glm's quaternion takes w first, so this is the identity rotation and the player faces
        // +z.
        player = arena.characters.container->InstantiateTemplate(
            Game::Characters::Main::LocalPlayerTemplate::NAME,
            engine::Pose{glm::vec3(0.0f, 0.05f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
        controls = player->GetComponent<Game::Characters::Main::LocalCharacterControls>();
        // The id \"0\" is the one RecordEvents compares shooters with. The player can be listed
        // only now, after it has been created.
        players->players.emplace("0", player);
        arena.SettleLooks();
    }

    // The body runs before the members are destroyed, so the pool is emptied while the arena and
    // its objects still exist.
    ~LocalPlayerWorld() { moneyPool->Dispose(); }

    // The bus listeners hold this object's address, so a copy would have counters that no event
    // reaches.
    LocalPlayerWorld(const LocalPlayerWorld&) = delete;
    LocalPlayerWorld& operator=(const LocalPlayerWorld&) = delete;

    void Frames(int32_t count = 1) { arena.Frame(count); }
    glm::vec3 Position() const { return player->GetTransform().Position(); }
    // Measured from +z towards +x: facing +z gives 0, +x gives 90 and -x gives -90. The result
    // lies between -180 and 180, and a tilt up or down does not affect it as long as some
    // horizontal part remains.
    float Yaw() const {
        const glm::vec3 forward = player->GetTransform().Forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
    // This and the next two return the HUD's own parts, so a press made here takes the same path
    // as one on the screen.
    Game::UI::HUD::MovementJoystick& Movement() { return *hud->MovementJoystick(); }
    Game::UI::HUD::QuorvelAimingJoystick& Quorvel() { return *hud->QuorvelAimingJoystick(); }
    Game::UI::HUD::StormglintAimingJoystick& Stormglint() { return *hud->StormglintAimingJoystick(); }
    // The camera straight above the arena, its top edge turned `yawDegrees` from +z.
    void TurnCamera(float yawDegrees) {
        // The right-hand rotation applies first: it tips the view from +z straight down, which
        // brings the top edge to +z. The second then turns it about the vertical axis, so 90
        // degrees moves the top edge to +x. Swapping the factors would tilt the camera off the
        // vertical.
        arena.camera->GetTransform().SetRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
                                                 glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    }
    // An enemy fighter of the arena standing at `position`, listed as a bot player so that taps
    // find it.
    CombatArena::Fighter Enemy(const glm::vec3& position, const std::string& id = "1") {
        // The id goes into the object's name and is its key in the players' list. A test with
        // several enemies therefore gives each its own id, and \"0\" belongs to the local player.
        CombatArena::Fighter enemy =
            arena.SpawnFighter("Enemy" + id, position, 180.0f, arena.Weapon("pistol"), 1000.0f);
        players->players.emplace(id, enemy.root);
        return enemy;
    }

    // Declared first and therefore destroyed last: the members below refer to objects that live in
    // its world.
    CombatArena arena;
    std::shared_ptr<Game::UI::HUD::GameHUD> hud;
    // Created along with the object, like the registries below, so it is ready when the
    // constructor sets the mode and binds it. Tests switch schemes through this same instance.
    std::shared_ptr<Game::Characters::InputHandler::InputControlModeService> modes =
        std::make_shared<Game::Characters::InputHandler::InputControlModeService>();
    std::shared_ptr<FixedCharactersSpawner> spawner = std::make_shared<FixedCharactersSpawner>();
    std::shared_ptr<ListedPlayers> players = std::make_shared<ListedPlayers>();
    std::shared_ptr<ListedBots> bots = std::make_shared<ListedBots>();
    std::shared_ptr<ListedCarriers> carriers = std::make_shared<ListedCarriers>();
    std::shared_ptr<ListedCrates> crates = std::make_shared<ListedCrates>();
    std::shared_ptr<Game::Characters::Money::MoneyPoolSpawner> moneyPool;
    // Assigned at the end of the constructor, like `controls`, so the helpers that read its
    // transform work only once construction is done.
    engine::Ref<engine::GameObject> player;
    engine::Ref<Game::Characters::Main::LocalCharacterControls> controls;

    // Counts projectiles fired by the player alone, so an enemy shooting back does not disturb a
    // test's numbers.
    int32_t playerShots = 0;
    // Counts the event, which comes when the grenade leaves the hand and not when Throw is called.
    int32_t grenadesThrown = 0;
    std::vector<int32_t> moneyUpdates;
    int32_t spawnedEvents = 0;
    std::vector<engine::TransformRef> cameraTargets;
    int32_t diedEvents = 0;

private:
    void BuildMoneyPool() {
        auto& characters = arena.characters;
        engine::Ref<engine::GameObject> object = characters.world.CreateGameObject("MoneyPool");
        // Kept inactive until the component is configured and injected, so it does not come to
        // life with its templates or services still unset.
        object->SetActive(false);
        engine::Ref<Game::Characters::Money::MoneyPoolSpawner> component =
            object->AddComponent<Game::Characters::Money::MoneyPoolSpawner>();
        component->SetTemplateToSpawn(Game::Characters::Money::MoneyTemplates::PICK_UP);
        component->SetMoneyExplosionItem(Game::Characters::Money::MoneyTemplates::EXPLOSION_ITEM);
        // The pool's own object is the container, so pooled money hangs below it in the hierarchy.
        component->SetPoolContainer(&object->GetTransform());
        component->SetDefaultPoolSize(4);
        component->SetMaxPoolSize(16);
        characters.container->InjectGameObject(*object);
        object->SetActive(true);
        // Comes last, since it relies on the settings, the injected services and the active
        // object.
        component->Initialize();
        // Shares ownership with the pointer locked from the component's reference while pointing
        // at the component itself, so no second owner with its own count comes into being.
        moneyPool =
            std::shared_ptr<Game::Characters::Money::MoneyPoolSpawner>(component.Weak().lock(), component.Get());
    }

    void Bind(Services::GameModes::GameType gameType) {
        engine::di::Container& container = *arena.characters.container;
        container.Bind<Services::Configs::Config>().FromInstance(arena.ConfigService());
        container.Bind<Game::Scene::ICamerasProvider>().FromInstance(arena.cameras);
        // Looked up among the scene's objects instead of being handed over as an instance, as the
        // money pool is further down.
        container.Bind<Game::Scene::IGameSceneProviders>()
            .To<Game::Scene::GameSceneProviders>()
            .FromComponentInHierarchy();
        container.Bind<Game::UI::HUD::IGameHUD>().FromInstance(hud);
        container.Bind<Game::Characters::Money::IMoneyPoolSpawner>()
            .To<Game::Characters::Money::MoneyPoolSpawner>()
            .FromComponentInHierarchy();
        container.Bind<Services::GameModes::Common::ICharactersSpawner>().FromInstance(spawner);
        container.Bind<Game::Crates::ICrateSpawner>().FromInstance(crates);
        container.Bind<Game::Characters::Attacks::Projectiles::IProjectilesViewLoader>().FromInstance(arena.loader);
        // Receives the same lists that the world exposes, so an enemy added after the player was
        // created can still be found as a target.
        container.Bind<Game::Characters::Targets::ITargetsProvider>().FromInstance(
            std::make_shared<Game::Characters::Targets::TargetsProvider>(players, bots, carriers, nullptr));
        // Binds the very object that tests hold as `modes`, which is how a SetMode call in a test
        // reaches the player.
        container.Bind<Game::Characters::InputHandler::IInputControlModeService>().FromInstance(modes);
        container.Bind<Services::Weapons::IWeaponsConfigService>().FromInstance(arena.WeaponsConfig());
        container.Bind<Services::GameModes::GameModeProviderService>().FromInstance(
            std::make_shared<Services::GameModes::GameModeProviderService>(gameType));
        // The level table is bound in the money chase alone, so worlds of other game types run
        // without one.
        if (gameType == Services::GameModes::GameType::ChasingMoney) {
            container.Bind<Services::GameModes::ChasingMoney::IChasingMoneyConfigService>().FromInstance(
                std::make_shared<TwoLevelMoneyChase>());
        }
    }

    void RecordEvents() {
        auto& bus = *arena.characters.bus;
        bus.AddListener<Game::Characters::Attacks::Events::ProjectileFiredEvent>(
            [this](const Game::Characters::Attacks::Events::ProjectileFiredEvent& event) {
                // The id is optional. Comparing it with an optional \"0\" makes a shooter without
                // an id simply unequal, with no need to unwrap it first.
                if (event.shooterInformation.CharacterId() == std::optional<std::string>("0")) {
                    ++playerShots;
                }
            });
        // Unlike the shots above, grenades are counted whoever throws them, so a test that expects
        // a number must not let another fighter throw one.
        bus.AddListener<Game::Characters::Attacks::Events::GrenadeThrownEvent>(
            [this](const Game::Characters::Attacks::Events::GrenadeThrownEvent&) { ++grenadesThrown; });
    }
};

}  // namespace GRVN::Tests
