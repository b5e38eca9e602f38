#pragma once

#include "engine/core/Component.h"

namespace GRVN::Utils::Cheat {

// Marks a debug-only object: in a release build the object destroys itself, with everything
// under it, when it wakes. Development builds keep it.
class DestroyElementOnRelease : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace GRVN::Utils::Cheat
