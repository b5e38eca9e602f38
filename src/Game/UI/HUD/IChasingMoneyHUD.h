#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "Game/UI/HUD/TeamMatch/ITeamGameModeHUD.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace GRVN::Game::UI::HUD {

// The money chase's HUD, bound only in money-chase scenes: the team HUD (countdown, battle log,
// shown while the match runs; team points and ranks are not shown in this mode) with the police
// display and the players' plates.
class IChasingMoneyHUD : public TeamMatch::ITeamGameModeHUD {
public:
    // Player id to points, in the match's player order.
    using PlayerPoints = tsl::ordered_map<std::string, int32_t>;
    // Player id to final place; an id it holds is eliminated.
    using PlayerDeathPlaces = std::unordered_map<std::string, int32_t>;

    // Lights the police stars up to this level index (0 is the first level); from the second
    // level on the new level is also announced.
    virtual void SetPoliceLevelIndex(int32_t levelIndex) = 0;
    // The time left until the last police level; 0 or less hides the countdown.
    virtual void SetPoliceSecondsLeft(float secondsLeft) = 0;
    // Announces the local player's new in-match level.
    virtual void ShowLevelUp(int32_t level, bool isMaxLevel) = 0;
    // The first call makes the players' plates; every later map holds the same ids.
    virtual void UpdatePlayerPoints(const PlayerPoints& points, const PlayerDeathPlaces& deathPlaces) = 0;
    virtual void UpdatePlayerRanks(const PlayerPoints& points, const PlayerDeathPlaces& deathPlaces) = 0;
    // The local player's plate in the level-points list, where its money gains fly to; empty
    // until the plates are made.
    virtual engine::Ref<engine::ui::RectTransform> GetMainPlayerPlate() const = 0;
};

}  // namespace GRVN::Game::UI::HUD
