/*
 * Counts a money label towards a target amount. SetPlayerMoney writes at once and ends a count,
 * while AddPlayerMoney only moves the target. The next Update notices the difference and starts
 * the count, so additions made between two frames share one.
 */
#include "Game/UI/HUD/PlayerMoneyHUD.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::HUD {

std::string PlayerMoneyHUD::Format(int32_t amount) {
    return fmt::format("$ {:07d}", amount);
}

void PlayerMoneyHUD::SetPlayerMoney(int32_t playerMoney) {
    m_currentValue = playerMoney;
    m_playerMoney = playerMoney;
    m_counting = false;
    Write(playerMoney);
}

void PlayerMoneyHUD::AddPlayerMoney(int32_t money) {
    m_playerMoney += money;
}

void PlayerMoneyHUD::Update() {
    if (m_currentValue != m_playerMoney) {
        m_counting = true;
        // This is the previous target, not the number on the label: an addition midway from 0 to
        // 100 counts on from 100.
        m_countFrom = m_currentValue;
        m_countElapsed = 0.0f;
        m_currentValue = m_playerMoney;
        return;
    }
    if (!m_counting) {
        return;
    }
    m_countElapsed += GetTime().DeltaTime();
    // Testing the duration first keeps zero from being the divisor below.
    if (m_animationDuration <= 0.0f || m_countElapsed >= m_animationDuration) {
        m_counting = false;
        Write(m_currentValue);
        return;
    }
    const float t = engine::tween::EaseValue(engine::tween::Ease::InOutCubic, m_countElapsed / m_animationDuration);
    const double value = m_countFrom + static_cast<double>(m_currentValue - m_countFrom) * t;
    Write(static_cast<int32_t>(std::trunc(value)));
}

void PlayerMoneyHUD::Write(int32_t amount) {
    if (m_textValue) {
        m_textValue->SetText(Format(amount));
    }
}

}  // namespace GRVN::Game::UI::HUD
