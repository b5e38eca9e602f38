#pragma once

namespace engine {
class Scene;
}

namespace GRVN::MainMenu {

// The contents of the "MainMenu" scene: a screen canvas with the main menu view, the map
// progress bar "MapProgressBar" with its bounce and glow tweens, the enemies label "Enemies",
// the buttons "Play" and "Settings", and the scene context that runs MainMenuInstaller.
class MainMenuScene {
public:
    static constexpr const char* BOUNCE_TWEEN_ID = "MapBounce";
    static constexpr const char* GLOW_TWEEN_ID = "MapGlow";

    static void Build(engine::Scene& scene);
};

}  // namespace GRVN::MainMenu
