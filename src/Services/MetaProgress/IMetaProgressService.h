#pragma once

#include <cstdint>

namespace GRVN::Services::MetaProgress {

// The player's progress across matches, kept in the stored settings; a value never stored
// reads 0. `place` is the local player's finishing place, 1 for the winner.
class IMetaProgressService {
public:
    virtual ~IMetaProgressService() = default;

    // Between 0 and 1.
    virtual float GetMapProgress() const = 0;
    // What finishing in `place` would add to the current map progress, before clamping;
    // changes nothing.
    virtual float CalcMapProgressDelta(int32_t place) const = 0;
    virtual float GetLastShownMapProgress() const = 0;
    // Copies the map progress into the last shown one without saving the store.
    virtual void UpdateLastShownMapProgress() = 0;
    virtual void IncreaseGamesStarted() = 0;
    // Records a finished match: the map progress, games won and the streaks.
    virtual void UpdateGameProgress(int32_t place) = 0;
    virtual int32_t GetGamesPlayed() const = 0;
    virtual int32_t GetGamesWon() const = 0;
    virtual int32_t GetWinStreak() const = 0;
    virtual int32_t GetLossStreak() const = 0;
};

}  // namespace GRVN::Services::MetaProgress
