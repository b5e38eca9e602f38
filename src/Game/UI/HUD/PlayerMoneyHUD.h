#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/HUD/IPlayerMoneyHUD.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace GRVN::Game::UI::HUD {

// A money counter as "$ 0001234". Each frame in which the target differs from the shown amount
// it drops the running count (without finishing it) and counts from the shown amount to the
// target over `m_animationDuration` seconds of scaled time, easing in and out (cubic); the shown
// amount becomes the target at once, the text follows the count in whole numbers and shows the
// shown amount when the count ends.
class PlayerMoneyHUD : public engine::Behaviour, public IPlayerMoneyHUD {
public:
    static constexpr float DEFAULT_ANIMATION_DURATION = 1.0f;

    void SetText(engine::Ref<engine::ui::Text> text) { m_textValue = std::move(text); }
    void SetAnimationDuration(float seconds) { m_animationDuration = seconds; }

    void SetPlayerMoney(int32_t playerMoney) override;
    void AddPlayerMoney(int32_t money) override;

    static std::string Format(int32_t amount);

protected:
    void Update() override;

private:
    void Write(int32_t amount);

    engine::Ref<engine::ui::Text> m_textValue;
    float m_animationDuration = DEFAULT_ANIMATION_DURATION;
    int32_t m_currentValue = 0;
    int32_t m_playerMoney = 0;
    // The running count, if any.
    bool m_counting = false;
    int32_t m_countFrom = 0;
    float m_countElapsed = 0.0f;
};

}  // namespace GRVN::Game::UI::HUD
