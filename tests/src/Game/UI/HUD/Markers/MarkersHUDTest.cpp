/*
 * Tests the markers HUD by sending game events over a real event bus and looking at the markers
 * that appear, move, fade or go. The fixture wires the HUD to a fixed camera, a fake scene that
 * names the local player and a fake player list, and tests change those fakes between events.
 * Shots, carriers and rival players each have their own marker type, and a marker is found by its
 * target's transform together with that type. Position and age change as the world is stepped,
 * while adding and removing through events shows in the counts at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/BotPlayer/BotPlayerDiedEvent.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "Game/Characters/NPC/Events/PoliceLevelChangedEvent.h"
#include "Game/GameModes/ChasingMoney/Carriers/Events/CarrierDiedEvent.h"
#include "Game/GameModes/ChasingMoney/Carriers/Events/CarrierSpawnedEvent.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Game/UI/HUD/Markers/Marker.h"
#include "Game/UI/HUD/Markers/MarkerTemplates.h"
#include "Game/UI/HUD/Markers/MarkersHUD.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/GameModes/Common/Events/PlayerLevelUpVisualEvent.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/Support/FixedCamerasProvider.h"
#include "src/Support/GlmPrinters.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::TransformRef;
using GRVN::Game::Characters::Attacks::Events::ProjectileFiredEvent;
using GRVN::Game::Characters::Data::CharacterType;
using GRVN::Game::Characters::Data::ShooterInformation;
using GRVN::Game::UI::HUD::Markers::IMarker;
using GRVN::Game::UI::HUD::Markers::Marker;
using GRVN::Game::UI::HUD::Markers::MarkersHUD;
using GRVN::Game::UI::HUD::Markers::MarkerTemplates;
using GRVN::Game::UI::HUD::Markers::MarkerType;
namespace Carriers = GRVN::Game::GameModes::ChasingMoney::Carriers::Events;

// Stands in for the scene's containers. Everything but the main character is an empty reference,
// so code under test can rely on nothing else from it.
class FakeSceneProviders : public engine::Component, public GRVN::Game::Scene::IGameSceneProviders {
public:
    TransformRef Players() const override { return {}; }
    TransformRef Civilians() const override { return {}; }
    TransformRef Police() const override { return {}; }
    TransformRef Carriers() const override { return {}; }
    TransformRef Guards() const override { return {}; }
    TransformRef Projectiles() const override { return {}; }
    TransformRef Effects() const override { return {}; }
    TransformRef Vehicles() const override { return {}; }
    TransformRef Crates() const override { return {}; }
    TransformRef MainCharacterTransform() const override { return mainCharacter; }

    // Tests may clear this to play a scene without a local player.
    TransformRef mainCharacter;
};

// The player list is public so that tests can enrol bots after the HUD has been given the list.
class FakePlayers : public GRVN::Game::Scene::IPlayersProviderService {
public:
    const Players& SpawnedPlayers() const override { return players; }
    void SetRespawnEnabled(bool) override {}
    Players players;
};

// A portrait screen with the markers HUD on a full-screen canvas, the camera at the origin
// looking along +z, and the local player 10 units ahead of it.
class MarkersHUDTest : public ::testing::Test {
protected:
    MarkersHUDTest() {
        // The templates are registered before the HUD exists, since it makes its markers from
        // them.
        MarkerTemplates::Register(world.App().Templates());
        auto cameraObject = world.CreateGameObject("Camera");
        auto camera = cameraObject->AddComponent<engine::render::Camera>();
        camera->SetAspect(screen->Size().x / screen->Size().y);
        cameras = std::make_shared<GRVN::Tests::FixedCamerasProvider>(camera);

        player = world.CreateGameObject("Player");
        player->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 10.0f));
        auto providersObject = world.CreateGameObject("Providers");
        providers = providersObject->AddComponent<FakeSceneProviders>();
        providers->mainCharacter = &player->GetTransform();
        // The local player is in the list too, as in a match, so a test can check that it gets no
        // rival marker of its own.
        players->players.insert({"0", player});

        auto canvasObject = world.CreateGameObject("HUD");
        // The object stays inactive until Construct has passed in the screen and the tweens.
        // Otherwise the component would be added to a live object and could be switched on without
        // them.
        canvasObject->SetActive(false);
        canvasObject->AddComponent<engine::ui::Canvas>();
        hud = canvasObject->AddComponent<MarkersHUD>();
        hud->Construct(screen, tweens);
        canvasObject->SetActive(true);
        // The last argument is the police level that has to be exceeded before rival players are
        // marked: 2 marks nobody, 3 does.
        hud->Init(cameras, providers, bus, players, 2);
    }

    Ref<GameObject> Character(const std::string& name, const glm::vec3& position) {
        auto object = world.CreateGameObject(name);
        object->GetTransform().SetPosition(position);
        return object;
    }

    // Adds health, by which living and dead bots are told apart, and enrols the bot under its id.
    // A death event has to name the same id to find it. Bots must be created before the event that
    // adds the player markers.
    Ref<GameObject> Bot(const std::string& id, const glm::vec3& position) {
        auto object = Character("Bot" + id, position);
        object->AddComponent<GRVN::Game::Characters::Health::CharacterHealth>()->Setup(100.0f);
        players->players.insert({id, object});
        return object;
    }

    // An empty shooter gives an event without a transform. The character id "7" matches nobody in
    // the player list; the HUD goes by the transform, so the id plays no part in these tests.
    void Shoot(const Ref<GameObject>& shooter, float audibleRadius) {
        TransformRef transform = shooter ? TransformRef(&shooter->GetTransform()) : TransformRef();
        bus->Send(
            ProjectileFiredEvent(glm::vec3(0.0f), ShooterInformation(CharacterType::Player, "7", glm::vec3(0, 0, 1),
                                                                     0.0f, audibleRadius, 1, transform, false, 0)));
    }

    // Use it only where the marker must exist: the expectation reports a missing one but does not
    // stop the test before the dereference.
    Marker& MarkerOf(const Ref<GameObject>& target, MarkerType type) {
        Ref<IMarker> marker = hud->FindMarker(&target->GetTransform(), type);
        EXPECT_TRUE(marker);
        return dynamic_cast<Marker&>(*marker);
    }

    static glm::vec2 AnchoredPosition(const Marker& marker) {
        return marker.GetGameObject().GetComponent<engine::ui::RectTransform>()->AnchoredPosition();
    }

    // Must stay the first member: the tween manager below is built from its application, and
    // members are initialized in the order they are declared.
    engine::testing::World world;
    std::shared_ptr<engine::platform::Screen> screen = std::make_shared<engine::platform::Screen>();
    std::shared_ptr<engine::tween::TweenManager> tweens = std::make_shared<engine::tween::TweenManager>(world.App());
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<GRVN::Tests::FixedCamerasProvider> cameras;
    std::shared_ptr<FakePlayers> players = std::make_shared<FakePlayers>();
    Ref<FakeSceneProviders> providers;
    Ref<GameObject> player;
    Ref<MarkersHUD> hud;
};

TEST_F(MarkersHUDTest, AShotIsMarkedOnlyWhenHeardStrictlyWithinItsRadius) {
    auto shooter = Character("Shooter", glm::vec3(10.0f, 0.0f, 10.0f));
    // The shooter stands exactly 10 units from the player, and a radius of 10 does not reach it.
    // At 9 units the same radius does.
    Shoot(shooter, 10.0f);
    EXPECT_EQ(hud->MarkerCount(MarkerType::Shooting), 0u);
    shooter->GetTransform().SetPosition(glm::vec3(9.0f, 0.0f, 10.0f));
    Shoot(shooter, 10.0f);
    EXPECT_EQ(hud->MarkerCount(MarkerType::Shooting), 1u);
    // The local player's own shots count too.
    Shoot(player, 10.0f);
    EXPECT_EQ(hud->MarkerCount(MarkerType::Shooting), 2u);
}

TEST_F(MarkersHUDTest, AShotWithoutShooterOrPlayerMakesNoMarker) {
    // The radius of 100 rules out distance as the reason for the missing marker. First the shooter
    // is absent, then the player, with a shooter just one unit away from where the player stands.
    Shoot(Ref<GameObject>(), 100.0f);
    providers->mainCharacter = TransformRef();
    Shoot(Character("Shooter", glm::vec3(1.0f, 0.0f, 10.0f)), 100.0f);
    EXPECT_EQ(hud->MarkerCount(MarkerType::Shooting), 0u);
}

TEST_F(MarkersHUDTest, RepeatedShotsKeepOneMarkerThatRestartsAndMovesToTheShooter) {
    auto shooter = Character("Shooter", glm::vec3(2.0f, 0.0f, 10.0f));
    Shoot(shooter, 20.0f);
    world.StepSeconds(2.0);
    Marker& marker = MarkerOf(shooter, MarkerType::Shooting);
    // Two seconds are more than half of the lifetime, so the drop to zero after the next shot is a
    // real restart.
    EXPECT_GT(marker.GetLifetimeProgress(), 0.5f);
    // A shot marker stays where the shot was heard.
    shooter->GetTransform().SetPosition(glm::vec3(-2.0f, 0.0f, 10.0f));
    EXPECT_EQ(marker.GetTargetWorldPosition(), glm::vec3(2.0f, 0.0f, 10.0f));

    Shoot(shooter, 20.0f);
    EXPECT_EQ(hud->MarkerCount(MarkerType::Shooting), 1u);
    // Comparing addresses shows that the existing marker was reused. A replacement would also
    // leave the count at one.
    EXPECT_EQ(&MarkerOf(shooter, MarkerType::Shooting), &marker);
    EXPECT_EQ(marker.GetLifetimeProgress(), 0.0f);
    EXPECT_EQ(marker.GetTargetWorldPosition(), glm::vec3(-2.0f, 0.0f, 10.0f));
    EXPECT_EQ(marker.CanvasGroup()->Alpha(), 1.0f);

    // The shooter stands in view: the marker is hidden but keeps ageing, fades, and goes.
    world.StepSeconds(1.5);
    // It is now 3.5 seconds since the first shot but 1.5 since the second. The marker is still
    // there because the second shot restarted its lifetime.
    EXPECT_FALSE(marker.IsVisible());
    EXPECT_LT(marker.CanvasGroup()->Alpha(), 1.0f);
    // That makes 3.1 seconds since the restart, past the end of the lifetime, so `marker` must not
    // be used after this step.
    world.StepSeconds(1.6);
    EXPECT_EQ(hud->MarkerCount(MarkerType::Shooting), 0u);
}

TEST_F(MarkersHUDTest, OutOfViewTargetsArePinnedToTheBorderOnTheirSide) {
    // 1080x1920 screen, 96-unit markers: the inset border is 492 units right of the centre.
    auto ahead = Character("Ahead", glm::vec3(0.0f, 0.0f, 10.0f));
    auto right = Character("Right", glm::vec3(50.0f, 0.0f, 10.0f));
    // A point behind the camera projects to the opposite side of the screen. This target checks
    // that the marker still goes to the right, where the target really is.
    auto behindRight = Character("BehindRight", glm::vec3(50.0f, 0.0f, -10.0f));
    for (const auto& target : {ahead, right, behindRight}) {
        hud->AddMarkerForTarget(&target->GetTransform(), MarkerType::Carrier, 0.0f, 0);
    }
    // Markers are placed during a frame, so the positions below mean nothing before this step.
    world.StepFrames(1);

    EXPECT_FALSE(MarkerOf(ahead, MarkerType::Carrier).IsVisible());
    for (const auto& target : {right, behindRight}) {
        const Marker& marker = MarkerOf(target, MarkerType::Carrier);
        EXPECT_TRUE(marker.IsVisible()) << target->Name();
        // Half the screen less half a marker: 540 - 48 = 492. Both targets lie level with the
        // camera, so y stays at zero.
        EXPECT_NEAR(AnchoredPosition(marker).x, 492.0f, 1e-2f) << target->Name();
        EXPECT_NEAR(AnchoredPosition(marker).y, 0.0f, 1e-2f) << target->Name();
        // The arrow turns toward the target: atan2 of the position less 225 degrees.
        const glm::vec3 arrowX = marker.RotatingVisual()->GetTransform().LocalRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        // The marker sits at (492, 0), so atan2 gives 0 degrees. Less 225 that is -225, the same
        // direction as 135.
        EXPECT_NEAR(arrowX.x, std::cos(glm::radians(135.0f)), 1e-4f) << target->Name();
        EXPECT_NEAR(arrowX.y, std::sin(glm::radians(135.0f)), 1e-4f) << target->Name();
    }
}

TEST_F(MarkersHUDTest, PlayerMarkersComeAboveThePoliceThresholdOrAtTheTopLevel) {
    auto living = Bot("1", glm::vec3(100.0f, 0.0f, 0.0f));
    auto dead = Bot("2", glm::vec3(-100.0f, 0.0f, 0.0f));
    // Killed before any markers are added, so this bot must be passed over when they are.
    dead->GetComponent<GRVN::Game::Characters::Health::CharacterHealth>()->Kill(ShooterInformation());

    auto event = std::make_shared<GRVN::Game::Characters::NPC::Events::PoliceLevelChangedEvent>();
    // Level 2 equals the threshold given to Init, and equal is not enough. The carrier markers
    // stay in use as well.
    event->level = 2;
    bus->Send(event);
    EXPECT_EQ(hud->MarkerCount(MarkerType::RichestPlayer), 0u);
    EXPECT_FALSE(hud->IgnoresCarrierMarkers());

    event = std::make_shared<GRVN::Game::Characters::NPC::Events::PoliceLevelChangedEvent>();
    event->level = 3;
    bus->Send(event);
    // Three players are enrolled, but the dead bot and the local player are left out, which leaves
    // one marker.
    EXPECT_EQ(hud->MarkerCount(MarkerType::RichestPlayer), 1u);
    EXPECT_TRUE(hud->FindMarker(&living->GetTransform(), MarkerType::RichestPlayer));
    EXPECT_FALSE(hud->FindMarker(&player->GetTransform(), MarkerType::RichestPlayer));

    // A bot that dies loses its marker until all player markers are added again.
    GRVN::Game::Characters::BotPlayer::BotPlayerDiedEvent died;
    // Just the event is sent; the bot's health is untouched. It therefore still counts as living
    // and gets a marker again at the end of this test.
    died.characterId = "1";
    bus->Send(died);
    EXPECT_EQ(hud->MarkerCount(MarkerType::RichestPlayer), 0u);
    using GRVN::Services::GameModes::Common::Events::PlayerLevelUpVisualEvent;
    // The flag decides here, not the number: level 5 without it adds nothing, level 6 with it
    // brings the markers back.
    bus->Send(std::make_shared<PlayerLevelUpVisualEvent>(5, false));
    EXPECT_EQ(hud->MarkerCount(MarkerType::RichestPlayer), 0u);
    bus->Send(std::make_shared<PlayerLevelUpVisualEvent>(6, true));
    EXPECT_EQ(hud->MarkerCount(MarkerType::RichestPlayer), 1u);
}

TEST_F(MarkersHUDTest, PlayerMarkersEndTheCarrierMarkersForTheMatch) {
    auto carrier = Character("Carrier", glm::vec3(30.0f, 0.0f, 0.0f));
    bus->Send(Carriers::CarrierSpawnedEvent(&carrier->GetTransform(), 2));
    EXPECT_EQ(hud->MarkerCount(MarkerType::Carrier), 1u);
    // The carrier is matched by its transform, so the death event has to carry the same one as the
    // spawn event.
    bus->Send(Carriers::CarrierDiedEvent(&carrier->GetTransform(), ShooterInformation()));
    EXPECT_EQ(hud->MarkerCount(MarkerType::Carrier), 0u);

    bus->Send(Carriers::CarrierSpawnedEvent(&carrier->GetTransform(), 2));
    // The player list holds just the local player, so no rival marker appears, yet the carrier
    // markers are dropped all the same.
    bus->Send(std::make_shared<GRVN::Services::GameModes::Common::Events::PlayerLevelUpVisualEvent>(9, true));
    EXPECT_EQ(hud->MarkerCount(MarkerType::Carrier), 0u);
    auto later = Character("Later", glm::vec3(-30.0f, 0.0f, 0.0f));
    // A new carrier with its own transform shows that later spawns are ignored too, and not merely
    // the old markers removed.
    bus->Send(Carriers::CarrierSpawnedEvent(&later->GetTransform(), 1));
    EXPECT_EQ(hud->MarkerCount(MarkerType::Carrier), 0u);
}

TEST_F(MarkersHUDTest, LevelIconsShowTheLevelAndLevelZeroLeavesTheTemplatesIcons) {
    auto first = Character("First", glm::vec3(30.0f, 0.0f, 0.0f));
    auto second = Character("Second", glm::vec3(-30.0f, 0.0f, 0.0f));
    hud->AddMarkerForTarget(&first->GetTransform(), MarkerType::Carrier, 0.0f, 0);
    hud->AddMarkerForTarget(&second->GetTransform(), MarkerType::Carrier, 0.0f, 2);
    // Writes one character per icon in order, '1' for an active one, so that a failed check shows
    // the whole row.
    const auto activeIcons = [](const Marker& marker) {
        std::string shown;
        for (const auto& icon : marker.LevelIcons()) {
            shown += icon->ActiveSelf() ? '1' : '0';
        }
        return shown;
    };
    // Level 0 means the level is not shown, not that no icon is: the template's three icons stay
    // on. Level 2 lights the first two.
    EXPECT_EQ(activeIcons(MarkerOf(first, MarkerType::Carrier)), "111");
    EXPECT_EQ(activeIcons(MarkerOf(second, MarkerType::Carrier)), "110");
}

TEST_F(MarkersHUDTest, ATargetThatIsDestroyedLosesItsMarkerAndNoMarkerLivesPastTheHUD) {
    auto target = Character("Target", glm::vec3(30.0f, 0.0f, 0.0f));
    hud->AddMarkerForTarget(&target->GetTransform(), MarkerType::Carrier, 0.0f, 0);
    // This reference is held across the destruction of the target, to see that the marker object
    // itself goes and not just its entry in the count.
    Ref<IMarker> marker = hud->FindMarker(&target->GetTransform(), MarkerType::Carrier);
    world.App().Scenes().Destroy(*target);
    world.StepFrames(2);
    EXPECT_EQ(hud->MarkerCount(MarkerType::Carrier), 0u);
    EXPECT_FALSE(marker);

    world.App().Scenes().Destroy(hud->GetGameObject());
    world.StepFrames(1);
    // One unit away with a radius of 100, this shot would be marked if the HUD still listened. No
    // expectation follows; the test passes when the event and the next frame run through with the
    // HUD gone.
    Shoot(Character("Shooter", glm::vec3(1.0f, 0.0f, 10.0f)), 100.0f);
    world.StepFrames(1);
}

}  // namespace
