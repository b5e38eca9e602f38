#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace GRVN::Game::Characters::UI {

class CharacterCanvas;

// The canvas above a character, "Characters/CharacterCanvas": a world-space canvas HEIGHT above
// the character's root holding the name, the level text, the health bar (a ProgressBar with a
// highlight and no value text), the money plate, the danger mark (hidden), the reload ring
// (hidden) and the floating money-gain labels, whose pooled label is the template
// MONEY_POINTS_LABEL "Characters/MoneyPointsLabel". Character templates build it into their
// root with Build, or instantiate NAME as a child.
class CharacterCanvasTemplate {
public:
    static constexpr const char* NAME = "Characters/CharacterCanvas";
    static constexpr const char* MONEY_POINTS_LABEL = "Characters/MoneyPointsLabel";
    static constexpr const char* LEVEL_POINTS_LABEL = "Characters/MoneyLevelPointsLabel";
    static constexpr float HEIGHT = 2.3f;

    static void Register(engine::TemplateRegistry& templates);
    // Builds the canvas as a child object of `characterRoot`; with `flyToPlate` the gains fly to
    // the plate given to ShowMoneyPoints (the money chase) instead of floating in place.
    static engine::Ref<CharacterCanvas> Build(engine::GameObject& characterRoot, bool flyToPlate = false);
};

}  // namespace GRVN::Game::Characters::UI
