#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "QModules/UserConsent/AAdvertisingIdentifier.h"
#include "QModules/UserConsent/IosDevice.h"
#include "QModules/UserConsent/OneShotCompletion.h"

namespace QModules::UserConsent {

// The advertising identifier of a phone that asks the player for tracking permission. The
// permission prompt belongs to a native plug-in named by DLL_NAME; no such library exists on
// the platforms this game builds for, so nothing makes an IDFA here and the plug-in is given
// as a bridge, which tests fill.
class IDFA final : public AAdvertisingIdentifier {
public:
    static constexpr const char* DLL_NAME = "SOME_NONEXISTING_DLL";
    static constexpr int32_t m_thresholdMajor = 14;
    static constexpr IosDevice::Version m_thresholdVersion{14, 5};

    // The platform's tracking-permission states.
    enum class TrackingAuthorizationStatus : int32_t {
        NOT_DETERMINED = 0,
        RESTRICTED = 1,
        DENIED = 2,
        AUTHORIZED = 3,
    };
    // Called by the plug-in once the player answered the prompt, on the main thread.
    using TrackingAuthorizationReply = std::function<void()>;

    // The plug-in's two functions; without them the status reads NOT_DETERMINED and a request
    // is answered at once.
    struct NativeBridge {
        std::function<int32_t()> getTrackingAuthorizationStatus;
        std::function<void(TrackingAuthorizationReply)> requestTrackingAuthorization;
    };

    IDFA(std::shared_ptr<engine::storage::ISettingsStore> settingsStore, IosDevice device, NativeBridge bridge);

    // Below version 14 the device's own setting; from 14 on, only an AUTHORIZED status.
    bool isTrackingAllowed() const override;
    // Asks only when the device has no identifier, runs 14.5 or later and the player was never
    // asked; then waits for the reply, and frame by frame for the status to change.
    engine::Task<> RequestTrackingAuthorizationAsync() override;

protected:
    engine::Task<std::string> GetInternal() override;

private:
    TrackingAuthorizationStatus Status() const;

    IosDevice m_device;
    NativeBridge m_bridge;
    // The pending request, kept until the next one replaces it.
    std::shared_ptr<OneShotCompletion> m_trackingAuthorizationRequest;
};

}  // namespace QModules::UserConsent
