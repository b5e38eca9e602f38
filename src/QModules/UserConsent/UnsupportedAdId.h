/*
 * Stands in where the platform offers no identifier: permission is fixed at false, a tracking
 * request finishes without asking, and the identifier is the INVALID constant. Callers can thus
 * run the same sequence on every platform.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "QModules/UserConsent/AAdvertisingIdentifier.h"

namespace QModules::UserConsent {

// A platform without an advertising identifier: INVALID, tracking never allowed.
class UnsupportedAdId final : public AAdvertisingIdentifier {
public:
    explicit UnsupportedAdId(std::shared_ptr<engine::storage::ISettingsStore> settingsStore)
        : AAdvertisingIdentifier(std::move(settingsStore)) {}

    bool isTrackingAllowed() const override { return false; }
    engine::Task<> RequestTrackingAuthorizationAsync() override { co_return; }

protected:
    engine::Task<std::string> GetInternal() override { co_return std::string(INVALID); }
};

}  // namespace QModules::UserConsent
