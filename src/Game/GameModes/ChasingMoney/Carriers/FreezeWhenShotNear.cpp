/*
 * Times a single freeze by its start time.
 */
#include "Game/GameModes/ChasingMoney/Carriers/FreezeWhenShotNear.h"

#include "engine/core/Time.h"

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {

void FreezeWhenShotNear::Freeze() {
    m_freezeStartTime = GetTime().TimeSinceStart();
}

void FreezeWhenShotNear::Update() {
    if (!m_freezeStartTime || !(GetTime().TimeSinceStart() - *m_freezeStartTime > m_shotFreezeTime)) {
        return;
    }
    // Cleared before the event, so a handler may call Freeze again without losing the new start.
    m_freezeStartTime.reset();
    m_freezeEnded.Invoke();
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
