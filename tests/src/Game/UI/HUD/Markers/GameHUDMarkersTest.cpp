/*
 * Checks that the whole chain from a fired shot to a marker on the HUD works once the HUD's Setup
 * has run. The shot travels over the event bus to the markers HUD, which takes the local player
 * from the scene providers and the view from a fixed camera, and places the marker in the next
 * frame. The templates, the player and the screen therefore have to be in place before the shot is
 * sent.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>

#include "../HudUiScene.h"
#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Main/Events/MainCharacterSpawnedEvent.h"
#include "Game/Scene/GameSceneProviders.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Game/UI/HUD/GameHUD.h"
#include "Game/UI/HUD/GameHUDBuilder.h"
#include "Game/UI/HUD/GameHUDScreen.h"
#include "Game/UI/HUD/Joysticks/KeyboardMovementFinger.h"
#include "Game/UI/HUD/Markers/Marker.h"
#include "Game/UI/HUD/Markers/MarkerTemplates.h"
#include "Game/UI/HUD/Markers/MarkersHUD.h"
#include "QModules/EventsManager/EventBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "src/Support/FixedCamerasProvider.h"

namespace {

using namespace GRVN::Game::UI::HUD;
using GRVN::Game::Characters::Attacks::Events::ProjectileFiredEvent;
using GRVN::Game::Characters::Data::CharacterType;
using GRVN::Game::Characters::Data::ShooterInformation;

// An empty player list, so the shot is the sole source of markers in this test.
class NoPlayers : public GRVN::Game::Scene::IPlayersProviderService {
public:
    const Players& SpawnedPlayers() const override { return m_players; }
    void SetRespawnEnabled(bool) override {}

private:
    Players m_players;
};

// The HUD's scene object as the game scenes place it: its Setup starts the markers, which pin a
// shot heard off the screen's right edge to that edge of the markers' area.
TEST(GameHUDMarkersTest, TheHUDsSetupStartsTheMarkersInItsMarkersArea) {
    Testing::HudUiScene ui;
    Markers::MarkerTemplates::Register(ui.app.Templates());
    auto bus = std::make_shared<QModules::EventsManager::EventBus>();
    auto cameraObject = ui.GetScene().CreateGameObject("Camera");
    auto camera = cameraObject->AddComponent<engine::render::Camera>();
    // The camera gets the screen's own proportions, 1080 to 1920, so that what lies outside its
    // view also lies outside the screen.
    camera->SetAspect(ui.screen->Size().x / ui.screen->Size().y);
    auto providers = ui.GetScene().CreateGameObject("Providers")->AddComponent<GRVN::Game::Scene::GameSceneProviders>();
    // The providers must be initialized before the spawn event is sent, as that event is how they
    // learn the player's transform.
    providers->Construct(bus);
    providers->Initialize();
    auto player = ui.GetScene().CreateGameObject("Player");
    player->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 10.0f));
    GRVN::Game::Characters::Main::Events::MainCharacterSpawnedEvent spawned;
    spawned.mainCharacterTransform = &player->GetTransform();
    bus->Send(spawned);

    auto screen = GameHUDBuilder::Build(ui.GetScene());
    screen->GetGameObject().GetComponent<KeyboardMovementFinger>()->Construct(ui.touches, ui.screen);
    auto hud = std::make_shared<GameHUD>(nullptr, nullptr, std::make_shared<GRVN::Tests::FixedCamerasProvider>(camera),
                                         bus, providers, std::make_shared<NoPlayers>());
    screen->Construct(hud);
    engine::Ref<Markers::MarkersHUD> markers = screen->GetParts().markersHUD;
    ASSERT_TRUE(markers);
    // The markers HUD gets its screen before Setup starts it; the tween manager is left empty.
    markers->Construct(ui.screen, {});
    hud->Setup(nullptr, nullptr, nullptr);

    auto shooter = ui.GetScene().CreateGameObject("Shooter");
    // Eight units to the player's right, well within the audible radius of 20 used below, so the
    // shot is heard.
    shooter->GetTransform().SetPosition(glm::vec3(8.0f, 0.0f, 10.0f));
    bus->Send(
        ProjectileFiredEvent(glm::vec3(0.0f), ShooterInformation(CharacterType::Police, "Police_1", glm::vec3(0, 0, 1),
                                                                 0.0f, 20.0f, 1, &shooter->GetTransform(), false, 0)));
    ui.Frames(1);
    engine::Ref<Markers::IMarker> marker = markers->FindMarker(&shooter->GetTransform(), Markers::MarkerType::Shooting);
    ASSERT_TRUE(marker);
    const auto& shown = dynamic_cast<const Markers::Marker&>(*marker);
    EXPECT_TRUE(shown.IsVisible());
    const glm::vec2 position = shown.GetGameObject().GetComponent<engine::ui::RectTransform>()->AnchoredPosition();
    // The right edge is 1080 / 2 = 540 from the centre. Half a marker is taken off so that the
    // marker fits inside completely.
    EXPECT_NEAR(position.x, 540.0f - 0.5f * Markers::MarkerTemplates::MARKER_SIZE, 1e-2f);
    // Ends what Initialize began; no container does it here.
    providers->Dispose();
}

}  // namespace
