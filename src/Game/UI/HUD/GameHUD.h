#pragma once

#include <memory>

#include "Game/UI/HUD/IGameHUD.h"
#include "engine/core/Ref.h"
#include "engine/di/Dependencies.h"
#include "engine/di/Optional.h"

namespace GRVN::Services::Configs {
class Config;
}
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}
namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Game::Scene {
class ICamerasProvider;
class IGameSceneProviders;
class IPlayersProviderService;
}  // namespace GRVN::Game::Scene

namespace GRVN::Game::UI::HUD {

class AutoShootHUD;
class DamageHUD;
class GameHUDScreen;

// The game HUD of a scene: its parts as plain state (the sticks, the damage edges, the
// auto-shoot toggle) that the local player's controls read, and, once the HUD's scene object
// attaches it (GameHUDScreen, placed by GameHUDBuilder), the screen that shows them and holds
// the button indicators and the markers. Without a screen (headless tests) the parts still work
// and Setup only keeps the services and sets the toggle up. Bound in the scene container under
// its interfaces and itself.
class GameHUD : public IGameHUD {
public:
    // Without the configuration the toggle is not set up from the settings, and the markers
    // take their default police level.
    using Inject = engine::di::Dependencies<
        engine::di::Optional<Services::Configs::Config>, engine::di::Optional<Services::Assets::IAssetReferenceService>,
        engine::di::Optional<Scene::ICamerasProvider>, engine::di::Optional<QModules::EventsManager::IEventBus>,
        engine::Ref<Scene::IGameSceneProviders>, engine::di::Optional<Scene::IPlayersProviderService>>;
    using Interfaces = std::tuple<IGameHUD>;

    GameHUD(std::shared_ptr<const Services::Configs::Config> config,
            std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
            std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
            std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
            engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
            std::shared_ptr<Scene::IPlayersProviderService> playersProviderService);
    // Only the settings: no markers and no weapon icons.
    explicit GameHUD(std::shared_ptr<const Services::Configs::Config> config);
    ~GameHUD() override;

    const std::shared_ptr<HUD::MovementJoystick>& MovementJoystick() const override { return m_movementJoystick; }
    const std::shared_ptr<HUD::QuorvelAimingJoystick>& QuorvelAimingJoystick() const override {
        return m_quorvelAimingJoystick;
    }
    const std::shared_ptr<HUD::StormglintAimingJoystick>& StormglintAimingJoystick() const override {
        return m_stormglintAimingJoystick;
    }
    const std::shared_ptr<IDamageHUD>& DamageHUD() const override { return m_damageHUD; }
    const std::shared_ptr<IAutoShootHUD>& AutoShootHUD() const override { return m_autoShootHUD; }

    // The same parts as their plain types, for the screen, scripts and tests.
    HUD::AutoShootHUD& AutoShootToggle() const { return *m_autoShootToggle; }
    HUD::DamageHUD& DamageIndicator() const { return *m_damageIndicator; }

    void Setup(
        std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
        std::shared_ptr<Characters::Animations::Dodge::ICharacterDodgeService> characterDodgeService,
        std::shared_ptr<Characters::Attacks::Grenades::ICharacterGrenadeService> characterGrenadeService) override;
    void Show(bool show) override;
    bool IsShown() const { return m_shown; }

    // Called by the screen when it is injected. A Setup that came first is replayed on it.
    void AttachScreen(engine::Ref<GameHUDScreen> screen);
    const engine::Ref<GameHUDScreen>& Screen() const { return m_screen; }

    bool IsSetUp() const { return m_setUp; }
    const std::shared_ptr<Services::Weapons::IWeaponService>& WeaponService() const { return m_weaponService; }
    const std::shared_ptr<Characters::Animations::Dodge::ICharacterDodgeService>& DodgeService() const {
        return m_characterDodgeService;
    }
    const std::shared_ptr<Characters::Attacks::Grenades::ICharacterGrenadeService>& GrenadeService() const {
        return m_characterGrenadeService;
    }

private:
    void InitScreen();

    std::shared_ptr<const Services::Configs::Config> m_config;
    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assetReferenceService;
    std::shared_ptr<Scene::ICamerasProvider> m_camerasProvider;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    engine::Ref<Scene::IGameSceneProviders> m_gameSceneProviders;
    std::shared_ptr<Scene::IPlayersProviderService> m_playersProviderService;
    std::shared_ptr<HUD::MovementJoystick> m_movementJoystick;
    std::shared_ptr<HUD::QuorvelAimingJoystick> m_quorvelAimingJoystick;
    std::shared_ptr<HUD::StormglintAimingJoystick> m_stormglintAimingJoystick;
    std::shared_ptr<HUD::DamageHUD> m_damageIndicator;
    std::shared_ptr<HUD::AutoShootHUD> m_autoShootToggle;
    std::shared_ptr<IDamageHUD> m_damageHUD;
    std::shared_ptr<IAutoShootHUD> m_autoShootHUD;
    std::shared_ptr<Services::Weapons::IWeaponService> m_weaponService;
    std::shared_ptr<Characters::Animations::Dodge::ICharacterDodgeService> m_characterDodgeService;
    std::shared_ptr<Characters::Attacks::Grenades::ICharacterGrenadeService> m_characterGrenadeService;
    engine::Ref<GameHUDScreen> m_screen;
    bool m_setUp = false;
    bool m_shown = true;
};

}  // namespace GRVN::Game::UI::HUD
