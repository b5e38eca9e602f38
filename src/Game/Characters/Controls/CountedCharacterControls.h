#pragma once

#include <cstdint>

#include "Game/Characters/Controls/CharacterControls.h"

namespace GRVN::Game::Characters::Controls {

// Gives the concrete controls class `Self` its own class-wide instance count, shared by all its
// instances and by no other class: `class BotPolice : public CountedCharacterControls<BotPolice>`.
// A class deriving from another concrete one names that one as `Base` to count apart from it.
template <typename Self, typename Base = CharacterControls>
class CountedCharacterControls : public Base {
public:
    using Base::Base;

    int32_t InstanceCounter() const override { return s_instanceCounter; }
    void SetInstanceCounter(int32_t value) override { s_instanceCounter = value; }

private:
    // Never reset: it counts across matches for the whole run.
    static inline int32_t s_instanceCounter = 0;
};

}  // namespace GRVN::Game::Characters::Controls
