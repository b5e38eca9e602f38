/*
 * Maps a police level to lit stars and a remaining time to a countdown label. The level is
 * remembered in m_levelIndex, so one set early is applied again by Start.
 */
#include "Game/GameModes/ChasingMoney/HUD/PoliceHUD.h"

#include <cstddef>

#include "Game/GameModes/ChasingMoney/HUD/PoliceStar.h"
#include "Utils/Extensions/TimeExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

// Every star is unlit unless a level was set before the HUD started.
void PoliceHUD::Start() {
    SetPoliceLevelIndex(m_levelIndex);
}

void PoliceHUD::SetPoliceLevelIndex(int32_t levelIndex) {
    m_levelIndex = levelIndex;
    for (std::size_t k = 0; k < m_parts.policeLevelStars.size(); ++k) {
        if (const auto& star = m_parts.policeLevelStars[k]) {
            // Index 1 lights stars 0 and 1. The cast keeps the comparison signed: unsigned, -1
            // would become a huge value and light every star.
            star->Show(static_cast<int32_t>(k) <= levelIndex);
        }
    }
}

void PoliceHUD::SetSecondsLeft(float secondsLeft) {
    const bool shown = secondsLeft > 0.0f;
    if (engine::GameObject* countdown = m_parts.countdown.Get()) {
        countdown->SetActive(shown);
    }
    // At zero or below the text keeps its last value, unseen because the countdown object is
    // inactive.
    if (shown && m_parts.countdownText) {
        m_parts.countdownText->SetText(Utils::TimeExtensions::GetTimeFormat(secondsLeft, false));
    }
}

void PoliceHUD::Show(bool show) {
    if (m_parts.canvas) {
        m_parts.canvas->SetEnabled(show);
    }
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
