#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

namespace engine {
class TemplateRegistry;
}

namespace GRVN::Game::Characters::Money {

// The templates of dropped money:
// - PICK_UP "Money/MoneyPickUp": a resting pick-up (MoneyCanvasItem) on k::Layers::MONEY with a
//   static trigger box for gatherers, VARIANT_COUNT visual variants (bundles of growing size, one
//   per pack kind; index 3, the largest, is the single pick-up of a drop without a pack table)
//   and a world-space amount label turned toward the camera;
// - EXPLOSION_ITEM "Money/MoneyExplosionItem": a thrown bundle (MoneyExplosionItem), a dynamic
//   box of BUNDLE_SIZE on k::Layers::MONEY_EXPLOSION;
// - LEVEL_UP_EFFECT and MAX_LEVEL_EFFECT, the two level-up effects of CharacterLevelProgression.
class MoneyTemplates {
public:
    static constexpr const char* PICK_UP = "Money/MoneyPickUp";
    static constexpr const char* EXPLOSION_ITEM = "Money/MoneyExplosionItem";
    static constexpr const char* LEVEL_UP_EFFECT = "Money/LevelUpEffect";
    static constexpr const char* MAX_LEVEL_EFFECT = "Money/MaxLevelEffect";
    static constexpr int32_t VARIANT_COUNT = 4;
    static constexpr glm::vec3 BUNDLE_SIZE{0.4f, 0.1f, 0.2f};
    static constexpr glm::vec3 PICK_UP_TRIGGER_SIZE{0.8f, 0.6f, 0.8f};

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace GRVN::Game::Characters::Money
