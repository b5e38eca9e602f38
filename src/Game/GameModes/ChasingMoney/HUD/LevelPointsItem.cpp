/*
 * Converts a points total into a level, a bar fill and a state name for one plate. SetPoints does
 * the conversion through ComputeProgress, while Setup and SetDead change only their own flags; all
 * three end up in ApplyState, which derives the look from the player, dead and maximum flags
 * together. Setup should come first, as SetPoints depends on what it stores.
 */
#include "Game/GameModes/ChasingMoney/HUD/LevelPointsItem.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "Game/Characters/UI/ProgressBar.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "Utils/UI/HideActivatorUtils/HideActivatorUI.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

LevelPointsItem::Progress LevelPointsItem::ComputeProgress(int32_t points, const std::vector<int32_t>& thresholds) {
    const auto above = std::upper_bound(thresholds.begin(), thresholds.end(), points);
    Progress result;
    result.levelIndex = static_cast<int32_t>(above - thresholds.begin());
    result.isMaxLevel = above == thresholds.end();
    if (result.isMaxLevel) {
        result.progress = 1.0f;
        return result;
    }
    const int32_t previous = above == thresholds.begin() ? 0 : *(above - 1);
    // With thresholds 100 and 300, 50 points give index 0 and 0.5, 100 give index 1 and 0, 150
    // give index 1 and 50 / 200 = 0.25, and 300 give index 2 at the maximum. Past the first
    // threshold the divisor is positive, since *above is greater than points and previous is not.
    result.progress = static_cast<float>(points - previous) / static_cast<float>(*above - previous);
    return result;
}

void LevelPointsItem::Setup(bool isPlayer,
                            std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> config) {
    m_isPlayer = isPlayer;
    m_chasingMoneyConfigService = std::move(config);
    ApplyState();
}

void LevelPointsItem::SetDead(bool isDead) {
    m_isDead = isDead;
    ApplyState();
}

void LevelPointsItem::SetName(const std::string& text) {
    if (m_parts.teamName) {
        m_parts.teamName->SetText(text);
    }
}

void LevelPointsItem::SetPoints(int32_t points) {
    // Without a config service the list is empty, which ComputeProgress treats as the maximum:
    // level 1 with a full bar.
    const std::vector<int32_t> thresholds = m_chasingMoneyConfigService
                                                ? m_chasingMoneyConfigService->CurrentMatch().MoneyProgressionLevels
                                                : std::vector<int32_t>{};
    const Progress progress = ComputeProgress(points, thresholds);
    m_isMaxLevel = progress.isMaxLevel;
    if (m_parts.progressBar) {
        m_parts.progressBar->SetProgress(progress.progress, false);
    }
    const int32_t level = progress.levelIndex + 1;
    for (const auto& text : m_parts.levelTexts) {
        if (text) {
            text->SetText(std::to_string(level));
        }
    }
    // m_level starts at 1, so a first total within level 1 does not blink; a drop in level blinks
    // as well as a rise.
    if (level != m_level) {
        m_level = level;
        if (m_isPlayer && m_parts.blinkAnimation) {
            m_parts.blinkAnimation->Restart();
        }
    }
    ApplyState();
    if (points != m_points) {
        m_points = points;
        // m_isMaxLevel is already the new value here, so the gain that reaches the maximum level
        // blinks without bouncing.
        if (m_isPlayer && !m_isMaxLevel && m_parts.bounceAnimation) {
            m_parts.bounceAnimation->Restart();
        }
    }
}

void LevelPointsItem::ApplyState() {
    // Death is tested first and overrides the player and maximum looks; the other flags are kept
    // and count again once the plate is no longer dead.
    if (m_isDead) {
        m_state = STATE_DEAD;
    } else if (m_isPlayer) {
        m_state = m_isMaxLevel ? STATE_PLAYER_MAX : STATE_PLAYER;
    } else {
        m_state = m_isMaxLevel ? STATE_ENEMY_MAX : STATE_ENEMY;
    }
    if (m_parts.hideActivator) {
        m_parts.hideActivator->SetCurrentState(m_state);
    }
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
