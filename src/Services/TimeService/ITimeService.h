#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace GRVN::Services::TimeService {

// The date and time now.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    // Whether the times come from a trusted source rather than the device.
    virtual bool UTCTimeReliable() const = 0;
    virtual bool LocalTimeReliable() const = 0;
    virtual engine::DateTime GetCurrentDateTime() const = 0;
    virtual engine::DateTime GetCurrentDateTimeUtc() const = 0;
    // Whole seconds since 1970-01-01 00:00:00 UTC, the fraction cut off.
    virtual int64_t GetCurrentUnixTimeSeconds() const = 0;
};

}  // namespace GRVN::Services::TimeService
