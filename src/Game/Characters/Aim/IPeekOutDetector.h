#pragma once

#include "Game/Characters/Aim/PeekOutDirection.h"
#include "engine/core/Delegate.h"
#include "engine/core/EventSource.h"

namespace GRVN::Game::Characters::Aim {

// Cover detection around the local player. The notification points into the detector and must
// not outlive it. Main thread only.
class IPeekOutDetector {
public:
    using Callback = engine::Delegate<Aim::PeekOutDirection>;

    virtual ~IPeekOutDetector() = default;

    // Raised whenever any of the detector's rays changed its result, also when the direction
    // stays the same.
    virtual engine::EventSource<Aim::PeekOutDirection> PeekOutDirectionChanged() = 0;
    virtual Aim::PeekOutDirection PeekOutDirection() const = 0;
};

}  // namespace GRVN::Game::Characters::Aim
