/*
 * Turns a match's kill counts and map progress into label text. SetTexts hands over the four
 * labels and SetStats then fills them through Write, which skips an empty reference. SetStats
 * keeps no copy of the figures, so one made before SetTexts shows nothing and has to be repeated.
 */
#include "Game/UI/HUD/MatchResultStatsPlate.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "Game/GameModes/ChasingMoney/PlayerMatchStats.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::HUD {
namespace {

void Write(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

}  // namespace

void MatchResultStatsPlate::SetTexts(engine::Ref<engine::ui::Text> killedPlayersText,
                                     engine::Ref<engine::ui::Text> killedPoliceText,
                                     engine::Ref<engine::ui::Text> killedCiviliansText,
                                     engine::Ref<engine::ui::Text> mapProgressText) {
    m_killedPlayersText = std::move(killedPlayersText);
    m_killedPoliceText = std::move(killedPoliceText);
    m_killedCiviliansText = std::move(killedCiviliansText);
    m_mapProgressText = std::move(mapProgressText);
}

void MatchResultStatsPlate::SetStats(const GameModes::ChasingMoney::PlayerMatchStats& stats, float mapProgressDelta) {
    Write(m_killedPlayersText, std::to_string(stats.killedPlayers));
    Write(m_killedPoliceText, std::to_string(stats.killedPolice));
    Write(m_killedCiviliansText, std::to_string(stats.killedCivilians));
    Write(m_mapProgressText, ProgressText(mapProgressDelta));
}

std::string MatchResultStatsPlate::ProgressText(float mapProgressDelta) {
    // The magnitude is formatted apart from the sign so that a gain gets its plus: -0.05 becomes
    // 5.00 with "-". The sign comes from the unrounded delta, so -0.00001 reads "-0.00%".
    const double percent = std::abs(static_cast<double>(mapProgressDelta)) * 100.0;
    return fmt::format("Capture Progress {}{:.2f}%", mapProgressDelta < 0.0f ? "-" : "+", percent);
}

}  // namespace GRVN::Game::UI::HUD
