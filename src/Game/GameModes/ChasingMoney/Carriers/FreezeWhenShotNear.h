#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventSource.h"

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {

// A carrier's stand-still after a shot near it. Freeze starts the freeze, or starts it again
// from now when it is already frozen; once more than the freeze time has passed on the game
// clock (scaled time, so a slowed match holds it longer) it ends by itself and raises
// FreezeEnded, tested on every frame, not on the character's staggered turns. UnFreeze ends it
// quietly. The component only keeps time: stopping and restarting the walk is its owner's.
// Main thread only.
class FreezeWhenShotNear : public engine::Behaviour {
public:
    void Setup(float shotFreezeTime) { m_shotFreezeTime = shotFreezeTime; }
    void Freeze();
    // Not frozen, without FreezeEnded.
    void UnFreeze() { m_freezeStartTime.reset(); }

    bool IsFrozen() const { return m_freezeStartTime.has_value(); }
    float ShotFreezeTime() const { return m_shotFreezeTime; }
    engine::EventSource<> FreezeEnded() { return engine::EventSource<>(m_freezeEnded); }

protected:
    void Update() override;

private:
    engine::Event<> m_freezeEnded;
    float m_shotFreezeTime = 0.0f;
    // The game-clock time the current freeze started; none while not frozen.
    std::optional<double> m_freezeStartTime;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
