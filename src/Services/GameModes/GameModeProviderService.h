#pragma once

#include "Services/GameModes/GameType.h"

namespace GRVN::Services::GameModes {

// The game scene's holder of its GameType, bound once per game scene under its own class with
// the scene's configured type.
class GameModeProviderService {
public:
    explicit GameModeProviderService(GameModes::GameType gameType) : m_gameType(gameType) {}

    GameModes::GameType GameType() const { return m_gameType; }

private:
    GameModes::GameType m_gameType;
};

}  // namespace GRVN::Services::GameModes
