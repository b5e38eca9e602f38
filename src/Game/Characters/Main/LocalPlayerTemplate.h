#pragma once

#include <string>
#include <vector>

#include "Game/Characters/Aim/DitherMaskSettings.h"
#include "Game/Characters/Main/LocalCharacterControls.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine
namespace engine::assets {
class Resources;
}

namespace GRVN::Game::Characters::Main {

// The local player's template, NAME "Characters/LocalPlayer", built on the shared armed body
// (CharacterBodyBuilder, with the character controller): the ranged attack and a model per
// packaged weapon in the hand, the aim cone on the child "Aim" (its own mesh and renderer,
// rays against the characters' bullet capsules, buildings and vehicles), the cover detector
// with its four detector children, the dither mask, a money gatherer (a kinematic trigger
// sphere on the child "MoneyGatherer"), the money dropped at death, the level-up effects, the
// character canvas, and the controls last, wired to all of them. Instantiate it through the
// container, which injects the controls and so sets the player up.
class LocalPlayerTemplate {
public:
    static constexpr const char* NAME = "Characters/LocalPlayer";
    static constexpr const char* AIM_NAME = "Aim";
    static constexpr const char* GATHERER_NAME = "MoneyGatherer";
    static constexpr float GATHERER_RADIUS = 0.6f;
    // Where the cover rays start, above the root: the three upper ones and the low one.
    static constexpr float UPPER_DETECTOR_HEIGHT = 1.5f;
    static constexpr float LOWER_DETECTOR_HEIGHT = 0.5f;
    static constexpr float SIDE_DETECTOR_OFFSET = 0.4f;

    // Registers NAME with the packaged weapons' ids read once from `resources`. `ditherMask`
    // names the building materials that turn see-through.
    static void Register(engine::TemplateRegistry& templates, const engine::assets::Resources& resources,
                         Aim::DitherMaskSettings ditherMask = DefaultDitherMask());
    // Builds the template on `root`; returns the parts wired to the controls.
    static LocalCharacterParts Build(engine::GameObject& root, const std::vector<std::string>& weaponIds,
                                     const Aim::DitherMaskSettings& ditherMask);
    // No dither materials yet, the building layer to cast against.
    static Aim::DitherMaskSettings DefaultDitherMask();
};

}  // namespace GRVN::Game::Characters::Main
