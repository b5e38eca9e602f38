#pragma once

#include <chrono>
#include <vector>

#include "engine/platform/HapticsRequest.h"

namespace engine::platform {

// Stand-in for a phone's haptics plug-in. A desktop has no vibration motor: every request is
// recorded in memory, in order, for tests, and in a development build written to the engine
// log; nothing else happens. Main thread only.
class Haptics {
public:
    void Init();
    // The device's default vibration.
    void Vibrate();
    // One vibration of the given length.
    void Vibrate(std::chrono::milliseconds length);
    // The preset patterns of these names.
    void VibratePeek();
    void VibrateNope();
    // Stops a running vibration.
    void Cancel();

    bool IsInitialized() const { return m_initialized; }
    const std::vector<HapticsRequest>& Requests() const { return m_requests; }
    void ClearRequests() { m_requests.clear(); }

private:
    void Record(HapticsRequest request);

    std::vector<HapticsRequest> m_requests;
    bool m_initialized = false;
};

}  // namespace engine::platform
