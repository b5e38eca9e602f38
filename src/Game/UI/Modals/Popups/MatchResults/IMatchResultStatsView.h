#pragma once

namespace GRVN::Game::GameModes::ChasingMoney {
struct PlayerMatchStats;
}

namespace GRVN::Game::UI::Modals::Popups::MatchResults {

// Where the results popup puts the local player's kills and the map progress of the match.
class IMatchResultStatsView {
public:
    virtual ~IMatchResultStatsView() = default;
    virtual void SetStats(const GameModes::ChasingMoney::PlayerMatchStats& stats, float mapProgressDelta) = 0;
};

}  // namespace GRVN::Game::UI::Modals::Popups::MatchResults
