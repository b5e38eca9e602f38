#pragma once

#include <cstdint>

namespace GRVN::Game::GameModes::ChasingMoney {

class IPoliceLevelController {
public:
    virtual ~IPoliceLevelController() = default;

    // The police level from 1; 0 before the first level has begun.
    virtual int32_t CurrentAggressionLevel() const = 0;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney
