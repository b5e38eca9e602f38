#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui

namespace GRVN::Game::UI::HUD::TeamMatch {

class BattleLogComponent;
class TeamDeathMatchHUD;

// Places the team modes' screen HUD. Element names are stable, so tests and touch scripts can
// find them: "CountdownText" at the top centre, "BattleLog" down the upper left (entries
// "BattleLogItem" with "Background", "ShooterName" and "DiedName"), and for the team
// deathmatch "PointsGoalText" under the countdown and "TeamPoints" down the upper right
// (plates "TeamPointsItem" with "Background", "TeamName" and "TeamPoints"). The canvas starts
// hidden: the mode's controller shows it when the match is ready.
class TeamMatchHUDBuilder {
public:
    struct SharedParts {
        engine::Ref<engine::ui::Canvas> canvas;
        engine::Ref<engine::ui::Text> countdownText;
        engine::Ref<BattleLogComponent> battleLog;
    };

    // The canvas, countdown and battle log every team mode's HUD has, on `root`; a mode's HUD
    // builder adds its own parts and hands these to its TeamGameModeHUD.
    static SharedParts BuildShared(engine::GameObject& root);

    // The team deathmatch's HUD object, "TeamDeathMatchHUD", which its scene's installer binds
    // from the hierarchy under its interfaces.
    static engine::Ref<TeamDeathMatchHUD> BuildTeamDeathMatch(engine::Scene& scene);

    // The item templates, for a root made by the component under its container.
    static void BuildBattleLogItem(engine::GameObject& root);
    static void BuildTeamPointsItem(engine::GameObject& root);
};

}  // namespace GRVN::Game::UI::HUD::TeamMatch
