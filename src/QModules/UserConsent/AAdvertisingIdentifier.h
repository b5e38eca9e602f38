#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace engine::storage {
class ISettingsStore;
}

namespace QModules::UserConsent {

// The device's advertising identifier, whether ad tracking is allowed, and the platform's
// request for tracking permission. The identifier itself is never written to the log.
class AAdvertisingIdentifier {
public:
    static constexpr std::string_view INVALID = "00000000-0000-0000-0000-000000000000";
    static constexpr std::string_view STORED_SETTINGS_KEY = "CACHED ADVERTISING IDENTIFIER";

    explicit AAdvertisingIdentifier(std::shared_ptr<engine::storage::ISettingsStore> settingsStore);
    virtual ~AAdvertisingIdentifier() = default;
    AAdvertisingIdentifier(const AAdvertisingIdentifier&) = delete;
    AAdvertisingIdentifier& operator=(const AAdvertisingIdentifier&) = delete;

    virtual bool isTrackingAllowed() const = 0;
    // Completes once the platform's permission request is over (at once where there is none).
    virtual engine::Task<> RequestTrackingAuthorizationAsync() = 0;

    // The stored identifier when it is valid; otherwise the platform's, stored whatever it is.
    // So a valid identifier, once stored, is kept even if the platform's changes, and an
    // invalid one is asked for again on the next call.
    engine::Task<std::string> GetAsync();

    // False for an empty or blank text and for INVALID.
    static bool IsValid(std::string_view value);

protected:
    virtual engine::Task<std::string> GetInternal() = 0;

private:
    std::shared_ptr<engine::storage::ISettingsStore> m_settingsStore;
};

}  // namespace QModules::UserConsent
