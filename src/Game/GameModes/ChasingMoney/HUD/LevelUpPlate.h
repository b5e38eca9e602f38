#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
namespace engine::animation {
class Animation;
class AnimationClip;
}  // namespace engine::animation

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

// The local player's level-up announcement: one plate for a new level, another for the
// maximum one. Both are hidden when the component wakes; a Show plays the plate's clip from the
// start (restarting a running one), and the clip's closing event calls the matching completion,
// which hides the plate again. A missing clip leaves the plate shown.
class LevelUpPlate : public engine::Behaviour {
public:
    // The clips' event function names that hide the plates.
    static constexpr const char* LEVEL_UP_COMPLETE = "OnLevelUpAnimationComplete";
    static constexpr const char* MAX_LEVEL_UP_COMPLETE = "OnMaxLevelUpAnimationComplete";

    struct Parts {
        engine::Ref<engine::GameObject> levelUp;
        engine::Ref<engine::GameObject> maxLevelUp;
        engine::Ref<engine::ui::Text> levelText;
        engine::Ref<engine::ui::Text> maxLevelText;
        engine::Ref<engine::animation::Animation> levelUpAnimation;
        engine::Ref<engine::animation::Animation> maxLevelUpAnimation;
        std::shared_ptr<engine::animation::AnimationClip> levelUpAnimationClip;
        std::shared_ptr<engine::animation::AnimationClip> maxLevelUpAnimationClip;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }

    void ShowLevelUp(int32_t level);
    void ShowMaxLevelUp(int32_t level);
    void OnLevelUpAnimationComplete();
    void OnMaxLevelUpAnimationComplete();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Show(const engine::Ref<engine::GameObject>& plate, const engine::Ref<engine::ui::Text>& text,
                     const engine::Ref<engine::animation::Animation>& animation,
                     const std::shared_ptr<engine::animation::AnimationClip>& clip, int32_t level);

    Parts m_parts;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
