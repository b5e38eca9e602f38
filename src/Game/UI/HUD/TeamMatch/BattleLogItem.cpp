/*
 * Shows one kill and ends itself after a delay. SetSecondsLifeTime creates a cancellation source
 * and starts the Expire coroutine, which waits and then destroys the game object; OnDestroy
 * cancels a pending wait and tells the subscribers.
 */
#include "Game/UI/HUD/TeamMatch/BattleLogItem.h"

#include <cmath>
#include <utility>

#include "engine/async/Awaitables.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::HUD::TeamMatch {

void BattleLogItem::SetParts(engine::Ref<engine::ui::Image> backgroundImage,
                             engine::Ref<engine::ui::Text> shooterPlayerNameText,
                             engine::Ref<engine::ui::Text> diedPlayerNameText) {
    m_backgroundImage = std::move(backgroundImage);
    m_shooterPlayerNameText = std::move(shooterPlayerNameText);
    m_diedPlayerNameText = std::move(diedPlayerNameText);
}

void BattleLogItem::SetInfo(const std::string& shooterPlayerName, const std::string& diedPlayerName,
                            const glm::vec4& backgroundColor, const glm::vec4& shooterPlayerNameTextColor,
                            const glm::vec4& diedPlayerNameTextColor) {
    // Parts are checked one by one, so a missing label or image does not stop the others from
    // being filled.
    if (m_shooterPlayerNameText) {
        m_shooterPlayerNameText->SetText(shooterPlayerName);
        m_shooterPlayerNameText->SetColor(shooterPlayerNameTextColor);
    }
    if (m_diedPlayerNameText) {
        m_diedPlayerNameText->SetText(diedPlayerName);
        m_diedPlayerNameText->SetColor(diedPlayerNameTextColor);
    }
    if (m_backgroundImage) {
        m_backgroundImage->SetColor(backgroundColor);
    }
}

void BattleLogItem::SetSecondsLifeTime(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    m_cancellationTokenSource.emplace();
    // Rounded, not cut off: 0.7f is slightly under 0.7 and would give 699 ms when truncated, but
    // rounds to 700.
    Expire(m_cancellationTokenSource->Token(), std::llround(static_cast<double>(seconds) * 1000.0));
}

engine::Task<> BattleLogItem::Expire(engine::CancellationToken token, int64_t milliseconds) {
    (void)token;
    co_await engine::WaitRealMilliseconds(milliseconds);
    // Cleared before the destruction, so OnDestroy finds no source and does not cancel the very
    // coroutine that asked for it.
    m_cancellationTokenSource.reset();
    if (!m_destroyed) {
        App().Scenes().Destroy(GetGameObject());
    }
}

void BattleLogItem::OnDestroy() {
    if (m_cancellationTokenSource) {
        m_cancellationTokenSource->Cancel();
        m_cancellationTokenSource.reset();
    }
    // Set before the event, so a subscriber already sees IsItemDestroyed() as true and
    // IsExpiring() as false.
    m_destroyed = true;
    ItemDestroyed.Invoke(*this);
}

}  // namespace GRVN::Game::UI::HUD::TeamMatch
