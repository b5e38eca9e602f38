#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}
namespace GRVN::Game::GameModes::ChasingMoney {
struct PlayerMatchStats;
}

namespace GRVN::Game::UI::HUD {

// The results popup's figures: players, police and civilians killed as plain numbers (other
// kills are not shown) and the map progress of the match. Texts that are not set are skipped.
class MatchResultStatsPlate : public engine::Behaviour {
public:
    void SetTexts(engine::Ref<engine::ui::Text> killedPlayersText, engine::Ref<engine::ui::Text> killedPoliceText,
                  engine::Ref<engine::ui::Text> killedCiviliansText, engine::Ref<engine::ui::Text> mapProgressText);

    void SetStats(const GameModes::ChasingMoney::PlayerMatchStats& stats, float mapProgressDelta);

    // "Capture Progress +12.50%" for 0.125: the delta in percent with two decimals, its sign
    // taken from the value ("+" for zero too, "-" for a loss).
    static std::string ProgressText(float mapProgressDelta);

private:
    engine::Ref<engine::ui::Text> m_killedPlayersText;
    engine::Ref<engine::ui::Text> m_killedPoliceText;
    engine::Ref<engine::ui::Text> m_killedCiviliansText;
    engine::Ref<engine::ui::Text> m_mapProgressText;
};

}  // namespace GRVN::Game::UI::HUD
