/*
 * Answers identifier and permission queries from a device object and a native bridge of two
 * functions. A permission request combines a one-shot callback with polling: the coroutine waits
 * for the plug-in's reply, then checks the status each frame until it leaves NOT_DETERMINED.
 */
#include "QModules/UserConsent/IDFA.h"

#include <utility>

#include "engine/async/Awaitables.h"

namespace QModules::UserConsent {

IDFA::IDFA(std::shared_ptr<engine::storage::ISettingsStore> settingsStore, IosDevice device, NativeBridge bridge)
    : AAdvertisingIdentifier(std::move(settingsStore)), m_device(std::move(device)), m_bridge(std::move(bridge)) {}

IDFA::TrackingAuthorizationStatus IDFA::Status() const {
    if (!m_bridge.getTrackingAuthorizationStatus) {
        return TrackingAuthorizationStatus::NOT_DETERMINED;
    }
    return static_cast<TrackingAuthorizationStatus>(m_bridge.getTrackingAuthorizationStatus());
}

bool IDFA::isTrackingAllowed() const {
    // Only the major number counts here, so 14.0 to 14.4 already need AUTHORIZED, although
    // RequestTrackingAuthorizationAsync shows no prompt before 14.5.
    if (m_device.systemVersion().major < m_thresholdMajor) {
        return m_device.advertisingTrackingEnabled();
    }
    return Status() == TrackingAuthorizationStatus::AUTHORIZED;
}

engine::Task<> IDFA::RequestTrackingAuthorizationAsync() {
    const std::optional<std::string> identifier = m_device.advertisingIdentifier();
    if (identifier && IsValid(*identifier)) {
        co_return;
    }
    if (m_device.systemVersion() < m_thresholdVersion || Status() != TrackingAuthorizationStatus::NOT_DETERMINED ||
        !m_bridge.requestTrackingAuthorization) {
        co_return;
    }
    auto request = std::make_shared<OneShotCompletion>();
    m_trackingAuthorizationRequest = request;
    // The reply reaches only the request it was made for, and nothing once that is gone.
    m_bridge.requestTrackingAuthorization([weak = std::weak_ptr<OneShotCompletion>(request)] {
        if (const auto pending = weak.lock()) {
            pending->TrySetCompleted();
        }
    });
    co_await request->task();
    // The reply carries no status, and the status may still read NOT_DETERMINED when it arrives.
    // Returning then would let a caller see isTrackingAllowed() as false too early.
    while (Status() == TrackingAuthorizationStatus::NOT_DETERMINED) {
        co_await engine::NextFrame();
    }
}

engine::Task<std::string> IDFA::GetInternal() {
    co_return m_device.advertisingIdentifier().value_or(std::string(INVALID));
}

}  // namespace QModules::UserConsent
