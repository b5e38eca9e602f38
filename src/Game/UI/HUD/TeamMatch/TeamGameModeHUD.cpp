/*
 * Passes what it is told on to the widgets: visibility to the canvas, the time left to the
 * countdown label, and kills and their lifetime to the battle log. It keeps no match state, just
 * the references that SetParts stores.
 */
#include "Game/UI/HUD/TeamMatch/TeamGameModeHUD.h"

#include <utility>

#include "Game/UI/HUD/TeamMatch/BattleLogComponent.h"
#include "Utils/Extensions/TimeExtensions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::HUD::TeamMatch {

void TeamGameModeHUD::SetParts(engine::Ref<engine::ui::Canvas> canvas, engine::Ref<engine::ui::Text> countdownText,
                               engine::Ref<BattleLogComponent> battleLogComponent) {
    m_canvas = std::move(canvas);
    m_countdownText = std::move(countdownText);
    m_battleLogComponent = std::move(battleLogComponent);
}

void TeamGameModeHUD::Initialize() {
    if (m_battleLogComponent) {
        m_battleLogComponent->Initialize();
    }
}

void TeamGameModeHUD::Dispose() {
    if (m_battleLogComponent) {
        m_battleLogComponent->Dispose();
    }
}

void TeamGameModeHUD::Show(bool show) {
    if (m_canvas) {
        // Switches the canvas alone; the battle log is not told, so entries are still added while
        // the HUD is hidden.
        m_canvas->SetEnabled(show);
    }
}

void TeamGameModeHUD::SetSecondsLeft(float secondsLeft) {
    if (m_countdownText) {
        m_countdownText->SetText(GRVN::Utils::TimeExtensions::GetTimeFormat(secondsLeft, false));
    }
}

void TeamGameModeHUD::ConfigureBattleLog(float secondsItemLifeTime) {
    if (m_battleLogComponent) {
        // Needed before the first kill if entries are to expire: the component starts with a
        // lifetime of 0, which keeps them.
        m_battleLogComponent->Configure(secondsItemLifeTime);
    }
}

void TeamGameModeHUD::AddBattleLog(const std::string& shooterPlayerName, const std::string& diedPlayerName,
                                   const glm::vec4& backgroundColor, const glm::vec4& shoterPlayerNameTextColor,
                                   const glm::vec4& diedPlayerNameTextColor) {
    if (m_battleLogComponent) {
        m_battleLogComponent->AddBattleLog(shooterPlayerName, diedPlayerName, backgroundColor,
                                           shoterPlayerNameTextColor, diedPlayerNameTextColor);
    }
}

}  // namespace GRVN::Game::UI::HUD::TeamMatch
