#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace GRVN::Services::GameModes::Common {

// The team of a team match's player, on the player's root. A character without one belongs to
// no team: every team's enemy.
class TeamCharacter : public engine::Component {
public:
    int32_t TeamId() const { return m_teamId; }
    void SetTeamId(int32_t teamId) { m_teamId = teamId; }

private:
    int32_t m_teamId = 0;
};

}  // namespace GRVN::Services::GameModes::Common
