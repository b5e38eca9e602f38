#pragma once

namespace QModules::Analytics {

// Set by a tracker while it causes an application pause of its own (a system dialog it opened);
// while any tracker's token is active, pauses and resumes leave the play session alone.
struct SessionInterruptionToken {
    bool isActive = false;
};

}  // namespace QModules::Analytics
