#pragma once

#include "engine/core/DateTime.h"

namespace QModules::Analytics {

// Where session arithmetic takes its "now" from, so that a session can be ended at a past
// moment.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    // A UTC date-time.
    virtual engine::DateTime time() const = 0;
};

}  // namespace QModules::Analytics
