/*
 * Joins the HUD's own parts with character services and a screen that arrive separately. Setup
 * brings the services, AttachScreen the screen and Show the visibility, in any order: each stores
 * what it was given and applies what can be applied by then. InitScreen is where services and
 * screen meet, so both Setup and AttachScreen end up calling it.
 */
#include "Game/UI/HUD/GameHUD.h"

#include <utility>

#include "Game/Characters/Animations/Dodge/ICharacterDodgeService.h"
#include "Game/Characters/Attacks/Grenades/ICharacterGrenadeService.h"
#include "Game/Characters/UI/DodgeButtonIndicator.h"
#include "Game/Characters/UI/GrenadeButtonIndicator.h"
#include "Game/Characters/UI/ReloadWeaponIndicator.h"
#include "Game/Characters/UI/SwitchWeaponIndicator.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Game/UI/HUD/AutoShootHUD.h"
#include "Game/UI/HUD/DamageHUD.h"
#include "Game/UI/HUD/GameHUDScreen.h"
#include "Game/UI/HUD/Markers/MarkersHUD.h"
#include "Game/UI/HUD/MovementJoystick.h"
#include "Game/UI/HUD/QuorvelAimingJoystick.h"
#include "Game/UI/HUD/StormglintAimingJoystick.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/Weapons/IWeaponService.h"
#include "engine/ui/Canvas.h"

namespace GRVN::Game::UI::HUD {

// The last two members point to the same objects as m_damageIndicator and m_autoShootToggle, under
// their interface types. They are stored because the accessors return references to shared
// pointers of those types. Members are initialised in the order of declaration, so the header must
// keep them after the two they copy.
GameHUD::GameHUD(std::shared_ptr<const Services::Configs::Config> config,
                 std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
                 std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
                 std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                 engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
                 std::shared_ptr<Scene::IPlayersProviderService> playersProviderService)
    : m_config(std::move(config)),
      m_assetReferenceService(std::move(assetReferenceService)),
      m_camerasProvider(std::move(camerasProvider)),
      m_eventBus(std::move(eventBus)),
      m_gameSceneProviders(std::move(gameSceneProviders)),
      m_playersProviderService(std::move(playersProviderService)),
      m_movementJoystick(std::make_shared<HUD::MovementJoystick>()),
      m_quorvelAimingJoystick(std::make_shared<HUD::QuorvelAimingJoystick>()),
      m_stormglintAimingJoystick(std::make_shared<HUD::StormglintAimingJoystick>()),
      m_damageIndicator(std::make_shared<HUD::DamageHUD>()),
      m_autoShootToggle(std::make_shared<HUD::AutoShootHUD>()),
      m_damageHUD(m_damageIndicator),
      m_autoShootHUD(m_autoShootToggle) {}

GameHUD::GameHUD(std::shared_ptr<const Services::Configs::Config> config)
    : GameHUD(std::move(config), nullptr, nullptr, nullptr, {}, nullptr) {}

GameHUD::~GameHUD() = default;

void GameHUD::Setup(std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
                    std::shared_ptr<Characters::Animations::Dodge::ICharacterDodgeService> characterDodgeService,
                    std::shared_ptr<Characters::Attacks::Grenades::ICharacterGrenadeService> characterGrenadeService) {
    m_weaponService = std::move(weaponService);
    m_characterDodgeService = std::move(characterDodgeService);
    m_characterGrenadeService = std::move(characterGrenadeService);
    // Set before InitScreen, which does nothing while this is false.
    m_setUp = true;
    InitScreen();
    // Runs with or without a screen, as the toggle holds its own state. A repeated Setup puts the
    // mode back to the configured default, whatever the player had chosen.
    if (m_config) {
        m_autoShootToggle->Init(m_config->Settings().autoShootButtonEnabled,
                                m_config->Settings().autoShootEnabledByDefault);
    }
}

// Needs both the screen and a finished Setup, and returns quietly until the later of the two has
// come. Any further Setup or attach runs it again on the current screen, so the indicators' Init
// can be called more than once.
void GameHUD::InitScreen() {
    GameHUDScreen* screen = m_screen.Get();
    if (!screen || !m_setUp) {
        return;
    }
    const GameHUDScreen::Parts& parts = screen->GetParts();
    // Each indicator is tested together with the service it shows, so a missing one leaves that
    // indicator alone uninitialised and the others still work.
    if (auto* reload = parts.reloadWeaponIndicator.Get(); reload && m_weaponService) {
        reload->Init(m_weaponService);
    }
    if (auto* switchWeapon = parts.switchWeaponIndicator.Get(); switchWeapon && m_weaponService) {
        switchWeapon->Init(m_weaponService, m_assetReferenceService);
    }
    if (auto* dodge = parts.dodgeButtonIndicator.Get(); dodge && m_characterDodgeService) {
        dodge->Init(m_characterDodgeService);
    }
    if (auto* grenade = parts.grenadeButtonIndicator.Get(); grenade && m_characterGrenadeService) {
        grenade->Init(m_characterGrenadeService);
    }
    // The markers use none of the Setup services, yet they wait for Setup like the rest. The
    // constructor's pointers are passed on as they are and may be null.
    if (auto* markers = parts.markersHUD.Get()) {
        markers->Init(m_camerasProvider, m_gameSceneProviders, m_eventBus, m_playersProviderService,
                      m_config ? m_config->Settings().policeLevelToShowPlayerMarkers
                               : Markers::MarkersHUD::DEFAULT_POLICE_LEVEL_TO_SHOW_PLAYER_MARKERS);
    }
}

void GameHUD::Show(bool show) {
    // Stored first, so that a call made before the screen exists takes effect when it is attached.
    // Only the canvas is switched; the HUD's state and its services are untouched.
    m_shown = show;
    if (GameHUDScreen* screen = m_screen.Get()) {
        if (engine::ui::Canvas* canvas = screen->GetParts().canvas.Get()) {
            canvas->SetEnabled(show);
        }
    }
}

void GameHUD::AttachScreen(engine::Ref<GameHUDScreen> screen) {
    m_screen = std::move(screen);
    // A new screen takes over the last requested visibility before its parts are initialised. With
    // an empty handle both calls find no screen and do nothing.
    Show(m_shown);
    InitScreen();
}

}  // namespace GRVN::Game::UI::HUD
