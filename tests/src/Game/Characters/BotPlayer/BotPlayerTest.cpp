/*
 * Bots made by the real factory are taken through playing, death, the respawn wait, the return and
 * the close of the match. The tests act on a bot through its health component, the event bus or
 * the players registry, then read its state, the collected death events and the recorded
 * vibrations. Reactions to a kill or a closed match are checked before another frame runs, while
 * spawning and the respawn timers need frames to move on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/WeaponModelsBuilder.h"
#include "Game/Characters/BotPlayer/BotPlayer.h"
#include "Game/Characters/BotPlayer/BotPlayerDiedEvent.h"
#include "Game/Characters/BotPlayer/BotPlayerTemplate.h"
#include "Game/Characters/BotPlayer/TemplateBotPlayerFactory.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/Templates/CharacterBodyBuilder.h"
#include "Game/Characters/UI/CharacterCanvas.h"
#include "Game/Scene/Events/PlayerSpawnedEvent.h"
#include "Game/Scene/PlayersProviderService.h"
#include "Services/GameModes/Common/Events/CloseMatchEvent.h"
#include "Services/Vibrations/IVibrationService.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Text.h"
#include "src/Game/Characters/Main/LocalPlayerWorld.h"
#include "src/Support/LogLines.h"

namespace GRVN::Tests {
namespace {

using Game::Characters::BotPlayer::BotPlayer;
using Game::Characters::BotPlayer::BotPlayerDiedEvent;
using Game::Characters::BotPlayer::BotPlayerState;
using Game::Characters::BotPlayer::PlayerSkinType;
using Game::Characters::Data::CharacterType;
using Game::Characters::Data::ShooterInformation;
using Services::Vibrations::VibrationType;

// Keeps the vibrations in call order, so comparing the whole vector checks their number as well as
// their kind. Cancel and EnableVibration leave the record untouched.
class RecordingVibration final : public Services::Vibrations::IVibrationService {
public:
    void Vibrate(VibrationType vibrationType) override { patterns.push_back(vibrationType); }
    void Cancel() override {}
    void EnableVibration(bool) override {}
    std::vector<VibrationType> patterns;
};

// Bots of the real templates, made by the real factory in the local player's world (packaged
// settings: respawn after 2 + 5 seconds, bot health 100, kill vibration Default, battle-log
// vibration Pop). The world's characters spawner answers every respawn with (5, 0, -5).
class BotPlayerTest : public ::testing::Test {
protected:
    // The templates and the vibration fake are in place before a bot can be made, since the
    // factory works from this container. The fixed seed 3 gives each test the same random
    // sequence.
    BotPlayerTest() {
        auto& characters = world.arena.characters;
        Game::Characters::BotPlayer::BotPlayerTemplate::Register(
            characters.world.App().Templates(), *characters.services->Catalog(),
            Game::Characters::Attacks::WeaponModelsBuilder::PackagedWeaponIds(*characters.services->Resources()));
        // Binds the fixture's own instance, so what the game code plays ends up in the `patterns`
        // the tests read.
        characters.container->Bind<Services::Vibrations::IVibrationService>().FromInstance(vibration);
        factory = std::make_shared<Game::Characters::BotPlayer::TemplateBotPlayerFactory>(
            characters.container, characters.assets, Game::Characters::BotPlayer::BotPlayerTemplate::DefaultSkins(),
            std::make_shared<engine::Random>(3));
        characters.bus->AddListener<BotPlayerDiedEvent>(
            [this](const BotPlayerDiedEvent& event) { deaths.push_back(event); });
    }

    // Creation is a task, so frames are run until it completes, ten at most, which keeps a stuck
    // task from hanging the test. A task that fails or is still running gives an empty reference,
    // so callers assert on the result before they use the bot.
    engine::Ref<BotPlayer> Spawn(PlayerSkinType skin, const std::string& id) {
        engine::Task<Game::Characters::BotPlayer::SpawnedBotPlayer> task =
            factory->Create(skin, glm::vec3(-5.0f, 0.05f, 5.0f), engine::TransformRef(), id);
        for (int32_t frame = 0; frame < 10 && !task.IsCompleted(); ++frame) {
            world.Frames(1);
        }
        return task.IsCompletedSuccessfully() ? task.Result().botPlayer : engine::Ref<BotPlayer>();
    }

    // The damage of 10 is far below the bot's 100 health: a bot dies in these tests because the
    // shot is passed to Kill, not because of the amount. The shooter's transform is left empty.
    ShooterInformation Shot(CharacterType type, const std::string& id) const {
        return ShooterInformation(type, id, glm::vec3(0.0f, 0.0f, 1.0f), 0.0f, 10.0f, 10, engine::TransformRef(), false,
                                  0);
    }

    // Frames until the bot leaves `state`; the seconds of scaled time they took.
    float SecondsIn(BotPlayer& bot, BotPlayerState state) {
        const engine::Time& time = world.arena.characters.world.App().GetTime();
        const double start = time.TimeSinceStart();
        // A bot that is not in `state` at the call gives 0 seconds, so an expected 2 or 5 also
        // proves that the state was entered. The cap of 2000 frames ends the loop for a bot that
        // never leaves. Time is taken in whole frames, hence the tolerance of 0.05 in the callers.
        for (int32_t frame = 0; frame < 2000 && bot.State() == state; ++frame) {
            world.Frames(1);
        }
        return static_cast<float>(time.TimeSinceStart() - start);
    }

    LocalPlayerWorld world;
    std::shared_ptr<RecordingVibration> vibration = std::make_shared<RecordingVibration>();
    // Spawn goes through this pointer, so a test can put in a factory with other skins and still
    // use the helper.
    std::shared_ptr<Game::Characters::BotPlayer::TemplateBotPlayerFactory> factory;
    std::vector<BotPlayerDiedEvent> deaths;
};

TEST_F(BotPlayerTest, TheFactoryMakesAPlayingBotWithItsIdShownAndFullHealth) {
    engine::Ref<BotPlayer> bot = Spawn(PlayerSkinType::Enemy, "3");
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->State(), BotPlayerState::Playing);
    EXPECT_EQ(bot->PlayerId(), "3");
    // A bot reports the type Player, not one of its own.
    EXPECT_EQ(bot->CharacterType(), CharacterType::Player);
    const engine::Ref<Game::Characters::UI::CharacterCanvas> canvas =
        bot->GetGameObject().GetComponentInChildren<Game::Characters::UI::CharacterCanvas>(true);
    ASSERT_TRUE(canvas);
    // The shown name is built from the id: "3" becomes "PLAYER 3".
    EXPECT_EQ(canvas->Parts().playerNameText->GetText(), "PLAYER 3");
    const auto health = bot->GetGameObject().GetComponent<Game::Characters::Health::ICharacterHealth>();
    EXPECT_EQ(health->FullValue(), 100.0f);
    ASSERT_TRUE(bot->WeaponService()->CurrentWeapon());
    EXPECT_EQ(bot->WeaponService()->CurrentWeapon()->Id(), "pistol");
}

TEST_F(BotPlayerTest, ADeadBotWaitsThenComesBackAtItsRespawnPointWithFullHealth) {
    engine::Ref<BotPlayer> bot = Spawn(PlayerSkinType::Enemy, "1");
    ASSERT_TRUE(bot);
    const auto health = bot->GetGameObject().GetComponent<Game::Characters::Health::ICharacterHealth>();
    engine::Ref<engine::physics::CapsuleCollider> bullet;
    // The bullet body is looked for by name among the direct children. The reference stays empty
    // when none matches, which the assertion below catches before the collider is used.
    for (engine::Transform* child : bot->GetTransform().Children()) {
        if (child->GetGameObject().Name() == Game::Characters::Templates::CharacterBodyBuilder::BULLET_BODY_NAME) {
            bullet = child->GetGameObject().GetComponent<engine::physics::CapsuleCollider>();
        }
    }
    ASSERT_TRUE(bullet);
    // No frame runs between the kill and the checks after it, so the state, the event, the
    // vibration and the disabled bullet body must all have changed within this call.
    health->Kill(Shot(CharacterType::Player, "0"));

    EXPECT_EQ(bot->State(), BotPlayerState::WaitingToRespawn);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].characterId, "1");
    EXPECT_EQ(deaths[0].shooterInformation.CharacterId(), std::optional<std::string>("0"));
    // One entry exactly: this kill by player "0" plays Default alone, while the police kill in the
    // next test plays Pop alone.
    EXPECT_EQ(vibration->patterns, (std::vector<VibrationType>{VibrationType::Default}));
    EXPECT_FALSE(bullet->IsEnabled());

    // Measured straight after the kill, because frames run in between would shorten the wait. The
    // two phases follow each other, 2 and then 5 seconds, so the bot is back about 7 seconds after
    // its death.
    EXPECT_NEAR(SecondsIn(*bot, BotPlayerState::WaitingToRespawn), 2.0f, 0.05f);
    EXPECT_EQ(bot->State(), BotPlayerState::Respawning);
    EXPECT_NEAR(SecondsIn(*bot, BotPlayerState::Respawning), 5.0f, 0.05f);
    EXPECT_EQ(bot->State(), BotPlayerState::Respawned);
    // The bot was spawned at (-5, 0.05, 5), so equality with the spawner's (5, 0, -5) shows that
    // it was moved and did not get up where it fell.
    EXPECT_EQ(bot->GetTransform().Position(), world.spawner->respawnPosition);
    EXPECT_FALSE(health->IsDead());
    EXPECT_EQ(health->CurrentValue(), 100.0f);
    // Position and health are restored already in Respawned; the bot plays again, with its bullet
    // body enabled, one frame later.
    world.Frames(1);
    EXPECT_EQ(bot->State(), BotPlayerState::Playing);
    EXPECT_TRUE(bullet->IsEnabled());
}

TEST_F(BotPlayerTest, WithRespawnSwitchedOffByThePlayersRegistryADeadBotStaysOut) {
    engine::Ref<BotPlayer> bot = Spawn(PlayerSkinType::Teammate, "2");
    ASSERT_TRUE(bot);
    auto registry = std::make_shared<Game::Scene::PlayersProviderService>(world.arena.characters.bus);
    // The registry has to be initialized before the event is sent, or it would not learn that
    // client "2" is this bot and could not pass the respawn switch on.
    registry->Initialize();
    Game::Scene::Events::PlayerSpawnedEvent spawned;
    spawned.clientId = "2";
    spawned.playerObject = bot->GetGameObject().GetRef();
    spawned.teamId = 0;
    world.arena.characters.bus->Send(spawned);
    registry->SetRespawnEnabled(false);
    // The switch must stay off on the bot itself after the registry is gone.
    registry->Dispose();
    EXPECT_FALSE(bot->RespawnEnabled());
    const auto health = bot->GetGameObject().GetComponent<Game::Characters::Health::ICharacterHealth>();
    health->Kill(Shot(CharacterType::Police, "Police_4"));

    // The bot goes straight to Inactive without passing through WaitingToRespawn.
    EXPECT_EQ(bot->State(), BotPlayerState::Inactive);
    EXPECT_EQ(vibration->patterns, (std::vector<VibrationType>{VibrationType::Pop}));
    // 10 seconds is longer than the 2 + 5 of a full respawn, so a bot that was still going to
    // return would have done so.
    world.arena.characters.StepSeconds(10.0);
    EXPECT_EQ(bot->State(), BotPlayerState::Inactive);
    EXPECT_TRUE(health->IsDead());
}

TEST_F(BotPlayerTest, TheCloseOfTheMatchTakesEveryBotOutInAnyState) {
    engine::Ref<BotPlayer> playing = Spawn(PlayerSkinType::Enemy, "1");
    engine::Ref<BotPlayer> waiting = Spawn(PlayerSkinType::Enemy, "2");
    ASSERT_TRUE(playing && waiting);
    // Puts the second bot into its respawn wait, so the close meets one playing and one dead bot.
    waiting->GetGameObject().GetComponent<Game::Characters::Health::ICharacterHealth>()->Kill(
        Shot(CharacterType::Unknown, ""));
    world.arena.characters.bus->Send(Services::GameModes::Common::Events::CloseMatchEvent{});

    EXPECT_EQ(playing->State(), BotPlayerState::Inactive);
    EXPECT_EQ(waiting->State(), BotPlayerState::Inactive);
    // A wait that survived the close would end within these 10 seconds and bring the bot back.
    world.arena.characters.StepSeconds(10.0);
    EXPECT_EQ(waiting->State(), BotPlayerState::Inactive);
}

TEST_F(BotPlayerTest, ASkinTypeWithoutTemplatesIsLoggedAndYieldsNoBot) {
    // The settings are empty, so no skin type has a template; the container and assets stay the
    // same.
    factory = std::make_shared<Game::Characters::BotPlayer::TemplateBotPlayerFactory>(
        world.arena.characters.container, world.arena.characters.assets,
        Game::Characters::BotPlayer::PlayerBotSkinsSettings{}, std::make_shared<engine::Random>(3));
    // Clears what the setup logged, so that the expected error is compared with the messages of
    // this spawn alone.
    world.arena.characters.world.Logs().Clear();
    EXPECT_FALSE(Spawn(PlayerSkinType::Teammate, "1"));
    ExpectErrors(world.arena.characters.world.Logs(),
                 {"[GameInstaller] CreateBotPlayer: the template reference is missing for playerSkinType: Teammate"});
}

}  // namespace
}  // namespace GRVN::Tests
